#pragma once
// The sound service: interface and fight sounds on a few effect channels and
// the music on one channel, at the volumes of the stored "enableSound" and
// "enableMusic" switches. It holds the clips the rest of the game names.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AssetRequest;
class AudioClip;
class AudioSource;
}  // namespace engine

class SoundManager : public engine::Component {
public:
    std::vector<engine::AudioSource*> listFxSound;  // the effect channels
    engine::AudioSource* bgSound = nullptr;         // the music channel
    // Music tracks, as asset references loaded when played.
    std::string mainMenuBGM;
    std::string worldMap;
    std::vector<std::string> audioBgGame;
    // Clips by field name ("punch", "koSound", ...).
    std::map<std::string, const engine::AudioClip*, std::less<>> clips;
    std::vector<const engine::AudioClip*> audioCombo;
    std::vector<const engine::AudioClip*> audioMissCombo;
    int fxChannelCount = 4;

    // Read the authored clip table at creation (tests set the fields themselves).
    bool useAuthoredContents = true;

    void Awake() override;
    void Start() override;

    // The clip of a clip field; null when there is none.
    const engine::AudioClip* Clip(std::string_view field) const;
    // Plays a clip once on the first idle effect channel; dropped when all are busy.
    void PlaySoundFX(const engine::AudioClip* audio, bool isLoop = false);
    void PlaySoundFX(std::string_view field, bool isLoop = false) { PlaySoundFX(Clip(field), isLoop); }
    // The popup buttons' click, on the game's sound manager when there is one.
    static void PlayPopupClick();
    // Loads the track and plays it on the music channel; only the latest request plays.
    void PlaySoundBG(const std::string& audioClip, bool isloop);

    bool LoadAuthoredContents();

private:
    void CreateChannels();

    uint64_t musicRequests_ = 0;
    std::shared_ptr<engine::AssetRequest> currentTrack_;
};
