#pragma once
// Plays sounds from an object, one clip at a time: starting a clip (Play or
// PlayOneShot) cuts whatever the source was playing. The volume is the
// source's own; switching the object off stops it.
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Cloneable<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o) : Cloneable(o), loop(o.loop), clip_(o.clip_), volume_(o.volume_) {}
    ~AudioSource() override;

    const AudioClip* clip() const { return clip_; }
    // A new clip stops the source.
    void SetClip(const AudioClip* clip);
    float volume() const { return volume_; }
    void SetVolume(float v);
    bool loop = false;

    void Play();
    void Stop();
    // Plays `clip` once at volume x volumeScale, without changing the source's clip.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
    bool isPlaying() const;
    // Seconds into the sound playing (0 when silent).
    float time() const;
    // The clip heard now (the one-shot's while it plays).
    const AudioClip* playingClip() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override;

private:
    int Voice();
    const AudioClip* clip_ = nullptr;
    float volume_ = 1;
    float playVolumeScale_ = 1;
    int voice_ = -1;
};

}  // namespace engine
