#pragma once
// Analytics written to a JSON-lines file, one line per event in the order sent:
// {"seq":N,"name":"...","timeMs":T}; "timeMs" only when a clock is given. Sequence
// numbers go on from the last line already in the file. An observer (e.g. the
// trace) sees every recorded event; it is called under the sink's lock and must
// not call back into it. The file is appended to only when it is a regular
// file (never through a link).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "engine/services/IAnalytics.h"

namespace engine {

struct LocalAnalyticsSettings {
    std::function<std::chrono::system_clock::time_point()> clock;  // empty: no timestamps
    std::function<void(std::string_view)> observer;
};

class LocalAnalytics : public IAnalytics {
public:
    explicit LocalAnalytics(std::filesystem::path file, LocalAnalyticsSettings settings = {});
    ~LocalAnalytics() override;
    LocalAnalytics(const LocalAnalytics&) = delete;
    LocalAnalytics& operator=(const LocalAnalytics&) = delete;

    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserId(std::string_view userId) override;
    void SetMinimumSessionDuration(std::chrono::milliseconds duration) override;
    void SetSessionTimeoutDuration(std::chrono::milliseconds duration) override;
    bool LogEvent(std::string_view name) override;

    void SetObserver(std::function<void(std::string_view)> observer);

    bool IsCollectionEnabled() const;
    std::string UserId() const;
    std::chrono::milliseconds MinimumSessionDuration() const;
    std::chrono::milliseconds SessionTimeoutDuration() const;
    std::int64_t LastSequence() const;
    const std::filesystem::path& File() const { return file_; }

private:
    // How much of the end of the file is read for the last sequence number.
    static constexpr std::size_t kTailBytes = 1 << 20;
    bool OpenFile(std::string& error);

    mutable std::mutex mutex_;
    std::filesystem::path file_;
    LocalAnalyticsSettings settings_;
    int fd_ = -1;
    std::string userId_;
    std::chrono::milliseconds minimumSession_{10000};
    std::chrono::milliseconds sessionTimeout_{1800000};
    std::int64_t sequence_ = 0;
    bool enabled_ = false;
};

}  // namespace engine
