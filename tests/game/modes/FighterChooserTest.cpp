// The fighter chooser on the real home scene and collection: the mode's
// fighter read and written, the info block, Go's state, the unlock buttons,
// unlocking by advertisements and where Go leads in each mode.
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ManagerFightMode.h"
#include "game/menus/HomeFixture.h"
#include "game/modes/chooser/ScrollController.h"

namespace {

using UICanvas::ChooseFighter::ScrollController;

// Opens the chooser on the real home scene in a given fight mode, taps fighters in its grid, and
// checks both the screen and the record that mode uses. Story, tournament and training each keep
// their own selected fighter, so a test that changes mode closes the chooser and opens it again.
class FighterChooserTest : public HomeFixture {
protected:
    // The chooser opened in `mode` as the mode selection opens it.
    void Open(FightMode mode) {
        // The mode has to be set before the panel opens, because opening shows the fighter stored
        // for the current mode.
        ObjectPooling::ManagerFightMode->SetFightMode(mode);
        chooser = ScrollController::THIS.Get();
        ASSERT_NE(chooser, nullptr);
        chooser->OpenPanel(ClassStack::kFullPanel);
        Step();
        ASSERT_TRUE(Shown("ChooseFighterPanel"));
    }
    void Tap(int id) { ClickFighter(*chooser->grid, id); }
    // The first fighter of the collection past the random entry that is owned (or locked of `type`).
    int First(bool owned, UnlockType type = UnlockType::UnlockCoin) const {
        for (const auto& e : state->listElementDataCharacter)
            if (e.Id() != 0 && (owned ? e.IsOwned() : e.unlockType == type)) return e.Id();
        return -1;
    }
    // Go counts as enabled only when the button takes input and the not-fight cover is hidden, so
    // a state where the two disagree reads as refused.
    bool GoEnabled() const { return chooser->btnFight->interactable() && !Object("ChooseFighterPanel/NotFight")->activeSelf(); }
    static std::string Detail(const char* part) { return Part<engine::LocalizedText>("ChooseFighterPanel/Detail/" + std::string(part))->text().text(); }
    static bool PriceShown(const char* name) { return Object("ChooseFighterPanel/Prices/" + std::string(name))->activeSelf(); }
    ScrollController* chooser = nullptr;
};

TEST_F(FighterChooserTest, EachModeReadsAndWritesItsOwnFighter) {
    const int owned = First(true);
    // The stored fighter is read through a function, so each check sees the record as it is after
    // the tap and not as it was when the table was built.
    struct Case { FightMode mode; std::function<int()> stored; };
    const Case cases[] = {
        {FightMode::StoryMode, [&] { return static_cast<int>(state->storyData.characterSelect); }},
        {FightMode::Tourament, [&] { return static_cast<int>(state->touramentData.characterSelect); }},
        {FightMode::Training, [&] { return static_cast<int>(state->UserEmpty.characterSelect); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Clears all three records, so a fighter left by the previous mode cannot make this one
        // pass. With none selected the chooser must show the random entry, with question marks for
        // its figures.
        state->storyData.characterSelect = state->touramentData.characterSelect = state->UserEmpty.characterSelect =
            CharacterName::None;
        Open(c.mode);
        EXPECT_EQ(Detail("Name"), "Random");
        EXPECT_NE(Detail("HP").find('?'), std::string::npos);
        EXPECT_NE(Detail("CRIT").find("?%"), std::string::npos);
        EXPECT_TRUE(GoEnabled());
        Tap(owned);
        EXPECT_EQ(c.stored(), owned);
        EXPECT_EQ(Detail("Name"), state->dataCharacter.GetPrivateData(owned)->strName);
        EXPECT_TRUE(chooser->grid->CellOf(owned)->objPlayerChoose->activeSelf());
        // The mark must leave the random cell as well as appear on the tapped one.
        EXPECT_FALSE(chooser->grid->CellOf(0)->objPlayerChoose->activeSelf());
        menu->BackClick();
    }
    // Training: every tap, also on the selected fighter, makes the versus opponent random.
    Open(FightMode::Training);
    for (int tap = 0; tap < 2; ++tap) {
        // Set to a value other than 0 before each tap, so the reset is visible both times,
        // including the second tap on the fighter already selected.
        state->idNpcChoose = 44;
        Tap(owned);
        EXPECT_EQ(state->idNpcChoose, 0) << tap;
    }
}

TEST_F(FighterChooserTest, ALockedFighterIsShownWithItsPriceButGoIsRefusedAlsoOnTheNextOpening) {
    const int locked = First(false, UnlockType::UnlockCoin);
    Open(FightMode::Tourament);
    Tap(locked);
    // A tap stores even a locked fighter, so the refusal has to come from Go's state and not from
    // the selection.
    EXPECT_EQ(static_cast<int>(state->touramentData.characterSelect), locked) << "written in memory";
    EXPECT_TRUE(PriceShown("PriceCoin"));
    EXPECT_FALSE(PriceShown("PriceNone"));
    EXPECT_FALSE(GoEnabled());
    // The not-fight button flashes its message for about a second.
    Click("ChooseFighterPanel/NotFight");
    // 30 steps are about half a second, with the message still visible; 42 more make 1.2 s, by
    // which time it must be gone.
    Step(30);
    EXPECT_GT(chooser->txtNotUnlock->alpha(), 0.3f);
    Step(42);
    EXPECT_EQ(chooser->txtNotUnlock->alpha(), 0);

    // A locked training fighter left from an earlier tap: Go is refused when the chooser opens again.
    state->UserEmpty.characterSelect = static_cast<CharacterName>(First(true));
    menu->BackClick();
    Open(FightMode::Training);
    EXPECT_TRUE(GoEnabled());
    state->UserEmpty.characterSelect = static_cast<CharacterName>(locked);
    // The record was changed behind the chooser's back, so it is closed and opened again to make
    // it read the new value.
    menu->BackClick();
    Open(FightMode::Training);
    EXPECT_FALSE(GoEnabled());
    // The click's result is ignored; the scene staying the same is the proof that no fight
    // started.
    Click("ChooseFighterPanel/Go");
    Step();
    EXPECT_EQ(rt->scenes().GetActiveScene()->name(), LoadingScene::HomeScene) << "no training fight with a locked fighter";
}

TEST_F(FighterChooserTest, ThreeAdvertisementsUnlockAnAdvertisementFighter) {
    ElementDataCharacter* e = nullptr;
    for (auto& c : state->listElementDataCharacter)
        if (c.unlockType == UnlockType::UnlockAds) e = &c;
    ASSERT_NE(e, nullptr);
    // Fixes the price at three and the count at zero, so the test does not depend on the authored
    // or saved numbers.
    e->valueUnlock = 3;
    e->numberWatchedAds = 0;
    // The id is kept because the later checks look the fighter up by it, so nothing after the
    // unlock relies on e still pointing at the same entry.
    const int id = e->Id();
    Open(FightMode::StoryMode);
    Tap(id);
    ASSERT_TRUE(PriceShown("PriceAds"));
    for (int i = 1; i <= 2; ++i) {
        // Called directly, as if one advertisement had been watched to its end. The first two only
        // raise the shown count and leave the chooser open.
        chooser->WatchAdsUnlock();
        const std::string text = Part<engine::LocalizedText>("ChooseFighterPanel/Prices/PriceAds")->text().text();
        EXPECT_NE(text.find(std::to_string(i)), std::string::npos) << text;
        EXPECT_TRUE(Shown("ChooseFighterPanel"));
    }
    // The third reaches the price: the chooser closes, the unlock popup opens, and the ownership
    // is both set in memory and saved.
    chooser->WatchAdsUnlock();
    EXPECT_FALSE(Shown("ChooseFighterPanel"));
    EXPECT_TRUE(Shown("PopupUnlockCharacter"));
    EXPECT_TRUE(state->IsOwned(id));
    EXPECT_NE(engine::Prefs::GetString("Collection").find("\"name\":" + std::to_string(id)), std::string::npos);
    // A reward while the chooser is not shown counts nothing.
    const float watched = state->FindCollectionEntry(id)->numberWatchedAds;
    chooser->WatchAdsUnlock();
    EXPECT_EQ(state->FindCollectionEntry(id)->numberWatchedAds, watched);
}

TEST_F(FighterChooserTest, GoLeadsOnByMode) {
    const int owned = First(true);
    // Story: the map, the story record saved.
    Open(FightMode::StoryMode);
    Tap(owned);
    Click("ChooseFighterPanel/Go");
    EXPECT_EQ(TopName(), "StoryUpdate");
    // Looks in the saved text and not in memory, so a selection that was never stored fails here.
    EXPECT_NE(engine::Prefs::GetString("StoryData").find("\"characterSelect\":" + std::to_string(owned)), std::string::npos);

    // Tournament: the bracket, drawn only the first time.
    menu->BackClick();
    Open(FightMode::Tourament);
    Tap(owned);
    Click("ChooseFighterPanel/Go");
    EXPECT_EQ(TopName(), "TouramentUIPanel");
    // Copies the list, so the later comparison would notice a bracket drawn a second time.
    const auto field = state->touramentData.listCharacterWave1_16;
    ASSERT_EQ(field.size(), 16u);
    // The player's own fighter takes the first of the 16 places.
    EXPECT_EQ(field[0], owned);
    menu->BackClick();
    Open(FightMode::Tourament);
    // No tap this time: Go works with the tournament fighter already stored and must keep the same
    // bracket.
    Click("ChooseFighterPanel/Go");
    EXPECT_EQ(state->touramentData.listCharacterWave1_16, field);

    // Training: the fight.
    menu->BackClick();
    Open(FightMode::Training);
    Click("ChooseFighterPanel/Go");
    // The fight scene does not have to be active right after the click, so up to 300 frames are
    // allowed for the change.
    for (int i = 0; i < 300 && rt->scenes().GetActiveScene()->name() != LoadingScene::GamePlay; ++i) Step();
    EXPECT_EQ(rt->scenes().GetActiveScene()->name(), LoadingScene::GamePlay);
}

TEST_F(FighterChooserTest, OpeningShowsTheRowOfTheModesFighter) {
    const auto& list = state->listElementDataCharacter;
    // The last entry lies in the last row, so it can only be seen if opening scrolls the grid to
    // it.
    const int last = list.back().Id();
    state->storyData.characterSelect = static_cast<CharacterName>(last);
    Open(FightMode::StoryMode);
    // Whole-number division gives the row: if a row held 4 cells, entry 29 would be in row 7,
    // counted from 0.
    const int row = (static_cast<int>(list.size()) - 1) / chooser->numberOfCellsPerRow;
    EXPECT_EQ(chooser->grid->RowOf(static_cast<int>(list.size()) - 1), row);
    ASSERT_NE(chooser->grid->CellOf(last), nullptr) << "the last row is in view";
    EXPECT_TRUE(chooser->grid->CellOf(last)->objPlayerChoose->activeSelf());
}

}  // namespace
