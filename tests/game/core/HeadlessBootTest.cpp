// The real start-up as the program runs it: a preference store file and the
// local services in one data folder, the start scene, five seconds of frames;
// then a second run on the same folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/locale/Localization.h"
#include "engine/services/Services.h"
#include "engine/storage/Json.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "game/scenes/GameScenes.h"
#include "game/core/LoadingScene.h"
#include "game/core/NotificationController.h"
#include "game/core/ObjectPooling.h"

namespace {

class HeadlessBootTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("ombrelux_boot_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Log::SetQuiet(true);
    }
    void TearDown() override {
        engine::Log::SetQuiet(false);
        if (!std::getenv("KEEP_BOOT_DIR")) std::filesystem::remove_all(dir);
    }

    // One run of the program: `seconds` of 1/60 s frames.
    void Run(float seconds) {
        engine::Random::InitState(1);
        engine::PrefStore store(dir / engine::PrefStore::FileName);
        engine::Prefs::Use(&store);
        auto services = std::make_unique<engine::Services>(engine::Services::CreateLocal(dir));
        engine::Services::Use(services.get());
        {
            engine::Runtime rt;
            rt.AddHook(engine::Phase::Input, [&] { services->Update(); }, -100);
            GameScenes::RegisterGameScenes(rt.scenes());
            // The fight scene is not under test here: an empty one stands for it.
            if (!rt.scenes().HasScene(LoadingScene::GamePlay)) rt.scenes().RegisterScene(LoadingScene::GamePlay, [](engine::Scene&) {});
            rt.scenes().LoadScene(GameScenes::StartScene);
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i) rt.Step(1.0f / 60.0f);
            lastScene = rt.scenes().GetActiveScene()->name();
        }
        engine::Services::Use(nullptr);
        services.reset();
        engine::Prefs::Use(nullptr);
    }

    engine::Json Prefs() {
        std::ifstream in(dir / engine::PrefStore::FileName);
        std::stringstream s;
        s << in.rdbuf();
        auto parsed = engine::ParseJson(s.str());
        return parsed ? parsed.Value() : engine::Json();
    }
    std::string Text(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path dir;
    std::string lastScene;
};

TEST_F(HeadlessBootTest, AFirstRunLeavesTheRecordsAndTheScheduleAndASecondRunFindsThem) {
    Run(5);
    EXPECT_EQ(lastScene, LoadingScene::GamePlay);  // the tutorial hand-off
    const std::string prefs = Text(dir / engine::PrefStore::FileName);
    for (const char* key : {"FirstOpenGame", "StoryData", "MissionStoryData", "TouramentData", "Collection", "UserEmpty",
                            NotificationController::KEY_NOTIFICATION_DAY_FIRST, NotificationController::KEY_NOTIFICATION_DAY})
        EXPECT_NE(prefs.find(std::string("\"") + key + "\""), std::string::npos) << key;
    const std::string schedule = Text(dir / "notifications.json");
    EXPECT_NE(schedule.find("\"id\""), std::string::npos);

    Run(5);
    const std::string again = Text(dir / engine::PrefStore::FileName);
    EXPECT_NE(again.find("\"FirstOpenGame\""), std::string::npos);
    // The second run is no first run: the notification counter was not reset.
    EXPECT_NE(again.find(NotificationController::KEY_NOTIFICATION_DAY_FIRST), std::string::npos);
    EXPECT_EQ(lastScene, LoadingScene::GamePlay);  // the tutorial is still not done
}

}  // namespace
