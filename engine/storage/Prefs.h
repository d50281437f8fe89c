#pragma once
// Static access to the preference store in use, for code anywhere in the game.
// Until a store is chosen with Use, calls go to a memory-only store.
#include <string>
#include <string_view>

#include "engine/storage/PrefStore.h"

namespace engine {

class Prefs {
public:
    // The store to forward to; nullptr goes back to the memory-only store.
    // The caller keeps the store alive while it is in use.
    static void Use(PrefStore* store);
    static PrefStore& Current();

    static int GetInt(std::string_view key, int defaultValue = 0) { return Current().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Current().GetFloat(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Current().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Current().HasKey(key); }
    static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
    static void DeleteAll() { Current().DeleteAll(); }
    static bool Save() { return Current().Save(); }
};

}  // namespace engine
