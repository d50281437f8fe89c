// The versus chooser and its lock popup and trial on the real home scene
// and collection: both sides' rules, the trial's grant, use and 899 s
// cool-down, and that a locked fighter never fights without an unlock or a
// trial.
#include <functional>

#include "engine/ui/Text.h"
#include "game/core/ManagerFightMode.h"
#include "game/menus/HomeFixture.h"
#include "game/menus/grid/FighterLists.h"
#include "game/modes/versus/PopupTrialUnlockVersus.h"
#include "game/modes/versus/ScrollController.h"

namespace {

using UICanvas::ScrollVesus::ScrollController;

class VersusTest : public HomeFixture {
protected:
    void Open() {
        ObjectPooling::ManagerFightMode->SetFightMode(FightMode::VersusMode);
        versus = ScrollController::THIS.Get();
        ASSERT_NE(versus, nullptr);
        versus->OpenPanel(ClassStack::kFullPanel);
        Step();
        ASSERT_TRUE(Shown("VersusPanel"));
    }
    void Tap(int id) { ClickFighter(*versus->grid, id); }
    ElementDataCharacter* First(std::function<bool(const ElementDataCharacter&)> pick, int skip = 0) {
        for (auto& e : state->listElementDataCharacter)
            if (e.Id() != 0 && pick(e) && skip-- == 0) return &e;
        return nullptr;
    }
    int Owned(int skip = 0) { return First([](const auto& e) { return e.IsOwned(); }, skip)->Id(); }
    // A locked trial fighter (the authored collection's, else one made so).
    ElementDataCharacter* TrialFighter(int skip = 0) {
        ElementDataCharacter* e = First([](const auto& c) { return !c.IsOwned() && c.unlockType == UnlockType::UnlockCoin; }, skip);
        e->isTrialAds = true;
        versus->grid->Refresh();
        return e;
    }
    // The trial advertisement of a trial fighter's popup, paid.
    void GrantTrial(int id) {
        Tap(id);
        ASSERT_TRUE(Shown("PopupTrialUnlockVersus"));
        ASSERT_TRUE(versus->popupTrialUnlockVersus->OffersTrial());
        EXPECT_EQ(Part<engine::LocalizedText>("PopupTrialUnlockVersus/Infor")->term(), "TRIAL");
        versus->WatchAdsTrialCharacter();
        Step();
    }
    static std::string Name(const char* side) {
        return Part<engine::LocalizedText>("VersusPanel/" + std::string(side) + "/Name")->text().text();
    }
    std::string Countdown() const { return versus->txtTrialInfor->text(); }
    ScrollController* versus = nullptr;
};

// The object named `name` below `t`, searched depth first.
engine::Transform* FindBelow(engine::Transform* t, const std::string& name) {
    if (!t || t->gameObject().name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::Transform* found = FindBelow(t->GetChild(i), name)) return found;
    return nullptr;
}

TEST_F(VersusTest, TenEntriesMakeTwoRowsAndTheSecondShowsOneCell) {
    state->listElementDataCharacter.resize(10);
    Open();
    versus->Reload();
    Step();
    EXPECT_EQ(versus->grid->RowCount(), 2);
    engine::Transform* row = FindBelow(&Object("VersusPanel/Grid")->transform(), "Cell 9 to 17");
    ASSERT_NE(row, nullptr);
    int shown = 0;
    for (int i = 0; i < 9; ++i) {
        engine::Transform* cell = row->Find("Cell" + std::to_string(i) + "/Content");
        ASSERT_NE(cell, nullptr);
        shown += cell->gameObject().activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(VersusTest, TheOpponentSideRefusesThePlayersFighterAndRandomAlwaysTakes) {
    Open();
    const int mine = Owned(), other = Owned(1);
    Tap(mine);
    EXPECT_EQ(state->idPlayerChoose, mine);
    EXPECT_EQ(Name("PlayerInfo"), state->dataCharacter.GetPrivateData(mine)->strName);
    Click("VersusPanel/Pick");
    EXPECT_FALSE(versus->isChoosePlayer);
    EXPECT_TRUE(Object("VersusPanel/Fight")->activeSelf());
    Tap(mine);
    EXPECT_EQ(state->idNpcChoose, 0) << "the player's own fighter is refused";
    Tap(other);
    EXPECT_EQ(state->idNpcChoose, other);
    EXPECT_TRUE(versus->grid->CellOf(other)->objCompsChoose->activeSelf());
    for (int i = 0; i < 2; ++i) {
        Tap(0);
        EXPECT_EQ(state->idNpcChoose, 0);
        EXPECT_EQ(Name("NpcInfo"), "Random");
    }
    // Back on the player's side, the opponent's fighter taken: switching over makes the opponent random.
    Tap(other);
    Click("VersusPanel/Pick");
    Tap(other);
    EXPECT_EQ(state->idPlayerChoose, other);
    Click("VersusPanel/Pick");
    EXPECT_EQ(state->idNpcChoose, 0);
    EXPECT_EQ(Name("NpcInfo"), "Random");
    EXPECT_NE(Part<engine::LocalizedText>("VersusPanel/NpcInfo/HP")->text().text().find('?'), std::string::npos);
}

TEST_F(VersusTest, ATrialMakesALockedFighterThePlayersForOneFight) {
    Open();
    const int id = TrialFighter()->Id();
    // Saves sort the collection: the entry is looked up by id.
    auto trial = [&] { return state->FindCollectionEntry(id); };
    EXPECT_TRUE(versus->grid->CellOf(id)->objTrialAds->activeSelf());
    GrantTrial(id);
    EXPECT_EQ(state->idPlayerChoose, id);
    EXPECT_FALSE(versus->isChoosePlayer) << "on to the opponent's side";
    EXPECT_FALSE(Shown("PopupTrialUnlockVersus"));
    EXPECT_FALSE(versus->grid->CellOf(id)->objLock->activeSelf());
    EXPECT_TRUE(trial()->isUsedTrial);
    EXPECT_NE(engine::Prefs::GetString("Collection").find("\"isUsedTrial\":true"), std::string::npos) << "the grant is saved";
    Tap(id);
    EXPECT_EQ(state->idNpcChoose, 0) << "the trial fighter is never the opponent";
    EXPECT_FALSE(Shown("PopupTrialUnlockVersus"));

    // Fight uses the trial up (also when the boost popup is then closed).
    Click("VersusPanel/Fight");
    EXPECT_TRUE(Shown("PowerBoostPopup"));
    EXPECT_FALSE(trial()->isUsedTrial);
    EXPECT_EQ(state->idPlayerChoose, id) << "the fight takes the trial fighter";
    menu->BackClick();
    // A second Fight without a trial: the locked fighter does not fight.
    Click("VersusPanel/Fight");
    EXPECT_EQ(state->idPlayerChoose, 0);
}

TEST_F(VersusTest, TheTrialCoolsDownFor899SecondsAndOffersNoOtherTrialMeanwhile) {
    Open();
    const int first = TrialFighter(0)->Id();
    const int second = TrialFighter(1)->Id();
    GrantTrial(first);
    Step(60);
    const std::string text = Countdown();
    EXPECT_TRUE(text == "0:14:58" || text == "0:14:57") << text;
    EXPECT_TRUE(Object("VersusPanel/Trial")->activeSelf());
    // During the cool-down another trial fighter offers only its price, on either side.
    Click("VersusPanel/Pick");
    Tap(second);
    EXPECT_TRUE(Shown("PopupTrialUnlockVersus"));
    EXPECT_FALSE(versus->popupTrialUnlockVersus->OffersTrial());
    EXPECT_TRUE(Object("PopupTrialUnlockVersus/Prices/Price1")->activeSelf());
    menu->BackClick();
    // Using the trial keeps the cool-down.
    Click("VersusPanel/Fight");
    menu->BackClick();
    EXPECT_TRUE(versus->isWatchAdsTrial);
    // The countdown ends about 899 s after the advertisement; the trials are dropped.
    Step(60 * 890);
    EXPECT_TRUE(versus->isWatchAdsTrial);
    Step(60 * 10);
    EXPECT_FALSE(versus->isWatchAdsTrial);
    EXPECT_FALSE(Object("VersusPanel/Trial")->activeSelf());
    Tap(second);
    EXPECT_TRUE(versus->popupTrialUnlockVersus->OffersTrial());
}

TEST_F(VersusTest, TheCoolDownResumesFromTheStoredTimeAtEveryHomeScene) {
    struct Case { std::string stored; bool coolDown; int leftAtLeast, leftAtMost; };
    const Case cases[] = {
        {(now.AddSeconds(-600)).ToString(), true, 297, 299},  // reopened 600 s after the trial: about 0:04:58
        {(now.AddSeconds(-899)).ToString(), false, 0, 0},
        {(now.AddSeconds(3600)).ToString(), true, 898, 899},  // a time in the future: never more than the cool-down
        {"not a time", false, 0, 0},                          // unreadable: no trial yet
    };
    for (const Case& c : cases) {
        state->UserEmpty.dateTimeTrial = c.stored;
        state->SaveUserEmpty();
        ReloadHome();
        Open();
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(versus->isWatchAdsTrial, c.coolDown);
        EXPECT_EQ(Object("VersusPanel/Trial")->activeSelf(), c.coolDown);
        if (c.coolDown) {
            Step(61);
            EXPECT_GE(versus->TrialSecondsLeft(), c.leftAtLeast);
            EXPECT_LE(versus->TrialSecondsLeft(), c.leftAtMost);
        }
    }
}

TEST_F(VersusTest, ALockedFighterNeverFightsWithoutAnUnlockOrATrial) {
    Open();
    const int id = First([](const auto& e) { return !e.IsOwned() && !e.isTrialAds && e.unlockType == UnlockType::UnlockCoin; })->Id();
    Tap(id);
    EXPECT_TRUE(Shown("PopupTrialUnlockVersus"));
    EXPECT_NE(state->idPlayerChoose, id);
    menu->BackClick();
    // A locked fighter left on the player's side (an earlier trial) goes back to random at Fight.
    state->idPlayerChoose = id;
    Click("VersusPanel/Pick");
    Click("VersusPanel/Fight");
    EXPECT_EQ(state->idPlayerChoose, 0);
    menu->BackClick();
    // An unlock elsewhere of another fighter does not put the cached locked fighter on a side.
    Click("VersusPanel/Pick");
    Tap(id);
    menu->BackClick();
    FighterLists::UnlockNewCharacter();
    EXPECT_NE(state->idPlayerChoose, id);
    EXPECT_NE(state->idNpcChoose, id);
    // Once it is owned, it goes on the side being chosen.
    state->FindCollectionEntry(id)->unlockType = UnlockType::None;
    FighterLists::UnlockNewCharacter();
    EXPECT_EQ(state->idPlayerChoose, id);
}

TEST_F(VersusTest, ThePopupsButtonsFollowTheUnlockType) {
    Open();
    ElementDataCharacter* ads = First([](const auto& e) { return e.unlockType == UnlockType::UnlockAds; });
    ads->valueUnlock = 3;
    ads->numberWatchedAds = 0;
    ads->isTrialAds = false;
    const int adsId = ads->Id();
    Tap(adsId);
    ASSERT_TRUE(Shown("PopupTrialUnlockVersus"));
    versus->WatchAdsUnlock();
    EXPECT_EQ(TextOf("PopupTrialUnlockVersus/Prices/Price3"), "Watch <color=green>1</color>/3");
    versus->WatchAdsUnlock();
    versus->WatchAdsUnlock();
    EXPECT_TRUE(state->IsOwned(adsId));
    EXPECT_TRUE(Shown("PopupUnlockCharacter"));
    menu->BackClick();

    if (ElementDataCharacter* soon = First([](const auto& e) { return e.unlockType == UnlockType::CommingSoon; })) {
        Tap(soon->Id());
        EXPECT_EQ(TextOf("PopupTrialUnlockVersus/Prices/Price7"), "Ok");
        Click("PopupTrialUnlockVersus/Prices/Price7");
        EXPECT_TRUE(Shown("PopupConfirm"));
        menu->BackClick();
    }
    if (ElementDataCharacter* gift = First([](const auto& e) { return e.unlockType == UnlockType::Gift; })) {
        Tap(gift->Id());
        EXPECT_FALSE(Shown("PopupTrialUnlockVersus"));
        EXPECT_EQ(TopName(), "PanelGift");
    }
}

}  // namespace
