#pragma once
// What an animator tells about one of its states (behaviour callbacks, queries).
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
    std::string_view name;     // the state's name
    std::string_view clipName; // the clip it times (empty: none)
    int stateIndex = -1;
    // Time in the state divided by the clip length; it goes on past 1 (a
    // looping clip at 1.25 is a quarter into its second pass).
    float normalizedTime = 0;
    float length = 1;          // clip length in seconds
    float speed = 1;           // the state's speed
    bool loop = false;

    bool IsName(std::string_view n) const { return name == n; }
};

}  // namespace engine
