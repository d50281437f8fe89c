/*
 * Holds a skeleton's clips, events and skins, and builds them from JSON text or a file. LoadFile
 * reads the file and hands its text to FromJsonText, which checks the values it takes and gives up
 * at the first bad one, so a caller gets either finished data or a message naming the place. Both
 * ways of adding events here end in SortEvents, because playback walks a clip's events in time
 * order.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>

#include "engine/animation/AnimationFiles.h"

namespace engine {

namespace {
using SkeletonResult = ParseResult<std::shared_ptr<SkeletonData>>;

// Playback keeps a cursor and stops at the first event not yet due, so with times 0.5, 0.2 the
// second would wait for the first. The sort is stable: events with equal times fire in the order
// they were added.
void SortEvents(SkeletonClip& clip) {
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
}
}  // namespace

SkeletonClip& SkeletonData::AddAnimation(const std::string& animation, float length) {
    // A known name gives its existing clip: the length is replaced, the events stay.
    SkeletonClip& clip = animations[animation];
    clip.name = animation;
    clip.length = length;
    return clip;
}

bool SkeletonData::AddEvent(std::string_view animation, SkeletonEvent event) {
    auto it = animations.find(animation);
    if (it == animations.end()) return false;
    it->second.events.push_back(std::move(event));
    SortEvents(it->second);
    return true;
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view animation) const {
    auto it = animations.find(animation);
    // The pointer leads into animations, so it is good only while this data lives and keeps the
    // clip.
    return it == animations.end() ? nullptr : &it->second;
}

bool SkeletonData::HasSkin(std::string_view skin) const {
    return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

SkeletonResult SkeletonData::FromJsonText(std::string_view text) {
    auto parsed = ParseJson(text);
    if (!parsed) return SkeletonResult::Failure("skeleton: " + parsed.Error());
    const Json& j = parsed.Value();
    if (!j.is_object()) return SkeletonResult::Failure("skeleton: an object expected");
    auto data = std::make_shared<SkeletonData>();
    if (auto it = j.find("name"); it != j.end()) {
        if (!it->is_string()) return SkeletonResult::Failure("skeleton name: text expected");
        data->name = it->get<std::string>();
    }
    if (auto it = j.find("skins"); it != j.end()) {
        if (!it->is_array()) return SkeletonResult::Failure("skeleton skins: array of names expected");
        // The file's list replaces the skins a new SkeletonData starts with; without the key they
        // stay.
        data->skins.clear();
        for (const auto& s : *it) {
            if (!s.is_string()) return SkeletonResult::Failure("skeleton skins: array of names expected");
            data->skins.push_back(s.get<std::string>());
        }
        data->defaultSkin = data->skins.empty() ? std::string() : data->skins.front();
    }
    // Read after skins, since the name is checked against that list; it overrides the first skin
    // chosen above.
    if (auto it = j.find("defaultSkin"); it != j.end()) {
        if (!it->is_string() || !data->HasSkin(it->get_ref<const std::string&>()))
            return SkeletonResult::Failure("skeleton defaultSkin: one of the skins expected");
        data->defaultSkin = it->get<std::string>();
    }
    auto anims = j.find("animations");
    // The one required top-level key; an empty object is accepted and gives a skeleton without
    // animations.
    if (anims == j.end() || !anims->is_object())
        return SkeletonResult::Failure("skeleton animations: object of animations expected");
    for (auto a = anims->begin(); a != anims->end(); ++a) {
        std::string where = "skeleton animations." + a.key();
        const Json& o = a.value();
        if (!o.is_object()) return SkeletonResult::Failure(where + ": object expected");
        auto len = o.find("length");
        // The type is tested before get, which would throw on text. Length 0 is allowed: such a
        // clip completes once when played, looping or not.
        if (len == o.end() || !len->is_number() || len->get<float>() < 0)
            return SkeletonResult::Failure(where + ".length: a number of seconds (0 or more) expected");
        SkeletonClip& clip = data->AddAnimation(a.key(), len->get<float>());
        if (auto ev = o.find("events"); ev != o.end()) {
            if (!ev->is_array()) return SkeletonResult::Failure(where + ".events: array expected");
            for (size_t i = 0; i < ev->size(); ++i) {
                const Json& e = (*ev)[i];
                std::string at = where + ".events[" + std::to_string(i) + "]";
                if (!e.is_object()) return SkeletonResult::Failure(at + ": object expected");
                SkeletonEvent se;
                auto t = e.find("time");
                if (t == e.end() || !t->is_number()) return SkeletonResult::Failure(at + ".time: number expected");
                se.time = t->get<float>();
                auto n = e.find("name");
                if (n == e.end() || !n->is_string()) return SkeletonResult::Failure(at + ".name: text expected");
                se.name = n->get<std::string>();
                if (auto v = e.find("int"); v != e.end()) {
                    if (!v->is_number_integer()) return SkeletonResult::Failure(at + ".int: integer expected");
                    se.intValue = v->get<int>();
                }
                if (auto v = e.find("float"); v != e.end()) {
                    if (!v->is_number()) return SkeletonResult::Failure(at + ".float: number expected");
                    se.floatValue = v->get<float>();
                }
                if (auto v = e.find("string"); v != e.end()) {
                    if (!v->is_string()) return SkeletonResult::Failure(at + ".string: text expected");
                    se.stringValue = v->get<std::string>();
                }
                clip.events.push_back(std::move(se));
            }
            // Events are appended directly and sorted once per clip; AddEvent would look up the
            // clip and sort again for each one.
            SortEvents(clip);
        }
    }
    return SkeletonResult(std::move(data));
}

SkeletonResult SkeletonData::LoadFile(const std::filesystem::path& path) {
    std::string text;
    if (!detail::ReadAnimationFile(path, text)) return SkeletonResult::Failure(path.string() + ": cannot be read");
    auto r = FromJsonText(text);
    // The path goes in front of the parser's message, for example hero.json: skeleton
    // animations.run: object expected.
    if (!r) return SkeletonResult::Failure(path.string() + ": " + r.Error());
    return r;
}

}  // namespace engine
