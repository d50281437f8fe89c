#include "engine/services/ServiceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

std::optional<std::string> ServiceFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

bool ServiceFile::WriteAtomic(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) std::filesystem::remove(temp, ec);
    return ok;
}

std::optional<std::filesystem::path> ServiceFile::SetAside(const std::filesystem::path& path) {
    for (int n = 0; n < 1000; ++n) {
        std::filesystem::path target = path;
        target += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
        std::error_code ec;
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(path, target, ec);
        if (ec) return std::nullopt;
        return target;
    }
    return std::nullopt;
}

}  // namespace engine
