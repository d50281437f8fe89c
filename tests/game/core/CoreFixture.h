#pragma once
// A runtime with a memory-only preference store, local services in a
// temporary folder, a fixed clock and a seeded random source; helpers to make
// the game-state object with test contents.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalDevice.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/LocalRewardedAds.h"
#include "engine/services/Services.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "game/core/DateTime.h"
#include "game/core/ObjectPooling.h"

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir = std::filesystem::temp_directory_path() /
              ("ombrelux_core_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = std::make_unique<engine::PrefStore>();
        engine::Prefs::Use(store.get());
        engine::Random::InitState(7);
        now = DateTime::FromCivil(2024, 3, 4, 10, 0, 0);
        DateTime::SetClock([this] { return now; });
        services = std::make_unique<engine::Services>(engine::Services::CreateLocal(dir));
        services->SetLockstep(true);  // as the program runs: completions on the same frames however busy the machine
        engine::Services::Use(services.get());
        Restart();
        engine::Log::SetQuiet(true);
    }

    // A new runtime, as a new start of the app (the store and services stay).
    void Restart() {
        rt.reset();
        rt = std::make_unique<engine::Runtime>();
        rt->AddHook(engine::Phase::Input, [this] { services->Update(); }, -100);
        engine::AssetLoader::Get().SetLatencyFrames(1);
    }

    void TearDown() override {
        rt.reset();
        engine::Services::Use(nullptr);
        services.reset();  // destroyed whole: the remote-config worker stops before its queue goes
        engine::Prefs::Use(nullptr);
        DateTime::SetClock({});
        engine::Log::SetQuiet(false);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) rt->Step(1.0f / 60.0f);
    }

    // A small collection: the random entry, owned 1 and 15, locked 18 (gems) and 40 (daily).
    static std::vector<ElementDataCharacter> SmallCollection() {
        auto entry = [](int id, int normal, UnlockType type, TranformState state = TranformState::CanNotTranform) {
            ElementDataCharacter e;
            e.name = static_cast<CharacterName>(id);
            e.normalFormName = static_cast<CharacterName>(normal);
            e.unlockType = type;
            e.tranformState = state;
            return e;
        };
        return {entry(0, 0, UnlockType::None), entry(1, 1, UnlockType::None), entry(15, 15, UnlockType::None),
                entry(18, 15, UnlockType::UnlockGems, TranformState::TranformNewMode),
                entry(40, 39, UnlockType::UnlockByDailyReward, TranformState::TranformAwaken),
                entry(54, 52, UnlockType::UnlockBySpin, TranformState::TranformNewMode)};
    }

    // Makes the game-state object; `configure` sets its contents before it wakes.
    ObjectPooling* MakeState(const std::function<void(ObjectPooling&)>& configure = {}) {
        rt->BeginConstruction();
        auto* go = engine::GameObject::Create("ObjectPooling");
        auto* state = go->AddComponent<ObjectPooling>();
        state->useAuthoredContents = false;
        state->numberAllMap = 17;
        state->listElementDataCharacter = SmallCollection();
        state->sprCharacterUnlocks.clear();
        for (int i = 0; i < 123; ++i) state->sprCharacterUnlocks.push_back("Avatar/" + std::to_string(i));
        state->sprBlack = "Black";
        state->elementNPCcharacter.name = CharacterName::GyruForceCreep1;
        if (configure) configure(*state);
        rt->EndConstruction();
        return state;
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::PrefStore> store;
    std::unique_ptr<engine::Services> services;
    std::unique_ptr<engine::Runtime> rt;
    DateTime now;
};
