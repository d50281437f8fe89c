#pragma once
// One sound started, as the AudioSystem's play log keeps it.
#include <cstdint>
#include <string>

namespace engine {

enum class AudioChannelKind { Effect, Music, Source };

struct AudioPlayEvent {
    std::string clip;
    AudioChannelKind kind = AudioChannelKind::Source;
    int channel = -1;      // effect channel index; -1 otherwise
    std::string source;    // object name of the playing AudioSource; empty otherwise
    float volume = 1;
    bool loop = false;
    bool cut = false;      // it cut a sound that was still playing there
    double time = 0;       // real seconds since start
    int64_t frame = 0;
};

}  // namespace engine
