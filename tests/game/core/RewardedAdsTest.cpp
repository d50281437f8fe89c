// Rewarded advertisements: showing, the wait budget, the reward dispatched by
// placement one frame later, the fallbacks, and the rating counter.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "tests/support/ScriptedAds.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/Popup_NoInternet.h"
#include "game/core/ManagerFightMode.h"
#include "game/menus/wallet/CoinGemController.h"
#include "game/menus/settings/PopupRate.h"

namespace {


// Puts a scripted advertisement service under the real controller. A test decides when
// initialisation ends, whether an advertisement is loaded and when it is earned or closed, and
// calls records each handler that ran with its frame.
class RewardedAdsTest : public CoreFixture {
protected:
    // The scripted service has to be in place before the controller is created, so that the
    // controller's first frame talks to it.
    void SetUp() override {
        CoreFixture::SetUp();
        auto fake = std::make_unique<ScriptedAds>();
        // The pointer is taken before ownership moves to the services, after which fake is empty.
        ads = fake.get();
        services->SetAds(std::move(fake));
        state = MakeState();
        auto* go = engine::GameObject::Create("Services");
        manager = go->AddComponent<ManagerFightMode>();
        wallet = go->AddComponent<CoinGemController>();
        auto* adsObject = engine::GameObject::Create("Ads");
        controller = adsObject->AddComponent<GoogleMobileAdsController>();
        controller->cgLoadingAds = Group("LoadingAds");
        controller->cgNotAvailableLoadedAds = Group("NotAvailable");
        controller->popupRate = rate = engine::GameObject::Create("PopupRate")->AddComponent<PopupRate>();
        auto* popup = engine::GameObject::Create("NoInternet");
        // The canvas group goes on the popup's own object before the popup component is added.
        Group(popup);
        controller->cgNoInternet = popup->AddComponent<Popup_NoInternet>();
        // The handlers' owner has an object to itself, so a test can destroy it without touching
        // the controller.
        handlerOwner = engine::GameObject::Create("Handlers")->AddComponent<engine::Component>();
        Step();  // first frames: slots taken, initialisation asked
    }

    engine::CanvasGroup* Group(const char* name) { return Group(engine::GameObject::Create(name)); }
    // Panels start hidden at alpha 0, which lets the tests read an alpha of 1 as shown.
    engine::CanvasGroup* Group(engine::GameObject* go) {
        auto* g = go->AddComponent<engine::CanvasGroup>();
        g->SetAlpha(0);
        return g;
    }
    // Registers a handler that only notes its name and the current frame. Without a mode it is
    // meant for any fight mode, and order ranks handlers of one placement.
    void Record(TypeAds placement, GoogleMobileAdsController::HandlerRole role, const std::string& name,
                std::optional<FightMode> mode = std::nullopt, int order = 0) {
        GoogleMobileAdsController::AddHandler(
            placement, role, handlerOwner, [this, name] { calls.push_back({name, rt->frameCount()}); }, mode, order);
    }
    // Leaves out the frame numbers, so a test can compare which handlers ran and in what order.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.first);
        return out;
    }

    ScriptedAds* ads = nullptr;
    ObjectPooling* state = nullptr;
    ManagerFightMode* manager = nullptr;
    CoinGemController* wallet = nullptr;
    PopupRate* rate = nullptr;
    GoogleMobileAdsController* controller = nullptr;
    engine::Component* handlerOwner = nullptr;
    std::vector<std::pair<std::string, int64_t>> calls;
};

// The frame run in SetUp asks for initialisation but loads nothing; the first request follows only
// when initialisation completes. A missing color_bg entry would fail the test, as at throws.
TEST_F(RewardedAdsTest, InitialisationRequestsAnAdWithoutPersonalData) {
    ASSERT_EQ(ObjectPooling::GoogleMobileAdsController.Get(), controller);
    EXPECT_EQ(ads->loads, 0);
    ads->FinishInitialise();
    EXPECT_TRUE(controller->isBinding);
    EXPECT_EQ(ads->loads, 1);
    EXPECT_EQ(ads->lastRequest.keywords, (std::vector<std::string>{"game"}));
    EXPECT_FALSE(ads->lastRequest.childDirected);
    EXPECT_EQ(ads->lastRequest.extras.at("color_bg"), "9B30FF");
}

