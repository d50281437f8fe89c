/*
 * Reads, replaces and sets aside data files, on the calling thread or through one background
 * writer. A replacement goes to a temporary name, is synced and renamed over the target, and then
 * its folder is synced. Handed-over writes stay in a table keyed by normalised path until they
 * land: reads answer from it before touching the disk, while direct writes and set-asides wait for
 * the path to leave it. One mutex guards the table, the queue and the outcome a Pending shares
 * with its job.
 */
#include "engine/storage/StoredFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {
constexpr int kMaxAsideNames = 1000;

// Reads errno as it stands, so it must run before a close or unlink can change it.
std::string ErrnoText(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// For "prefs.json", 0 gives "prefs.json.corrupt" and 2 gives "prefs.json.corrupt.2".
std::filesystem::path AsideName(const std::filesystem::path& path, int n) {
    std::filesystem::path target = path;
    target += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
    return target;
}

// A regular file open for reading, or -1 with the reason.
int OpenRegular(const std::filesystem::path& path, bool& missing, std::string& error, struct stat& info) {
    // No links, and no wait on a FIFO's writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ENOENT sets `missing` and an error text as well, so callers tell an absent file from a
        // failed open by `missing`.
        missing = errno == ENOENT;
        error = errno == ELOOP ? path.string() + " is a symbolic link" : ErrnoText("cannot open", path);
        return -1;
    }
    // The type is checked on the open descriptor, so the file checked is the one read even if the
    // name is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = path.string() + " is not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}
// The latest bytes handed over for `path` that may not have landed yet.
std::optional<std::string> WaitingBytes(const std::filesystem::path& path);
}  // namespace

StoredFile::ReadResult StoredFile::Read(const std::filesystem::path& path, std::size_t maxBytes, bool tail) {
    ReadResult result;
    if (auto waiting = WaitingBytes(path)) {
        if (waiting->size() > maxBytes) {
            if (!tail) {
                result.error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
                return result;
            }
            // Keeps the end, as the disk path does: "abcdef" with a cap of 4 becomes "cdef".
            waiting->erase(0, waiting->size() - maxBytes);
        }
        result.text = std::move(waiting);
        return result;
    }
    struct stat info {};
    int fd = OpenRegular(path, result.missing, result.error, info);
    if (fd < 0) return result;
    std::size_t size = static_cast<std::size_t>(info.st_size);
    if (size > maxBytes) {
        if (!tail) {
            result.error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            return result;
        }
        // A 10-byte file with a cap of 4 starts at offset 6, leaving its last 4 bytes to read.
        if (::lseek(fd, static_cast<off_t>(size - maxBytes), SEEK_SET) < 0) {
            result.error = ErrnoText("cannot read", path);
            ::close(fd);
            return result;
        }
    }
    // Read straight into the text, sized from the file's size: one byte more
    // than it holds, so the read that finds its end needs no new room.
    std::string text(std::min(size, maxBytes) + 1, '\0');
    std::size_t length = 0;
    for (;;) {
        if (length == text.size()) text.resize(text.size() * 2);  // it grew while read
        ssize_t n = ::read(fd, text.data() + length, text.size() - length);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = ErrnoText("cannot read", path);
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        length += static_cast<std::size_t>(n);
        // A file that grows while read is still held to the cap.
        if (length > maxBytes) {
            // This holds with `tail` too: the start offset came from the earlier size, so growth
            // past the cap is an error and does not shift the window.
            result.error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            return result;
        }
    }
    text.resize(length);
    ::close(fd);
    result.text = std::move(text);
    return result;
}

bool StoredFile::WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t size = bytes.size();
    // One write may take fewer bytes than asked, so the loop goes on from where it stopped; empty
    // input succeeds without a call.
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

bool StoredFile::MakeFolders(const std::filesystem::path& folder, std::string& error) {
    // A bare file name has an empty parent, meaning the current folder, which needs no making.
    if (folder.empty()) return true;
    std::filesystem::path built;
    for (const auto& part : folder) {
        built /= part;
        // Builds from the top down: "/a/b" tries "/", "/a" and "/a/b". EEXIST is accepted whatever
        // sits there; the stat after the loop checks that the full path is a folder.
        if (::mkdir(built.c_str(), 0700) == 0 || errno == EEXIST) continue;
        error = ErrnoText("cannot create", built);
        return false;
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = folder.string() + " is not a folder";
        return false;
    }
    return true;
}

