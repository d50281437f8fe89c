#pragma once
// The device on a desktop: links are recorded (and, when asked, handed to the
// desktop's opener as one argument, without a shell); installed apps and network
// reachability are settings; the unique identifier is generated once at random
// and kept in a file, written on StoredFile's writer thread (closing waits for it).
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/services/IDevice.h"
#include "engine/storage/StoredFile.h"

namespace engine {

enum class DeviceLinkKind { Mail, StorePage, WebPage };

struct DeviceLink {
    DeviceLinkKind kind = DeviceLinkKind::WebPage;
    std::string target;   // the address, package id or URL as given
    std::string subject;  // mail only
    std::string body;     // mail only
    std::string url;      // what is opened
};

struct LocalDeviceSettings {
    bool networkReachable = true;
    std::set<std::string, std::less<>> installedApps;
    bool openWithDesktop = false;        // hand links to `opener`
    std::string opener = "xdg-open";     // looked up on PATH
    std::string storeUrlPrefix = "market://details?id=";
};

class LocalDevice : public IDevice {
public:
    // `idFile` keeps the unique identifier.
    explicit LocalDevice(std::filesystem::path idFile, LocalDeviceSettings settings = {});
    ~LocalDevice() override;

    bool OpenMail(std::string_view to, std::string_view subject, std::string_view body) override;
    bool OpenStorePage(std::string_view packageId) override;
    bool OpenUrl(std::string_view url) override;
    bool IsAppInstalled(std::string_view packageId) const override;
    bool IsNetworkReachable() const override;
    std::string UniqueIdentifier() override;

    void SetNetworkReachable(bool reachable);
    void Configure(LocalDeviceSettings settings);
    std::vector<DeviceLink> OpenedLinks() const;

    // RFC 3986 percent-encoding of everything but unreserved characters.
    static std::string PercentEncode(std::string_view text);

private:
    bool Open(DeviceLink link);
    bool Spawn(const std::string& url);
    void Reap();

    mutable std::mutex mutex_;
    std::filesystem::path idFile_;
    LocalDeviceSettings settings_;
    std::vector<DeviceLink> links_;
    std::vector<int> children_;
    std::string id_;
    std::optional<StoredFile::Pending> idWrite_;
};

}  // namespace engine
