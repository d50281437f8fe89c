#pragma once
// Remote configuration from a local JSON file of fetched values (an object of
// key -> string, number or boolean). Checks and fetches run on one worker thread,
// in the order asked, and their continuations run there too. Values are kept as
// text, as the real service keeps them, and converted by the typed getters.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/services/IRemoteConfig.h"

namespace engine {

struct LocalRemoteConfigSettings {
    bool dependenciesAvailable = true;
    std::filesystem::path fetchFile;  // a missing or unreadable file makes the fetch fail
};

class LocalRemoteConfig : public IRemoteConfig {
public:
    explicit LocalRemoteConfig(LocalRemoteConfigSettings settings);
    // Finishes the task in progress; tasks not yet started are dropped.
    ~LocalRemoteConfig() override;

    void CheckDependencies(std::function<void(DependencyStatus)> continuation) override;
    void SetDefaults(const std::map<std::string, RemoteValue>& defaults) override;
    void Fetch(std::function<void(FetchStatus)> continuation) override;
    bool Activate() override;
    FetchStatus LastFetchStatus() const override;

    std::string GetString(std::string_view key) const override;
    std::int64_t GetLong(std::string_view key) const override;
    double GetDouble(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;

    void Configure(LocalRemoteConfigSettings settings);
    // Blocks until every task asked so far has run, continuations included.
    // Never call it from a continuation.
    void WaitIdle();

    static std::string ToText(const RemoteValue& value);

private:
    void Enqueue(std::function<void()> task);
    void Work(std::stop_token stop);
    std::optional<std::string> Lookup(std::string_view key) const;

    mutable std::mutex valuesMutex_;
    LocalRemoteConfigSettings settings_;
    std::map<std::string, std::string, std::less<>> defaults_;
    std::map<std::string, std::string, std::less<>> active_;
    std::optional<std::map<std::string, std::string, std::less<>>> fetched_;  // not yet activated
    FetchStatus lastFetch_ = FetchStatus::Pending;

    std::mutex tasksMutex_;
    std::condition_variable_any tasksChanged_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    // Tasks queued or running, written under tasksMutex_: WaitIdle reads it
    // without the lock, so an idle worker costs the frame no lock.
    std::atomic<size_t> unfinished_{0};
    std::jthread worker_;  // last: stops and joins before the rest is destroyed
};

}  // namespace engine
