/*
 * Runs the asset loader of a live Runtime against a temporary directory with one readable and one
 * truncated JSON file, plus a template registered in code. The fixture points the loader at that
 * directory before each test and removes files and registration afterwards. Synchronous loads are
 * checked right after the call, while asynchronous requests need the runtime stepped before they
 * settle.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

using namespace engine;

namespace {
class AssetLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        // The process id keeps test runs going on at the same time out of each other's directory.
        dir = std::filesystem::temp_directory_path() / ("ombrelux_assets_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "data");
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before a load. Key b comes first so that sorted keys would show in the dump.
        std::ofstream(dir / "data" / "Good.json") << R"({"b": 2, "a": 1})";
        std::ofstream(dir / "data" / "Bad.json") << R"({"a": )";
        loader().SetRoot(dir.string());
        Templates::Register("Test/Box", [] { return GameObject::Create("Box"); });
    }
    void TearDown() override {
        Templates::Unregister("Test/Box");
        std::filesystem::remove_all(dir);
        Log::SetQuiet(false);
    }
    AssetLoader& loader() { return rt.Get<AssetLoader>(); }
    Runtime rt;
    std::filesystem::path dir;
};
}  // namespace

TEST_F(AssetLoaderTest, DataLoadsInMemberOrderAndFailuresAreReported) {
    std::string error;
    const auto* doc = loader().LoadData("data/Good", &error);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->dump(), R"({"b":2,"a":1})");
    EXPECT_EQ(loader().LoadData("data/Bad", &error), nullptr);
    EXPECT_NE(error.find("not valid JSON"), std::string::npos);
    EXPECT_EQ(loader().LoadData("data/Missing", &error), nullptr);
    EXPECT_NE(error.find("no data asset"), std::string::npos);
}

TEST_F(AssetLoaderTest, AsyncRequestsCompleteAfterTheConfiguredFrames) {
    // With a latency of 2 the request is still open after two steps and completes in the third.
    loader().SetLatencyFrames(2);
    auto inst = loader().InstantiateAsync("Test/Box");
    auto missing = loader().LoadTemplateAsync("Test/Nothing");
    int calls = 0;
    inst->OnCompleted([&](AssetRequest& r) {
        ++calls;
        EXPECT_EQ(r.status(), LoadStatus::Succeeded);
    });
    rt.Step();
    rt.Step();
    EXPECT_FALSE(inst->isDone());
    rt.Step();
    ASSERT_TRUE(inst->isDone());
    EXPECT_EQ(calls, 1);
    ASSERT_NE(inst->instance(), nullptr);
    EXPECT_EQ(inst->instance()->name(), "Box");
    EXPECT_EQ(missing->status(), LoadStatus::Failed);
    EXPECT_FALSE(missing->error().empty());
    loader().ReleaseInstance(inst->instance());
    rt.Step();
    EXPECT_EQ(inst->instance(), nullptr);
}

TEST_F(AssetLoaderTest, UnloadUnusedKeepsDataHandedOutSynchronously) {
    // This bare pointer comes with no request to release, so the document must survive the release
    // of the only request made for it.
    const auto* doc = loader().LoadData("data/Good");
    auto req = loader().LoadDataAsync("data/Good");
    rt.Step();
    rt.Step();
    ASSERT_TRUE(req->isDone());
    loader().Release(req);
    rt.scenes().UnloadUnusedAssets();
    EXPECT_EQ(loader().LoadData("data/Good"), doc);  // still the same document
}

TEST_F(AssetLoaderTest, APreloadedTemplateCompletesAtOnceUntilReleased) {
    auto preload = loader().LoadTemplateAsync("Test/Box");
    rt.Step();
    rt.Step();
    ASSERT_EQ(preload->status(), LoadStatus::Succeeded);
    auto again = loader().LoadTemplateAsync("Test/Box");
    EXPECT_TRUE(again->isDone());
    int calls = 0;
    again->OnCompleted([&](AssetRequest& r) {
        ++calls;
        EXPECT_EQ(r.status(), LoadStatus::Succeeded);
    });
    EXPECT_EQ(calls, 1);  // within the call, no frame later
    // A template gone since, or a released preload, loads anew.
    loader().Release(preload);
    // The request in again is still held, yet this one starts over: releasing the preload is
    // enough.
    EXPECT_FALSE(loader().LoadTemplateAsync("Test/Box")->isDone());
    auto other = loader().LoadTemplateAsync("Test/Other");
    Templates::Register("Test/Other", [] { return GameObject::Create("Other"); });
    rt.Step();
    rt.Step();
    ASSERT_TRUE(other->isDone());
    // The request in other is never released, but with its template gone a new request takes its
    // frames and then fails.
    Templates::Unregister("Test/Other");
    auto gone = loader().LoadTemplateAsync("Test/Other");
    EXPECT_FALSE(gone->isDone());
    rt.Step();
    rt.Step();
    EXPECT_EQ(gone->status(), LoadStatus::Failed);
}
