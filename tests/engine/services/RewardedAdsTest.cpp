/*
 * Drives a simulated service for rewarded advertisements frame by frame. Nothing here waits for
 * real time: Tick moves the service one frame on, and results come through callbacks on frames
 * fixed by the settings. The normal path is initialise, load, show, reward and close, and each
 * load gives one advertisement that a show uses up. The tests turn callbacks into short texts and
 * compare a whole run with one expected string, so a missing, extra, late or misplaced callback
 * shows up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/services/LocalRewardedAds.h"

using namespace engine;

namespace {

const char* Name(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NotInitialised: return "NotInitialised";
        case AdErrorCode::NetworkError: return "NetworkError";
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::NotReady: return "NotReady";
        case AdErrorCode::AlreadyShowing: return "AlreadyShowing";
        case AdErrorCode::InternalError: return "InternalError";
    }
    // Reached only for a value outside the enumeration. With no default label in the switch, a
    // compiler can warn when a new code has no name here.
    return "?";
}

// Every callback as "what@frame".
struct AdsProbe {
    LocalRewardedAds ads;
    std::vector<std::string> events;

    explicit AdsProbe(LocalRewardedAdsSettings settings) : ads(std::move(settings)) {
        // Captures the probe's address, and each callback keeps a copy of this lambda, so a probe
        // must not be copied or moved once built.
        auto note = [this](std::string what) { events.push_back(fmt::format("{}@{}", what, ads.Frame())); };
        RewardedAdCallbacks cb;
        cb.onLoaded = [note] { note("loaded"); };
        cb.onFailedToLoad = [note](const AdError& e) { note(std::string("failedToLoad:") + Name(e.code)); };
        cb.onOpening = [note] { note("opening"); };
        cb.onFailedToShow = [note](const AdError& e) { note(std::string("failedToShow:") + Name(e.code)); };
        cb.onEarnedReward = [note](const AdReward& r) { note(fmt::format("earned:{}:{}", r.type, r.amount)); };
        cb.onClosed = [note] { note("closed"); };
        ads.SetCallbacks(cb);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) ads.Tick();
    }
    std::string Joined() const { return fmt::format("{}", fmt::join(events, " ")); }
};

// Short, fixed lengths that let the frames be worked out by hand. After initialising at 1, a load
// ends at 1 + 3 = 4. A show asked then opens at 5, gives the reward at 4 + 3 = 7 and closes at 7 +
// 1 = 8.
LocalRewardedAdsSettings Quick() {
    LocalRewardedAdsSettings s;
    s.initialiseFrames = 1;
    s.loadFrames = 3;
    s.showFrames = 3;
    s.closeFrames = 1;
    s.reward = {"Gold", 320};
    return s;
}

struct ChannelCase {
    const char* name;
    double fillRate;
    RewardedAdOutcome outcome;
    bool online;
    bool initialiseFirst;
    const char* expected;
};

}  // namespace

// One script for every channel: (initialise,) load, wait for the load's result, show, let it play out.
TEST(RewardedAds, EveryResultChannelArrivesOnItsFrame) {
    // An offline or unfilled load takes its full three frames to fail, at 4, while one made before
    // initialising fails on the very next frame. The show that follows a failed load reports
    // NotReady one frame later.
    const ChannelCase cases[] = {
        {"watched", 1.0, RewardedAdOutcome::Watched, true, true,
         "init@1 loaded@4 opening@5 earned:Gold:320@7 closed@8"},
        {"skipped", 1.0, RewardedAdOutcome::Skipped, true, true, "init@1 loaded@4 opening@5 closed@7"},
        {"show fails", 1.0, RewardedAdOutcome::FailedToShow, true, true,
         "init@1 loaded@4 failedToShow:InternalError@5"},
        {"no fill", 0.0, RewardedAdOutcome::Watched, true, true,
         "init@1 failedToLoad:NoFill@4 failedToShow:NotReady@5"},
        {"offline", 1.0, RewardedAdOutcome::Watched, false, true,
         "init@1 failedToLoad:NetworkError@4 failedToShow:NotReady@5"},
        {"not initialised", 1.0, RewardedAdOutcome::Watched, true, false,
         "failedToLoad:NotInitialised@1 failedToShow:NotReady@2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = Quick();
        settings.fillRate = c.fillRate;
        settings.outcome = c.outcome;
        // Declared before the probe because the settings keep a reference to it, so it outlives
        // the service.
        bool online = c.online;
        settings.networkReachable = [&online] { return online; };
        AdsProbe p(settings);
        if (c.initialiseFirst) {
            p.ads.Initialise([&p] { p.events.push_back(fmt::format("init@{}", p.ads.Frame())); });
            EXPECT_FALSE(p.ads.IsInitialised());
            p.Ticks(1);
            ASSERT_TRUE(p.ads.IsInitialised());
        }
        p.ads.Load("unit", AdRequest{});
        // Comparing rfind(text, 0) with 0 tests for a prefix, which leaves out the frame number.
        // The limit of 20 frames ends the wait if no result ever comes.
        while (p.events.empty() || (p.events.back().rfind("loaded", 0) != 0 &&
                                    p.events.back().rfind("failedToLoad", 0) != 0)) {
            EXPECT_FALSE(p.ads.IsLoaded());
            p.Ticks(1);
            ASSERT_LT(p.ads.Frame(), 20);
        }
        p.ads.Show();
        EXPECT_FALSE(p.ads.IsLoaded()) << "a show uses the advertisement up";
        // More frames than the longest path needs, so a callback that came twice or too late would
        // also be recorded.
        p.Ticks(10);
        EXPECT_EQ(p.Joined(), c.expected);
        EXPECT_FALSE(p.ads.IsShowing());
    }
}

TEST(RewardedAds, FillRateIsSpreadEvenly) {
    // The patterns are those of a running sum that grows by the rate at each load and fills one
    // when it reaches a whole number: at 0.25 that is the fourth and the eighth load.
    const std::pair<double, const char*> cases[] = {
        {0.5, "-+-+-+-+"}, {0.25, "---+---+"}, {1.0, "++++++++"}, {0.0, "--------"}};
    for (auto [rate, expected] : cases) {
        SCOPED_TRACE(rate);
        auto settings = Quick();
        settings.fillRate = rate;
        LocalRewardedAds ads(settings);
        std::string pattern;
        RewardedAdCallbacks cb;
        cb.onLoaded = [&] { pattern += '+'; };
        cb.onFailedToLoad = [&](const AdError&) { pattern += '-'; };
        ads.SetCallbacks(cb);
        ads.Initialise({});
        ads.Tick();
        for (int i = 0; i < 8; ++i) {
            ads.Load("unit", {});
            // Three frames match loadFrames, so each load ends before the next could replace it.
            for (int f = 0; f < 3; ++f) ads.Tick();
        }
        EXPECT_EQ(pattern, expected);
    }
}

TEST(RewardedAds, NewLoadReplacesPendingOneAndCloseMayLoadAgain) {
    auto settings = Quick();
    settings.closeFrames = 0;
    settings.initialiseFrames = 2;
    AdsProbe p(settings);
    int initialised = 0;
    // Adds 1 only if the service already counts as initialised inside the completion, so a total
    // of 2 checks both the calls and their timing.
    p.ads.Initialise([&] { initialised += p.ads.IsInitialised(); });
    p.Ticks(1);
    p.ads.Initialise([&] { initialised += p.ads.IsInitialised(); });  // while initialising: same completion
    p.Ticks(1);
    EXPECT_EQ(initialised, 2);

    AdRequest request;
    request.keywords = {"game"};
    request.extras = {{"color_bg", "9B30FF"}};
    p.ads.Load("first", request);
    p.Ticks(1);
    // The first load was asked at frame 2 and would have ended at 5. The second, asked at 3, ends
    // at 3 + 3 = 6, and both remain in the list of requests.
    p.ads.Load("second", request);  // replaces the load in flight: one "loaded", at the second's frame
    p.Ticks(5);
    EXPECT_EQ(p.Joined(), "loaded@6");
    ASSERT_EQ(p.ads.Requests().size(), 2u);
    EXPECT_EQ(p.ads.Requests()[1].unitId, "second");
    EXPECT_EQ(p.ads.Requests()[1].request.keywords, std::vector<std::string>{"game"});
    EXPECT_FALSE(p.ads.Requests()[1].request.childDirected);

    // The game asks for the next advertisement from its close callback.
    RewardedAdCallbacks cb;
    std::vector<std::string> seen;
    cb.onOpening = [&] {
        seen.push_back("opening");
        // Made from inside a callback of the running show. It must fail without disturbing that
        // show, which still goes on to its reward and close.
        p.ads.Show();  // a second show while one plays fails
    };
    cb.onFailedToShow = [&](const AdError& e) { seen.push_back(std::string("failedToShow:") + Name(e.code)); };
    cb.onEarnedReward = [&](const AdReward&) { seen.push_back("earned"); };
    cb.onClosed = [&] {
        seen.push_back("closed");
        // By the time of this callback the show has to be over, so that a new load is accepted
        // from within it.
        p.ads.Load("third", request);
    };
    cb.onLoaded = [&] { seen.push_back("loaded"); };
    // Replaces the probe's own callbacks, so from here on events go to seen and no longer to
    // p.events.
    p.ads.SetCallbacks(cb);
    p.ads.Show();
    p.Ticks(10);
    EXPECT_EQ(fmt::format("{}", fmt::join(seen, " ")), "opening failedToShow:AlreadyShowing earned closed loaded");
    EXPECT_TRUE(p.ads.IsLoaded());
}