namespace {
// WriteAtomic but for the folder's flush, which the caller does (the writer
// thread flushes each folder once for all the files it renamed there).
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                 const StoredFile::WriteHook& hook) {
    using WriteStage = StoredFile::WriteStage;
    const std::filesystem::path folder = path.parent_path();
    if (!StoredFile::MakeFolders(folder, error)) return false;
    // The temporary file sits beside its target because rename cannot cross filesystems.
    std::filesystem::path temp = path;
    temp += ".tmp";
    // Whatever sits at the temporary name (a crash's leftover, a planted link)
    // goes; the new file is created there and nowhere else.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        error = ErrnoText("cannot remove", temp);
        return false;
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = ErrnoText("cannot create", temp);
        return false;
    }
    // The bytes go out in two parts so a hook can stop between them: 9 bytes are written as 4,
    // then 5.
    const std::size_t half = bytes.size() / 2;
    bool ok = StoredFile::WriteAll(fd, bytes.substr(0, half));
    if (ok && hook && !hook(WriteStage::TempPartlyWritten)) {
        ::close(fd);
        // The partial temporary file stays, as after a crash; the next replacement of this path
        // unlinks it first.
        error = "write stopped";
        return false;
    }
    ok = ok && StoredFile::WriteAll(fd, bytes.substr(half));
    // The data must reach the disk before the rename, or a crash could leave the new name pointing
    // at incomplete contents.
    ok = ok && ::fsync(fd) == 0;
    if (!ok) error = ErrnoText("cannot write", temp);
    // A close error counts as a failed write, but does not hide an earlier reason.
    if (::close(fd) != 0 && ok) {
        error = ErrnoText("cannot write", temp);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    if (hook && !hook(WriteStage::TempWritten)) {
        error = "write stopped";
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = ErrnoText("cannot replace", path);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// Makes the renames into `folder` durable.
void FlushFolder(const std::filesystem::path& folder) {
    // An empty folder comes from a bare file name, so the current folder is synced.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// "a/./b" and "a/b" share a key. The comparison is textual: links are not resolved, and a relative
// path differs from its absolute form.
std::string KeyOf(const std::filesystem::path& path) { return path.lexically_normal().string(); }

// Set once the first write is handed over: until then no file has writes
// waiting and reads skip the writer.
std::atomic<bool> g_handedOver{false};

}  // namespace

// Shared by a job and its Pendings. `ok` and `error` mean something only once `landed` is true.
struct StoredFile::Pending::State {
    bool landed = false;
    bool ok = false;
    std::string error;
};

namespace {

// Hand queues a job and records it as its path's newest, Run takes the whole queue as a round and
// writes it without the lock, and landing removes the job from the table and wakes the waiters.
class Writer {
public:
    // Never destroyed: stores closing during the program's exit still write
    // (and wait) through it; an idle thread does not hold up the exit.
    static Writer& Get() {
        static Writer* writer = new Writer;
        return *writer;
    }

    std::shared_ptr<StoredFile::Pending::State> Hand(const std::filesystem::path& path, std::string bytes) {
        std::string key = KeyOf(path);
        std::lock_guard lock(mutex_);
        g_handedOver.store(true, std::memory_order_release);
        // A job not yet taken just gets the newer bytes. If A and then B are handed over before
        // the round starts, only B is written, and both Pendings share its outcome.
        if (auto it = latest_.find(key); it != latest_.end() && !it->second->taken) {
            it->second->bytes = std::move(bytes);
            return it->second->state;
        }
        auto job = std::make_shared<Job>(Job{path, key, std::move(bytes), std::make_shared<StoredFile::Pending::State>()});
        // An older job for this path may still be in writing; it stays alive through its round
        // while the table moves on to this one.
        latest_[std::move(key)] = job;
        queue_.push_back(job);
        // The new thread blocks on the mutex until Hand returns, then finds the job through its
        // wait condition, so an early notify loses nothing.
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        work_.notify_one();
        return job->state;
    }

    // The latest bytes handed over for `path` that may not have landed yet.
    std::optional<std::string> Latest(const std::filesystem::path& path) {
        const std::string key = KeyOf(path);
        std::lock_guard lock(mutex_);
        auto it = latest_.find(key);
        if (it == latest_.end()) return std::nullopt;
        // Returned as a copy, since the job's bytes can be replaced once the lock is released.
        return it->second->bytes;
    }

    void WaitForFile(const std::filesystem::path& path) {
        const std::string key = KeyOf(path);
        std::unique_lock lock(mutex_);
        // A newer write for the same path handed over during the wait keeps the key present and
        // prolongs it.
        landed_.wait(lock, [&] { return !latest_.contains(key); });
    }

    void WaitForAll() {
        std::unique_lock lock(mutex_);
        landed_.wait(lock, [&] { return latest_.empty(); });
    }

    // Takes effect between rounds: a round already taken runs to its end.
    void Hold(bool held) {
        std::lock_guard lock(mutex_);
        held_ = held;
        work_.notify_one();
    }

    bool Landed(const StoredFile::Pending::State& state) {
        std::lock_guard lock(mutex_);
        return state.landed;
    }

    bool Wait(const StoredFile::Pending::State& state, std::string& error) {
        std::unique_lock lock(mutex_);
        landed_.wait(lock, [&] { return state.landed; });
        if (!state.ok) error = state.error;
        return state.ok;
    }

private:
    struct Job {
        std::filesystem::path file;
        std::string key;
        std::string bytes;  // replaced only while not taken
        std::shared_ptr<StoredFile::Pending::State> state;
        // Set under the lock. From then on the writer reads `bytes` without it, so Hand must make
        // a new job.
        bool taken = false;
    };

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            work_.wait(lock, [&] { return !queue_.empty() && !held_; });
            // Everything waiting goes in one round, each folder flushed once.
            std::vector<std::shared_ptr<Job>> round;
            round.swap(queue_);
            for (auto& job : round) job->taken = true;
            // Disk work runs unlocked, so other threads can hand over writes and read waiting
            // bytes meanwhile.
            lock.unlock();
            std::vector<std::pair<bool, std::string>> results;
            results.reserve(round.size());
            std::vector<std::filesystem::path> folders;
            for (const auto& job : round) {
                std::string error;
                const bool ok = ReplaceFile(job->file, job->bytes, error, {});
                if (ok && std::find(folders.begin(), folders.end(), job->file.parent_path()) == folders.end())
                    folders.push_back(job->file.parent_path());
                results.emplace_back(ok, std::move(error));
            }
            // Folders are synced before any job is marked landed, so waiters are not released
            // ahead of that step.
            for (const auto& folder : folders) FlushFolder(folder);
            lock.lock();
            for (std::size_t i = 0; i < round.size(); ++i) {
                Job& job = *round[i];
                job.state->ok = results[i].first;
                job.state->error = std::move(results[i].second);
                job.state->landed = true;
                // If a newer job for this path arrived during the write, the entry is no longer
                // this one and must stay until that job lands.
                if (auto it = latest_.find(job.key); it != latest_.end() && it->second == round[i]) latest_.erase(it);
            }
            // Waiters on this one condition look for different things (a state, a path, an empty
            // table), so all must wake and recheck.
            landed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable landed_;
    std::vector<std::shared_ptr<Job>> queue_;  // handed over, not taken yet
    // Per file, its newest job, waiting or being written.
    std::unordered_map<std::string, std::shared_ptr<Job>> latest_;
    bool held_ = false;
    std::thread thread_;
};

std::optional<std::string> WaitingBytes(const std::filesystem::path& path) {
    if (!g_handedOver.load(std::memory_order_acquire)) return std::nullopt;
    return Writer::Get().Latest(path);
}

}  // namespace

bool StoredFile::WriteAtomic(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                             const WriteHook& hook) {
    // Without this wait, an older handed-over write could land later and replace these bytes.
    if (g_handedOver.load(std::memory_order_acquire)) Writer::Get().WaitForFile(path);
    if (!ReplaceFile(path, bytes, error, hook)) return false;
    FlushFolder(path.parent_path());
    return true;
}

StoredFile::Pending StoredFile::WriteLater(const std::filesystem::path& path, std::string bytes) {
    std::string error;
    if (!MakeFolders(path.parent_path(), error)) {
        auto failed = std::make_shared<Pending::State>();
        // Already landed with `ok` still false, so Wait returns the reason at once.
        failed->landed = true;
        failed->error = std::move(error);
        return Pending(std::move(failed), false);
    }
    return Pending(Writer::Get().Hand(path, std::move(bytes)), true);
}

std::optional<bool> StoredFile::Collect(std::optional<Pending>& pending, std::string& error) {
    // Landed is checked first so that Wait cannot block here.
    if (!pending || !pending->Landed()) return std::nullopt;
    const bool ok = pending->Wait(error);
    pending.reset();
    return ok;
}

void StoredFile::WaitForWrites() {
    if (g_handedOver.load(std::memory_order_acquire)) Writer::Get().WaitForAll();
}

void StoredFile::HoldWrites(bool held) { Writer::Get().Hold(held); }

bool StoredFile::Pending::Landed() const { return Writer::Get().Landed(*state_); }

bool StoredFile::Pending::Wait(std::string& error) const { return Writer::Get().Wait(*state_, error); }

int StoredFile::OpenAppend(const std::filesystem::path& path, std::string& error) {
    if (!MakeFolders(path.parent_path(), error)) return -1;
    // O_NONBLOCK makes opening a FIFO that has no reader fail instead of hanging.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno == ELOOP ? path.string() + " is a symbolic link" : ErrnoText("cannot open", path);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = path.string() + " is not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::filesystem::path> StoredFile::SetAside(const std::filesystem::path& path) {
    if (g_handedOver.load(std::memory_order_acquire)) Writer::Get().WaitForFile(path);
    for (int n = 0; n < kMaxAsideNames; ++n) {
        const std::filesystem::path target = AsideName(path, n);
        struct stat info {};
        // lstat makes even a dangling link count as a taken name. The check is needed because
        // rename would replace an existing file.
        if (::lstat(target.c_str(), &info) == 0 || errno != ENOENT) continue;
        if (::rename(path.c_str(), target.c_str()) != 0) return std::nullopt;
        return target;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> StoredFile::KeepCopy(const std::filesystem::path& path, std::string_view bytes) {
    for (int n = 0; n < kMaxAsideNames; ++n) {
        const std::filesystem::path target = AsideName(path, n);
        int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Only a taken name moves on to the next number; another error ends the attempt.
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        const bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
        // close comes first in the condition so the descriptor is released even when the write
        // failed; an incomplete copy is then removed.
        if (::close(fd) != 0 || !ok) {
            ::unlink(target.c_str());
            return std::nullopt;
        }
        return target;
    }
    return std::nullopt;
}

}  // namespace engine
