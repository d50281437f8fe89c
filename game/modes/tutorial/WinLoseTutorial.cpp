/*
 * Pays out the tutorial's real fight once and ends the tutorial. An object that passes the check
 * in Start puts itself in the result slot; the fight's outcome then opens one of two panels, and
 * both claim buttons lead into the same Claim. There the coins go in first, the stored key
 * follows, and the change to the home scene comes last.
 */
#include "game/modes/tutorial/WinLoseTutorial.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/LoadingScene.h"
#include "game/core/ManagerFightMode.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/wallet/CoinGemController.h"

namespace {

void Sound(std::string_view clip) {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX(clip);
}
void Event(const char* name) {
    if (FirebaseLogEvent* analytics = ObjectPooling::FirebaseLogEvent.Get()) analytics->LogEventWithString(name);
}

}  // namespace

void WinLoseTutorial::Start() {
    // Both reasons to leave skip the registration below, so the slot is not pointed at an object
    // that is being destroyed.
    if (engine::Prefs::HasKey("Tutorial") || ManagerFightMode::CurrentFightMode() != FightMode::Tutorial) {
        engine::Destroy(&gameObject());
        return;
    }
    ResultScreenSlots::WinLoseTutorial = this;
}

void WinLoseTutorial::ShowWin() {
    Sound("youWin");
    Event("TUTORIAL_REALFIGHT_WIN");
    ClassStack::SetShown(cgWin, true);
    // The effect's object may be inactive, so it is switched on before Play.
    if (parWin) {
        if (!parWin->gameObject().activeSelf()) parWin->gameObject().SetActive(true);
        parWin->Play();
    }
    ENGINE_TRACE("tutorial_result", {"win", true});
}

void WinLoseTutorial::ShowLose() {
    Sound("youLose");
    Event("TUTORIAL_REALFIGHT_FAIL");
    ClassStack::SetShown(cgLose, true);
    ENGINE_TRACE("tutorial_result", {"win", false});
}

void WinLoseTutorial::ClickClaimWin() { Claim(RewardWin, true); }
void WinLoseTutorial::ClickClaimLose() { Claim(RewardLose, false); }

void WinLoseTutorial::Claim(float coins, bool win) {
    // The flag is shared by the win and loss buttons and set before any coins move, so a second
    // press cannot pay again while the next scene loads.
    if (claimed_) return;
    claimed_ = true;
    Sound("clickButtonPopup");
    if (ManagerFightMode* mode = ObjectPooling::ManagerFightMode.Get()) mode->fightMode = FightMode::StoryMode;
    ObjectPooling* state = ObjectPooling::THIS.Get();
    // The win clears the tutorial's fighter; the loss keeps it.
    if (state && win) state->UserEmpty.characterSelect = static_cast<CharacterName>(0);
    // The home wallet is not in the fight scene: the record is credited and saved as it would.
    if (CoinGemController* wallet = CoinGemController::THIS.Get()) {
        wallet->Save_Gold(coins);
    } else if (state) {
        state->UserEmpty.golds += coins;
        state->SaveUserEmpty();
    }
    engine::Prefs::SetInt("Tutorial", 1);
    engine::Prefs::Save();
    // Covers the cleared characterSelect whichever of the two payment paths ran.
    if (state) state->SaveUserEmpty();
    ENGINE_TRACE("tutorial_claim", {"win", win}, {"coins", coins},
                 {"balance", state ? state->UserEmpty.golds : 0.0f});
    if (LoadingScene* loading = ObjectPooling::LoadingScene.Get()) loading->LoadNewScene(LoadingScene::HomeScene);
}
