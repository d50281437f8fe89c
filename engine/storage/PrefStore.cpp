/*
 * Keeps ints, floats and strings under text keys in memory and saves them as one JSON file.
 * Constructing the store on a path loads it; setters and deletes then change only memory and mark
 * it dirty_. Save turns the entries into text and, unless saveHook_ is set, hands the write over
 * to finish later. The outcome of that write is held in handed_ until Settle collects it at a
 * later Save or Flush, and Flush is the call that waits for it. When loading could not preserve
 * the old contents, blocked_ makes SaveNow refuse to write.
 */
#include "engine/storage/PrefStore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"

namespace engine {

namespace {
constexpr const char* FormatName = "ombrelux-prefs";
constexpr int FormatVersion = 1;

// JSON has no infinities or NaN; the store writes them as text.
std::optional<float> NonFinite(const std::string& text) {
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
    return std::nullopt;
}

// The three texts must stay the ones NonFinite accepts, or an entry saved here would be dropped as
// bad at the next load.
Json FloatEntry(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return FloatForJson(value);
}

// Appends `text` as a JSON string, as Json::dump writes it: ASCII with its
// quotes and backslashes escaped here, anything else (controls, bytes past
// ASCII, which may not be UTF-8 and then become U+FFFD) by the library.
void AppendJsonString(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.reserve(start + text.size() + 2);
    out += '"';
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c >= 0x80) {
            // The library writes its own quotes, so the opening quote and whatever was already
            // escaped are taken back first; `out` before `start` stays.
            out.resize(start);
            out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
        if (c == '"' || c == '\\') {
            out.append(text.data() + from, i - from);
            out += '\\';
            // The run restarts at the quote or backslash itself, so that byte goes out with the
            // next run, right after its escape. For a"b: at i = 1 the run a and a backslash are
            // appended, from becomes 1, and the final append adds "b.
            from = i;
        }
    }
    out.append(text.data() + from, text.size() - from);
    out += '"';
}

}  // namespace

std::filesystem::path PrefStore::DefaultFile() {
    return DataFolder::Get() / FileName;
}

// With no path, file_ is empty: nothing is loaded, and Save only clears dirty_.
PrefStore::PrefStore() = default;

PrefStore::PrefStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

PrefStore::~PrefStore() {
    // A write already handed over counts too: its failure would otherwise go unreported and its
    // data would not be tried again.
    if (dirty_ || handed_) Flush();
    // Prefs must not go on pointing at a destroyed store.
    if (&Prefs::Current() == this) Prefs::Use(nullptr);
}

const PrefStore::Entry* PrefStore::Find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

void PrefStore::Put(std::string_view key, Value value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), Entry{std::move(value), nextOrder_++});
    } else {
        // An existing key keeps its order, so a new value, even of another type, stays at its old
        // place in the file. With a and b at 0 and 1, setting a again leaves it at 0; deleting it
        // and setting it gives 2.
        it->second.value = std::move(value);
    }
    dirty_ = true;
    NoteChange();
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    const Entry* e = Find(key);
    if (e == nullptr) return defaultValue;
    // The stored type must match: a key set by SetFloat gives the default here, not a converted
    // number. The other getters follow the same rule.
    const int* v = std::get_if<int>(&e->value);
    return v ? *v : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    const Entry* e = Find(key);
    if (e == nullptr) return defaultValue;
    const float* v = std::get_if<float>(&e->value);
    return v ? *v : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Entry* e = Find(key);
    if (e == nullptr) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&e->value);
    return v ? *v : std::string(defaultValue);
}

void PrefStore::SetInt(std::string_view key, int value) { Put(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PrefStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PrefStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    // Deleting an absent key leaves dirty_ alone, so it causes no save.
    if (it == entries_.end()) return;
    entries_.erase(it);
    dirty_ = true;
    NoteChange();
}

void PrefStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
    NoteChange();
}

