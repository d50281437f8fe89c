// The shop through the real home screen and its four authored pages: the
// day's free offers and their renewal at a new calendar day, the
// advertisement chain, the free coins and gems that come back at the end of
// the day, the gems-for-coins deal, and rewards paid once however the reward
// popup is closed.
#include <string>

#include "HomeFixture.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/core/DateTime.h"
#include "game/menus/popups/PopupReward.h"
#include "game/menus/shop/PackElementEmpty.h"
#include "game/menus/shop/ShopUIController.h"

namespace {

// Works on the offers the shop really loads and takes expected amounts from the cards, so a change
// in prices or rewards does not break the tests. Time comes from the fixture's `now`, which the
// tests move by hand.
class ShopTest : public HomeFixture {
protected:
    // The shop is entered through its home button, as a player would do it. If any assertion here
    // fails, the test body is not run.
    void SetUp() override {
        HomeFixture::SetUp();
        shop = ShopUIController::THIS.Get();
        ASSERT_NE(shop, nullptr);
        ASSERT_EQ(Click("MainMenuCanvas/ButtonShop"), engine::ClickResult::Clicked);
        Step();
        ASSERT_TRUE(Shown("ShopPanel"));
    }
    void OpenFreeTab() {
        ASSERT_EQ(Click("ShopPanel/TabFree"), engine::ClickResult::Clicked);
        ASSERT_TRUE(Shown("ShopPanel/PageFree"));
    }
    // The card of the free page showing the offer of that kind.
    PackElementEmpty* Card(TYPE_PACK type) {
        // Searches the four lists in this order and returns the first match, or null when no card
        // shows that offer. Most helpers dereference the result directly, so they need a type that
        // is present.
        for (auto* list : {&shop->listPacks_Free, &shop->listPacks_Coin, &shop->listPacks_Gem, &shop->listPacks})
            for (PackElementEmpty* c : *list)
                if (c->packageEmpty.m_Type_Pack == type) return c;
        return nullptr;
    }
    // The base class has a function of the same name, which this one hides; the qualified call is
    // needed to reach it.
    static std::string PathOf(const PackElementEmpty* card) { return HomeFixture::PathOf(*card); }
    bool ClaimOpen(TYPE_PACK type) { return Card(type)->btnClaim->interactable(); }
    // A card's claim by click, then the advertisement's reward on the reward popup.
    void WatchFor(TYPE_PACK type) {
        ASSERT_EQ(Click(PathOf(Card(type)) + "/Claim"), engine::ClickResult::Clicked);
        // Covers offers that open the popup at once as well as those that play an advertisement
        // first. It stops after 400 frames.
        for (int i = 0; i < 400 && !Shown("PopupReward"); ++i) Step();
        ASSERT_TRUE(Shown("PopupReward"));
    }
    // Adds value and bonus of the matching currency: 100 gold with a bonus of 20 counts as 120,
    // and gem entries are skipped when gold is asked for.
    float Pays(TYPE_PACK type, TypeReward kind) {
        float sum = 0;
        for (const ValueReward& r : Card(type)->packageEmpty.listValueRewards)
            if (r.typeReward == kind) sum += static_cast<float>(r.valueReward + r.valueBonus);
        return sum;
    }
    void Ok() {
        ASSERT_EQ(Click("PopupReward/Box/ButtonShop"), engine::ClickResult::Clicked);
        // Gives the popup time to close and the payment time to finish before balances are
        // compared.
        Step(120);
    }
    // A later load of the free page at `when` (the next time the page loads).
    void LoadFreeAt(const DateTime& when) {
        // The clock must be moved before the load, because the load compares it with the stored
        // day.
        now = when;
        shop->Load_Data_Shop_Free();
    }
    // Returned by reference so that tests can set the balance as well as read it.
    float& Coins() { return state->UserEmpty.golds; }
    float& Gems() { return state->UserEmpty.gems; }

