#pragma once
// File access for the data folder, which the program does not trust: reads
// take only regular files (no links, FIFOs or devices) up to a size cap;
// writes go to a freshly created temporary file (never through a link left in
// its place), flushed to disk and renamed over the target, so a crash leaves
// the old or the new file, never a mix. Folders made on the way are private
// (0700) and files are the user's alone (0600).
//
// WriteLater hands a write to one writer thread (started at the first one), so
// the caller goes on while the disk flushes; the crash safety is WriteAtomic's.
// For every file (its path compared once lexically normalised):
// - its writes land in the order made; bytes replaced before their write began
//   are never written, and their Pending reports the replacing write;
// - Read, WriteAtomic and SetAside see the latest bytes handed over, landed or
//   not (WriteAtomic and SetAside wait for the handed-over writes first);
// - a write's failure reaches its owner only through its Pending, read on the
//   owner's thread; the writer retries nothing.
// Owners wait for their own writes when they close; the program's end waits
// for all of them (WaitForWrites).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class StoredFile {
public:
    // Points in WriteAtomic at which a test hook may stop it as a crash would.
    enum class WriteStage { TempPartlyWritten, TempWritten };
    // Returns false to stop the write right there (the files stay as they are).
    using WriteHook = std::function<bool(WriteStage)>;

    static constexpr std::size_t DefaultMaxBytes = std::size_t{64} << 20;

    struct ReadResult {
        std::optional<std::string> text;
        bool missing = false;  // no file at all (not an error)
        std::string error;     // why the file could not be read, when it exists
    };
    // The whole file. With `tail`, a larger file gives its last `maxBytes`
    // bytes instead of an error.
    static ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes = DefaultMaxBytes, bool tail = false);

    // Replaces `path` with `bytes` on the calling thread, after the file's
    // handed-over writes. False with the reason in `error`; the old file is
    // left as it was.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                            const WriteHook& hook = {});

    // A write handed to the writer thread.
    class Pending {
    public:
        // False when it failed before it was handed over (and has landed).
        bool HandedOver() const { return handedOver_; }
        // True once the write has landed or failed.
        bool Landed() const;
        // Waits until it has; false with the reason in `error` when it failed.
        bool Wait(std::string& error) const;

        struct State;

    private:
        friend class StoredFile;
        Pending(std::shared_ptr<State> state, bool handedOver) : state_(std::move(state)), handedOver_(handedOver) {}
        std::shared_ptr<State> state_;
        bool handedOver_;
    };
    // The outcome of the write in `pending` once it has landed, which empties
    // `pending`: true, or false with the reason in `error`; nothing while there
    // is none or it is still on its way.
    static std::optional<bool> Collect(std::optional<Pending>& pending, std::string& error);
    // Replaces `path` with `bytes` on the writer thread. The folders are made at
    // once: when they cannot be, the write fails before it is handed over.
    static Pending WriteLater(const std::filesystem::path& path, std::string bytes);
    // Waits until every write handed over so far has landed.
    static void WaitForWrites();
    // For tests: while held, the writer starts no write, so the writes handed
    // over meanwhile are seen waiting (waiting for them then never ends).
    static void HoldWrites(bool held);

    // Opens `path` for appending (created 0600 when missing); -1 with the
    // reason in `error` when it is not a regular file or cannot be opened.
    static int OpenAppend(const std::filesystem::path& path, std::string& error);
    // Writes all of `bytes` to `fd`, retrying after interruptions.
    static bool WriteAll(int fd, std::string_view bytes);

    // Creates `folder` and missing parents, each new one 0700.
    static bool MakeFolders(const std::filesystem::path& folder, std::string& error);

    // Moves an unreadable file out of the way ("<file>.corrupt", ".corrupt.1",
    // ...) so nothing overwrites it; where it went, or nothing.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);
    // Writes `bytes` to the first free "<file>.corrupt..." name, leaving `path` in place.
    static std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace engine
