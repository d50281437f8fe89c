#include "game/core/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/core/DataAssets.h"
#include "game/core/ObjectPooling.h"

void SoundManager::Awake() {
    if (useAuthoredContents) LoadAuthoredContents();
}

bool SoundManager::LoadAuthoredContents() {
    auto json = DataAssets::Load("SoundManager");
    if (!json) {
        engine::Log::Error("{}", json.Error());
        return false;
    }
    try {
        const auto& j = json.Value();
        engine::JsonRead(j, "fxChannels", fxChannelCount);
        engine::JsonRead(j, "mainMenuBGM", mainMenuBGM);
        engine::JsonRead(j, "worldMap", worldMap);
        engine::JsonRead(j, "audioBgGame", audioBgGame);
        std::map<std::string, std::string> named;
        engine::JsonRead(j, "clips", named);
        clips.clear();
        clips.insert(named.begin(), named.end());
        engine::JsonRead(j, "audioCombo", audioCombo);
        engine::JsonRead(j, "audioMissCombo", audioMissCombo);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("{}: {}", DataAssets::PathOf("SoundManager").string(), e.what());
        return false;
    }
    return true;
}

void SoundManager::Start() {
    if (ObjectPooling::SoundManager) {
        engine::Destroy(&gameObject());
        return;
    }
    ObjectPooling::SoundManager = this;
    if (engine::Prefs::HasKey("Tutorial")) PlaySoundBG(mainMenuBGM, true);
}

const std::string& SoundManager::Clip(std::string_view field) const {
    static const std::string none;
    auto it = clips.find(field);
    return it == clips.end() ? none : it->second;
}

void SoundManager::PlaySoundFX(const std::string&, bool) {}

void SoundManager::PlaySoundBG(const std::string&, bool) {}
