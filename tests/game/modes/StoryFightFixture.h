#pragma once
// A story fight on the fight fixture: one map of 18 authored-like levels
// (opponent 23, rewards rising by level, map reward fighter 18 still
// locked), the real story screens of the fight scene, and an advertisement
// service the test drives.
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/services/Services.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/Popup_NoInternet.h"
#include "game/fight/manager/FightFixture.h"
#include "game/menus/settings/PopupRate.h"
#include "game/modes/dialogue/StoryConversation.h"
#include "game/modes/storyresult/ComingSoonStory.h"
#include "game/modes/storyresult/PopupUnlockInStory.h"
#include "game/modes/storyresult/WinLoseStory.h"
#include "tests/support/ScriptedAds.h"

class StoryFightFixture : public FightFixture {
protected:
    static constexpr int kLevels = 18;
    static constexpr int kRewardFighter = 18;

    void SetUp() override {
        FightFixture::SetUp();
        dir = std::filesystem::temp_directory_path() / ("ombrelux_story_" + std::to_string(::getpid()));
        services = std::make_unique<engine::Services>(engine::Services::CreateLocal(dir));
        auto fake = std::make_unique<ScriptedAds>();
        ads = fake.get();
        services->SetAds(std::move(fake));
        engine::Services::Use(services.get());

        auto& levels = pooling->storyDataConstance.elementStoryData;
        levels.clear();
        for (int l = 0; l < kLevels; ++l) {
            ElementStoryData level;
            level.characterStoryData.name = static_cast<CharacterName>(kNpc);
            level.rewardGoldStory = 100 + l;
            level.rewardGemsStory = 2;
            level.rewardGoldStorySecond = 30;
            level.rewardGemsStorySecond = 0;
            levels.push_back(level);
        }
        pooling->numberAllMap = kLevels;
        pooling->storyData.listStars.assign(kLevels + 2, 0);
        pooling->storyData.isFirstWins.assign(kLevels + 2, false);
        pooling->listMissionStory.assign(kLevels + 2, MissionStoryMap({0, 0, 0}));
        pooling->listRewardIdStory = {static_cast<CharacterName>(kRewardFighter)};
        pooling->sprOnOffStars = {"Star/Off", "Star/On"};
        pooling->FindCollectionEntry(kRewardFighter)->unlockType = UnlockType::UnlockCoin;

        rt->BeginConstruction();
        auto* adsObject = engine::GameObject::Create("GoogleMobileAdsController");
        engine::DontDestroyOnLoad(adsObject);
        controller = adsObject->AddComponent<GoogleMobileAdsController>();
        controller->cgLoadingAds = Group("LoadingAds", adsObject);
        controller->cgNotAvailableLoadedAds = Group("NotAvailable", adsObject);
        controller->popupRate = engine::GameObject::Create("PopupRate", &adsObject->transform())->AddComponent<PopupRate>();
        auto* noInternet = engine::GameObject::Create("NoInternet", &adsObject->transform());
        Group("", noInternet);
        controller->cgNoInternet = noInternet->AddComponent<Popup_NoInternet>();
        rt->EndConstruction();
        Frames(1);
        ads->FinishInitialise();
        ads->loaded = true;
    }

    void TearDown() override {
        FightFixture::TearDown();
        engine::Services::Use(nullptr);
        services.reset();
        std::filesystem::remove_all(dir);
    }

    static engine::CanvasGroup* Group(const char* name, engine::GameObject* parent) {
        engine::GameObject* go = *name ? engine::GameObject::Create(name, &parent->transform()) : parent;
        auto* g = go->AddComponent<engine::CanvasGroup>();
        g->SetAlpha(0);
        return g;
    }

    // A story fight of `level`, started and running.
    void Play(int level) {
        if (gm) {
            // A new fight scene, as the loading screen gives it.
            rt->scenes().LoadScene("HomeScene");
            Frames(2);
        }
        pooling->storyData.currentMapOpen = level;
        StartAndRelease(FightMode::StoryMode);
        screen = dynamic_cast<WinLoseStory*>(GameManager::WinLoseStory.Get());
        ASSERT_NE(screen, nullptr);
    }
    // The win handed over as the fight manager hands it, and the offer bar run out.
    void Win(std::vector<int> flags = {1, 1, 1}) {
        screen->ShowWin(flags);
        Seconds(2);
    }
    // The advertisement now showing pays (or closes without paying); its reward arrives a frame later.
    void AdPays() {
        ads->Earn();
        ads->Close();
        Frames(2);
    }
    static bool Shown(engine::CanvasGroup* g) { return g && g->alpha() == 1 && g->blocksRaycasts; }

    std::filesystem::path dir;
    std::unique_ptr<engine::Services> services;
    ScriptedAds* ads = nullptr;
    GoogleMobileAdsController* controller = nullptr;
    WinLoseStory* screen = nullptr;
};
