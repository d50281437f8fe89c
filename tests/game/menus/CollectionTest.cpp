// The collection screen through the real home screen and the authored
// collection: its grid and count, the price button of each unlock type,
// buying for coins or gems with the balance checked again at confirm,
// unlocking by advertisements, and where the other types lead.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "HomeFixture.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/ScrollListView.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/menus/collection/ScrollController.h"
#include "game/menus/grid/FighterCell.h"
#include "game/menus/grid/FighterGrid.h"

namespace {

using UICanvas::Collections::ScrollController;

// Fixture that begins each test with the collection screen already open. Tests change the shared
// state directly, such as prices, balances and list size, then drive the screen by clicks and
// compare what it shows, what the state holds and what was saved.
class CollectionTest : public HomeFixture {
protected:
    // The base set-up must come first, because opening the collection clicks a button of the home
    // screen. A fatal failure in here keeps the test body from running.
    void SetUp() override {
        HomeFixture::SetUp();
        OpenCollection();
    }
    // Needs the main menu to be showing. Tests call it again after going back, which also fetches
    // the screen pointer anew. When called from a test body, a failed assertion ends this helper
    // but not the test.
    void OpenCollection() {
        ASSERT_EQ(Click("MainMenuCanvas/ButtonCollection"), engine::ClickResult::Clicked);
        Step();
        ASSERT_TRUE(Shown("CollectionPanel"));
        screen = ScrollController::THIS.Get();
        ASSERT_NE(screen, nullptr);
    }
    // The first collection entry of a type (past the random entry).
    ElementDataCharacter* FirstOf(UnlockType type, bool spinPriced = false) {
        for (size_t i = 1; i < state->listElementDataCharacter.size(); ++i) {
            ElementDataCharacter& e = state->listElementDataCharacter[i];
            // The price test applies to UnlockBySpin alone; for other types spinPriced is ignored.
            // A spin entry with valueUnlock 0 matches spinPriced false, one with 5 matches true.
            // The result points into the live vector, so writes through it change the collection,
            // and resizing the vector may leave it dangling.
            if (e.unlockType == type && (type != UnlockType::UnlockBySpin || (e.valueUnlock > 0) == spinPriced)) return &e;
        }
        return nullptr;
    }
    // Selects a fighter by clicking its cell (scrolling its row into view first).
    void Select(int id) {
        ClickFighter(*screen->grid, id);
        // Confirms that the click reached the screen, since later steps act on the selected
        // fighter.
        ASSERT_EQ(screen->indexPlayerCheck, id);
    }
    static std::string Price(const char* name) { return "CollectionPanel/Detail/Prices/" + std::string(name); }
    // A path that finds no object counts as inactive instead of being dereferenced. An object
    // under a switched-off parent is inactive too.
    static bool Active(const std::string& p) { return Object(p) && Object(p)->activeInHierarchy(); }
    // Reads the saved collection from Prefs rather than the state in memory, so a check on it
    // fails if a change was not stored. Gives an empty string when no entry has the id.
    std::string StoredEntry(int id) {
        const std::string text = engine::Prefs::GetString("Collection", "");
        const auto stored = engine::Json::parse(text);
        // The stored "name" field holds the fighter's numeric id.
        for (const auto& e : stored)
            if (e.at("name").get<int>() == id) return e.dump();
        return "";
    }
    int StoredType(int id) { return engine::Json::parse(StoredEntry(id)).at("unlockType").get<int>(); }
    // Returns the whole log as one string. A file that cannot be opened gives an empty string, so
    // a search in it finds nothing.
    std::string AnalyticsFile() {
        std::ifstream in(dir / "analytics.jsonl");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Returns a reference to the balance in the state, so assigning to it changes the player's
    // real amount.
    float& Coins() { return state->UserEmpty.golds; }
    float& Gems() { return state->UserEmpty.gems; }

    // Borrowed from the screen's own static handle and not owned; set by OpenCollection.
    ScrollController* screen = nullptr;
};

TEST_F(CollectionTest, TheGridShowsEveryFighterButTheRandomEntryAndRowsCountTheWholeCollection) {
    EXPECT_EQ(TopBarTerm(), "COLLECTION");
    const size_t n = state->listElementDataCharacter.size();
    EXPECT_EQ(screen->grid->ids().size(), n - 1);
    EXPECT_EQ(std::count(screen->grid->ids().begin(), screen->grid->ids().end(), 0), 0);
    // The rows are counted from n, random entry included, though the grid leaves that entry out.
    // With n = 19 this gives ceil(2.11) = 3 rows, while the 18 fighters fill two. Dividing by 9.0
    // matters: 19 / 9 in integers would already be 2.
    EXPECT_EQ(screen->grid->RowCount(), static_cast<int>(std::ceil(n / 9.0)));
    auto* count = Part<engine::LocalizedText>("CollectionPanel/Count");
    EXPECT_EQ(count->term(), "COUNT_HERO_UNLOCK");
    EXPECT_NE(count->text().text().find("/" + std::to_string(n - 1)), std::string::npos) << count->text().text();
    // The first fighter is selected on the first frame.
    EXPECT_EQ(screen->indexPlayerCheck, 1);
    EXPECT_TRUE(Active("CollectionPanel/Grid/Content/Cell 0 to 8/Cell0/Content/Mark"));

    // Nineteen entries: eighteen fighters in three rows, the third one empty.
    state->listElementDataCharacter.resize(19);
    // The list was shortened while the screen was open, so the screen is closed and opened again
    // before its rows and count are checked.
    Click("TopBar/BackButton");
    Step(30);
    EXPECT_FALSE(Shown("CollectionPanel"));
    OpenCollection();
    EXPECT_EQ(screen->grid->RowCount(), 3);
    // The label was looked up before the screen closed, so this relies on the same object
    // surviving the reopening.
    EXPECT_NE(count->text().text().find("/18"), std::string::npos) << count->text().text();
    // Rows count from zero: row 2 starts at index 2 x 9 = 18, just past the last fighter at index
    // 17. It is scrolled to before its object is looked up.
    screen->grid->JumpToRow(2);
    Step();
    auto* row = Object("CollectionPanel/Grid/Content/Cell 18 to 26");
    ASSERT_NE(row, nullptr);
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(row->transform().Find("Cell" + std::to_string(i))->gameObject().GetComponent<FighterCell>()->HoldsFighter());
}

TEST_F(CollectionTest, EachUnlockTypeShowsItsOwnPriceButtonAndText) {
    struct Case {
        UnlockType type;
        bool spinPriced;
        const char* button;
        const char* term;
    };
    // UnlockBySpin appears twice: both kinds share a button, and the term tells the priced one
    // from the unpriced.
    const Case cases[] = {
        {UnlockType::None, false, "PriceNone", "UNLOCKED"},
        {UnlockType::UnlockCoin, false, "PriceCoin", "VALUE"},
        {UnlockType::UnlockGems, false, "PriceGems", "VALUE"},
        {UnlockType::UnlockAds, false, "PriceAds", "WATCHEDVIDEOUNLOCK"},
        {UnlockType::UnlockBySpin, false, "PriceSpin", "SPINTOUNLOCK"},
        {UnlockType::UnlockBySpin, true, "PriceSpin", "SPINTOGET"},
        {UnlockType::UnlockByDailyReward, false, "PriceDaily", "DAILYREWARD"},
        {UnlockType::CommingSoon, false, "PriceComingSoon", "COMINGSOON"},
        {UnlockType::Gift, false, "PriceGift", "GIFT"},
    };
    const char* all[] = {"PriceNone", "PriceCoin", "PriceGems", "PriceAds", "PriceSpin", "PriceDaily", "PriceComingSoon", "PriceGift"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ElementDataCharacter* e = FirstOf(c.type, c.spinPriced);
        ASSERT_NE(e, nullptr);
        // A copy, so the expected texts come from the values the entry had before it was selected.
        const ElementDataCharacter entry = *e;
        Select(entry.Id());
        // Checks the hidden buttons as well as the shown one, so a button left on from the
        // previous case fails here.
        for (const char* b : all) EXPECT_EQ(Active(Price(b)), std::string(b) == c.button) << b;
        auto* text = Part<engine::LocalizedText>(Price(c.button));
        EXPECT_EQ(text->term(), c.term);
        if (c.type == UnlockType::UnlockCoin || c.type == UnlockType::UnlockGems) {
            EXPECT_EQ(text->text().text(), engine::FloatText(entry.valueUnlock));
        }
        if (c.type == UnlockType::UnlockAds) {
            // Expects that no advertisement has been watched yet: a price of 3 must read "0/3".
            EXPECT_NE(text->text().text().find("0/" + engine::FloatText(entry.valueUnlock)), std::string::npos)
                << text->text().text();
        }
        if (c.spinPriced) {
            EXPECT_NE(text->text().text().find(engine::FloatText(entry.numberUsedSpin)), std::string::npos);
        }
        // The detail area shows the fighter's stats.
        const auto* data = state->dataCharacter.GetPrivateData(entry.Id());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(TextOf("CollectionPanel/Detail/Name"), data->strName);
        EXPECT_NE(TextOf("CollectionPanel/Detail/HP").find(engine::FloatText(data->maxHp)), std::string::npos);
        EXPECT_NE(TextOf("CollectionPanel/Detail/CRIT").find(engine::FloatText(data->crit) + "%"), std::string::npos);
    }
}

// Each currency goes through three attempts: one short of the price, enough at the click but not
// at confirm, and exactly enough.
TEST_F(CollectionTest, APriceIsPaidOnlyWhenTheBalanceCoversItAlsoAtConfirm) {
    struct Case {
        UnlockType type;
        const char* button;
        TypeMission mission;
        int missionId;
    };
    const Case cases[] = {{UnlockType::UnlockCoin, "PriceCoin", TypeMission::Achievement, 3},
                          {UnlockType::UnlockGems, "PriceGems", TypeMission::Achievement, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ElementDataCharacter* e = FirstOf(c.type);
        ASSERT_NE(e, nullptr);
        // Written to the live entry before the selection, which makes 499 and 500 the two sides of
        // the limit.
        e->valueUnlock = 500;
        const int id = e->Id();
        // Both branches give references, so this names the live balance itself and the later
        // assignments reach the state.
        float& balance = c.type == UnlockType::UnlockCoin ? Coins() : Gems();
        Select(id);
        balance = 499;
        ASSERT_EQ(Click(Price(c.button)), engine::ClickResult::Clicked);
        EXPECT_TRUE(Shown("PopupNotEnoughMoney"));
        EXPECT_FALSE(Shown("PopupConfirm"));
        Click("PopupNotEnoughMoney/Box/Close");
        Step(30);

        // The confirmation opened with enough, but the balance fell before confirming.
        balance = 500;
        Click(Price(c.button));
        ASSERT_TRUE(Shown("PopupConfirm"));
        balance = 100;
        ASSERT_EQ(Click("PopupConfirm/Box/ButtonConfirm"), engine::ClickResult::Clicked);
        EXPECT_FLOAT_EQ(balance, 100);
        EXPECT_TRUE(Shown("PopupNotEnoughMoney"));
        EXPECT_FALSE(state->IsOwned(id));
        Click("PopupNotEnoughMoney/Box/Close");
        Step(30);

        balance = 500;
        // Progress is compared as a difference, so whatever the mission held before does not
        // matter: spending 500 must add exactly 500.
        const float spentBefore = DataMissionController::GetMission(c.missionId, c.mission).progress;
        Click(Price(c.button));
        ASSERT_TRUE(Shown("PopupConfirm"));
        Click("PopupConfirm/Box/ButtonConfirm");
        EXPECT_FLOAT_EQ(balance, 0);
        EXPECT_FLOAT_EQ(DataMissionController::GetMission(c.missionId, c.mission).progress, spentBefore + 500);
        EXPECT_TRUE(state->IsOwned(id));
        EXPECT_EQ(StoredType(id), 0);  // saved at once
        EXPECT_FLOAT_EQ(c.type == UnlockType::UnlockCoin ? state->UserEmpty.golds : state->UserEmpty.gems, 0);
        EXPECT_EQ(TopName(), "PopupUnlockCharacter");
        // A second confirm (the popup reached another way) charges nothing.
        balance = 800;
        // The balance of 800 would cover the price of 500 again, so lack of money cannot be what
        // prevents a second charge.
        screen->Button_Confirm();
        EXPECT_FLOAT_EQ(balance, 800);
        // The reveal's confirm refreshes the grid: the fighter's cell has lost its lock.
        Step(300);
        ASSERT_EQ(Click("PopupUnlockCharacter/Appear/Confirm"), engine::ClickResult::Clicked);
        Step(30);
        EXPECT_TRUE(Shown("CollectionPanel"));
        EXPECT_EQ(Active(Price("PriceNone")), true);
        // Selects another fighter first, so that choosing the bought one is a real change of
        // selection. Fighter 7 stands in when the bought one is itself 1.
        Select(id == 1 ? 7 : 1);
        Select(id);
        FighterCell* cell = screen->grid->CellOf(id);
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->objLock->activeSelf());
    }
}

TEST_F(CollectionTest, TheNoticesOnlyCloseAndTheSpinAndGiftTypesLeadToTheirScreens) {
    // The daily-reward notice: confirm only closes it (the analytics event is still sent).
    const ElementDataCharacter daily = *FirstOf(UnlockType::UnlockByDailyReward);
    Select(daily.Id());
    // Plain floats copy the amounts here, although the helpers return references; references would
    // compare the balances with themselves below.
    const float coins = Coins(), gems = Gems();
    ASSERT_EQ(Click(Price("PriceDaily")), engine::ClickResult::Clicked);
    ASSERT_TRUE(Shown("PopupConfirm"));
    EXPECT_EQ(Part<engine::LocalizedText>("PopupConfirm/Box/Infor")->term(), "UNLOCKTYPEDAILY");
    Click("PopupConfirm/Box/ButtonConfirm");
    Step(30);
    EXPECT_FALSE(Shown("PopupConfirm"));
    EXPECT_TRUE(Shown("CollectionPanel"));
    EXPECT_FALSE(state->IsOwned(daily.Id()));
    EXPECT_FLOAT_EQ(Coins(), coins);
    EXPECT_FLOAT_EQ(Gems(), gems);
    // Checked before the log is read, so a logger that did not start is reported as such and not
    // as a lost event.
    ASSERT_TRUE(ObjectPooling::FirebaseLogEvent && ObjectPooling::FirebaseLogEvent->firebaseInitialized);
    EXPECT_NE(AnalyticsFile().find(FirebaseLogEvent::CharacterUnlockedEvent(daily.name)), std::string::npos);

    // Spin: the spin panel, and back to the collection.
    Select(FirstOf(UnlockType::UnlockBySpin)->Id());
    Click(Price("PriceSpin"));
    Step();
    EXPECT_TRUE(Shown("LuckySpinPanel"));
    Click("TopBar/BackButton");
    Step(30);
    EXPECT_TRUE(Shown("CollectionPanel"));
    // Gift: the gift popup over the collection, closed by its cross.
    Select(FirstOf(UnlockType::Gift)->Id());
    Click(Price("PriceGift"));
    Step();
    EXPECT_TRUE(Shown("PanelGift"));
    Click("PanelGift/Box/Close");
    Step(30);
    EXPECT_TRUE(Shown("CollectionPanel"));
    Click("TopBar/BackButton");
    Step(30);
    EXPECT_TRUE(Shown("MainMenuCanvas"));
}

// The count is taken to 2 of 3, two results that must not count are tried, and the third
// advertisement then unlocks the fighter.
TEST_F(CollectionTest, AdvertisementsCountOnlyForALockedAdsFighterWhileTheScreenIsShown) {
    ElementDataCharacter* e = FirstOf(UnlockType::UnlockAds);
    ASSERT_NE(e, nullptr);
    e->valueUnlock = 3;
    e->numberWatchedAds = 0;
    const int id = e->Id();
    Select(id);
    // Clicks, then steps until the watched count changes, for at most 400 steps. Running out of
    // steps reports nothing here; the checks after the call show it. The entry is looked up afresh
    // on each pass.
    auto watch = [&] {
        const float before = state->FindCollectionEntry(id)->numberWatchedAds;
        ASSERT_EQ(Click(Price("PriceAds")), engine::ClickResult::Clicked);
        for (int i = 0; i < 400 && state->FindCollectionEntry(id)->numberWatchedAds == before; ++i) Step();
    };
    watch();
    EXPECT_NE(TextOf(Price("PriceAds")).find("1/3"), std::string::npos) << TextOf(Price("PriceAds"));
    watch();
    EXPECT_NE(TextOf(Price("PriceAds")).find("2/3"), std::string::npos);
    EXPECT_EQ(engine::Json::parse(StoredEntry(id)).at("numberWatchedAds").get<float>(), 2);

    // A result while the screen is hidden (another list's advertisement) changes nothing.
    Click("TopBar/BackButton");
    Step(30);
    // Calls the result handler directly, since the price button cannot be clicked while the screen
    // is hidden. The count must stay at the 2 reached above.
    screen->WatchAdsUnlock();
    EXPECT_FLOAT_EQ(state->FindCollectionEntry(id)->numberWatchedAds, 2);
    OpenCollection();
    // Nor for a fighter of another type.
    const int coinFighter = FirstOf(UnlockType::UnlockCoin)->Id();
    Select(coinFighter);
    screen->WatchAdsUnlock();
    EXPECT_FLOAT_EQ(state->FindCollectionEntry(coinFighter)->numberWatchedAds, 0);

    // The coin fighter was selected last, so the advertisement fighter has to be chosen again. Its
    // count is still 2, and one more reaches the price of 3.
    Select(id);
    watch();
    EXPECT_TRUE(state->IsOwned(id));
    EXPECT_EQ(StoredType(id), 0);
    EXPECT_EQ(TopName(), "PopupUnlockCharacter");
}

}  // namespace
