/*
 * Registers the start and home scenes with the scene manager and builds their object trees in
 * code. The start scene is one overlay whose LoadingScene component is handed its group, tip text
 * and progress image by pointer. The home scene is the ObjectPooling root with the services on
 * child objects, followed by the main menu that HomeMenuLayout builds. Registration also adds
 * empty stand-by templates for background and effect keys; a key that already has a template when
 * this runs keeps it.
 */
#include "game/scenes/GameScenes.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/GPG_CloudSaveSystem.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/LoadingScene.h"
#include "game/core/MyFireBaseRemoteConfig.h"
#include "game/core/ObjectPooling.h"
#include "game/core/Popup_NoInternet.h"
#include "game/core/SoundManager.h"
#include "game/core/EffectEnum.h"
#include "game/core/ManagerFightMode.h"
#include "game/core/PowerBoostController.h"
#include "game/core/DataMissionController.h"
#include "game/menus/settings/PopupRate.h"
#include "game/scenes/HomeMenuLayout.h"

namespace {

// The object stays active and is only made transparent, so it must also stop blocking raycasts:
// otherwise the unseen panel would catch presses meant for what lies under it.
engine::CanvasGroup* HiddenGroup(engine::GameObject* go) {
    auto* group = go->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    group->blocksRaycasts = false;
    return group;
}

void RegisterIfMissing(const std::string& key) {
    if (engine::Templates::Has(key)) return;
    // The object is named by the part after the first slash: "Background/3" gives "3". A key
    // without a slash keeps its whole text, since npos + 1 wraps round to 0.
    const std::string name = key.substr(key.find('/') + 1);
    // The name is captured by value because the factory outlives this call.
    engine::Templates::Register(key, [name] { return engine::GameObject::Create(name); });
}

}  // namespace

void GameScenes::RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.RegisterScene(StartScene, BuildStartScene);
    scenes.RegisterScene(LoadingScene::HomeScene, BuildHomeScene);
    for (int i = 0; i < 5; ++i) RegisterIfMissing("Background/" + std::to_string(i));
    // The cast relies on the effect values running from 0 to EffectEnumCount - 1 without gaps.
    for (int k = 0; k < EffectEnumCount; ++k)
        RegisterIfMissing("Effect/" + std::string(EffectEnumName(static_cast<EffectEnum>(k))));
}

void GameScenes::BuildStartScene(engine::Scene&) {
    auto* overlay = engine::GameObject::Create("LoadingScene");
    auto* group = overlay->AddComponent<engine::CanvasGroup>();
    auto* tip = engine::GameObject::Create("Tip", &overlay->transform())->AddComponent<engine::Text>();
    auto* progress = engine::GameObject::Create("Progress", &overlay->transform())->AddComponent<engine::Image>();
    // The fill amount only shows on an image of the Filled type; at 0 the bar starts out empty.
    progress->type = engine::Image::Type::Filled;
    progress->SetFillAmount(0);
    auto* loading = overlay->AddComponent<LoadingScene>();
    loading->cgThis = group;
    loading->txtTip = tip;
    loading->sliderProgress = progress;
}

engine::GameObject* GameScenes::CreateGameState() {
    auto* root = engine::GameObject::Create("ObjectPooling");
    root->AddComponent<ObjectPooling>();
    auto child = [root](const char* name) { return engine::GameObject::Create(name, &root->transform()); };
    child("ManagerFightMode")->AddComponent<ManagerFightMode>();
    child("PowerBoostController")->AddComponent<PowerBoostController>();
    child("DataMissionController")->AddComponent<DataMissionController>();
    child("SoundManager")->AddComponent<SoundManager>();
    child("FirebaseLogEvent")->AddComponent<FirebaseLogEvent>();
    child("FirebaseRemote")->AddComponent<MyFireBaseRemoteConfig>();
    child("GPG_CloudSave")->AddComponent<GPG_CloudSaveSystem>();

    auto* adsObject = child("GoogleMobileAdsController");
    auto* ads = adsObject->AddComponent<GoogleMobileAdsController>();
    ads->cgLoadingAds = HiddenGroup(engine::GameObject::Create("LoadingAds", &adsObject->transform()));
    ads->cgNotAvailableLoadedAds = HiddenGroup(engine::GameObject::Create("NotAvailableAds", &adsObject->transform()));
    ads->popupRate = engine::GameObject::Create("PopupRate", &adsObject->transform())->AddComponent<PopupRate>();
    auto* noInternet = engine::GameObject::Create("Popup_NoInternet", &adsObject->transform());
    // The returned group is not kept: the ads controller holds the popup component instead, which
    // sits on the same object as the group.
    HiddenGroup(noInternet);
    ads->cgNoInternet = noInternet->AddComponent<Popup_NoInternet>();
    return root;
}

engine::GameObject* GameScenes::CreateMainMenu() {
    std::vector<std::string> problems;
    return HomeMenuLayout::Build(problems);
}

void GameScenes::BuildHomeScene(engine::Scene&) {
    CreateGameState();
    CreateMainMenu();
}
