#pragma once
// The shake presets by name, read from a JSON object of
//   "Name": {"amplitude": 0.2 or [x, y], "frequency": 20, "duration": 0.3, "realTime": false}
// (assets/camera/shakes.json by default). A missing field takes its default;
// an entry that is not an object, or a file that cannot be read, is left out
// with a warning.
#include <map>
#include <string>
#include <string_view>

#include "engine/camera/CameraShakePreset.h"

namespace engine {

class CameraShakePresets {
public:
    static std::string DefaultPath();

    // Adds the presets of a file (replacing those of the same names); false when unreadable.
    bool LoadFile(const std::string& path);
    bool LoadText(std::string_view json, std::string_view source = "text");
    void Add(CameraShakePreset preset);
    void Clear() { presets_.clear(); }

    const CameraShakePreset* Find(std::string_view name) const;
    int count() const { return static_cast<int>(presets_.size()); }

private:
    std::map<std::string, CameraShakePreset, std::less<>> presets_;
};

}  // namespace engine
