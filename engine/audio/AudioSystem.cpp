/*
 * Keeps the table of known clips and a pool of voices, and plays effects, music and component
 * sounds through them. PlayEffect and PlayMusic pick a voice and hand it to StartVoice, which
 * records the start, writes a log entry and tells the backend when one is set. Whether a voice is
 * playing is worked out on demand from its start time and clip length, so nothing has to tick and
 * the answers are the same without a backend. Voices are named by index, which stays valid as the
 * pool grows, and voices and callers hold clips by pointer.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/assets/AssetFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Trace.h"
#include "engine/storage/Json.h"
#include "engine/storage/JsonMembers.h"

namespace engine {

namespace {
const char* KindName(AudioChannelKind k) {
    switch (k) {
        case AudioChannelKind::Effect: return "fx";
        case AudioChannelKind::Music: return "music";
        case AudioChannelKind::Source: return "source";
    }
    // Reached only by a value outside the enumerators.
    return "";
}
}  // namespace

AudioSystem::AudioSystem(Runtime& rt) : rt_(rt) {
    voices_.reserve(64);
    // All the log entries exist from here on. StartVoice takes indexes modulo log_.size(), so the
    // log must not be empty.
    log_.resize(kPlayLogLimit);
    for (AudioPlayEvent& e : log_) {
        e.clip.reserve(48);
        e.source.reserve(48);
    }
    // Music takes its voice first and keeps it for good, so changing the effect channel count
    // never touches the track.
    music_ = AcquireVoice();
    SetEffectChannelCount(4);
}

AudioSystem::~AudioSystem() = default;

std::string AudioSystem::DefaultManifestPath() { return AssetFolder::PathOf("audio/clips.json").string(); }

// Voice start times and the checks against clip lengths must share this clock.
double AudioSystem::Now() const { return rt_.time().unscaledTime; }

const AudioClip* AudioSystem::RegisterClip(const std::string& name, float length) {
    auto it = clips_.find(name);
    if (it != clips_.end()) {
        // Re-registering keeps the pointer; the length is updated in place.
        *it->second = AudioClip(name, length);
        return it->second;
    }
    // The deque does not move its elements when it grows at the end, so pointers handed out
    // earlier stay valid; a vector would break them.
    clipStore_.emplace_back(name, length);
    AudioClip* c = &clipStore_.back();
    clips_.emplace(name, c);
    return c;
}

void AudioSystem::EnsureManifest() {
    if (manifestTried_) return;
    // Set before the check, so a missing file is looked for once and not at each lookup. A list
    // loaded explicitly sets it too, and then the default list is not read. Clips registered by
    // hand do not set it; the first lookup still reads the list, which overwrites the lengths of
    // clips with the same names.
    manifestTried_ = true;
    // The error_code form reports a failed check as false instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists(DefaultManifestPath(), ec)) LoadClipManifest(DefaultManifestPath());
}

const AudioClip* AudioSystem::FindClip(std::string_view name) {
    EnsureManifest();
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

namespace {
// Registers the clips of a list's (name, value) entries, in their order.
template <class Entries>
void RegisterEntries(AudioSystem& audio, const Entries& entries, const std::string& path) {
    // Each entry holds pointers to its name and value, which lets one template serve both JSON
    // document types.
    for (const auto& [name, value] : entries) {
        const auto& v = *value;
        if (v.is_number()) audio.RegisterClip(*name, v.template get<float>());
        else if (v.is_object() && v.contains("length") && v["length"].is_number())
            audio.RegisterClip(*name, v["length"].template get<float>());
        else Log::Warn("audio: clip {} in {} has no length", *name, path);
    }
}
}  // namespace

bool AudioSystem::LoadClipManifest(const std::string& path) {
    manifestTried_ = true;
    std::ifstream in(path, std::ios::binary);
    const std::string text = in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
    // The engine's reader first: the list read so is taken in name order, as
    // the sorted document below gives it (same clips, same order, same
    // warnings), at a fraction of that parse's cost.
    if (auto parsed = in ? ParseJson(text) : ParseResult<Json>::Failure(""); parsed && parsed.Value().is_object()) {
        // Adds to the clips already known; names absent from the list keep their entries.
        RegisterEntries(*this, MembersByName(parsed.Value()), path);
        return true;
    }
    // A text that does not read so: the document decides, as it always did.
    nlohmann::json j = in ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    // The parse above runs with exceptions off, so bad text arrives here as a discarded value. A
    // file that did not open ends here as well.
    if (!in || j.is_discarded() || !j.is_object()) {
        Log::Warn("audio: cannot read the clip list {}", path);
        return false;
    }
    RegisterEntries(*this, MembersByName(j), path);
    return true;
}

int AudioSystem::AcquireVoice() {
    if (!freeVoices_.empty()) {
        int v = freeVoices_.back();
        freeVoices_.pop_back();
        // A reused slot is reset, so the last owner's clip and loop flag do not show through.
        voices_[v] = Voice{};
        voices_[v].inUse = true;
        return v;
    }
    voices_.push_back(Voice{});
    voices_.back().inUse = true;
    return static_cast<int>(voices_.size()) - 1;
}

void AudioSystem::ReleaseVoice(int voice) {
    // The inUse test makes a second release do nothing. Without it the index would enter the free
    // list twice and two owners would share one voice.
    if (voice < 0 || voice >= static_cast<int>(voices_.size()) || !voices_[voice].inUse) return;
    StopVoice(voice);
    voices_[voice].inUse = false;
    freeVoices_.push_back(voice);
}

bool AudioSystem::VoicePlaying(int voice) const {
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return false;
    const Voice& v = voices_[voice];
    if (!v.active || !v.clip) return false;
    // active stays set when a clip runs out, so time decides: a 0.5 s clip started at 10 plays
    // until 10.5. The small margin keeps rounding from stretching it by a frame. A looping clip
    // without length counts as silent.
    return v.loop ? v.clip->length() > 0 : Now() - v.start < v.clip->length() - 1e-9;
}

float AudioSystem::VoiceTime(int voice) const {
    if (!VoicePlaying(voice)) return 0;
    const Voice& v = voices_[voice];
    double t = Now() - v.start;
    // A looping 2 s clip is at 1 s when 5 s have passed since its start.
    return static_cast<float>(v.loop && v.clip->length() > 0 ? std::fmod(t, v.clip->length()) : t);
}

const AudioClip* AudioSystem::VoiceClip(int voice) const {
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return nullptr;
    // The clip stays set after the sound ends, so callers wanting only what is heard must also ask
    // VoicePlaying.
    return voices_[voice].clip;
}

std::vector<AudioPlayEvent> AudioSystem::playLog() const {
    const size_t limit = logLimit_ && logLimit_ < log_.size() ? logLimit_ : log_.size();
    const size_t count = std::min(logCount_, limit);
    std::vector<AudioPlayEvent> out;
    out.reserve(count);
    // logNext_ is the slot written next, so the newest entry lies just before it. With 256 slots,
    // logNext_ 2 and count 3 this reads slots 255, 0 and 1. Adding the size before subtracting
    // keeps the unsigned sum from wrapping.
    for (size_t i = 0; i < count; ++i) out.push_back(log_[(logNext_ + log_.size() - count + i) % log_.size()]);
    return out;
}

bool AudioSystem::StartVoice(int voice, const AudioClip& clip, float volume, bool loop, AudioChannelKind kind,
                             int channel, std::string_view source) {
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return false;
    // Asked before the fields below are overwritten, since they are what the answer rests on.
    bool cut = VoicePlaying(voice);
    Voice& v = voices_[voice];
    // Only the address is kept, so the clip must outlive its use on this voice.
    v.clip = &clip;
    v.volume = Mathf::Clamp01(volume);
    v.loop = loop;
    v.active = true;
    v.start = Now();
    AudioPlayEvent& e = log_[logNext_];
    logNext_ = (logNext_ + 1) % log_.size();
    logCount_ = std::min(logCount_ + 1, log_.size());
    e.clip.assign(clip.name());
    e.kind = kind;
    e.channel = channel;
    e.source.assign(source.data(), source.size());
    e.volume = v.volume;
    e.loop = loop;
    e.cut = cut;
    e.time = v.start;
    e.frame = rt_.time().frameCount;
    ENGINE_TRACE("sound", {"clip", clip.name()}, {"kind", KindName(kind)}, {"channel", channel}, {"source", source},
                 {"volume", v.volume}, {"loop", loop});
    if (backend_) backend_->Play(voice, clip, v.volume, loop);
    return cut;
}

void AudioSystem::StopVoice(int voice) {
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return;
    Voice& v = voices_[voice];
    if (!v.active) return;
    v.active = false;
    if (backend_) backend_->Stop(voice);
}

void AudioSystem::SetVoiceVolume(int voice, float volume) {
    if (voice < 0 || voice >= static_cast<int>(voices_.size())) return;
    Voice& v = voices_[voice];
    // Lasts until the next StartVoice on this voice, which sets its own volume.
    v.volume = Mathf::Clamp01(volume);
    if (backend_ && v.active) backend_->SetVolume(voice, v.volume);
}

void AudioSystem::SetEffectChannelCount(int n) {
    n = std::max(0, n);
    while (static_cast<int>(channels_.size()) > n) {
        // Shrinking takes channels from the end and stops their sounds; the lower channels keep
        // their numbers and play on. Going from 4 to 2 ends channels 2 and 3.
        ReleaseVoice(channels_.back());
        channels_.pop_back();
    }
    while (static_cast<int>(channels_.size()) < n) channels_.push_back(AcquireVoice());
}

bool AudioSystem::PlayEffect(const AudioClip* clip, float volume) {
    if (!clip) return false;
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (VoicePlaying(channels_[i])) continue;
        StartVoice(channels_[i], *clip, volume, false, AudioChannelKind::Effect, static_cast<int>(i), {});
        return true;
    }
    // Only sounds refused for want of an idle channel are counted, not null clips or unknown
    // names.
    ++dropped_;
    ENGINE_TRACE("sound_dropped", {"clip", clip->name()});
    return false;
}

bool AudioSystem::PlayEffect(std::string_view clipName, float volume) {
    const AudioClip* c = FindClip(clipName);
    if (!c) {
        Log::Warn("audio: no clip named \"{}\"", clipName);
        return false;
    }
    return PlayEffect(c, volume);
}

bool AudioSystem::IsEffectChannelPlaying(int channel) const {
    return channel >= 0 && channel < effectChannelCount() && VoicePlaying(channels_[channel]);
}

int AudioSystem::busyEffectChannels() const {
    int n = 0;
    for (int v : channels_)
        if (VoicePlaying(v)) ++n;
    return n;
}

void AudioSystem::SetEffectVolume(float volume) {
    for (int v : channels_) SetVoiceVolume(v, volume);
}

bool AudioSystem::PlayMusic(const AudioClip* clip, bool loop, float volume) {
    if (!clip) return false;
    // Stopping first means StartVoice finds the voice idle, so a replaced track is not logged as a
    // cut.
    StopVoice(music_);
    StartVoice(music_, *clip, volume, loop, AudioChannelKind::Music, -1, {});
    return true;
}

void AudioSystem::StopMusic() { StopVoice(music_); }
bool AudioSystem::musicPlaying() const { return VoicePlaying(music_); }
const AudioClip* AudioSystem::musicClip() const { return musicPlaying() ? VoiceClip(music_) : nullptr; }
void AudioSystem::SetMusicVolume(float volume) { SetVoiceVolume(music_, volume); }

}  // namespace engine
