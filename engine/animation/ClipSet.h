#pragma once
// One fighter's clips for a generic controller: clip lengths, loop flags and
// event lists by clip name, and per-state overrides (another clip name,
// behaviour fields such as the skeleton clip to play). One controller graph
// serves many fighters, each with its own clip set.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/BehaviourFields.h"
#include "engine/storage/Json.h"

namespace engine {

class ClipSet {
public:
    struct StateOverride {
        std::string clip;        // empty: the controller's clip name
        BehaviourFields fields;  // merged over the fields of every behaviour of the state
    };

    std::string name;
    std::map<std::string, AnimationClip, std::less<>> clips;
    std::map<std::string, StateOverride, std::less<>> states;

    const AnimationClip* FindClip(std::string_view clipName) const;
    const StateOverride* FindState(std::string_view stateName) const;

    static ParseResult<std::shared_ptr<ClipSet>> FromJsonText(std::string_view text);
    static ParseResult<std::shared_ptr<ClipSet>> LoadFile(const std::filesystem::path& path);
};

}  // namespace engine
