#pragma once
// Reading the game's records (JSON texts under store keys). A text that no
// longer reads is kept aside in the store under "<key>.corrupt" (".corrupt.1",
// ... for a later, different one; the same text is kept once), reported once
// (a warning and the trace event "record_kept_aside"), and the caller falls
// back; the next save of the record then replaces only the original key.
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"

class StoredRecord {
public:
    // Reads `key` into `out`; false (and `out` untouched) when the key is
    // absent or its text does not read.
    template <class T>
    static bool Read(std::string_view key, T& out) {
        if (!engine::Prefs::HasKey(key)) return false;
        const std::string text = engine::Prefs::GetString(key);
        auto parsed = engine::FromJsonText<T>(text);
        if (!parsed) {
            KeepAside(key, text, parsed.Error());
            return false;
        }
        out = std::move(parsed).Value();
        return true;
    }

    // Keeps an unreadable `text` of `key` aside, as above.
    static void KeepAside(std::string_view key, std::string_view text, std::string_view why);
};
