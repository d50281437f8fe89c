/*
 * Reads a clip set from JSON and looks up its clips and state overrides by name. LoadFile reads
 * the text and hands it to FromJsonText, which stops at the first structural fault and returns a
 * message saying where it is. The name, clips and states sections are each optional, and whether
 * the names fit a controller is not checked here.
 */
#include "engine/animation/ClipSet.h"

#include "engine/animation/AnimationFiles.h"

namespace engine {

namespace {
using ClipSetResult = ParseResult<std::shared_ptr<ClipSet>>;
}

// Null when the set has no such clip. The pointer leads into the map, so it holds only while that
// entry and the set exist.
const AnimationClip* ClipSet::FindClip(std::string_view clipName) const {
    auto it = clips.find(clipName);
    return it == clips.end() ? nullptr : &it->second;
}

const ClipSet::StateOverride* ClipSet::FindState(std::string_view stateName) const {
    auto it = states.find(stateName);
    return it == states.end() ? nullptr : &it->second;
}

ClipSetResult ClipSet::FromJsonText(std::string_view text) {
    auto parsed = ParseJson(text);
    if (!parsed) return ClipSetResult::Failure("clip set: " + parsed.Error());
    // A reference into parsed, which therefore has to stay alive until the set is built.
    const Json& j = parsed.Value();
    if (!j.is_object()) return ClipSetResult::Failure("clip set: an object expected");
    auto set = std::make_shared<ClipSet>();
    if (auto it = j.find("name"); it != j.end()) {
        if (!it->is_string()) return ClipSetResult::Failure("clip set name: text expected");
        set->name = it->get<std::string>();
    }
    if (auto it = j.find("clips"); it != j.end()) {
        if (!it->is_object()) return ClipSetResult::Failure("clip set clips: object expected");
        for (auto c = it->begin(); c != it->end(); ++c) {
            // The key becomes the clip's name argument, and the path passed along lets an error
            // point to the clip.
            auto clip = AnimationClip::FromJson(c.value(), c.key(), "clips." + c.key());
            if (!clip) return ClipSetResult::Failure("clip set " + clip.Error());
            set->clips.emplace(c.key(), std::move(clip).Value());
        }
    }
    if (auto it = j.find("states"); it != j.end()) {
        if (!it->is_object()) return ClipSetResult::Failure("clip set states: object expected");
        for (auto s = it->begin(); s != it->end(); ++s) {
            // Prefix for this state's messages: a number given as the clip of state idle yields
            // "clip set states.idle.clip: text expected".
            std::string where = "clip set states." + s.key();
            const Json& o = s.value();
            if (!o.is_object()) return ClipSetResult::Failure(where + ": object expected");
            // Both parts may be left out; an absent clip stays empty and absent fields stay an
            // empty object.
            StateOverride ov;
            if (auto c = o.find("clip"); c != o.end()) {
                if (!c->is_string()) return ClipSetResult::Failure(where + ".clip: text expected");
                ov.clip = c->get<std::string>();
            }
            if (auto f = o.find("fields"); f != o.end()) {
                if (!f->is_object()) return ClipSetResult::Failure(where + ".fields: object expected");
                ov.fields = BehaviourFields(*f);
            }
            set->states.emplace(s.key(), std::move(ov));
        }
    }
    return ClipSetResult(std::move(set));
}

// Failures carry the file's path in front, whether the file could not be read or its content was
// rejected.
ClipSetResult ClipSet::LoadFile(const std::filesystem::path& path) {
    std::string text;
    if (!detail::ReadAnimationFile(path, text)) return ClipSetResult::Failure(path.string() + ": cannot be read");
    auto r = FromJsonText(text);
    if (!r) return ClipSetResult::Failure(path.string() + ": " + r.Error());
    return r;
}

}  // namespace engine
