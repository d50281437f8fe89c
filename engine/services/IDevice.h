#pragma once
// The device as the game sees it: outgoing links, installed-app query, network
// reachability and a stable unique identifier. Safe to call from any thread.
#include <string>
#include <string_view>

namespace engine {

class IDevice {
public:
    virtual ~IDevice() = default;

    // Each returns false when the link could not be handed on.
    virtual bool OpenMail(std::string_view to, std::string_view subject, std::string_view body) = 0;
    virtual bool OpenStorePage(std::string_view packageId) = 0;
    virtual bool OpenUrl(std::string_view url) = 0;
    virtual bool IsAppInstalled(std::string_view packageId) const = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual std::string UniqueIdentifier() = 0;
};

}  // namespace engine
