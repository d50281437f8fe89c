/*
 * Lets the player pick a fighter for the current fight mode from a grid, then unlock it or take it
 * into the fight. Start installs the grid's rules, the ad reward handler and the fighter list
 * listener, and after that fills the grid. A tap goes to OnSelectChar, which writes the mode's
 * record and announces the id, so the cells refresh their marks and the info block. The tapped id
 * stays in cacheId_, and through cacheElement() it decides what the price buttons show, what a
 * purchase offers and which fighter a watched ad counts for.
 */
#include "game/modes/chooser/ScrollController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/storage/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/core/DataCharacter.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/LoadingScene.h"
#include "game/core/ManagerFightMode.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/collection/ScrollController.h"
#include "game/menus/grid/FighterCell.h"
#include "game/menus/grid/FighterGrid.h"
#include "game/menus/grid/FighterLists.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "game/menus/popups/PopupUnlockCharacter.h"

namespace UICanvas::ChooseFighter {

namespace {

void ClickSound() {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
}
void Event(const std::string& name) {
    if (auto* analytics = ObjectPooling::FirebaseLogEvent.Get()) analytics->LogEventWithString(name);
}

}  // namespace

// Only a negative id means that nothing is selected: cacheId_ starts at -1, while 0 is the random
// entry and is looked up like the others.
ElementDataCharacter* ScrollController::cacheElement() const {
    auto* state = ObjectPooling::THIS.Get();
    return state && cacheId_ >= 0 ? state->FindCollectionEntry(cacheId_) : nullptr;
}

// Falls back to 0, the random entry's id, when there is no state, so callers can use the result
// without a check.
int ScrollController::ModeFighter() {
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return 0;
    switch (ManagerFightMode::CurrentFightMode()) {
        case FightMode::StoryMode: return static_cast<int>(state->storyData.characterSelect);
        case FightMode::Tourament: return static_cast<int>(state->touramentData.characterSelect);
        default: return static_cast<int>(state->UserEmpty.characterSelect);
    }
}

// Changes the record in memory only. For story mode the save comes later, in ButtonGo.
void ScrollController::SetModeFighter(int id) {
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    const auto fighter = static_cast<CharacterName>(id);
    switch (ManagerFightMode::CurrentFightMode()) {
        case FightMode::StoryMode: state->storyData.characterSelect = fighter; break;
        case FightMode::Tourament: state->touramentData.characterSelect = fighter; break;
        case FightMode::Training: state->UserEmpty.characterSelect = fighter; break;
        default: break;
    }
}

void ScrollController::Start() {
    THIS = this;
    numberOfCellsPerRow = std::max(numberOfCellsPerRow, 1);  // rows are counted by division
    if (grid) {
        grid->numberOfCellsPerRow = numberOfCellsPerRow;
        grid->rowHeight = kRowHeight;
        // The selected cell fills the info block only the first time it is shown as selected.
        // isFirstShow remembers that, so later redraws of the cell do not load the info again.
        grid->rules.show = [this](FighterCell& cell) {
            FighterGrid::ShowLockAndBadge(cell);
            const bool selected = cell.indexData == ModeFighter();
            FighterCell::SetShown(cell.objPlayerChoose, selected);
            if (selected && !cell.isFirstShow) {
                cell.isFirstShow = true;
                SetupInforChar(cell.indexData);
            }
        };
        // Each cell compares itself with the announced id, so one announcement both clears the old
        // mark and sets the new one. Only the matching cell fills the info block.
        grid->rules.selected = [this](FighterCell& cell, int id) {
            FighterCell::SetShown(cell.objPlayerChoose, cell.indexData == id);
            if (cell.indexData == id) SetupInforChar(id);
        };
        grid->rules.press = [this](FighterCell& cell) { OnSelectChar(cell); };
    }
    // The callbacks below hold a weak reference, so a call that comes after the screen is gone
    // does nothing.
    engine::Weak<ScrollController> self(this);
    GoogleMobileAdsController::AddHandler(TypeAds::WatchAdsUnlock, GoogleMobileAdsController::HandlerRole::Reward, this,
                                          [self] {
                                              if (auto* s = self.Get()) s->WatchAdsUnlock();
                                          });
    FighterLists::Add(this, [self] {
        if (auto* s = self.Get()) s->UnlockNewCharacter();
    });
    // Comes last because the cells need the rules above to draw their lock, mark and info.
    Reload();
}

void ScrollController::OnDestroy() {
    // Cleared only if it still points here, so that a newer screen that has taken the slot keeps
    // it.
    if (THIS == this) THIS = nullptr;
    GoogleMobileAdsController::RemoveHandlersOf(this);
    FighterLists::Remove(this);
}

void ScrollController::Reload() {
    if (grid) grid->Reload(FighterGrid::CollectionIds(true));
}

void ScrollController::FirstOpenPanel() {
    InitData();
    Load_Button();
}

// In story, tournament and training the selection restarts from the mode's record. In other modes
// cacheId_ keeps its earlier value, and the Go button is refreshed from that.
void ScrollController::InitData() {
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    const FightMode mode = ManagerFightMode::CurrentFightMode();
    if (state && (mode == FightMode::StoryMode || mode == FightMode::Tourament || mode == FightMode::Training)) {
        const int m = ModeFighter();
        cacheId_ = m;
        OnButtonClick(m);
        // The row of the mode's fighter, counted in rows of the grid's cells.
        if (grid) grid->JumpToRow(grid->RowOf(state->GetIndexDataCollectionById(m)));
    }
    // Go's state follows the selected fighter at every opening, in every mode.
    ShowFight_NotFightBtn(cacheElement());
}

void ScrollController::OnButtonClick(int id) {
    if (grid) grid->Announce(id);
}

void ScrollController::SetupInforChar(int id) { info.Show(id); }

void ScrollController::ShowFight_NotFightBtn(const ElementDataCharacter* record) {
    // No selection yet reads as the random entry, which is owned.
    const bool locked = record && !record->IsOwned();
    if (btnFight) btnFight->SetInteractable(!locked);
    if (objBtnNotFight && objBtnNotFight->activeSelf() != locked) objBtnNotFight->SetActive(locked);
}

// Reads the fighter through cacheId_, so that must be set first. With nothing selected it returns
// early and leaves the buttons as they were.
void ScrollController::Load_Button() {
    ObjectPooling* state = ObjectPooling::THIS.Get();
    const ElementDataCharacter* entry = cacheElement();
    if (!state || !entry) return;
    newCharacterPrivateData = state->dataCharacter.GetPrivateData(entry->Id());
    prices.Load(*entry, nullptr);
}

void ScrollController::LoadDefault() {
    for (size_t i = 0; i < PriceButtons::kTypes; ++i) {
        if (i == 0) prices.buttonPrice[i].SetActive_Object();
        else prices.buttonPrice[i].Disable_Object();
    }
}

// A locked fighter is written to the mode's record like an owned one; what holds it back is the Go
// button, which is disabled here first.
void ScrollController::OnSelectChar(FighterCell& cell) {
    ClickSound();
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    const int id = cell.indexData;
    ShowFight_NotFightBtn(state->FindCollectionEntry(id));
    switch (ManagerFightMode::CurrentFightMode()) {
        case FightMode::StoryMode:
        case FightMode::Tourament:
            // Tapping the fighter already chosen skips the write and the announcement, but the
            // price buttons below are still reloaded.
            if (id != ModeFighter()) {
                SetModeFighter(id);
                OnButtonClick(id);
            }
            break;
        case FightMode::Training:
            if (id != ModeFighter()) {
                SetModeFighter(id);
                OnButtonClick(id);
            }
            state->idNpcChoose = 0;
            break;
        default: break;
    }
    // Set before Load_Button, which would otherwise show the price of the fighter selected before.
    // It is also set in modes whose record this screen does not write.
    cacheId_ = id;
    cellTapped_ = true;
    ENGINE_TRACE("chooser_select", {"id", id}, {"owned", state->IsOwned(id)});
    Load_Button();
}

void ScrollController::CLickWhenBuy(int id) {
    SetModeFighter(id);
    OnButtonClick(id);
}

// Called through the listener that Start adds to FighterLists. The grid is rebuilt in any case,
// but the fighter is selected again only after a tap, because cacheId_ may also come from InitData
// without the player having chosen anything here.
void ScrollController::UnlockNewCharacter() {
    Reload();
    if (!cellTapped_) return;
    if (const ElementDataCharacter* entry = cacheElement()) {
        CLickWhenBuy(entry->Id());
        ShowFight_NotFightBtn(entry);
        Load_Button();
    }
}

void ScrollController::ButtonPrice() {
    const ElementDataCharacter* entry = cacheElement();
    if (!entry) return;
    if (auto* collection = UICanvas::Collections::ScrollController::THIS.Get()) collection->indexPlayerCheck = entry->Id();
    // When OfferUnlock takes the request, nothing more is done. Otherwise spin and gift fighters
    // lead to the panel where they are won.
    if (PriceButtons::OfferUnlock(*entry, m_PopupConfirm, m_PopupNotEnoughMoney)) return;
    auto* menu = MainMenuCanvas::Current();
    if (entry->unlockType == UnlockType::UnlockBySpin && menu) {
        // Going back comes first, so that it acts on the panel open now and not on the spin panel.
        menu->BackClick();
        menu->OpenSpinPanel();
    } else if (entry->unlockType == UnlockType::Gift && panelGift) {
        panelGift->OpenPanel(ClassStack::kPopup);
    }
}

// The reward does not come back from this call: it arrives at WatchAdsUnlock through the handler
// registered in Start.
void ScrollController::ClickWatchAdsOpen() {
    if (auto* ads = ObjectPooling::GoogleMobileAdsController.Get()) ads->ShowRewardedAd(TypeAds::WatchAdsUnlock);
}

// The handler stays registered while the screen is hidden, so an ad reward can arrive when no
// fighter is being looked at here.
void ScrollController::WatchAdsUnlock() {
    // Counted only while this screen is fully shown.
    if (!cgThis || cgThis->alpha() != 1 || cacheId_ < 0) return;
    if (!PriceButtons::CountUnlockAd(cacheId_, popupUnlockCharacter)) Load_Button();
}

void ScrollController::ButtonGo() {
    ObjectPooling* state = ObjectPooling::THIS.Get();
    if (!state) return;
    auto* menu = MainMenuCanvas::Current();
    auto* loading = ObjectPooling::LoadingScene.Get();
    switch (ManagerFightMode::CurrentFightMode()) {
        case FightMode::Tourament: {
            TouramentData& t = state->touramentData;
            const char* names[] = {"EASY", "NORMAL", "HARD"};
            // Difficulty 0 logs TOURNAMENT_EASY_PLAY; 2 and anything above it log HARD, as the
            // index is capped at the last name.
            Event(std::string("TOURNAMENT_") + names[std::min(static_cast<int>(t.currentDifficult), 2)] + "_PLAY");
            // The flag is set with the first draw, so a later Go opens the same bracket instead of
            // drawing again. The mode selection screen reads it too, to skip this chooser.
            if (!t.isFirtClickGoTourament) {
                t.isFirtClickGoTourament = true;
                t.SetWave1_16(state->listElementDataCharacter);
            }
            if (menu) menu->BackClick();
            if (touramentPanel) touramentPanel->OpenPanel(ClassStack::kFullPanel);
            break;
        }
        case FightMode::Training:
            Event("TRAINING_PLAY");
            if (loading) loading->LoadNewScene(LoadingScene::GamePlay);
            break;
        case FightMode::StoryMode:
            if (menu) menu->BackClick();
            if (panelStoryMap) panelStoryMap->OpenPanel(ClassStack::kFullPanel);
            state->SaveStoryData();
            break;
        default:
            if (loading) loading->LoadNewScene(LoadingScene::GamePlay);
            break;
    }
}

// A fade still running is stopped first, or two routines would write the text's alpha in the same
// frames.
void ScrollController::ClickNotFight() {
    if (fade_) StopCoroutine(fade_);
    fade_ = StartCoroutine(FadeNotUnlock());
}

// Raises the alpha in a straight line from its present value to 1 over NotFightFade seconds.
// Starting at 0.4, it reaches 0.4 + 0.6 * 0.5 = 0.7 after half a second, so a repeated click
// continues without a jump.
engine::Routine ScrollController::FadeNotUnlock() {
    if (!txtNotUnlock) co_return;
    const float from = txtNotUnlock->alpha();
    for (float t = 0; t < NotFightFade; t += engine::Time::deltaTime()) {
        txtNotUnlock->SetAlpha(from + (1 - from) * (t / NotFightFade));
        co_await engine::NextFrame();
    }
    // The text vanishes at once when the fade ends, and the next click starts again from alpha 0.
    txtNotUnlock->SetColor({1, 1, 1, 0});
}

}  // namespace UICanvas::ChooseFighter
