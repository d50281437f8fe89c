/*
 * Checks a configuration service that fetches values from a JSON file on a worker thread, and the
 * queue that brings results to the main thread. A fetch only sets new values aside; Activate makes
 * them the ones the getters return, with the defaults behind them. Completions run on the worker,
 * so a test records them in a Latch or posts them to a MainThreadQueue, and calls WaitIdle before
 * it relies on the outcome. The longest test runs all of this together and looks for mixed or
 * outdated sets of values.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/MainThreadQueue.h"
#include "TempDir.h"

using namespace engine;

namespace {

// Replaces the file in one step, so a reader sees the old or the new content, whole.
void WriteFetchFile(const std::filesystem::path& file, const std::string& json) {
    // The temporary file sits beside the target, so the rename stays within one file system and
    // can replace the target in one step.
    auto temp = file;
    temp += ".part";
    {
        // The inner scope closes the stream before the rename; otherwise part of the text could
        // still be in its buffer when the file appears under its final name.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << json;
    }
    std::filesystem::rename(temp, file);
}

// Blocks until the continuation of the one task asked has run.
template <class Status>
struct Latch {
    std::atomic<bool> done{false};
    Status status{};
    std::thread::id thread;
    auto Continuation() {
        // The continuation holds a pointer to this object, which must stay alive and in place
        // until it has run.
        return [this](Status s) {
            status = s;
            thread = std::this_thread::get_id();
            // Set last: a thread that reads done as true is then sure to see the status and thread
            // id written before it.
            done = true;
        };
    }
};

}  // namespace

TEST(RemoteConfig, DefaultsFetchActivateAndTypedValues) {
    TempDir dir;
    const auto file = dir.path / "remote_config.json";
    LocalRemoteConfig config({true, file});

    config.SetDefaults({{"TypeGift", std::int64_t{-1}},
                        {"Gold", std::int64_t{200}},
                        {"GiftCode", std::string("CODE1234")},
                        {"isShowAdsFirstStartGame", false},
                        {"Ratio", 0.25}});
    EXPECT_EQ(config.GetLong("TypeGift"), -1);
    EXPECT_EQ(config.GetString("GiftCode"), "CODE1234");
    EXPECT_DOUBLE_EQ(config.GetDouble("Ratio"), 0.25);
    EXPECT_EQ(config.GetLong("Missing"), 0);
    EXPECT_EQ(config.GetString("Missing"), "");
    EXPECT_FALSE(config.GetBool("Missing"));
    EXPECT_DOUBLE_EQ(config.GetDouble("Missing"), 0.0);

    // No file yet: the fetch fails and nothing changes.
    Latch<FetchStatus> failed;
    config.Fetch(failed.Continuation());
    config.WaitIdle();
    ASSERT_TRUE(failed.done);
    EXPECT_EQ(failed.status, FetchStatus::Failure);
    EXPECT_EQ(config.LastFetchStatus(), FetchStatus::Failure);
    EXPECT_FALSE(config.Activate());

    // The values test conversion between types: the text "350" reads as a number, "TRUE" as a
    // boolean in capitals, and 12.75 as the whole number 12. 5000000000 does not fit in 32 bits,
    // and an object has no text form, so it reads as empty.
    WriteFetchFile(file, R"({"TypeGift": 1, "Gold": "350", "isShowAdsFirstStartGame": "TRUE",
                             "Ratio": 12.75, "Big": 5000000000, "Nested": {"a": 1}})");
    Latch<FetchStatus> fetched;
    config.Fetch(fetched.Continuation());
    config.WaitIdle();
    ASSERT_TRUE(fetched.done);
    EXPECT_EQ(fetched.status, FetchStatus::Success);
    EXPECT_NE(fetched.thread, std::this_thread::get_id()) << "completions run off the main thread";
    EXPECT_EQ(config.GetLong("TypeGift"), -1) << "fetched values wait for Activate";

    EXPECT_TRUE(config.Activate());
    EXPECT_FALSE(config.Activate()) << "nothing new the second time";
    EXPECT_EQ(config.GetLong("TypeGift"), 1);
    EXPECT_EQ(config.GetLong("Gold"), 350);
    EXPECT_EQ(config.GetString("Gold"), "350");
    EXPECT_TRUE(config.GetBool("isShowAdsFirstStartGame"));
    EXPECT_DOUBLE_EQ(config.GetDouble("Ratio"), 12.75);
    EXPECT_EQ(config.GetLong("Ratio"), 12);
    EXPECT_EQ(config.GetLong("Big"), 5000000000);
    EXPECT_EQ(config.GetString("GiftCode"), "CODE1234") << "keys the fetch lacks fall back to the defaults";
    EXPECT_EQ(config.GetString("Nested"), "");
    EXPECT_EQ(config.GetLong("GiftCode"), 0) << "text that is no number reads as 0";

    // A broken file fails the fetch and keeps the active values.
    WriteFetchFile(file, "{ not json");
    Latch<FetchStatus> broken;
    config.Fetch(broken.Continuation());
    config.WaitIdle();
    EXPECT_EQ(broken.status, FetchStatus::Failure);
    // A failed fetch sets nothing aside, so there is nothing to activate.
    EXPECT_FALSE(config.Activate());
    EXPECT_EQ(config.GetLong("Gold"), 350);
}

TEST(RemoteConfig, DependencyCheckReportsTheConfiguredResultOffTheMainThread) {
    for (bool available : {true, false}) {
        // The file path stays empty because this test never fetches.
        LocalRemoteConfig config({available, {}});
        Latch<DependencyStatus> check;
        config.CheckDependencies(check.Continuation());
        config.WaitIdle();
        ASSERT_TRUE(check.done);
        EXPECT_EQ(check.status, available ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
        EXPECT_NE(check.thread, std::this_thread::get_id());
    }
}

// The game's pattern: the fetch continuation (worker thread) activates, reads a whole
// set of values and posts it; the main thread takes it when draining. Every fetched
// file holds one generation g in all its keys, so a mixed set shows at once.
TEST(RemoteConfig, MainThreadNeverSeesAHalfWrittenSetOfValues) {
    struct Gift {
        // A generation of -1 means that no set has arrived yet. For g = 100 a full set is gold
        // 1000, gem 107, character 3, typeGift 1 and code G000100.
        std::int64_t generation = -1, typeGift = -1, gold = 0, gem = 0, character = 0;
        std::string code;
        bool consistent() const {
            return gold == generation * 10 && gem == generation + 7 && character == generation % 97 &&
                   typeGift == generation % 3 && code == fmt::format("G{:06}", generation);
        }
    };
    auto fileFor = [](std::int64_t g) {
        // Doubled braces are how fmt writes a literal brace.
        return fmt::format(R"({{"TypeGift": {}, "Gold": {}, "Gem": {}, "Character": {}, "GiftCode": "G{:06}"}})", g % 3,
                           g * 10, g + 7, g % 97, g);
    };

    TempDir dir;
    const auto file = dir.path / "remote_config.json";
    LocalRemoteConfig config({true, file});
    MainThreadQueue mainThread;
    Gift state;  // main-thread game state
    std::atomic<int> posted{0};

    // Runs on the worker. The reads form one set only if no other activation falls between them.
    // The finished set is copied into the posted lambda, so state is written only while the main
    // thread drains.
    auto onFetched = [&](FetchStatus status) {
        if (status != FetchStatus::Success) return;
        config.Activate();
        Gift got;
        got.typeGift = config.GetLong("TypeGift");
        got.gold = config.GetLong("Gold");
        got.gem = config.GetLong("Gem");
        got.character = config.GetLong("Character");
        got.code = config.GetString("GiftCode");
        // The file does not hold g itself, so it is recovered from the gold: 1230 / 10 gives 123.
        got.generation = got.gold / 10;
        mainThread.Post([&state, got] { state = got; });
        ++posted;
    };

    constexpr int fetches = 400;
    std::int64_t lastSeen = -1;
    int drained = 0;
    for (int g = 0; g < fetches; ++g) {
        WriteFetchFile(file, fileFor(g));
        config.Fetch(onFetched);
        // Also read straight from the service while the worker activates: never torn.
        std::string code = config.GetString("GiftCode");
        // Empty is allowed because no defaults are set, so the key has no value until the first
        // activation. After that it is G and six digits, seven characters.
        ASSERT_TRUE(code.empty() || (code.size() == 7 && code[0] == 'G')) << code;

        drained += static_cast<int>(mainThread.Drain());
        ASSERT_TRUE(state.generation == -1 || state.consistent()) << "generation " << state.generation;
        // Equal generations are fine: a fetch reads the file as it is when the worker gets to it.
        // If the one asked at g = 5 finds generation 8, the following ones may find 8 again, but
        // never less.
        ASSERT_GE(state.generation, lastSeen) << "values went back to an older fetch";
        lastSeen = state.generation;
        if (g % 50 == 0) std::this_thread::yield();
    }
    // Waiting comes first so that every continuation has posted by the time of the last drain.
    config.WaitIdle();
    drained += static_cast<int>(mainThread.Drain());
    EXPECT_EQ(posted.load(), fetches);
    EXPECT_EQ(drained, fetches);
    EXPECT_TRUE(state.consistent());
    EXPECT_EQ(state.generation, fetches - 1) << "the last fetch asked reads the last file written";
}

TEST(MainThreadQueue, RunsInOrderAndKeepsWhatIsPostedWhileDraining) {
    MainThreadQueue queue;
    std::string order;
    queue.Post([&] {
        order += 'a';
        // Posted during a drain, so it waits for the next one; this keeps a callback that posts
        // itself again from holding up the caller forever.
        queue.Post([&] { order += 'c'; });
    });
    queue.Post([&] { order += 'b'; });
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(order, "abc");

    // A throwing callback leaves the ones after it queued.
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { order += 'd'; });
    EXPECT_THROW(queue.Drain(), std::runtime_error);
    // Only 'd' is left: the callback that threw was taken off the queue and will not run again.
    EXPECT_EQ(queue.Pending(), 1u);
    queue.Drain();
    EXPECT_EQ(order, "abcd");

    // A drain from inside a callback runs what was posted since, and the outer one goes on.
    queue.Post([&] {
        queue.Post([&] { order += 'f'; });
        // The inner drain counts and runs 'f' alone, although 'g' is still waiting in the outer
        // one. The outer count is 2, without 'f', and the added order is f, e, g.
        EXPECT_EQ(queue.Drain(), 1u);
        order += 'e';
    });
    queue.Post([&] { order += 'g'; });
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(order, "abcdfeg");
}
