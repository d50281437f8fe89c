#pragma once
// The AudioSystem's backend on SDL2_mixer, playing made-up sounds: an effect
// clip becomes a short tone or noise burst and a music clip (a name starting
// with "Music/", or a looping clip of 8 s or more) a looping tune, both made
// by ToneSynth from the clip's name once and kept. Each voice of the
// AudioSystem plays on a mixer channel of its own while it sounds.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class AudioClip;

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kMixerChannels = 32;

    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Opens the audio device (SDL's audio subsystem is started when needed).
    bool Open(std::string& error);
    void Close();
    bool isOpen() const { return open_; }

    void Play(int voice, const AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;

    // Whether a voice is sounding now, and the mixer channel it has (-1: none).
    bool IsSounding(int voice) const;
    int ChannelOf(int voice) const;
    static bool IsMusic(const AudioClip& clip, bool loop);

    int sampleRate() const { return rate_; }
    size_t cachedSounds() const { return sounds_.size(); }
    int droppedCount() const { return dropped_; }

private:
    struct Sound {
        std::vector<uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Sound* Make(const std::string& name, bool music);
    static int Volume(float v);

    bool open_ = false;
    bool startedAudio_ = false;
    int rate_ = 0;
    int outChannels_ = 0;
    std::map<std::string, std::unique_ptr<Sound>> sounds_;  // "m:" or "e:" + clip name
    std::map<int, int> channelOfVoice_;
    std::vector<int> voiceOfChannel_;
    int dropped_ = 0;
};

}  // namespace engine
