/*
 * Stands in for a device's links, app list, network state and identity on a desktop. The mail,
 * store and web calls each build a link record and pass it to one common path, which checks the
 * URL, records it and, if configured, starts the opener program as a child process. Children are
 * collected without blocking, on the next launch and at destruction. The identifier is loaded or
 * created on first request and then served from memory. One non-recursive mutex guards the state,
 * so a method holding it must not call another that locks.
 */
#include "engine/services/LocalDevice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <random>

#include <fmt/format.h>

#include "engine/services/ServiceFile.h"

extern char** environ;

namespace engine {

namespace {

// Accepts lower case only, which is the form UniqueIdentifier generates; the same digits in upper
// case are refused.
bool IsHexId(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// "scheme:..." with a scheme of RFC 3986 form; keeps option-like text away from the opener.
bool HasScheme(std::string_view url) {
    // In "mailto:a" the colon is at 6, so "mailto" is checked. "-x:y" fails because the first
    // character is not a letter.
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!alpha(url[0])) return false;
    for (char c : url.substr(0, colon))
        if (!(alpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')) return false;
    return true;
}

}  // namespace

LocalDevice::LocalDevice(std::filesystem::path idFile, LocalDeviceSettings settings)
    : idFile_(std::move(idFile)), settings_(std::move(settings)) {}

LocalDevice::~LocalDevice() {
    std::lock_guard lock(mutex_);
    // This is a single pass that does not wait: an opener that is still running is left to run.
    Reap();
    if (std::string error; idWrite_) idWrite_->Wait(error);
}

std::string LocalDevice::PercentEncode(std::string_view text) {
    std::string out;
    // The unsigned type keeps bytes above 127 from turning negative in the hex format. A space
    // becomes %20, and a two-byte UTF-8 character becomes two escapes.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) out += static_cast<char>(c);
        else out += fmt::format("%{:02X}", c);
    }
    return out;
}

bool LocalDevice::OpenMail(std::string_view to, std::string_view subject, std::string_view body) {
    DeviceLink link{DeviceLinkKind::Mail, std::string(to), std::string(subject), std::string(body), {}};
    link.url = "mailto:" + PercentEncode(to) + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
    return Open(std::move(link));
}

bool LocalDevice::OpenStorePage(std::string_view packageId) {
    std::string prefix;
    {
        // The lock covers only the copy of the prefix and is released before Open, which locks the
        // same mutex.
        std::lock_guard lock(mutex_);
        prefix = settings_.storeUrlPrefix;
    }
    DeviceLink link{DeviceLinkKind::StorePage, std::string(packageId), {}, {}, prefix + PercentEncode(packageId)};
    return Open(std::move(link));
}

bool LocalDevice::OpenUrl(std::string_view url) {
    return Open({DeviceLinkKind::WebPage, std::string(url), {}, {}, std::string(url)});
}

bool LocalDevice::Open(DeviceLink link) {
    std::lock_guard lock(mutex_);
    // The opener receives the URL as a C string, which would end at an embedded NUL. A refused
    // link is not recorded.
    if (!HasScheme(link.url) || link.url.find('\0') != std::string::npos) return false;
    // Copied first, because the link is moved into the list before Spawn needs the URL.
    std::string url = link.url;
    links_.push_back(std::move(link));
    if (!settings_.openWithDesktop) return true;
    Reap();
    return Spawn(url);
}

bool LocalDevice::Spawn(const std::string& url) {
    std::string program = settings_.opener;
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);  // the opener gets none of our files
#endif
    pid_t pid = 0;
    // posix_spawnp returns the error number itself. Success means only that the opener was
    // started, not that it showed the link.
    int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return false;
    children_.push_back(pid);
    return true;
}

void LocalDevice::Reap() {
    // With WNOHANG, waitpid gives 0 while the child runs. The pid (finished) and -1 (nothing to
    // wait for) both drop the entry.
    std::erase_if(children_, [](int pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

bool LocalDevice::IsAppInstalled(std::string_view packageId) const {
    std::lock_guard lock(mutex_);
    return settings_.installedApps.find(packageId) != settings_.installedApps.end();
}

bool LocalDevice::IsNetworkReachable() const {
    std::lock_guard lock(mutex_);
    return settings_.networkReachable;
}

void LocalDevice::SetNetworkReachable(bool reachable) {
    std::lock_guard lock(mutex_);
    settings_.networkReachable = reachable;
}

void LocalDevice::Configure(LocalDeviceSettings settings) {
    std::lock_guard lock(mutex_);
    settings_ = std::move(settings);
}

std::vector<DeviceLink> LocalDevice::OpenedLinks() const {
    std::lock_guard lock(mutex_);
    return links_;
}

std::string LocalDevice::UniqueIdentifier() {
    std::lock_guard lock(mutex_);
    if (!id_.empty()) return id_;
    if (auto text = ServiceFile::Read(idFile_)) {
        std::string stored = *text;
        while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) stored.pop_back();
        if (IsHexId(stored)) return id_ = stored;
        ServiceFile::SetAside(idFile_);
    }
    // Device identity, not game randomness: taken from the system's entropy source.
    std::random_device entropy;
    std::string fresh;
    // Four draws of eight hex digits make the 32 characters that IsHexId demands on the next run.
    for (int i = 0; i < 4; ++i) fresh += fmt::format("{:08x}", static_cast<std::uint32_t>(entropy()));
    // If the file cannot be written the id still holds for this run.
    idWrite_ = StoredFile::WriteLater(idFile_, fresh + "\n");
    return id_ = fresh;
}

}  // namespace engine
