/*
 * Loads the authored clip table, plays short effects on a small set of channels and streams one
 * music track at a time. Awake fills the clips and builds the channels; Start claims the shared
 * registry slot and may begin the menu music. Effects start at once from clips already held, while
 * music goes through an asynchronous load whose callback may run after a newer request or after
 * the manager is gone. Each change to the clip table renews the revision that callers' memos
 * compare against.
 */
#include "game/core/SoundManager.h"

#include <map>

#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/core/DataAssets.h"
#include "game/core/ObjectPooling.h"

namespace {
engine::AudioSystem& Audio() { return engine::Runtime::Current().Get<engine::AudioSystem>(); }
}  // namespace

void SoundManager::Awake() {
    if (useAuthoredContents) LoadAuthoredContents();
    // Comes after loading, because the document may change fxChannelCount. Channels that were set
    // beforehand are kept.
    if (listFxSound.empty() && !bgSound) CreateChannels();
}

void SoundManager::CreateChannels() {
    for (int i = 0; i < fxChannelCount; ++i)
        listFxSound.push_back(
            engine::GameObject::Create("FxChannel" + std::to_string(i), &transform())->AddComponent<engine::AudioSource>());
    bgSound = engine::GameObject::Create("Music", &transform())->AddComponent<engine::AudioSource>();
}

bool SoundManager::LoadAuthoredContents() {
    auto json = DataAssets::Document("SoundManager");
    if (!json) {
        engine::Log::Error("{}", json.Error());
        return false;
    }
    // The names are collected in locals first, so a document that fails to read leaves the current
    // clip table as it was.
    std::map<std::string, std::string> named;
    std::vector<std::string> combo, missCombo;
    try {
        const auto& j = *json.Value();
        engine::JsonRead(j, "fxChannels", fxChannelCount);
        engine::JsonRead(j, "mainMenuBGM", mainMenuBGM);
        engine::JsonRead(j, "worldMap", worldMap);
        engine::JsonRead(j, "audioBgGame", audioBgGame);
        engine::JsonRead(j, "clips", named);
        engine::JsonRead(j, "audioCombo", combo);
        engine::JsonRead(j, "audioMissCombo", missCombo);
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("{}: {}", DataAssets::PathOf("SoundManager").string(), e.what());
        return false;
    }
    bool ok = true;
    // Logs a missing clip and carries on, so one load reports all missing names; the final result
    // is then false.
    auto find = [&](const std::string& name) {
        const engine::AudioClip* clip = Audio().FindClip(name);
        if (!clip) {
            engine::Log::Error("{}: no audio clip named \"{}\"", DataAssets::PathOf("SoundManager").string(), name);
            ok = false;
        }
        return clip;
    };
    clips_.clear();
    // SetClip renews the revision for each entry, but an empty table makes no such call, and memos
    // of the cleared clips must still expire.
    revision_ = ++revisions_;
    for (const auto& [field, name] : named) SetClip(field, find(name));
    audioCombo.clear();
    // A missing clip is stored as null rather than skipped, so the later clips keep their authored
    // positions.
    for (const auto& name : combo) audioCombo.push_back(find(name));
    audioMissCombo.clear();
    for (const auto& name : missCombo) audioMissCombo.push_back(find(name));
    // The tracks are loaded through the asset loader when played.
    std::vector<std::string> tracks = audioBgGame;
    tracks.push_back(mainMenuBGM);
    tracks.push_back(worldMap);
    for (const auto& track : tracks)
        if (find(track)) engine::AssetLoader::Get().RegisterReference(engine::AssetKind::AudioClip, track);
    return ok;
}

void SoundManager::Start() {
    if (ObjectPooling::SoundManager) {
        engine::Destroy(&gameObject());
        return;
    }
    ObjectPooling::SoundManager = this;
    // The menu music starts here only once the "Tutorial" key is stored.
    if (engine::Prefs::HasKey("Tutorial")) PlaySoundBG(mainMenuBGM, true);
}

const engine::AudioClip* SoundManager::Clip(std::string_view field) const {
    auto it = clips_.find(field);
    return it == clips_.end() ? nullptr : it->second;
}

void SoundManager::SetClip(std::string_view field, const engine::AudioClip* clip) {
    if (auto it = clips_.find(field); it != clips_.end()) it->second = clip;
    else clips_.emplace(std::string(field), clip);
    // Renewed even when the same clip is set again; memos then just look the field up once more.
    revision_ = ++revisions_;
}

void SoundManager::PlaySoundFX(const engine::AudioClip* audio, bool) {
    if (!audio) return;  // a clip that is not set plays nothing
    for (engine::AudioSource* channel : listFxSound) {
        if (!channel || channel->isPlaying()) continue;
        // The switch is read at each play, so a change counts from the next effect on. A stored 0
        // still occupies the channel, silently.
        channel->SetVolume(static_cast<float>(engine::Prefs::GetInt("enableSound", 1)));
        channel->PlayOneShot(audio);
        return;
    }
}

void SoundManager::PlaySoundBG(const std::string& audioClip, bool isloop) {
    auto request = engine::AssetLoader::Get().LoadReferenceAsync(engine::AssetKind::AudioClip, engine::AssetRef{audioClip});
    // Numbers the request so the callback can tell whether it is still the latest. If track A gets
    // 1 and track B gets 2, A arriving late finds 2 in musicRequests_ and is released without
    // playing.
    const uint64_t id = ++musicRequests_;
    // Held weakly because the manager may be destroyed before the load ends.
    engine::Weak<SoundManager> self(this);
    request->OnCompleted([self, id, isloop, request](engine::AssetRequest& r) {
        SoundManager* me = self.Get();
        auto& loader = engine::AssetLoader::Get();
        // Only the latest request plays; an earlier one that arrives later is let go.
        if (!me || id != me->musicRequests_ || r.status() != engine::LoadStatus::Succeeded) {
            if (!me || id != me->musicRequests_) loader.Release(request);
            return;
        }
        const engine::AudioClip* clip = Audio().FindClip(r.key());
        if (!clip || !me->bgSound) return;
        me->bgSound->Stop();
        me->bgSound->SetClip(clip);
        me->bgSound->loop = isloop;
        me->bgSound->SetVolume(static_cast<float>(engine::Prefs::GetInt("enableMusic", 1)));
        me->bgSound->Play();
        // The old track is released only after the channel has switched to the new clip. If both
        // are the same request object it is kept, as it is the one now playing.
        if (me->currentTrack_ && me->currentTrack_ != request) loader.Release(me->currentTrack_);
        me->currentTrack_ = request;
    });
}

void SoundManager::PlayPopupClick() {
    if (SoundManager* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
}
