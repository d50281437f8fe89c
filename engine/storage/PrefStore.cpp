#include "engine/storage/PrefStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <limits>
#include <cstring>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"

namespace engine {

namespace {
constexpr const char* FormatName = "ombrelux-prefs";
constexpr int FormatVersion = 1;

std::string ErrnoText(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// JSON has no infinities or NaN; the store writes them as text.
std::optional<float> NonFinite(const std::string& text) {
    if (text == "inf") return std::numeric_limits<float>::infinity();
    if (text == "-inf") return -std::numeric_limits<float>::infinity();
    if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
    return std::nullopt;
}

Json FloatEntry(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return FloatForJson(value);
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

std::filesystem::path PrefStore::DefaultFile() {
    return DataFolder::Get() / FileName;
}

PrefStore::PrefStore() = default;

PrefStore::PrefStore(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

PrefStore::~PrefStore() {
    if (dirty_) Save();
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
        it->second.value = std::move(value);
    }
    dirty_ = true;
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    const Entry* e = Find(key);
    if (e == nullptr) return defaultValue;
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
    if (it == entries_.end()) return;
    entries_.erase(it);
    dirty_ = true;
}

void PrefStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
}

void PrefStore::Load() {
    int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) SetAside(ErrnoText("cannot open", file_));
        return;
    }
    std::string text;
    char buffer[65536];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    std::string error = ok ? "" : ErrnoText("cannot read", file_);
    ::close(fd);
    if (ok && Parse(text, error)) return;
    SetAside(error);
}

bool PrefStore::Parse(const std::string& text, std::string& error) {
    auto parsed = ParseJson(text);
    if (!parsed) {
        error = parsed.Error();
        return false;
    }
    const Json& root = parsed.Value();
    if (!root.is_object() || root.value("format", "") != FormatName) {
        error = "not a preference store file";
        return false;
    }
    if (root.value("version", 0) != FormatVersion) {
        error = "unknown store version";
        return false;
    }
    auto entries = root.find("entries");
    if (entries == root.end() || !entries->is_object()) {
        error = "store file has no entries";
        return false;
    }
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> loaded;
    uint64_t order = 0;
    for (const auto& [key, item] : entries->items()) {
        if (!item.is_object() || item.size() != 1) {
            error = "bad entry \"" + key + "\"";
            return false;
        }
        const auto member = item.begin();
        const std::string& type = member.key();
        const Json& value = member.value();
        Value v;
        if (type == "int" && value.is_number_integer()) {
            auto n = value.get<int64_t>();
            if (n < INT_MIN || n > INT_MAX) {
                error = "integer out of range in \"" + key + "\"";
                return false;
            }
            v = static_cast<int>(n);
        } else if (type == "float" && value.is_number()) {
            v = value.get<float>();
        } else if (type == "float" && value.is_string() && NonFinite(value.get<std::string>())) {
            v = *NonFinite(value.get<std::string>());
        } else if (type == "string" && value.is_string()) {
            v = value.get<std::string>();
        } else {
            error = "bad entry \"" + key + "\"";
            return false;
        }
        loaded[key] = Entry{std::move(v), order++};
    }
    entries_ = std::move(loaded);
    nextOrder_ = order;
    return true;
}

void PrefStore::SetAside(const std::string& reason) {
    lastError_ = "unreadable store " + file_.string() + " (" + reason + ")";
    for (int i = 0; i < 1000; ++i) {
        std::filesystem::path target = file_;
        target += i == 0 ? ".corrupt" : ".corrupt." + std::to_string(i);
        std::error_code ec;
        if (std::filesystem::exists(target, ec) || ec) continue;
        std::filesystem::rename(file_, target, ec);
        if (!ec) {
            setAside_ = target;
            lastError_ += ", set aside as " + target.string();
            return;
        }
        break;
    }
    // The file stays where it is; never overwrite it.
    blocked_ = true;
    lastError_ += ", and it could not be set aside: the store will not save";
}

std::string PrefStore::Serialise() const {
    std::vector<std::pair<const std::string*, const Entry*>> ordered;
    ordered.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) ordered.emplace_back(&key, &entry);
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.second->order < b.second->order; });

    Json items = Json::object();
    for (const auto& [key, entry] : ordered) {
        Json item = Json::object();
        if (const int* i = std::get_if<int>(&entry->value)) item["int"] = *i;
        else if (const float* f = std::get_if<float>(&entry->value)) item["float"] = FloatEntry(*f);
        else item["string"] = std::get<std::string>(entry->value);
        items[*key] = std::move(item);
    }
    Json root = Json::object();
    root["format"] = FormatName;
    root["version"] = FormatVersion;
    root["entries"] = std::move(items);
    // Bytes that are not UTF-8 cannot be written as JSON text; they become U+FFFD.
    return root.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool PrefStore::Save() {
    if (!dirty_) return true;
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    if (blocked_) return false;
    if (!WriteFile(Serialise())) return false;
    dirty_ = false;
    lastError_.clear();
    return true;
}

bool PrefStore::WriteFile(const std::string& text) {
    const std::filesystem::path folder = file_.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        lastError_ = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    std::filesystem::path temp = file_;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        lastError_ = ErrnoText("cannot create", temp);
        return false;
    }
    const std::size_t half = text.size() / 2;
    bool ok = WriteAll(fd, text.data(), half);
    if (ok && saveHook_ && !saveHook_(SaveStage::TempPartlyWritten)) {
        ::close(fd);
        lastError_ = "save stopped";
        return false;
    }
    ok = ok && WriteAll(fd, text.data() + half, text.size() - half);
    ok = ok && ::fsync(fd) == 0;
    if (!ok) lastError_ = ErrnoText("cannot write", temp);
    if (::close(fd) != 0 && ok) {
        lastError_ = ErrnoText("cannot write", temp);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    if (saveHook_ && !saveHook_(SaveStage::TempWritten)) {
        lastError_ = "save stopped";
        return false;
    }
    if (::rename(temp.c_str(), file_.c_str()) != 0) {
        lastError_ = ErrnoText("cannot replace", file_);
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace engine
