/*
 * Shows which moves are possible by asking the current player fighter and choosing one of two
 * sprites per button. Nothing here runs each frame: a button changes only when its Check method is
 * called, directly or through CheckSkillUI. Without a fighter every button takes its unavailable
 * sprite.
 */
#include "game/fight/hud/PlayerUIInfor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/fight/fighter/PlayerController.h"

engine::Weak<PlayerUIInfor> PlayerUIInfor::THIS;

void PlayerUIInfor::Awake() { THIS = this; }

void PlayerUIInfor::SetSprite(engine::Weak<engine::Image>& image, const SpritePair& sprites, bool available) {
    if (engine::Image* img = image.Get()) img->SetSprite(sprites[available ? 1 : 0]);
}

void PlayerUIInfor::CheckSkillUI() {
    CheckShootUI();
    CheckDashUI();
    CheckUltimateUI();
    CheckAnotherSkillUI();
    CheckTranformerSkillUI();
}

void PlayerUIInfor::CheckShootUI() {
    PlayerController* player = PlayerController::THIS.Get();
    // The null test comes first, so CanShoot is asked only of a fighter that exists; the other
    // checks follow the same pattern.
    SetSprite(imgSkillShoot, sprShoot, player && player->CanShoot());
}

void PlayerUIInfor::CheckDashUI() {
    PlayerController* player = PlayerController::THIS.Get();
    SetSprite(imgDash, sprDash, player && player->CanDash());
}

void PlayerUIInfor::CheckUltimateUI() {
    PlayerController* player = PlayerController::THIS.Get();
    SetSprite(imgSkillUltimate, sprUltimate, player && player->CanUltilmate());
}

void PlayerUIInfor::CheckAnotherSkillUI() {
    PlayerController* player = PlayerController::THIS.Get();
    SetSprite(imgSkillAnother, sprAnother, player && player->CanAnotherSkill());
}

void PlayerUIInfor::CheckTranformerSkillUI() {
    PlayerController* player = PlayerController::THIS.Get();
    const bool can = player && player->CanTranformerSkill();
    // ChangeValueMP in the base switches this same effect by value >= maxMp, so whichever of the
    // two runs last decides what is seen.
    SetEffectMana(can);
    SetSprite(imgTranformer, sprTranformer, can);
}

void PlayerUIInfor::EnableTranformBtn() {
    // Switches the whole button object on or off, while CheckTranformerSkillUI only changes the
    // sprite of imgTranformer.
    if (engine::GameObject* button = objChangeTranformButton.Get()) button->SetActive(true);
}

void PlayerUIInfor::DisableTranformBtn() {
    if (engine::GameObject* button = objChangeTranformButton.Get()) button->SetActive(false);
}

void PlayerUIInfor::TranformEffect() {
    if (engine::GameObject* flash = skeletonTranform.Get()) flash->SetActive(true);
}
