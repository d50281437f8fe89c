/*
 * Runs the versus chooser: one grid serves both sides, and isChoosePlayer decides which side a tap
 * changes. Taps enter through OnSelectChar, which either writes the chosen id to the shared state
 * and announces it to the grid, or opens the lock handling. The lock handling remembers the tapped
 * fighter in cacheId_, and the later advertisement rewards, unlocks and the Fight press act on
 * that id. A granted trial sets isUsedTrial on the fighter and isWatchAdsTrial on the chooser;
 * Fight clears the first, the end of the countdown clears both.
 */
#include "game/modes/versus/ScrollController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/storage/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/core/DataCharacter.h"
#include "game/core/DateTime.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/collection/PriceButtons.h"
#include "game/menus/grid/FighterCell.h"
#include "game/menus/grid/FighterGrid.h"
#include "game/menus/grid/FighterLists.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "game/menus/popups/PopupUnlockCharacter.h"
#include "game/modes/versus/PopupTrialUnlockVersus.h"

namespace UICanvas::ScrollVesus {

namespace {

void Sound(const char* clip) {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX(clip);
}
void SetActive(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
ObjectPooling* State() { return ObjectPooling::THIS.Get(); }
// The lock-popup information term of a fighter's unlock type; empty to leave it as it was.
const char* UnlockTerm(UnlockType type) {
    switch (type) {
        case UnlockType::UnlockCoin: return "UNLOCKTYPECOIN";
        case UnlockType::UnlockGems: return "UNLOCKTYPEGEM";
        case UnlockType::UnlockAds: return "UNLOCKTYPEADS";
        case UnlockType::UnlockBySpin: return "UNLOCKTYPESPIN";
        case UnlockType::UnlockByDailyReward: return "UNLOCKTYPEDAILY";
        default: return "";
    }
}

}  // namespace

ElementDataCharacter* ScrollController::cacheElement() const {
    ObjectPooling* state = State();
    return state && cacheId_ >= 0 ? state->FindCollectionEntry(cacheId_) : nullptr;
}

void ScrollController::Start() {
    THIS = this;
    // Keeps a zero or negative authored value from reaching the grid as its row width.
    numberOfCellsPerRow = std::max(numberOfCellsPerRow, 1);
    if (grid) {
        grid->numberOfCellsPerRow = numberOfCellsPerRow;
        grid->rowHeight = kRowHeight;
        grid->rules.show = [this](FighterCell& cell) { DressCell(cell); };
        grid->rules.selected = [this](FighterCell& cell, int id) { Selected(cell, id); };
        grid->rules.press = [this](FighterCell& cell) {
            Sound("clickButtonPopup");
            OnSelectChar(cell.indexData);
        };
    }
    // The callbacks are kept outside this object, so they hold a weak reference and do nothing
    // once the chooser is gone.
    engine::Weak<ScrollController> self(this);
    using Role = GoogleMobileAdsController::HandlerRole;
    GoogleMobileAdsController::AddHandler(TypeAds::WatchAdsUnlock, Role::Reward, this, [self] {
        if (auto* s = self.Get()) s->WatchAdsUnlock();
    });
    GoogleMobileAdsController::AddHandler(TypeAds::Trial, Role::Reward, this, [self] {
        if (auto* s = self.Get()) s->WatchAdsTrialCharacter();
    });
    FighterLists::Add(this, [self] {
        if (auto* s = self.Get()) s->UnlockNewCharacter();
    });
    // Runs before Reload so that the cells are dressed with the right cool-down flag and without
    // stale trials.
    CheckTimeTrial();
    Reload();
}

void ScrollController::OnDestroy() {
    // Clears the pointer only if it is still this object, so a newer chooser that has already
    // registered keeps its place.
    if (THIS == this) THIS = nullptr;
    GoogleMobileAdsController::RemoveHandlersOf(this);
    FighterLists::Remove(this);
}

void ScrollController::Reload() {
    if (grid) grid->Reload(FighterGrid::CollectionIds(true));
}

void ScrollController::FirstOpenPanel() { SetupInforChar(true); }

void ScrollController::OnButtonClick(int id) {
    if (grid) grid->Announce(id);
}

// ---- Cells -----------------------------------------------------------------------------------

void ScrollController::DressCell(FighterCell& cell) {
    const ObjectPooling* state = State();
    const ElementDataCharacter* e = cell._dataCell();
    if (!state || !e) return;
    const int id = cell.indexData;
    const int player = state->idPlayerChoose;
    const bool locked = !e->IsOwned();
    // Sets the ordinary lock and badge first; the lines below then override them for trial
    // fighters.
    FighterGrid::ShowLockAndBadge(cell);
    // A granted trial fighter on the player's side is not owned, yet shows no lock while it is
    // selected.
    if (locked && e->isTrialAds && e->isUsedTrial && id == player) FighterCell::SetShown(cell.objLock, false);
    if (isChoosePlayer) {
        // Before a trial, an unowned trial fighter shows the trial badge; during the cool-down the
        // badge goes and the lock returns, except on the fighter whose trial was granted.
        if (!isWatchAdsTrial) {
            FighterCell::SetShown(cell.objTrialAds, e->isTrialAds && !e->isUsedTrial && locked);
        } else if (e->isTrialAds) {
            FighterCell::SetShown(cell.objTrialAds, false);
            FighterCell::SetShown(cell.objLock, locked && !e->isUsedTrial);
        }
    } else {
        // Trials are for the player's side only, so no badge appears while the opponent is picked.
        FighterCell::SetShown(cell.objTrialAds, false);
        if (locked && e->isTrialAds) {
            if (e->isUsedTrial && id == player) FighterCell::SetShown(cell.objLock, false);
            else if (!e->isUsedTrial && id != player) FighterCell::SetShown(cell.objLock, true);
        }
    }
    // The selection marks.
    if (id == player) {
        // Id 0 is the random choice. While the opponent is picked, a random player is not marked,
        // since that same cell can be the opponent's choice.
        FighterCell::SetShown(cell.objPlayerChoose, isChoosePlayer || player != 0);
        SetupInforChar(true);
    } else {
        FighterCell::SetShown(cell.objPlayerChoose, false);
    }
    const bool npcMark = !isChoosePlayer && id == state->idNpcChoose;
    FighterCell::SetShown(cell.objCompsChoose, npcMark);
    if (npcMark) SetupInforChar(false);
}

// Updates one cell after a selection: `id` is the selected fighter, cell.indexData the cell's own.
// The marks follow from comparing the two, so the previous choice loses its mark when its cell
// gets the new id.
void ScrollController::Selected(FighterCell& cell, int id) {
    const ObjectPooling* state = State();
    const ElementDataCharacter* e = cell._dataCell();
    if (!state || !e) return;
    const bool locked = !e->IsOwned();
    if (isChoosePlayer) {
        if (isWatchAdsTrial && e->isTrialAds) {
            FighterCell::SetShown(cell.objTrialAds, false);
            FighterCell::SetShown(cell.objLock, locked && !e->isUsedTrial);
        } else if (!isWatchAdsTrial && locked && e->isTrialAds) {
            FighterCell::SetShown(cell.objTrialAds, true);
        }
        FighterCell::SetShown(cell.objPlayerChoose, id == cell.indexData);
        if (id == cell.indexData) SetupInforChar(true);
        FighterCell::SetShown(cell.objCompsChoose, false);
    } else {
        if (e->isTrialAds) {
            FighterCell::SetShown(cell.objTrialAds, false);
            // On the opponent's side an unowned trial fighter stays locked, unless it is the
            // granted one now standing on the player's side.
            FighterCell::SetShown(cell.objLock, locked && !(e->isUsedTrial && cell.indexData == state->idPlayerChoose));
        }
        FighterCell::SetShown(cell.objCompsChoose, id == cell.indexData);
        if (id == cell.indexData) SetupInforChar(false);
        if (state->idPlayerChoose == 0) FighterCell::SetShown(cell.objPlayerChoose, false);
    }
}

void ScrollController::OnSelectChar(int id) {
    ObjectPooling* state = State();
    const ElementDataCharacter* e = state ? state->FindCollectionEntry(id) : nullptr;
    if (!e) return;
    const bool locked = !e->IsOwned();
    // Unowned and without a granted trial: the tap changes no side and only opens the lock
    // handling.
    if (locked && !e->isUsedTrial) {
        ShowPanelCharacterLock(id);
    } else if (locked) {
        // A granted trial: the fighter can be the player's, never the opponent.
        if (!e->isTrialAds) return;
        if (isChoosePlayer) {
            if (id != state->idPlayerChoose) {
                state->idPlayerChoose = id;
                OnButtonClick(id);
            }
        } else if (id != state->idPlayerChoose) {
            ShowPanelCharacterLock(id);
        }
    } else if (isChoosePlayer) {
        // Picking the fighter already chosen does nothing. Picking the opponent's current fighter
        // is allowed here; the Fight button then hides, or ClickPick resolves the clash.
        if (id != state->idPlayerChoose) {
            state->idPlayerChoose = id;
            OnButtonClick(id);
        }
    } else if (id == 0) {
        // Random is accepted without comparing it to the player's side, so both sides may be
        // random.
        state->idNpcChoose = 0;
        OnButtonClick(0);
    } else if (id != state->idNpcChoose && id != state->idPlayerChoose) {
        // A fighter already on the player's side is refused as the opponent.
        state->idNpcChoose = id;
        OnButtonClick(id);
    }
    ENGINE_TRACE("versus_select", {"id", id}, {"player_side", isChoosePlayer}, {"player", state->idPlayerChoose},
                 {"npc", state->idNpcChoose});
}

// ---- Info blocks, sides, Fight -------------------------------------------------------------------

void ScrollController::SetupInforChar(bool isPlayer) {
    ObjectPooling* state = State();
    if (!state) return;
    (isPlayer ? playerInfo : npcInfo).Show(isPlayer ? state->idPlayerChoose : state->idNpcChoose);
    // Fight is hidden only when both sides hold the same real fighter: 4 against 4 hides it, 0
    // against 0 does not. Until the opponent's side has been opened once, this method leaves the
    // button alone.
    if (isPlayer && isFirstClickNPC)
        SetActive(objFight, !(state->idPlayerChoose == state->idNpcChoose && state->idPlayerChoose != 0));
}

void ScrollController::ClickPick() {
    ObjectPooling* state = State();
    if (!state) return;
    Sound("clickButtonPopup");
    Sound("lightEffect");
    auto skin = [this](const char* name) {
        if (skeletonPick_Repick && skeletonPick_Repick->skeleton().skeletonData()) skeletonPick_Repick->skeleton().SetSkin(name);
        // The name is turned into a string so that its text is compared and not its address.
        if (lcPick_Repick) lcPick_Repick->SetTerm(std::string(name) == "Pick" ? "PICK" : "REPICK");
    };
    if (!isChoosePlayer) {
        SetActive(objChoosePlayer, true);
        SetActive(objChooseNpc, false);
        isChoosePlayer = true;
        skin("Pick");
        // Announces the current choice again so that the cells change their marks and locks to the
        // side just opened.
        OnButtonClick(state->idPlayerChoose);
        ENGINE_TRACE("versus_side", {"player_side", true});
        return;
    }
    isChoosePlayer = false;
    SetActive(objChoosePlayer, false);
    SetActive(objChooseNpc, true);
    skin("Repick");
    // The player may have picked the opponent's fighter in the meantime. The opponent gives way
    // and becomes random, so the button shown below never offers a fighter against itself.
    if (state->idPlayerChoose == state->idNpcChoose && state->idPlayerChoose != 0) {
        state->idNpcChoose = 0;
        SetupInforChar(false);
    }
    OnButtonClick(state->idNpcChoose);
    SetActive(objFight, true);
    isFirstClickNPC = true;
    ENGINE_TRACE("versus_side", {"player_side", false});
}

void ScrollController::ButtonFight() {
    Sound("clickButtonPopup");
    // Settles the trial and any locked choice before the boost popup opens, so the popup comes up
    // over a final player choice.
    ClickFightVersus();
    if (auto* menu = MainMenuCanvas::Current()) menu->PushStack(cgPowerBoost, ClassStack::kPopup, "");
}

void ScrollController::CLickWhenBuy(int id) {
    ObjectPooling* state = State();
    if (!state) return;
    if (isChoosePlayer) state->idPlayerChoose = id;
    else state->idNpcChoose = id;
    OnButtonClick(id);
}

void ScrollController::UnlockNewCharacter() {
    // The list is refreshed even when the checks below put no fighter on a side.
    Reload();
    ObjectPooling* state = State();
    const ElementDataCharacter* e = cacheElement();
    // Only a cached fighter that is now owned goes on the side, and never as the player's own opponent.
    if (!state || !cellTapped_ || !e || !e->IsOwned()) return;
    if (!isChoosePlayer && e->Id() == state->idPlayerChoose) return;
    CLickWhenBuy(e->Id());
}

// ---- Lock handling and trial ---------------------------------------------------------------------

void ScrollController::ShowPanelCharacterLock(int id) {
    ObjectPooling* state = State();
    const ElementDataCharacter* e = state ? state->FindCollectionEntry(id) : nullptr;
    if (!e) return;
    // From here on rewards and unlocks refer to this fighter, even if the popup is closed without
    // a purchase.
    cacheId_ = id;
    cellTapped_ = true;
    if (lcInfor) {
        if (const CharacterPrivateData* d = state->dataCharacter.GetPrivateData(id)) lcInfor->SetParameter("NAME", d->strName);
        // During the cool-down a trial fighter gets its ordinary unlock text, since no trial can
        // be offered. An empty term leaves the label unchanged.
        const char* term = e->isTrialAds && !isWatchAdsTrial ? "TRIAL" : UnlockTerm(e->unlockType);
        if (*term) lcInfor->SetTerm(term);
    }
    if (e->unlockType == UnlockType::Gift) {
        if (panelGift) panelGift->OpenPanel(ClassStack::kPopup);
        return;
    }
    if (popupTrialUnlockVersus) popupTrialUnlockVersus->OpenPopup(id, true);
}

void ScrollController::ClickFightVersus() {
    ObjectPooling* state = State();
    if (!state) return;
    // The trial is spent and the method returns at once. Going on would fail the ownership check
    // below, now that the flag is cleared, and turn the tried fighter back into random before its
    // fight.
    if (ElementDataCharacter* e = cacheElement(); e && e->isUsedTrial) {
        e->isUsedTrial = false;
        ENGINE_TRACE("versus_trial_used", {"id", e->Id()});
        state->SaveCollectionData();  // sorts the collection: `e` is not used after it
        return;
    }
    // A locked fighter without a granted trial does not fight: back to random.
    if (state->idPlayerChoose != 0 && !state->IsOwned(state->idPlayerChoose)) {
        state->idPlayerChoose = 0;
        if (isChoosePlayer) OnButtonClick(0);
        SetupInforChar(true);
    }
}

void ScrollController::CheckTimeTrial() {
    ObjectPooling* state = State();
    if (!state) return;
    // A cool-down still running is resumed from the stored time, so leaving the home scene does
    // not restart it.
    if (!state->UserEmpty.IsCanTrial()) {
        isWatchAdsTrial = true;
        ShowTimeTrial();
    } else {
        SetActive(objTrial, false);
        isWatchAdsTrial = false;
        ResetTrial();  // a trial granted before an earlier cool-down ended is dropped
    }
}

void ScrollController::ShowTimeTrial() {
    ObjectPooling* state = State();
    if (!state) return;
    // A trial started 300 s ago leaves 899 - 300 = 599 s. The clamp works on 64 bits before the
    // cast, so a very old time gives 0 instead of overflowing an int.
    const int64_t elapsed = DateTime::Now() - DateTime::ParseOrNever(state->UserEmpty.dateTimeTrial);
    // A stored time in the future counts as now: never more than the cool-down.
    const int left = static_cast<int>(std::clamp<int64_t>(TrialCoolDown - elapsed, 0, TrialCoolDown));
    SetActive(objTrial, true);
    // Without this stop, an older countdown would keep running beside the new one and could end
    // the cool-down early.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(IeShowTime(left));
}

// Counts down once a second and ends the cool-down. The text first changes after one second: from
// 899 it shows 0:14:58. A start value of 0 still waits one second before the trial is offered
// again.
engine::Routine ScrollController::IeShowTime(int time) {
    trialLeft_ = time;
    for (;;) {
        time -= 1;
        co_await engine::WaitSeconds(1.0f);
        trialLeft_ = std::max(time, 0);
        if (time <= 0) break;
        if (txtTrialInfor)
            txtTrialInfor->SetText(fmt::format("{}:{:02}:{:02}", (time / 3600) % 24, (time / 60) % 60, time % 60));
    }
    SetActive(objTrial, false);
    isWatchAdsTrial = false;
    ResetTrial();
    // Comes after both flags are cleared, because the cells read them to bring the trial badges
    // back.
    if (grid) grid->Refresh();
    ENGINE_TRACE("versus_trial_cooled");
}

void ScrollController::ResetTrial() {
    ObjectPooling* state = State();
    if (!state) return;
    bool changed = false;
    for (ElementDataCharacter& e : state->listElementDataCharacter) {
        // The old flag is read before it is cleared. Saving waits until after the loop, since it
        // sorts the list being walked, and is skipped if no trial was set.
        changed = changed || e.isUsedTrial;
        e.isUsedTrial = false;
    }
    if (changed) state->SaveCollectionData();
}

void ScrollController::WatchAdsTrialCharacter() {
    ObjectPooling* state = State();
    ElementDataCharacter* e = cacheElement();
    // A trial is granted only as offered: a locked trial fighter, the player's side, no cool-down.
    if (!state || !e || e->IsOwned() || !e->isTrialAds || isWatchAdsTrial || !isChoosePlayer) return;
    // Copied now because the save below sorts the collection, after which `e` may refer to another
    // fighter.
    const int id = e->Id();
    // Both flags must be set before OnSelectChar: without isUsedTrial it would treat the fighter
    // as locked and open the popup again instead of selecting it.
    e->isUsedTrial = true;
    isWatchAdsTrial = true;
    e->isTrialAds = true;
    OnSelectChar(id);
    if (grid) grid->Refresh();
    // The guard above ensures the player's side is active, so this switches on to the opponent's
    // side.
    ClickPick();
    // Stored before ShowTimeTrial, which works out the remaining seconds from this time.
    state->UserEmpty.dateTimeTrial = DateTime::Now().ToString();
    state->SaveUserEmpty();
    state->SaveCollectionData();
    ENGINE_TRACE("versus_trial", {"id", id});
    ShowTimeTrial();
    if (auto* menu = MainMenuCanvas::Current()) menu->BackClick();
}

void ScrollController::WatchAdsUnlock() {
    // Counted only while this screen is fully shown.
    if (!cgThis || cgThis->alpha() != 1 || cacheId_ < 0) return;
    // A false result redraws the popup's button so that its advertisement progress is read again
    // from the record.
    if (!PriceButtons::CountUnlockAd(cacheId_, popupUnlockCharacter) && popupTrialUnlockVersus)
        popupTrialUnlockVersus->SetupInforBtnGreen(true);
}

}  // namespace UICanvas::ScrollVesus
