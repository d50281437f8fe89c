/*
 * Plays clips for one game object through a single AudioSystem voice, acquired on the first play
 * and given back on destruction. Play and PlayOneShot share that voice, and the queries read their
 * answers from the system, so a source that has never played reports silence.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
// Null when there is no runtime or audio system. Stopping, releasing and querying accept that, so
// they can run during teardown.
AudioSystem* Sys() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->Find<AudioSystem>() : nullptr;
}
}  // namespace

AudioSource::~AudioSource() {
    if (voice_ >= 0)
        if (AudioSystem* s = Sys()) s->ReleaseVoice(voice_);
}

void AudioSource::OnDestroy() {
    if (voice_ >= 0)
        if (AudioSystem* s = Sys()) s->ReleaseVoice(voice_);
    // Marks the voice as returned, so the destructor does not release it a second time.
    voice_ = -1;
}

int AudioSource::Voice() {
    if (voice_ < 0) voice_ = Runtime::Current().Get<AudioSystem>().AcquireVoice();
    return voice_;
}

void AudioSource::SetClip(const AudioClip* clip) {
    // Setting the same clip again leaves the sound running; a different one stops it first.
    if (clip == clip_) return;
    Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float v) {
    volume_ = Mathf::Clamp01(v);
    // Keeps the scale of the last play: volume 0.5 during a one-shot scaled by 0.4 gives the voice
    // 0.2.
    if (voice_ >= 0)
        if (AudioSystem* s = Sys()) s->SetVoiceVolume(voice_, volume_ * playVolumeScale_);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warn("audio: {} cannot play while switched off", gameObject().name());
        return;
    }
    // Clears the scale an earlier PlayOneShot may have left, which SetVolume would otherwise still
    // apply.
    playVolumeScale_ = 1;
    Runtime::Current().Get<AudioSystem>().StartVoice(Voice(), *clip_, volume_, loop, AudioChannelKind::Source, -1,
                                                     gameObject().name());
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warn("audio: {} cannot play while switched off", gameObject().name());
        return;
    }
    playVolumeScale_ = Mathf::Clamp01(volumeScale);
    // Never loops and leaves clip_ alone, so playingClip can differ from the clip that was set.
    Runtime::Current().Get<AudioSystem>().StartVoice(Voice(), *clip, volume_ * playVolumeScale_, false,
                                                     AudioChannelKind::Source, -1, gameObject().name());
}

void AudioSource::Stop() {
    if (voice_ >= 0)
        if (AudioSystem* s = Sys()) s->StopVoice(voice_);
}

bool AudioSource::isPlaying() const {
    AudioSystem* s = voice_ >= 0 ? Sys() : nullptr;
    return s && s->VoicePlaying(voice_);
}

float AudioSource::time() const {
    AudioSystem* s = voice_ >= 0 ? Sys() : nullptr;
    return s ? s->VoiceTime(voice_) : 0.0f;
}

const AudioClip* AudioSource::playingClip() const {
    AudioSystem* s = voice_ >= 0 ? Sys() : nullptr;
    return s && s->VoicePlaying(voice_) ? s->VoiceClip(voice_) : nullptr;
}

}  // namespace engine
