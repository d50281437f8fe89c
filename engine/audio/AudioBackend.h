#pragma once
// Where sounds are heard. Headless there is none (the AudioSystem only keeps
// its play log); the window front end gives one that plays the clips. Voices
// are small integers the AudioSystem hands out (one per source or channel).
namespace engine {

class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `clip` on the voice, cutting what the voice played.
    virtual void Play(int voice, const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};

}  // namespace engine
