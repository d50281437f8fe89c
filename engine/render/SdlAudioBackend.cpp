/*
 * Plays sounds that ToneSynth makes from a clip's name on SDL_mixer channels. Open must succeed
 * before Play does anything. Sounds are made on first use and kept until Close, while two tables
 * link voices and channels in both directions.
 */
#include "engine/render/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/render/ToneSynth.h"

namespace engine {

SdlAudioBackend::~SdlAudioBackend() { Close(); }

int SdlAudioBackend::Volume(float v) {
    // Written this way round so that NaN also becomes silence. A volume of 0.5 gives 64 of 128.
    if (!(v > 0)) return 0;
    return static_cast<int>(std::lround(std::min(v, 1.0f) * MIX_MAX_VOLUME));
}

// The name prefix decides first; otherwise a looping clip of length 8 or more counts as music.
bool SdlAudioBackend::IsMusic(const AudioClip& clip, bool loop) {
    std::string lower = clip.name();
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.rfind("music/", 0) == 0) return true;
    return loop && clip.length() >= 8;
}

bool SdlAudioBackend::Open(std::string& error) {
    if (open_) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("no sound: ") + SDL_GetError();
            return false;
        }
        // Remembered so that Close shuts down the audio subsystem only if this object started it.
        startedAudio_ = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no sound: ") + Mix_GetError();
        if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedAudio_ = false;
        return false;
    }
    Uint16 format = 0;
    // The device may differ from what was requested, and the samples are built for the values read
    // here.
    Mix_QuerySpec(&rate_, &format, &outChannels_);
    int n = Mix_AllocateChannels(kMixerChannels);
    voiceOfChannel_.assign(static_cast<size_t>(std::max(n, 0)), -1);
    open_ = true;
    return true;
}

void SdlAudioBackend::Close() {
    if (!open_) return;
    // Channels must stop before the chunks they play from are freed.
    Mix_HaltChannel(-1);
    for (auto& [name, s] : sounds_)
        if (s->chunk) Mix_FreeChunk(s->chunk);
    sounds_.clear();
    channelOfVoice_.clear();
    voiceOfChannel_.clear();
    Mix_CloseAudio();
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedAudio_ = false;
    open_ = false;
}

SdlAudioBackend::Sound* SdlAudioBackend::Make(const std::string& name, bool music) {
    // The prefix keeps the music and effect versions of one name apart.
    std::string key = (music ? "m:" : "e:") + name;
    auto it = sounds_.find(key);
    if (it != sounds_.end()) return it->second.get();
    std::vector<int16_t> mono = music ? ToneSynth::Music(name, rate_) : ToneSynth::Effect(name, rate_);
    auto s = std::make_unique<Sound>();
    const size_t ch = static_cast<size_t>(std::max(1, outChannels_));
    s->bytes.resize(mono.size() * sizeof(int16_t) * ch);
    auto* out = reinterpret_cast<int16_t*>(s->bytes.data());
    // Copies each mono sample to all outputs: in stereo, sample 3 lands at 6 and 7.
    for (size_t i = 0; i < mono.size(); ++i)
        for (size_t c = 0; c < ch; ++c) out[i * ch + c] = mono[i];
    // The mixer does not copy these bytes, so the Sound must keep them as long as the chunk.
    if (!s->bytes.empty()) s->chunk = Mix_QuickLoad_RAW(s->bytes.data(), static_cast<Uint32>(s->bytes.size()));
    Sound* raw = s.get();
    sounds_.emplace(std::move(key), std::move(s));
    return raw;
}

int SdlAudioBackend::ChannelOf(int voice) const {
    auto it = channelOfVoice_.find(voice);
    if (it == channelOfVoice_.end()) return -1;
    int ch = it->second;
    // The mixer reuses finished channels. If voice 5 ended on channel 2 and voice 9 now plays
    // there, voice 5 gets -1, so stopping it leaves voice 9 alone.
    if (ch < 0 || ch >= static_cast<int>(voiceOfChannel_.size()) || voiceOfChannel_[static_cast<size_t>(ch)] != voice)
        return -1;
    return ch;
}

bool SdlAudioBackend::IsSounding(int voice) const {
    int ch = ChannelOf(voice);
    return open_ && ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudioBackend::Play(int voice, const AudioClip& clip, float volume, bool loop) {
    if (!open_) return;
    Stop(voice);
    bool music = IsMusic(clip, loop);
    Sound* s = Make(clip.name(), music);
    if (!s || !s->chunk) return;
    // Takes the first free channel; -1 loops endlessly, 0 plays once.
    int ch = Mix_PlayChannel(-1, s->chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(voiceOfChannel_.size())) {
        ++dropped_;
        return;
    }
    Mix_Volume(ch, Volume(volume));
    voiceOfChannel_[static_cast<size_t>(ch)] = voice;
    channelOfVoice_[voice] = ch;
}

void SdlAudioBackend::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        voiceOfChannel_[static_cast<size_t>(ch)] = -1;
    }
    channelOfVoice_.erase(voice);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    int ch = ChannelOf(voice);
    if (open_ && ch >= 0) Mix_Volume(ch, Volume(volume));
}

}  // namespace engine
