/*
 * Typed, forgiving access to a JSON object of named values. The getters go through Find and fall
 * back on the caller's default instead of failing, so a wrong type looks the same as a missing
 * key; Has tells only whether the key is there.
 */
#include "engine/animation/BehaviourFields.h"

#include <cmath>

namespace engine {

// Anything but an object becomes an empty one, so the members can rely on values_ being an object.
BehaviourFields::BehaviourFields(Json object) : values_(object.is_object() ? std::move(object) : Json::object()) {}

const Json* BehaviourFields::Find(std::string_view key) const {
    for (auto it = values_.begin(); it != values_.end(); ++it)
        if (it.key() == key) return &it.value();
    return nullptr;
}

bool BehaviourFields::Has(std::string_view key) const { return Find(key) != nullptr; }

bool BehaviourFields::GetBool(std::string_view key, bool fallback) const {
    const Json* v = Find(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

int BehaviourFields::GetInt(std::string_view key, int fallback) const {
    const Json* v = Find(key);
    if (!v) return fallback;
    if (v->is_number_integer()) return v->get<int>();
    if (v->is_number_float()) {
        double d = v->get<double>();
        // 2.0 equals its floor and reads as 2; 2.5 does not and gives the fallback.
        if (std::floor(d) == d) return static_cast<int>(d);
    }
    return fallback;
}

float BehaviourFields::GetFloat(std::string_view key, float fallback) const {
    const Json* v = Find(key);
    return v && v->is_number() ? v->get<float>() : fallback;
}

std::string BehaviourFields::GetString(std::string_view key, std::string fallback) const {
    const Json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::move(fallback);
}

// Values are replaced whole, so a nested object is not merged key by key. Keys that only this
// object has stay.
void BehaviourFields::Merge(const BehaviourFields& other) {
    for (auto it = other.values_.begin(); it != other.values_.end(); ++it) values_[it.key()] = it.value();
}

}  // namespace engine
