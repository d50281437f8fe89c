#pragma once
// A skeleton's animations (names, lengths, events by name) and skins, shared by
// every SkeletonAnimation that shows it. Loaded from JSON (format in
// docs/animation-format.md) or filled by code.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

namespace engine {

struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonClip {
    std::string name;
    float length = 0;
    std::vector<SkeletonEvent> events;  // sorted by time
};

class SkeletonData {
public:
    std::string name;
    std::map<std::string, SkeletonClip, std::less<>> animations;
    std::vector<std::string> skins{"default"};
    std::string defaultSkin = "default";

    SkeletonClip& AddAnimation(const std::string& animation, float length);
    // Adds an event to an existing animation (kept sorted); false if there is none.
    bool AddEvent(std::string_view animation, SkeletonEvent event);
    const SkeletonClip* FindAnimation(std::string_view animation) const;
    bool HasSkin(std::string_view skin) const;

    static ParseResult<std::shared_ptr<SkeletonData>> FromJsonText(std::string_view text);
    static ParseResult<std::shared_ptr<SkeletonData>> LoadFile(const std::filesystem::path& path);
};

}  // namespace engine
