/*
 * Grants a fighter, then plays its reveal as a timed chain. SetData changes and saves the
 * collection and keeps the fighter's record in newCharacterPrivateData, which the show reads
 * later, when the flash peaks. Opening starts the routine and holds it in show_, so that a
 * reopening or the confirm button can stop it. The routine itself waits and starts tweens; the
 * steps that must follow a tween run in its completion callback.
 */
#include "game/menus/popups/PopupUnlockCharacter.h"

#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/grid/FighterLists.h"

void PopupUnlockCharacter::SetData(int idCharacter) {
    auto* state = ObjectPooling::THIS.Get();
    if (!state) return;
    ElementDataCharacter* entry = state->GetDataCollectElementById(idCharacter);
    if (!entry) return;
    // May be null: the name then falls back to the id, so id 7 is shown as "7", and the flash
    // skips loading an idle animation.
    newCharacterPrivateData = state->dataCharacter.GetPrivateData(idCharacter);
    if (txtNameCharacter) {
        txtNameCharacter->SetParameter("HERONAME", newCharacterPrivateData ? newCharacterPrivateData->strName
                                                                           : std::to_string(idCharacter));
        txtNameCharacter->SetTerm("UNLOCKNEWCHARACTER");
    }
    // Set before the saves below, so that the stored collection already holds the unlocked entry.
    entry->unlockType = UnlockType::None;
    state->SaveCollectionData();
    state->SaveUserEmpty();
    ENGINE_TRACE("fighter_unlocked", {"id", idCharacter});
}

void PopupUnlockCharacter::FirstOpenPanel() {
    // The skeleton is off during the build-up; Delay_Effect asks for the idle animation once the
    // screen is fully white.
    if (m_skeletonGraphic) m_skeletonGraphic->skeleton().SetEnabled(false);
    if (particleSystem_Effect_Buy_Hero) particleSystem_Effect_Buy_Hero->Play();
    // A show left running from an earlier open would otherwise play beside the new one and repeat
    // its sound and tweens.
    StopCoroutine(show_);
    show_ = StartCoroutine(Delay_Effect());
}

engine::Routine PopupUnlockCharacter::Delay_Effect() {
    if (imgPanel) imgPanel->SetColor(color_Start);
    if (canvasGroup_Group_Appear) canvasGroup_Group_Appear->SetAlpha(0);
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("sound_unlock_character");
    co_await engine::WaitSeconds(kFirstWait);
    if (imgWhite) {
        imgWhite->SetEnabled(true);
        imgWhite->SetColor({1, 1, 1, 0});
        // The tween may finish after the popup is destroyed, so the callback holds a weak handle
        // and checks it before touching a member.
        engine::Weak<PopupUnlockCharacter> self(this);
        engine::Tweens::Fade(imgWhite, 1, kFlashIn).SetEase(engine::Ease::Linear).OnComplete([self] {
            auto* popup = self.Get();
            if (!popup) return;
            auto* state = ObjectPooling::THIS.Get();
            if (state && popup->newCharacterPrivateData && popup->m_skeletonGraphic)
                state->LoadSkeletonIdle(&popup->m_skeletonGraphic->skeleton(),
                                        popup->newCharacterPrivateData->assetReferenceIdle);
            engine::Image* white = popup->imgWhite;
            engine::Weak<engine::Image> flash(white);
            engine::Tweens::Fade(white, 0, kFlashOut).SetEase(engine::Ease::Linear).OnComplete([flash] {
                if (auto* w = flash.Get()) w->SetEnabled(false);
            });
        });
    }
    // Counted from the start of the flash, not its end. The flash takes 0.1 + 1.5 = 1.6 seconds,
    // so the backdrop starts to change 0.4 seconds after it has faded, 3.6 seconds into the show.
    co_await engine::WaitSeconds(kFlashWait);
    if (imgPanel) {
        engine::Weak<PopupUnlockCharacter> self(this);
        engine::Tweens::ColorTo(imgPanel, color_End, kBackdropTime).OnComplete([self] {
            auto* popup = self.Get();
            if (!popup) return;
            if (popup->canvasGroup_Group_Appear) engine::Tweens::Fade(popup->canvasGroup_Group_Appear, 1, kAppearTime);
            if (popup->particleSystem_Effect_FireWork) popup->particleSystem_Effect_FireWork->Play();
        });
    }
}

// Stopping show_ keeps steps the routine has not reached from starting. The sort runs before the
// lists are told, so they find the collection in its new order.
void PopupUnlockCharacter::Button_Confirm_Stop_Particle() {
    if (particleSystem_Effect_Buy_Hero) particleSystem_Effect_Buy_Hero->Stop();
    if (particleSystem_Effect_FireWork) particleSystem_Effect_FireWork->Stop();
    StopCoroutine(show_);
    if (auto* state = ObjectPooling::THIS.Get()) state->SortListDataCharacter();
    FighterLists::UnlockNewCharacter();
    ENGINE_TRACE("fighter_reveal_confirmed", {"sorted", true});
}
