#pragma once
// The sound service: interface and fight sounds on a few effect channels and
// the music on one channel, at the volumes of the stored "enableSound" and
// "enableMusic" switches. It holds the clips the rest of the game names.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
    std::vector<const engine::AudioClip*> audioCombo;
    std::vector<const engine::AudioClip*> audioMissCombo;
    int fxChannelCount = 4;

    // Read the authored clip table at creation (tests set the fields themselves).
    bool useAuthoredContents = true;

    void Awake() override;
    void Start() override;

    // The clip of a clip field ("punch", "koSound", ...); null when there is none.
    const engine::AudioClip* Clip(std::string_view field) const;
    // Sets the clip of a field (null: none).
    void SetClip(std::string_view field, const engine::AudioClip* clip);
    // A caller's memo of one field's clip: it holds the revision of the
    // manager and its clips it was filled from, and is looked up again once
    // either changes (another manager, a clip set). One memo serves one field.
    struct ClipMemo {
        uint64_t revision = 0;  // 0: not filled
        const engine::AudioClip* clip = nullptr;
    };
    // The clip of `field` through `memo`: no name lookup while the memo holds.
    const engine::AudioClip* Clip(std::string_view field, ClipMemo& memo) const {
        if (memo.revision != revision_) memo = {revision_, Clip(field)};
        return memo.clip;
    }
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

    struct FieldHash {
        using is_transparent = void;
        size_t operator()(std::string_view field) const { return std::hash<std::string_view>{}(field); }
    };
    // Clips by field name. Hashed: a play finds its field among some sixty
    // with one hash, where a tree compares names at each of six levels.
    std::unordered_map<std::string, const engine::AudioClip*, FieldHash, std::equal_to<>> clips_;
    // Unique among all managers (of every thread) and renewed at each clip
    // change, so that a memo tells both another manager and a change apart
    // (an address may be reused).
    static inline std::atomic<uint64_t> revisions_ = 0;
    uint64_t revision_ = ++revisions_;

    uint64_t musicRequests_ = 0;
    std::shared_ptr<engine::AssetRequest> currentTrack_;
};
