#pragma once
// Remote configuration as the game sees it: a dependency check, defaults, fetch,
// activate and typed values. The continuations of CheckDependencies and Fetch run
// OFF the main thread; whatever they produce for game state must go through a
// MainThreadQueue. The value getters are safe from any thread.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

enum class DependencyStatus { Available, UnavailableOther };

enum class FetchStatus { Pending, Success, Failure };

using RemoteValue = std::variant<bool, std::int64_t, double, std::string>;

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> continuation) = 0;
    virtual void SetDefaults(const std::map<std::string, RemoteValue>& defaults) = 0;
    // Fetches fresh values (no cache); they take effect on Activate.
    virtual void Fetch(std::function<void(FetchStatus)> continuation) = 0;
    // Makes the last fetched values current. False when there was nothing new.
    virtual bool Activate() = 0;
    virtual FetchStatus LastFetchStatus() const = 0;

    // A key that is neither active nor defaulted gives "", 0, 0.0, false.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual std::int64_t GetLong(std::string_view key) const = 0;
    virtual double GetDouble(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
};

}  // namespace engine
