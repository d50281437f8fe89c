#pragma once
// The sound of a runtime: known clips, effect channels, one music channel,
// and the voices of AudioSource components. Every voice plays one clip at a
// time (a new clip cuts the old) and stops playing after the clip's length
// of real time unless it loops; the time scale does not touch sound.
//
// Headless it keeps a log of every sound started (clip, where, volume, time)
// for tests; with a backend (the window front end) the sounds are also heard.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayEvent.h"
#include "engine/core/Runtime.h"

namespace engine {

class AudioBackend;

class AudioSystem : public System {
public:
    explicit AudioSystem(Runtime& rt);
    ~AudioSystem() override;

    // Clips. The manifest is a JSON object of name -> length in seconds (or
    // {"length": s}); assets/audio/clips.json is read the first time a clip is looked up.
    static std::string DefaultManifestPath();
    const AudioClip* RegisterClip(const std::string& name, float length);
    const AudioClip* FindClip(std::string_view name);
    bool LoadClipManifest(const std::string& path);
    int clipCount() const { return static_cast<int>(clips_.size()); }

    // Effect channels (4 unless set). A sound takes the first idle channel;
    // when all are busy it is dropped and none is cut.
    void SetEffectChannelCount(int n);
    int effectChannelCount() const { return static_cast<int>(channels_.size()); }
    bool PlayEffect(const AudioClip* clip, float volume = 1);
    bool PlayEffect(std::string_view clipName, float volume = 1);
    bool IsEffectChannelPlaying(int channel) const;
    int busyEffectChannels() const;
    // Sets the volume of every effect channel (a playing sound included).
    void SetEffectVolume(float volume);
    int droppedCount() const { return dropped_; }

    // Music: one track at a time; a new track replaces the old. A missing clip
    // leaves the current track playing and returns false.
    bool PlayMusic(const AudioClip* clip, bool loop = true, float volume = 1);
    void StopMusic();
    bool musicPlaying() const;
    const AudioClip* musicClip() const;
    void SetMusicVolume(float volume);

    // The latest sounds started (256 unless a smaller limit is set), oldest first.
    std::vector<AudioPlayEvent> playLog() const;
    void ClearPlayLog() { logCount_ = 0; }
    // Only the newest `n` entries are kept (0 or more than 256: 256).
    void SetPlayLogLimit(size_t n) { logLimit_ = n; }

    void SetBackend(AudioBackend* backend) { backend_ = backend; }
    AudioBackend* backend() const { return backend_; }

    // Voices (AudioSource uses these).
    int AcquireVoice();
    void ReleaseVoice(int voice);
    // Starts `clip` on the voice and logs it; returns whether it cut a playing sound.
    bool StartVoice(int voice, const AudioClip& clip, float volume, bool loop, AudioChannelKind kind, int channel,
                    std::string_view source);
    void StopVoice(int voice);
    void SetVoiceVolume(int voice, float volume);
    bool VoicePlaying(int voice) const;
    float VoiceTime(int voice) const;
    const AudioClip* VoiceClip(int voice) const;

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        float volume = 1;
        bool loop = false;
        bool active = false;
        bool inUse = false;
        double start = 0;
    };
    double Now() const;
    void EnsureManifest();

    Runtime& rt_;
    std::deque<AudioClip> clipStore_;
    std::map<std::string, AudioClip*, std::less<>> clips_;
    bool manifestTried_ = false;
    std::vector<Voice> voices_;
    std::vector<int> freeVoices_;
    std::vector<int> channels_;
    int music_ = -1;
    int dropped_ = 0;
    // A ring of entries made up front with room for their texts, so a play
    // writes over the oldest without allocating.
    static constexpr size_t kPlayLogLimit = 256;
    std::vector<AudioPlayEvent> log_;
    size_t logNext_ = 0, logCount_ = 0;
    size_t logLimit_ = 0;
    AudioBackend* backend_ = nullptr;
};

}  // namespace engine