    ShopUIController* shop = nullptr;
};

TEST_F(ShopTest, TheFirstLoadOpensTheDaysOffersAndItsDots) {
    ASSERT_EQ(shop->listPacks.size(), state->dataShop_Packs.listPacks.size());
    ASSERT_EQ(shop->listPacks_Free.size(), state->dataShop_Free.listPacks.size());
    EXPECT_EQ(DateTime::Parse(engine::Prefs::GetString(ShopUIController::kDayLastKey)), now);
    // For the advertisement chain, 0 means open, 1 claimed, and a missing key not reached yet. The
    // default of -1 keeps "missing" distinct from "open".
    EXPECT_EQ(engine::Prefs::GetInt("ADS_FREE_0", -1), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("ADS_FREE_1"));
    EXPECT_FALSE(engine::Prefs::HasKey("ADS_FREE_2"));
    // The daily deals work the other way round: a missing key means the deal is still available,
    // and taking it stores 1.
    EXPECT_FALSE(engine::Prefs::HasKey("DAILY_DEAL_0_FREE"));
    EXPECT_FALSE(engine::Prefs::HasKey("DAILY_DEAL_2_BUY_GEM"));
    // Midnight plus 86399 seconds, one less than the 86400 of a full day, gives 23:59:59 of the
    // same date.
    EXPECT_EQ(engine::Prefs::GetString(ShopUIController::kTargetKey), now.Date().AddSeconds(86399).ToString());
    EXPECT_TRUE(ClaimOpen(TYPE_PACK::ADS_FREE_0));
    EXPECT_FALSE(ClaimOpen(TYPE_PACK::ADS_FREE_1));
    EXPECT_FALSE(ClaimOpen(TYPE_PACK::ADS_FREE_2));
    EXPECT_TRUE(ClaimOpen(TYPE_PACK::DAILY_DEAL_0_FREE));
    EXPECT_TRUE(ClaimOpen(TYPE_PACK::DAILY_DEAL_2_BUY_GEM));
    EXPECT_EQ(Part<engine::LocalizedText>(PathOf(Card(TYPE_PACK::ADS_FREE_0)) + "/Claim/Label")->term(), "CLAIM");
    EXPECT_EQ(TextOf(PathOf(Card(TYPE_PACK::DAILY_DEAL_2_BUY_GEM)) + "/Claim/Price"),
              engine::FloatText(Card(TYPE_PACK::DAILY_DEAL_2_BUY_GEM)->packageEmpty.price));
    // One notice slot for each tab with something to collect; slot 1 belongs to the coins tab.
    // They feed the dots on the tabs and on the home button.
    for (int slot : {1, 2, 3}) EXPECT_TRUE(state->listHasNotif[static_cast<size_t>(slot)]) << slot;
    EXPECT_TRUE(Object("ShopPanel/TabFree/Dot")->activeSelf());
    EXPECT_TRUE(Object("MainMenuCanvas/ButtonShop/Dot")->activeSelf());
    // Back leads home.
    Click("TopBar/BackButton");
    Step(30);
    EXPECT_TRUE(Shown("MainMenuCanvas"));
}

TEST_F(ShopTest, TheAdvertisementChainOpensStepByStepAndEachRewardIsPaidOnce) {
    OpenFreeTab();
    Coins() = 0;
    Gems() = 0;
    WatchFor(TYPE_PACK::ADS_FREE_0);
    // The claim is recorded and the next link opened when the advertisement ends, before the
    // reward popup is confirmed. Leaving at this point cannot make the offer available again.
    EXPECT_EQ(engine::Prefs::GetInt("ADS_FREE_0"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("ADS_FREE_1", -1), 0);
    EXPECT_FALSE(ClaimOpen(TYPE_PACK::ADS_FREE_0));
    EXPECT_EQ(Part<engine::LocalizedText>(PathOf(Card(TYPE_PACK::ADS_FREE_0)) + "/Claim/Label")->term(), "CLAIMED");
    EXPECT_TRUE(ClaimOpen(TYPE_PACK::ADS_FREE_1));
    // Worked out before `Ok`, from the offer on the card, and then compared with the balance that
    // started at zero.
    const float coins = Pays(TYPE_PACK::ADS_FREE_0, TypeReward::GOLD);
    Ok();
    EXPECT_FLOAT_EQ(Coins(), coins);

    WatchFor(TYPE_PACK::ADS_FREE_1);
    EXPECT_EQ(engine::Prefs::GetInt("ADS_FREE_1"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("ADS_FREE_2", -1), 0);
    // Moving on to the third link must not reopen the first.
    EXPECT_EQ(engine::Prefs::GetInt("ADS_FREE_0"), 1);
    // Closed by the back key instead of OK: still paid, once.
    const float gems = Pays(TYPE_PACK::ADS_FREE_1, TypeReward::GEM);
    engine::Input::PressBack();
    Step(120);
    EXPECT_FALSE(Shown("PopupReward"));
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_FLOAT_EQ(Gems(), gems);
    // An advertisement result with no offer waiting changes nothing.
    shop->Watch_ADS_Shop_Success();
    Step(120);
    EXPECT_FALSE(Shown("PopupReward"));
    EXPECT_FLOAT_EQ(Gems(), gems);
    EXPECT_FLOAT_EQ(Coins(), coins);
    // The third link is open with the value 0 by now, so the check is that it has not become 1.
    EXPECT_FALSE(engine::Prefs::HasKey("ADS_FREE_2") && engine::Prefs::GetInt("ADS_FREE_2") == 1);
}

TEST_F(ShopTest, TheDaysOffersRenewOnANewCalendarDayOnly) {
    OpenFreeTab();
    WatchFor(TYPE_PACK::DAILY_DEAL_0_FREE);
    Ok();
    // Confirms that a taken deal leaves its key behind, which the cases below then set by hand.
    ASSERT_TRUE(engine::Prefs::HasKey("DAILY_DEAL_0_FREE"));
    struct Case {
        const char* why;
        DateTime last;
        DateTime load;
        bool renews;
    };
    // The second case is just 15 minutes long but crosses midnight, so counting 24 hours would
    // miss it. The third falls on the 20th of both months, so comparing the day number alone would
    // miss that one.
    const Case cases[] = {
        {"later the same day", DateTime::FromCivil(2024, 3, 4, 10), DateTime::FromCivil(2024, 3, 4, 18), false},
        {"past midnight, under a day", DateTime::FromCivil(2024, 3, 4, 23, 50), DateTime::FromCivil(2024, 3, 5, 0, 5), true},
        {"a month later", DateTime::FromCivil(2024, 2, 20, 9), DateTime::FromCivil(2024, 3, 20, 8), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Both offers are marked as taken again for each case, since a renewal in the case before
        // would have cleared them.
        engine::Prefs::SetInt("DAILY_DEAL_0_FREE", 1);
        engine::Prefs::SetInt("ADS_FREE_0", 1);
        engine::Prefs::SetString(ShopUIController::kDayLastKey, c.last.ToString());
        LoadFreeAt(c.load);
        EXPECT_EQ(!engine::Prefs::HasKey("DAILY_DEAL_0_FREE"), c.renews);
        // Renewal treats the two kinds differently: the deal's key is removed, while the first
        // link of the chain is set back to 0.
        EXPECT_EQ(engine::Prefs::GetInt("ADS_FREE_0") == 0, c.renews);
        EXPECT_EQ(ClaimOpen(TYPE_PACK::DAILY_DEAL_0_FREE), c.renews);
    }
    // An unreadable stamp starts a new day and is written again readable.
    engine::Prefs::SetInt("DAILY_DEAL_0_FREE", 1);
    engine::Prefs::SetString(ShopUIController::kDayLastKey, "31.13.2024 25:61");
    // The stored text names month 13 and hour 25, so it cannot be read as a date; the load must
    // not keep the old claims because of it.
    LoadFreeAt(DateTime::FromCivil(2024, 3, 20, 9));
    EXPECT_FALSE(engine::Prefs::HasKey("DAILY_DEAL_0_FREE"));
    EXPECT_EQ(DateTime::Parse(engine::Prefs::GetString(ShopUIController::kDayLastKey)), now);
}

TEST_F(ShopTest, FreeCoinsTakenAtSixComeBackAtTheEndOfTheDay) {
    now = DateTime::FromCivil(2024, 3, 4, 18);
    // Makes the shop look at its free offers again under the new clock, six hours before the day's
    // end.
    shop->DealFreeCheck();
    Coins() = 0;
    ASSERT_EQ(Click("ShopPanel/TabCoins"), engine::ClickResult::Clicked);
    PackElementEmpty* card = Card(TYPE_PACK::FREE_COIN);
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(Click(PathOf(card) + "/Free"), engine::ClickResult::Clicked);
    ASSERT_TRUE(Shown("PopupReward"));
    // The flag is set by the press itself, so the offer is used up before the popup is confirmed.
    EXPECT_EQ(engine::Prefs::GetInt(ShopUIController::kFreeCoinKey), 1);
    Ok();
    EXPECT_FLOAT_EQ(Coins(), Pays(TYPE_PACK::FREE_COIN, TypeReward::GOLD));
    // The card swaps its free button for the waiting display, and the coin tab loses its dot.
    EXPECT_FALSE(card->btnFree->gameObject().activeSelf());
    EXPECT_TRUE(card->obj_TimeToFree->activeSelf());
    EXPECT_FALSE(state->listHasNotif[1]);
    EXPECT_FALSE(Object("ShopPanel/TabCoins/Dot")->activeSelf());
    // Counted down each real second from 23:59:59 of the day.
    Step(70);
    // From 18:00:00 to 23:59:59 is 05:59:59. The seconds may have moved on during the steps, so
    // the text is compared up to the minutes.
    EXPECT_EQ(TextOf(PathOf(card) + "/TimeToFree/Countdown").substr(0, 6), "05:59:");
    EXPECT_EQ(TextOf("ShopPanel/Countdown"), TextOf(PathOf(card) + "/TimeToFree/Countdown"));

    // The last seconds of the day.
    now = DateTime::FromCivil(2024, 3, 4, 23, 59, 57);
    // 70 frames pass the one-second tick, yet with two seconds of the day left the offer must stay
    // locked.
    Step(70);
    EXPECT_FALSE(card->btnFree->gameObject().activeSelf());
    now = DateTime::FromCivil(2024, 3, 4, 23, 59, 59);
    Step(70);
    EXPECT_TRUE(card->btnFree->gameObject().activeSelf());
    // The button has to be visible and also accept presses.
    EXPECT_TRUE(card->btnFree->interactable());
    EXPECT_FALSE(card->obj_TimeToFree->activeSelf());
    // The key is removed rather than set to 0, so a present key means "taken".
    EXPECT_FALSE(engine::Prefs::HasKey(ShopUIController::kFreeCoinKey));
    EXPECT_TRUE(state->listHasNotif[1]);
    EXPECT_TRUE(Object("ShopPanel/TabCoins/Dot")->activeSelf());
    // The countdown ended in the day's last second: the next one waits for tomorrow's end.
    EXPECT_EQ(ShopUIController::Target(), DateTime::FromCivil(2024, 3, 5, 23, 59, 59));
    Step(70);
    // The new target is a full day away, 86400 seconds from 23:59:59; the lower bound leaves room
    // for the ticks in between. A target still on the old day would give about zero.
    EXPECT_GT(shop->timeLeft2, 86000);
}

TEST_F(ShopTest, TheGemDealNeedsItsPriceInCoinsAndPaysOnAnyDismissal) {
    OpenFreeTab();
    PackElementEmpty* deal = Card(TYPE_PACK::DAILY_DEAL_2_BUY_GEM);
    ASSERT_NE(deal, nullptr);
    const float price = deal->packageEmpty.price;
    ASSERT_GT(price, 0);
    // One coin short, the closest amount that must still be refused.
    Coins() = price - 1;
    Gems() = 0;
    ASSERT_EQ(Click(PathOf(deal) + "/Claim"), engine::ClickResult::Clicked);
    EXPECT_TRUE(Shown("PopupNotEnoughMoney"));
    EXPECT_FALSE(engine::Prefs::HasKey("DAILY_DEAL_2_BUY_GEM"));
    // A refused purchase takes no coins and does not mark the deal as bought.
    EXPECT_FLOAT_EQ(Coins(), price - 1);
    // Its shop button goes to the coins tab.
    ASSERT_EQ(Click("PopupNotEnoughMoney/Box/ButtonShop"), engine::ClickResult::Clicked);
    Step(30);
    EXPECT_FALSE(Shown("PopupNotEnoughMoney"));
    EXPECT_TRUE(Shown("ShopPanel/PageCoins"));
    OpenFreeTab();

    // Exactly the price is enough, and it brings the balance to 0.
    Coins() = price;
    const float gems = Pays(TYPE_PACK::DAILY_DEAL_2_BUY_GEM, TypeReward::GEM);
    Click(PathOf(deal) + "/Claim");
    ASSERT_TRUE(Shown("PopupReward"));
    // The price is taken at the click, before the gems are paid, so the dismissal that follows
    // must still deliver them.
    EXPECT_FLOAT_EQ(Coins(), 0);
    EXPECT_EQ(engine::Prefs::GetInt("DAILY_DEAL_2_BUY_GEM"), 1);
    EXPECT_FALSE(ClaimOpen(TYPE_PACK::DAILY_DEAL_2_BUY_GEM));
    // Closed by the back key: the gems still come, once.
    engine::Input::PressBack();
    Step(120);
    EXPECT_FALSE(Shown("PopupReward"));
    EXPECT_FLOAT_EQ(Gems(), gems);
    // Refills the coins so that a refusal now comes from the deal being used up and not from a
    // lack of money.
    Coins() = price;
    // Calls the handler directly, because the card's button is disabled and a click would not test
    // the handler's own check.
    shop->Btn_Buy_Deal_2(*deal);
    EXPECT_FLOAT_EQ(Coins(), price);
}

// Needs no home scene, since the text is made by a static function from the reward alone.
TEST(ShopCardText, AmountsAndBonusesAsTheCardShowsThem) {
    struct Case {
        ValueReward reward;
        const char* text;
    };
    // Gem amounts are padded to two digits, so 5 becomes "05" and 10 stays as it is; gold is not
    // padded. A bonus above zero goes on a line of its own in front of the base amount and is not
    // added to it.
    const Case cases[] = {
        {{TypeReward::GEM, 5, 0}, "05"},
        {{TypeReward::GEM, 10, 0}, "10"},
        {{TypeReward::GOLD, 5, 0}, "5"},
        {{TypeReward::GOLD, 100, 20}, "<size=70><color=green>+20</color></size>\n100"},
    };
    for (const Case& c : cases) EXPECT_EQ(PackElementEmpty::RewardText(c.reward), c.text) << c.text;
}

}  // namespace