// Showing alone pays nothing, even after three frames. Earning only notes the reward, and the
// handler runs in the next frame, so rewards are handed out from the frame loop and not inside the
// service's callback.
TEST_F(RewardedAdsTest, ALoadedAdShowsAtOnceAndItsRewardArrivesOneFrameLaterByPlacement) {
    ads->FinishInitialise();
    ads->loaded = true;
    Record(TypeAds::FreeShop, GoogleMobileAdsController::HandlerRole::Reward, "shop");
    Record(TypeAds::X3Daily, GoogleMobileAdsController::HandlerRole::Reward, "daily");
    controller->ShowRewardedAd(TypeAds::FreeShop);
    EXPECT_EQ(ads->shows, 1);
    // With an advertisement ready there is no wait, so the loading panel stays hidden.
    EXPECT_EQ(controller->cgLoadingAds->alpha(), 0);
    Step(3);
    EXPECT_TRUE(calls.empty());
    ads->Earn();
    EXPECT_TRUE(calls.empty());
    const int64_t frame = rt->frameCount();
    Step();
    ASSERT_EQ(Names(), (std::vector<std::string>{"shop"}));
    EXPECT_EQ(calls[0].second, frame + 1);
    EXPECT_EQ(controller->currentTypeAds, TypeAds::None);
    // Further frames must not pay the same reward again.
    Step(3);
    EXPECT_EQ(calls.size(), 1u);
}

// The second request comes between earning and the frame that pays. The reward must keep the
// placement it was earned for, and paying it must not clear the newer placement, which stays
// Trial.
TEST_F(RewardedAdsTest, TheRewardGoesToThePlacementThatPaidEvenIfAnotherIsAskedMeanwhile) {
    ads->FinishInitialise();
    ads->loaded = true;
    Record(TypeAds::FreeShop, GoogleMobileAdsController::HandlerRole::Reward, "shop");
    Record(TypeAds::Trial, GoogleMobileAdsController::HandlerRole::Reward, "trial");
    controller->ShowRewardedAd(TypeAds::FreeShop);
    ads->Earn();
    ads->loaded = true;
    controller->ShowRewardedAd(TypeAds::Trial);
    Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"shop"}));
    EXPECT_EQ(controller->currentTypeAds, TypeAds::Trial);
}

// Three rules decide which handlers run: the fight mode when one is given, the order value, and
// whether the owner is still alive.
TEST_F(RewardedAdsTest, HandlersFollowTheFightModeTheirOrderAndTheirOwnersLife) {
    ads->FinishInitialise();
    Record(TypeAds::Revive, GoogleMobileAdsController::HandlerRole::Reward, "story", FightMode::StoryMode);
    Record(TypeAds::Revive, GoogleMobileAdsController::HandlerRole::Reward, "versus", FightMode::VersusMode);
    // Registered in the order 2, 0, 1, so that running them by registration would give a different
    // result from running them by order value.
    Record(TypeAds::WatchAdsUnlock, GoogleMobileAdsController::HandlerRole::Reward, "chooser", std::nullopt, 2);
    Record(TypeAds::WatchAdsUnlock, GoogleMobileAdsController::HandlerRole::Reward, "versusList", std::nullopt, 0);
    Record(TypeAds::WatchAdsUnlock, GoogleMobileAdsController::HandlerRole::Reward, "collections", std::nullopt, 1);
    manager->fightMode = FightMode::VersusMode;
    // FreeReward and None have no handler here. Their rewards must pass without effect and still
    // reset the current placement.
    for (TypeAds placement : {TypeAds::Revive, TypeAds::WatchAdsUnlock, TypeAds::FreeReward, TypeAds::None}) {
        ads->loaded = true;
        controller->ShowRewardedAd(placement);
        ads->Earn();
        Step();
        EXPECT_EQ(controller->currentTypeAds, TypeAds::None);
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"versus", "versusList", "collections", "chooser"}));
    calls.clear();
    // With its owner gone, the versus handler for Revive must be skipped; it would otherwise run
    // on behalf of an object that no longer exists.
    engine::DestroyImmediate(&handlerOwner->gameObject());
    ads->loaded = true;
    controller->ShowRewardedAd(TypeAds::Revive);
    ads->Earn();
    Step();
    EXPECT_TRUE(calls.empty());
}

