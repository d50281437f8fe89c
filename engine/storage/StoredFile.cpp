#include "engine/storage/StoredFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {
constexpr int kMaxAsideNames = 1000;

std::string ErrnoText(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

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
        missing = errno == ENOENT;
        error = errno == ELOOP ? path.string() + " is a symbolic link" : ErrnoText("cannot open", path);
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = path.string() + " is not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}
}  // namespace

StoredFile::ReadResult StoredFile::Read(const std::filesystem::path& path, std::size_t maxBytes, bool tail) {
    ReadResult result;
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
    if (folder.empty()) return true;
    std::filesystem::path built;
    for (const auto& part : folder) {
        built /= part;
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

bool StoredFile::WriteAtomic(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                             const WriteHook& hook) {
    const std::filesystem::path folder = path.parent_path();
    if (!MakeFolders(folder, error)) return false;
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
    const std::size_t half = bytes.size() / 2;
    bool ok = WriteAll(fd, bytes.substr(0, half));
    if (ok && hook && !hook(WriteStage::TempPartlyWritten)) {
        ::close(fd);
        error = "write stopped";
        return false;
    }
    ok = ok && WriteAll(fd, bytes.substr(half));
    ok = ok && ::fsync(fd) == 0;
    if (!ok) error = ErrnoText("cannot write", temp);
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
    // Make the rename itself durable.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

int StoredFile::OpenAppend(const std::filesystem::path& path, std::string& error) {
    if (!MakeFolders(path.parent_path(), error)) return -1;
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
    for (int n = 0; n < kMaxAsideNames; ++n) {
        const std::filesystem::path target = AsideName(path, n);
        struct stat info {};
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
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        const bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
        if (::close(fd) != 0 || !ok) {
            ::unlink(target.c_str());
            return std::nullopt;
        }
        return target;
    }
    return std::nullopt;
}

}  // namespace engine
