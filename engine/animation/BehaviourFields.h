#pragma once
// The per-state values an animator state gives one of its behaviours
// ("indexCombo": 2, "isPushTarget": true, "animationClip": "attack3", ...),
// read by the behaviour when it is created.
#include <string>
#include <string_view>

#include "engine/storage/Json.h"

namespace engine {

class BehaviourFields {
public:
    BehaviourFields() : values_(Json::object()) {}
    explicit BehaviourFields(Json object);

    bool Has(std::string_view key) const;
    // The value under `key`, or `fallback` when it is absent or of another type
    // (an integral number reads as float and a float with no fraction as int).
    bool GetBool(std::string_view key, bool fallback = false) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void Set(const std::string& key, Json value) { values_[key] = std::move(value); }
    // Values of `other` replace those under the same keys.
    void Merge(const BehaviourFields& other);
    const Json& values() const { return values_; }

private:
    const Json* Find(std::string_view key) const;
    Json values_;
};

}  // namespace engine