// No handler is registered, yet golds go from 100 to 420 and gems from 1 to 6: the controller
// itself pays 320 golds and 5 gems. The stored text is checked as well, so the golds are also
// saved.
TEST_F(RewardedAdsTest, TheServicePaysTheCoinAndGemPlacementsItself) {
    ads->FinishInitialise();
    state->UserEmpty.golds = 100;
    state->UserEmpty.gems = 1;
    for (TypeAds placement : {TypeAds::WatchVideoGetGolds, TypeAds::WatchVideoGetGems}) {
        ads->loaded = true;
        controller->ShowRewardedAd(placement);
        ads->Earn();
        Step();
    }
    EXPECT_EQ(state->UserEmpty.golds, 420);
    EXPECT_EQ(state->UserEmpty.gems, 6);
    EXPECT_NE(engine::Prefs::GetString("UserEmpty").find("\"golds\":420.0"), std::string::npos);
}

// The wait is counted in frames, not in time. After 149 it is still open, and an advertisement
// that is ready for the 150th check is shown instead of the not-available panel.
TEST_F(RewardedAdsTest, WaitsOneHundredFiftyFramesForAnAdThenShowsIt) {
    ads->FinishInitialise();
    const int loadsBefore = ads->loads;
    controller->ShowRewardedAd(TypeAds::FreeShop);
    EXPECT_EQ(ads->loads, loadsBefore + 1);  // the wait asks for a new advertisement
    EXPECT_EQ(controller->cgLoadingAds->alpha(), 1);
    Step(149);
    EXPECT_TRUE(controller->IsWaiting());
    ads->loaded = true;  // arrives for the last check, at the 150th frame
    Step();
    EXPECT_EQ(ads->shows, 1);
    EXPECT_EQ(controller->cgLoadingAds->alpha(), 0);
    EXPECT_EQ(controller->cgNotAvailableLoadedAds->alpha(), 0);
    // Showing ends the wait, so further frames must not show it a second time.
    Step(5);
    EXPECT_EQ(ads->shows, 1);
}

// When 150 frames pass in vain, the loading panel gives way to the not-available panel, and of the
// two fallbacks only the one for the current fight mode runs.
TEST_F(RewardedAdsTest, WithoutAnAdInTimeTheNotAvailablePanelAndTheModesFallbackRun) {
    ads->FinishInitialise();
    Record(TypeAds::RewardX3WinGame, GoogleMobileAdsController::HandlerRole::Unavailable, "versusTriple",
           FightMode::VersusMode);
    Record(TypeAds::RewardX3WinGame, GoogleMobileAdsController::HandlerRole::Unavailable, "storyPlain",
           FightMode::StoryMode);
    manager->fightMode = FightMode::VersusMode;
    controller->ShowRewardedAd(TypeAds::RewardX3WinGame);
    Step(150);
    EXPECT_EQ(controller->cgNotAvailableLoadedAds->alpha(), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"versusTriple"}));
    EXPECT_EQ(controller->cgLoadingAds->alpha(), 0);
    // An advertisement that arrives after the wait has ended must not open by itself.
    ads->loaded = true;
    Step(5);
    EXPECT_EQ(ads->shows, 0);
    controller->ClosePanel();
    EXPECT_EQ(controller->cgNotAvailableLoadedAds->alpha(), 0);
}

// A second request while the first waits joins that wait: the advertisement
// that arrives is shown once and no fallback runs beside it.
TEST_F(RewardedAdsTest, ASecondRequestDuringTheWaitStartsNoSecondWait) {
    ads->FinishInitialise();
    Record(TypeAds::RewardX3WinGame, GoogleMobileAdsController::HandlerRole::Unavailable, "fallback");
    Record(TypeAds::RewardX3WinGame, GoogleMobileAdsController::HandlerRole::Reward, "triple");
    manager->fightMode = FightMode::VersusMode;
    controller->ShowRewardedAd(TypeAds::RewardX3WinGame);
    // The second request comes 60 frames into the first wait, and the unchanged load count shows
    // that it asks for nothing new.
    Step(60);
    const int loadsBefore = ads->loads;
    controller->ShowRewardedAd(TypeAds::RewardX3WinGame);
    EXPECT_EQ(ads->loads, loadsBefore);
    Step(30);
    // The first wait stands at 90 frames here, so the advertisement arrives well within its 150.
    ads->loaded = true;
    Step();
    EXPECT_EQ(ads->shows, 1);
    ads->Earn();
    // A wait of its own for the second request would have ended at frame 210. Running to 291 shows
    // that no late fallback or panel follows.
    Step(200);  // past the second request's budget
    EXPECT_EQ(Names(), (std::vector<std::string>{"triple"}));
    EXPECT_EQ(controller->cgNotAvailableLoadedAds->alpha(), 0);
    EXPECT_EQ(ads->shows, 1);
}

