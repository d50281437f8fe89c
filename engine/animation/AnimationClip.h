#pragma once
// Timing data of an animator state: a length, a loop flag and events at times
// that call methods by name on the components of the animator's object.
#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace engine {

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    // Optional argument; the receiving method takes the one matching its type.
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

class AnimationClip {
public:
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;  // sorted by time (stable)

    // Sorts the events by time; call after filling `events` by code.
    void SortEvents();

    // Reads {"length": s, "loop": b, "events": [{"time": t, "function": name,
    // "float": f, "int": i, "string": s}]}. `where` prefixes error messages.
    static ParseResult<AnimationClip> FromJson(const Json& json, std::string name, const std::string& where);
};

}  // namespace engine
