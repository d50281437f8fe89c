/*
 * Stores an unreadable record text under the first free side key, so that a later save over the
 * original key does not lose it.
 */
#include "game/core/StoredRecord.h"

#include "engine/core/Trace.h"

namespace {
// Gives the side keys ".corrupt" and ".corrupt.1" to ".corrupt.9".
constexpr int kMaxKeptTexts = 10;
}

void StoredRecord::KeepAside(std::string_view key, std::string_view text, std::string_view why) {
    for (int n = 0; n < kMaxKeptTexts; ++n) {
        std::string aside = std::string(key) + ".corrupt";
        if (n > 0) aside += "." + std::to_string(n);
        if (engine::Prefs::HasKey(aside)) {
            if (engine::Prefs::GetString(aside) == text) return;  // kept and reported before
            continue;
        }
        engine::Prefs::SetString(aside, text);
        engine::Log::Warn("stored record \"{}\" cannot be read ({}); it is kept as \"{}\" and the initial record is used",
                          key, why, aside);
        ENGINE_TRACE("record_kept_aside", {"key", key}, {"as", aside});
        return;
    }
    // Reached when all ten side keys hold other texts: this one is only reported, not stored.
    engine::Log::Warn("stored record \"{}\" cannot be read ({}); the initial record is used", key, why);
}