// Before initialisation no request can go out, but the wait still runs its 150 frames and ends
// with the panel, so the player is not left on the loading screen.
TEST_F(RewardedAdsTest, BeforeInitialisationTheWaitAsksForNothingAndEndsNotAvailable) {
    controller->ShowRewardedAd(TypeAds::FreeShop);
    EXPECT_EQ(ads->loads, 0);
    Step(150);
    EXPECT_EQ(controller->cgNotAvailableLoadedAds->alpha(), 1);
}

// Without a connection nothing is waited for: the release handler and the popup come within the
// call itself, before any frame.
TEST_F(RewardedAdsTest, WithoutConnectionTheSpinIsReleasedAndTheNoInternetPopupOpens) {
    ads->FinishInitialise();
    auto* device = dynamic_cast<engine::LocalDevice*>(services->Device());
    ASSERT_NE(device, nullptr);
    device->SetNetworkReachable(false);
    Record(TypeAds::FreeSpin, GoogleMobileAdsController::HandlerRole::NotComplete, "release");
    const int loadsBefore = ads->loads;
    controller->ShowRewardedAd(TypeAds::FreeSpin);
    EXPECT_EQ(Names(), (std::vector<std::string>{"release"}));
    EXPECT_TRUE(controller->cgNoInternet->IsOpen());
    EXPECT_EQ(controller->cgLoadingAds->alpha(), 0);
    EXPECT_EQ(ads->loads, loadsBefore + 2);  // the wait's request and the popup's
}

// A spin whose advertisement does not come in time gets its wheel back, as on
// every other failure; no "not available" handler of other placements runs.
TEST_F(RewardedAdsTest, ASpinAdThatNeverArrivesReleasesTheWheel) {
    ads->FinishInitialise();
    Record(TypeAds::FreeSpin, GoogleMobileAdsController::HandlerRole::NotComplete, "release");
    // Registered so that it could run: for a free spin the release handler takes the place of the
    // unavailable one, although the not-available panel still opens.
    Record(TypeAds::FreeSpin, GoogleMobileAdsController::HandlerRole::Unavailable, "unavailable");
    controller->ShowRewardedAd(TypeAds::FreeSpin);
    Step(150);
    EXPECT_EQ(controller->cgNotAvailableLoadedAds->alpha(), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"release"}));
}

TEST_F(RewardedAdsTest, ClosingASpinAdBeforeItsRewardReleasesTheWheelAndAsksForANewAd) {
    ads->FinishInitialise();
    Record(TypeAds::FreeSpin, GoogleMobileAdsController::HandlerRole::NotComplete, "release");
    Record(TypeAds::FreeSpin, GoogleMobileAdsController::HandlerRole::Reward, "spin");
    ads->loaded = true;
    controller->ShowRewardedAd(TypeAds::FreeSpin);
    // Counted after showing, so the difference of one belongs to the closing alone.
    const int loadsBefore = ads->loads;
    // Closed without earning. The release runs inside the callback, one frame earlier than a
    // reward would, and no reward follows later.
    ads->Close();
    EXPECT_EQ(Names(), (std::vector<std::string>{"release"}));
    EXPECT_EQ(ads->loads, loadsBefore + 1);
    Step(3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"release"}));
}

// The popup opens at the fifth fight and then at every tenth up to 55; 65 would be next in the row
// but opens nothing. The counter itself goes on to 70.
TEST_F(RewardedAdsTest, TheRatingPopupOpensAtFiveFifteenAndSoOnUpToFiftyFive) {
    std::vector<int> openedAt;
    for (int fight = 1; fight <= 70; ++fight) {
        const int before = rate->timesOpened;
        controller->ShowRateUs();
        if (rate->timesOpened != before) openedAt.push_back(fight);
    }
    EXPECT_EQ(openedAt, (std::vector<int>{5, 15, 25, 35, 45, 55}));
    EXPECT_EQ(state->UserEmpty.numberShowRate, 70);
    // The stored counter is still 55 although memory holds 70, so the fights after the last popup
    // have not been written.
    EXPECT_NE(engine::Prefs::GetString("UserEmpty").find("\"numberShowRate\":55"), std::string::npos);

    // Once RateUs is 1, ShowRateUs no longer even counts the fight, and the number stays at 70.
    engine::Prefs::SetInt("RateUs", 1);
    controller->ShowRateUs();
    EXPECT_EQ(state->UserEmpty.numberShowRate, 70);
}

}  // namespace
