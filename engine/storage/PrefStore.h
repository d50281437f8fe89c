#pragma once
// The per-app preference store: integers, floats and strings by key, kept in
// one JSON file. Changes stay in memory until Save, which hands the file to
// StoredFile's writer thread: a temporary file, flushed to disk and renamed
// over the store, so a crash leaves either the old or the new file, never a
// mix. With a save hook set the write runs on the calling thread instead. A store file that
// cannot be read (not JSON, not a store, not a regular file, over the size
// cap) is set aside (renamed to "<file>.corrupt", ".corrupt.1", ...) and the
// store starts empty. A readable file with bad entries (a wrong type, an
// integer out of range) loses those entries alone: the file as it was is
// copied aside under the same names and the rest loads.
//
// A failed save is reported on stderr (once until a save succeeds) and in the
// trace ("store_save_failed"); the changes stay unsaved and the next Save
// tries again. A write on the writer thread that fails is learned, on the
// store's thread, by the first Save after it landed or by Flush, and reported
// there. Load and Save take time linear in the number of keys.
//
// A key holds one type at a time; reading it as another type gives the default.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/storage/StoredFile.h"

namespace engine {

class PrefStore {
public:
    // Points in Save at which a test hook may stop it as a crash would.
    using SaveStage = StoredFile::WriteStage;
    // Returns false to stop the save right there (the files stay as they are).
    using SaveHook = StoredFile::WriteHook;

    static constexpr const char* FileName = "prefs.json";
    // Larger store files are not read.
    static constexpr std::size_t MaxFileBytes = std::size_t{256} << 20;
    // DataFolder::Get() / FileName.
    static std::filesystem::path DefaultFile();

    // A memory-only store: Save keeps nothing and succeeds.
    PrefStore();
    // A store kept in `file`, loaded now (a missing file is an empty store).
    explicit PrefStore(std::filesystem::path file);
    // Flushes, as an orderly quit does.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Hands the store to the writer when it has unsaved changes and the file
    // does not already hold (or wait for) the same bytes, and returns at once.
    // False on failure, with the reason in LastError(): this write's when it
    // runs here (a hook, a folder that cannot be made), or an earlier write's
    // that has landed since; the changes stay unsaved.
    bool Save();
    // Saves (trying again after an earlier write's failure), then waits until
    // the store's writes have landed. False when the save failed.
    bool Flush();

    // While a batch is open, saves wait; closing the outermost batch writes
    // once if any save was asked for. For records written together (a first
    // start's), so they reach the disk in one write.
    class Batch {
    public:
        explicit Batch(PrefStore& store) : store_(store) { ++store_.batchDepth_; }
        ~Batch() {
            if (--store_.batchDepth_ == 0 && store_.batchSaveAsked_) {
                store_.batchSaveAsked_ = false;
                store_.Save();
            }
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PrefStore& store_;
    };

    bool IsDirty() const { return dirty_; }
    std::size_t Count() const { return entries_.size(); }
    const std::filesystem::path& File() const { return file_; }
    const std::string& LastError() const { return lastError_; }
    // Where an unreadable store file was moved at load, if it was.
    const std::optional<std::filesystem::path>& SetAsideFile() const { return setAside_; }
    // Keys dropped at load for bad entries, and where the file was copied then.
    const std::vector<std::string>& DroppedKeys() const { return dropped_; }
    const std::optional<std::filesystem::path>& KeptCopy() const { return keptCopy_; }
    // True from a failed save until a save succeeds.
    bool SaveFailed() const { return saveFailed_; }

    void SetSaveHook(SaveHook hook) { saveHook_ = std::move(hook); }

    // A count that moves with every change of any store's entries and of
    // the store Prefs reads: while it holds, every read through Prefs
    // answers as it did (for values read at every frame, kept meanwhile).
    static uint64_t Changes() { return changes_.load(std::memory_order_relaxed); }
    static void NoteChange() { changes_.fetch_add(1, std::memory_order_relaxed); }

private:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        Value value;
        uint64_t order = 0;  // insertion order, kept in the file
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    void Load();
    bool Parse(const std::string& text, std::string& error);
    void SetAside(const std::string& reason);
    std::string Serialise() const;
    bool SaveNow();
    // Takes in the outcome of the handed-over write once it has landed; false
    // (reported, the changes unsaved again) when it failed.
    bool Settle();
    void ReportFailure();
    const Entry* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);

    std::filesystem::path file_;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
    uint64_t nextOrder_ = 0;
    bool dirty_ = false;
    bool blocked_ = false;  // the unreadable file could not be set aside: never overwrite it
    std::string lastError_;
    std::optional<std::filesystem::path> setAside_;
    std::vector<std::string> dropped_;
    std::optional<std::filesystem::path> keptCopy_;
    bool saveFailed_ = false;
    int batchDepth_ = 0;
    bool batchSaveAsked_ = false;
    SaveHook saveHook_;
    std::optional<StoredFile::Pending> handed_;  // the last write handed to the writer, until settled
    static inline std::atomic<uint64_t> changes_{0};
};

}  // namespace engine
