// Remote configuration and analytics: the two completions, their hand-off to
// the main thread, and events dropped until analytics is switched on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CoreFixture.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/MyFireBaseRemoteConfig.h"

namespace {

// Drives the local remote configuration through a file in the test's directory. The usual order is
// WriteFetched, Create, Settle, because the component added in Create starts the work that reads
// the file.
class RemoteConfigTest : public CoreFixture {
protected:
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before a worker can read it.
    void WriteFetched(const std::string& json) { std::ofstream(dir / "remote_config.json") << json; }
    // The tests need the local implementation, which alone offers them WaitIdle and Configure.
    engine::LocalRemoteConfig* Remote() { return dynamic_cast<engine::LocalRemoteConfig*>(services->RemoteConfig()); }
    // Frames in which every worker task has finished before the main thread drains its queue.
    void Settle(int frames = 4) {
        // Waiting comes before the frame so that finished results are there to be drained. Several
        // rounds are run because a task started during one frame is waited for only in the next.
        for (int i = 0; i < frames; ++i) {
            Remote()->WaitIdle();
            Step();
        }
    }
    // The state is created first, as the services register themselves in its slots. Analytics is
    // added before the remote service; another test covers the opposite order.
    void Create() {
        state = MakeState();
        auto* go = engine::GameObject::Create("Services");
        analytics = go->AddComponent<FirebaseLogEvent>();
        remote = go->AddComponent<MyFireBaseRemoteConfig>();
    }
    // A file that does not exist yields an empty string, so a search for an event simply finds
    // nothing.
    std::string AnalyticsFile() {
        std::ifstream in(dir / "analytics.jsonl");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    ObjectPooling* state = nullptr;
    FirebaseLogEvent* analytics = nullptr;
    MyFireBaseRemoteConfig* remote = nullptr;
};

// Gold is given as the string "500" and Gem as the number 40, and both arrive as integers. The
// loaded flag on the state is set along with the gift values.
TEST_F(RemoteConfigTest, AGiftFetchStoresEveryValueAndThenTheLoadedFlag) {
    WriteFetched(R"({"TypeGift":1,"Gold":"500","Gem":40,"Character":54,"GiftCode":"SPRING24",)"
                 R"("IsOneVersusRound":0,"isShowAdsFirstStartGame":true})");
    Create();
    // Logged before analytics is switched on. The event must be dropped, not queued, so it is
    // still absent from the file after the switch.
    analytics->LogEventWithString("TOO_EARLY");
    Settle();
    EXPECT_EQ(remote->dependencyStatus, engine::DependencyStatus::Available);
    EXPECT_EQ(remote->typeGiftDefault, 1);
    EXPECT_EQ(remote->valueGolds, 500);
    EXPECT_EQ(remote->valueGems, 40);
    EXPECT_EQ(remote->idCharacter, 54);
    EXPECT_EQ(remote->stringGiftCode, "SPRING24");
    EXPECT_EQ(remote->isOneVersusRound, 0);
    EXPECT_TRUE(remote->isShowAdsFirstStartGame);
    EXPECT_TRUE(state->isLoadedFirebaseRemote);

    EXPECT_TRUE(analytics->firebaseInitialized);
    analytics->LogEventWithString("TUTORIAL_START");
    const std::string log = AnalyticsFile();
    EXPECT_EQ(log.find("TOO_EARLY"), std::string::npos);
    EXPECT_NE(log.find("\"TUTORIAL_START\""), std::string::npos);
    auto* sink = dynamic_cast<engine::LocalAnalytics*>(services->Analytics());
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->UserId(), services->Device()->UniqueIdentifier());
    EXPECT_EQ(sink->MinimumSessionDuration(), std::chrono::seconds(10));
    EXPECT_EQ(sink->SessionTimeoutDuration(), std::chrono::minutes(30));
}

// A TypeGift of -1 means no gift: Gold, Gem and Character from the file are ignored and the loaded
// flag stays false, though IsOneVersusRound is still taken over.
TEST_F(RemoteConfigTest, WithoutAGiftOnlyTheGiftKindAndTheVersusRoundsChange) {
    WriteFetched(R"({"TypeGift":-1,"Gold":999,"Gem":99,"Character":7,"IsOneVersusRound":0})");
    Create();
    // Set before any frame runs, so a fetch that wrote the gift values after all would replace 123
    // with 999.
    remote->valueGolds = 123;  // a previous fetch's value stays
    Settle();
    EXPECT_EQ(remote->typeGiftDefault, -1);
    EXPECT_EQ(remote->isOneVersusRound, 0);
    EXPECT_EQ(remote->valueGolds, 123);
    EXPECT_EQ(remote->valueGems, 0);
    EXPECT_EQ(remote->idCharacter, 0);
    EXPECT_FALSE(state->isLoadedFirebaseRemote);
}

// The versus rounds value of 1 comes from the defaults, which are applied once the dependencies
// are found available. Analytics starts at that point as well and does not depend on the fetch.
TEST_F(RemoteConfigTest, AFailedFetchLeavesTheDefaultsOfTheFirstCompletion) {
    Create();  // no fetched-values file: the fetch fails
    Settle();
    EXPECT_EQ(remote->typeGiftDefault, -1);
    EXPECT_EQ(remote->isOneVersusRound, 1);
    EXPECT_FALSE(state->isLoadedFirebaseRemote);
    EXPECT_TRUE(analytics->firebaseInitialized);
}

TEST_F(RemoteConfigTest, UnavailableDependenciesMeanNoValuesAndNoAnalytics) {
    // Passing false makes the dependency check fail. It has to be set before Create, which adds
    // the component that runs the check.
    Remote()->Configure(engine::LocalRemoteConfigSettings{false, dir / "remote_config.json"});
    WriteFetched(R"({"TypeGift":1})");
    Create();
    Settle();
    EXPECT_EQ(remote->dependencyStatus, engine::DependencyStatus::UnavailableOther);
    EXPECT_EQ(remote->typeGiftDefault, -1);
    // Still 0, not the 1 seen after a failed fetch: with no dependencies even the defaults are not
    // applied.
    EXPECT_EQ(remote->isOneVersusRound, 0);
    EXPECT_FALSE(analytics->firebaseInitialized);
    analytics->LogEventWithString("VERSUS_EASY_PLAY");
    EXPECT_EQ(AnalyticsFile().find("VERSUS_EASY_PLAY"), std::string::npos);
}

// The remote service finishes before analytics exists, so its switch-on reaches nobody; analytics
// must then be enabled when it registers.
TEST_F(RemoteConfigTest, AnalyticsRegisteredAfterTheRemoteServiceIsSwitchedOnThen) {
    WriteFetched(R"({"TypeGift":-1})");
    state = MakeState();
    remote = engine::GameObject::Create("Remote")->AddComponent<MyFireBaseRemoteConfig>();
    Settle();
    // Without this the test could pass through the usual order, with analytics already waiting
    // when the initialisation completes.
    ASSERT_TRUE(remote->IsInitialised());
    analytics = engine::GameObject::Create("Analytics")->AddComponent<FirebaseLogEvent>();
    Step();
    EXPECT_TRUE(analytics->firebaseInitialized);
}

TEST_F(RemoteConfigTest, ASecondCopyOfEitherServiceRemovesItself) {
    Create();
    // The originals take their slots in this frame. Copies made earlier would compete with them.
    Step();
    auto* other = engine::GameObject::Create("Copies");
    other->AddComponent<FirebaseLogEvent>();
    other->AddComponent<MyFireBaseRemoteConfig>();
    // The weak reference turns false when the object is destroyed, so it can be tested afterwards
    // where a raw pointer could not.
    engine::Weak<engine::GameObject> copy(other);
    Settle(2);
    EXPECT_FALSE(copy);
    EXPECT_EQ(ObjectPooling::FirebaseLogEvent.Get(), analytics);
    EXPECT_EQ(ObjectPooling::FirebaseRemote.Get(), remote);
}

TEST_F(RemoteConfigTest, RepeatedFetchesNeverShowTheFlagBeforeItsValues) {
    WriteFetched(R"({"TypeGift":2,"Gold":10,"Gem":77,"Character":3,"GiftCode":"ABCDEFGH"})");
    Create();
    for (int i = 0; i < 40; ++i) {
        // A new fetch starts on every second frame, so fetches can overlap with the frames that
        // read their results.
        if (i % 2 == 0) remote->FetchFireBase();
        // Unlike Settle, this does not wait for the worker. Whenever the flag is seen, the values
        // must already be there.
        Step();  // the worker may still be running: the main thread sees whole results only
        if (state->isLoadedFirebaseRemote) {
            EXPECT_EQ(remote->valueGems, 77);
            EXPECT_EQ(remote->stringGiftCode, "ABCDEFGH");
        }
    }
    // The checks in the loop run only once the flag is up; this last wait makes sure that it does
    // come up.
    Settle();
    EXPECT_TRUE(state->isLoadedFirebaseRemote);
}

}  // namespace
