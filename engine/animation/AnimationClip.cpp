/*
 * Turns the JSON object of one clip into an AnimationClip whose events are in time order. Parsing
 * stops at the first mistake and returns a failure that names the place, such as ".events[2].time"
 * after the caller's `where`, so no half-read clip gets out. Optional fields that are absent keep
 * the defaults of their types, and unknown keys are ignored.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

// The sort is stable, so events with equal times keep their listed order: A at 0.5, B at 0.5 and C
// at 0.2 become C, A, B.
void AnimationClip::SortEvents() {
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

ParseResult<AnimationClip> AnimationClip::FromJson(const Json& json, std::string name, const std::string& where) {
    using R = ParseResult<AnimationClip>;
    if (!json.is_object()) return R::Failure(where + ": a clip must be an object");
    AnimationClip clip;
    clip.name = std::move(name);
    if (auto it = json.find("length"); it != json.end()) {
        if (!it->is_number()) return R::Failure(where + ".length: number expected");
        clip.length = it->get<float>();
    }
    if (auto it = json.find("loop"); it != json.end()) {
        if (!it->is_boolean()) return R::Failure(where + ".loop: true or false expected");
        clip.loop = it->get<bool>();
    }
    if (auto it = json.find("events"); it != json.end()) {
        if (!it->is_array()) return R::Failure(where + ".events: array expected");
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& e = (*it)[i];
            std::string at = where + ".events[" + std::to_string(i) + "]";
            if (!e.is_object()) return R::Failure(at + ": an event must be an object");
            AnimationEvent ev;
            auto t = e.find("time");
            // An event has no default time: the end check must come first, since a missing key
            // gives nothing to read.
            if (t == e.end() || !t->is_number()) return R::Failure(at + ".time: number expected");
            ev.time = t->get<float>();
            auto f = e.find("function");
            // The order of the tests matters: get_ref() throws on a value that is not a string.
            if (f == e.end() || !f->is_string() || f->get_ref<const std::string&>().empty())
                return R::Failure(at + ".function: method name expected");
            ev.functionName = f->get<std::string>();
            if (auto a = e.find("float"); a != e.end()) {
                if (!a->is_number()) return R::Failure(at + ".float: number expected");
                ev.floatParameter = a->get<float>();
            }
            if (auto a = e.find("int"); a != e.end()) {
                // Stricter than "float" above: 2 is accepted there and here, but 2.0 only there.
                if (!a->is_number_integer()) return R::Failure(at + ".int: integer expected");
                ev.intParameter = a->get<int>();
            }
            if (auto a = e.find("string"); a != e.end()) {
                if (!a->is_string()) return R::Failure(at + ".string: text expected");
                ev.stringParameter = a->get<std::string>();
            }
            clip.events.push_back(std::move(ev));
        }
    }
    // Files may list events in any order because they are sorted here.
    clip.SortEvents();
    return clip;
}

}  // namespace engine