void PrefStore::Load() {
    auto read = StoredFile::Read(file_, MaxFileBytes);
    // No file yet is a normal start: the store stays empty, with no error and saving allowed.
    if (read.missing) return;
    std::string error = read.error;
    // `error` holds the read's message until Parse replaces it. Parse can also succeed and leave a
    // message there, about the first entry it dropped.
    if (read.text && Parse(*read.text, error)) {
        if (!dropped_.empty()) {
            keptCopy_ = StoredFile::KeepCopy(file_, *read.text);
            lastError_ = std::to_string(dropped_.size()) + " bad entr" + (dropped_.size() == 1 ? "y" : "ies") +
                         " dropped from " + file_.string() + " (" + error + ")";
            if (keptCopy_) {
                lastError_ += ", the file as it was kept as " + keptCopy_->string();
            } else {
                // Without a copy, saving would lose the dropped entries for good.
                blocked_ = true;
                lastError_ += ", and no copy could be kept: the store will not save";
            }
        }
        return;
    }
    SetAside(error);
}

namespace {
// One entry's value, or nothing when its form or range is wrong.
std::optional<std::variant<int, float, std::string>> EntryValue(const Json& item) {
    // An entry is an object with exactly one member, named after its type, such as {"int": 5}.
    // With two members it would be unclear which one counts.
    if (!item.is_object() || item.size() != 1) return std::nullopt;
    const auto member = item.begin();
    const std::string& type = member.key();
    const Json& value = member.value();
    // A number with a fraction part, even 3.0, is a float to the JSON library and is refused as an
    // int.
    if (type == "int" && value.is_number_integer()) {
        if (auto n = WholeNumber<int>(value)) return *n;
        return std::nullopt;
    }
    // Whole numbers are accepted here as well, so {"float": 2} loads.
    if (type == "float" && value.is_number()) return FloatFromJson(value.get<double>());
    if (type == "float" && value.is_string()) {
        if (auto f = NonFinite(value.get_ref<const std::string&>())) return *f;
        return std::nullopt;
    }
    if (type == "string" && value.is_string()) return value.get<std::string>();
    return std::nullopt;
}
}  // namespace

// Returns false only from the checks ahead of the entry loop, so a refused file leaves entries_
// and dropped_ untouched. Bad single entries do not fail the parse; they are listed in dropped_
// for Load to deal with.
bool PrefStore::Parse(const std::string& text, std::string& error) {
    auto parsed = ParseJson(text);
    if (!parsed) {
        error = parsed.Error();
        return false;
    }
    const Json& root = parsed.Value();
    auto member = [&](const char* name) { return root.is_object() ? root.find(name) : root.end(); };
    const auto format = member("format");
    if (format == root.end() || !format->is_string() || format->get_ref<const std::string&>() != FormatName) {
        error = "not a preference store file";
        return false;
    }
    const auto version = member("version");
    // The integer test comes first because get would cut 1.5 down to 1 and let it pass as the
    // known version.
    if (version == root.end() || !version->is_number_integer() || version->get<int64_t>() != FormatVersion) {
        error = "unknown store version";
        return false;
    }
    const auto entries = member("entries");
    if (entries == root.end() || !entries->is_object()) {
        error = "store file has no entries";
        return false;
    }
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> loaded;
    loaded.reserve(entries->size());
    uint64_t order = 0;
    for (const auto& [key, item] : entries->items()) {
        auto value = EntryValue(item);
        if (!value) {
            if (dropped_.empty()) error = "bad entry \"" + key + "\"";
            dropped_.push_back(key);
            continue;
        }
        // Only good entries take a number, in file order: for a, a bad b, then c, a gets 0, c gets
        // 1, and the next new key gets 2.
        loaded[key] = Entry{std::move(*value), order++};
    }
    entries_ = std::move(loaded);
    nextOrder_ = order;
    NoteChange();
    return true;
}

void PrefStore::SetAside(const std::string& reason) {
    lastError_ = "unreadable store " + file_.string() + " (" + reason + ")";
    if (auto target = StoredFile::SetAside(file_)) {
        setAside_ = *target;
        lastError_ += ", set aside as " + target->string();
        return;
    }
    // The file stays where it is; never overwrite it.
    blocked_ = true;
    lastError_ += ", and it could not be set aside: the store will not save";
}

