/*
 * Turns JSON text into shake presets kept in a map by name. A file is read whole and handed to the
 * text parser, which starts each preset from the struct's defaults and stores it through Add. Text
 * that does not parse changes nothing, while a bad entry costs only itself.
 */
#include "engine/camera/CameraShakePresets.h"
#include "engine/assets/AssetFolder.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

std::string CameraShakePresets::DefaultPath() { return AssetFolder::PathOf("camera/shakes.json").string(); }

bool CameraShakePresets::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warn("camera shakes: cannot read {}", path);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadText(ss.str(), path);
}

bool CameraShakePresets::LoadText(std::string_view text, std::string_view source) {
    // With exceptions off, a syntax error gives a discarded value instead of throwing.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Warn("camera shakes: {} is not a JSON object", source);
        return false;
    }
    // A value of the wrong type counts as missing: a duration of "1" in quotes keeps 0.2.
    auto num = [](const nlohmann::json& o, const char* key, float def) {
        auto it = o.find(key);
        return it != o.end() && it->is_number() ? it->get<float>() : def;
    };
    for (auto it = j.begin(); it != j.end(); ++it) {
        const nlohmann::json& o = it.value();
        if (!o.is_object()) {
            Log::Warn("camera shakes: {} in {} is not an object", it.key(), source);
            continue;
        }
        CameraShakePreset p;
        p.name = it.key();
        if (auto a = o.find("amplitude"); a != o.end()) {
            // One number serves both axes: 0.3 gives {0.3, 0.3}. An array of three keeps the
            // default.
            if (a->is_number()) p.amplitude = {a->get<float>(), a->get<float>()};
            else if (a->is_array() && a->size() == 2 && (*a)[0].is_number() && (*a)[1].is_number())
                p.amplitude = {(*a)[0].get<float>(), (*a)[1].get<float>()};
        }
        p.frequency = num(o, "frequency", p.frequency);
        p.duration = num(o, "duration", p.duration);
        if (auto r = o.find("realTime"); r != o.end() && r->is_boolean()) p.realTime = r->get<bool>();
        Add(std::move(p));
    }
    return true;
}

// Overwrites a preset of the same name in place, so pointers from Find stay valid and see the new
// values.
void CameraShakePresets::Add(CameraShakePreset preset) {
    std::string key = preset.name;
    presets_[key] = std::move(preset);
}

// The map's std::less<> compares the string_view directly, so a lookup builds no string.
const CameraShakePreset* CameraShakePresets::Find(std::string_view name) const {
    auto it = presets_.find(name);
    return it == presets_.end() ? nullptr : &it->second;
}

}  // namespace engine