std::string PrefStore::Serialise() const {
    std::vector<std::pair<const std::string*, const Entry*>> ordered;
    ordered.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) ordered.emplace_back(&key, &entry);
    // The map has no useful order of its own. Sorting by the unique order numbers gives the same
    // entries the same bytes, which the comparison with the file in SaveNow relies on.
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.second->order < b.second->order; });

    // Written as Json::dump(1) writes the document {"format", "version",
    // "entries": {key: {"int"|"float"|"string": value}}}, without building it:
    // the stored strings are long JSON texts of their own.
    std::string out = "{\n \"format\": ";
    AppendJsonString(out, FormatName);
    out += ",\n \"version\": " + std::to_string(FormatVersion) + ",\n \"entries\": ";
    // Json::dump writes an empty object as {} with no line break, so the loop's braces and the
    // closing one below are skipped.
    if (ordered.empty()) out += "{}";
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const auto& [key, entry] = ordered[i];
        out += i == 0 ? "{\n  " : ",\n  ";
        AppendJsonString(out, *key);
        out += ": {\n   ";
        if (const int* v = std::get_if<int>(&entry->value)) {
            out += "\"int\": " + std::to_string(*v);
        } else if (const float* f = std::get_if<float>(&entry->value)) {
            // dump puts the quotes around inf, -inf and nan, and leaves finite numbers bare.
            out += "\"float\": " + FloatEntry(*f).dump();
        } else {
            out += "\"string\": ";
            AppendJsonString(out, std::get<std::string>(entry->value));
        }
        out += "\n  }";
    }
    if (!ordered.empty()) out += "\n }";
    out += "\n}\n";
    return out;
}

// True does not mean the data is on disk: the save may have been put off to the end of a batch or
// handed over. Flush reports the outcome of a write handed over.
bool PrefStore::Save() {
    if (!Settle()) return false;
    if (!dirty_) return true;
    if (batchDepth_ > 0) {
        // dirty_ stays set, so the changes are still due when the batch ends.
        batchSaveAsked_ = true;
        return true;
    }
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    if (SaveNow()) {
        // Cleared as soon as the write is handed over, so a change made while it runs marks the
        // store again. Settle sets it back if the write fails.
        dirty_ = false;
        // With a write handed over, the outcome is still unknown, so an earlier failure stays on
        // record until Settle sees a success.
        if (!handed_) {
            saveFailed_ = false;
            lastError_.clear();
        }
        return true;
    }
    ReportFailure();
    return false;
}

bool PrefStore::Flush() {
    Settle();  // an earlier failure is reported, then tried again
    if (!Save()) return false;
    if (!handed_) return true;
    std::string error;
    handed_->Wait(error);
    // Wait's own message is not used: Settle takes the outcome and updates dirty_, lastError_ and
    // saveFailed_ in one place.
    return Settle();
}

bool PrefStore::Settle() {
    std::string error;
    const std::optional<bool> ok = StoredFile::Collect(handed_, error);
    // No outcome to collect is not a failure, so Save may go on.
    if (!ok) return true;
    if (*ok) {
        saveFailed_ = false;
        lastError_.clear();
        return true;
    }
    lastError_ = error;
    // Save cleared this at the handover; without setting it again the next Save would return early
    // and the lost data would not be retried.
    dirty_ = true;
    ReportFailure();
    return false;
}

void PrefStore::ReportFailure() {
    ENGINE_TRACE("store_save_failed", {"file", file_.string()}, {"error", lastError_});
    // Each failure is traced, but only the first in a row is logged; a success resets saveFailed_
    // and lets the next one be logged.
    if (!saveFailed_) Log::Error("the game data could not be saved ({}); it will be tried again", lastError_);
    saveFailed_ = true;
}

bool PrefStore::SaveNow() {
    // lastError_ is left as Load set it, so the report still says why saving is blocked.
    if (blocked_) return false;
    std::string text = Serialise();
    // Bytes the file already holds are not written again (a later start sets
    // many keys to the values they had): no rewrite, no flush to disk.
    if (auto onDisk = StoredFile::Read(file_); onDisk.text && *onDisk.text == text) return true;
    std::string error;
    // With a hook the write finishes within this call, so handed_ is not set and the result is
    // final.
    if (saveHook_) {
        if (StoredFile::WriteAtomic(file_, text, error, saveHook_)) return true;
        lastError_ = error == "write stopped" ? "save stopped" : error;
        return false;
    }
    auto pending = StoredFile::WriteLater(file_, std::move(text));
    // A refused handover is already a failure: Wait only fetches its message, and handed_ is not
    // replaced.
    if (!pending.HandedOver()) {
        pending.Wait(error);
        lastError_ = error;
        return false;
    }
    handed_ = std::move(pending);
    return true;
}

}  // namespace engine
