#pragma once
// Analytics written to a JSON-lines file, one line per event in the order sent:
// {"seq":N,"name":"...","timeMs":T}; "timeMs" only when a clock is given. Sequence
// numbers go on from the last line already in the file. An observer (e.g. the
// trace) sees every recorded event; it is called under the sink's lock and must
// not call back into it.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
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
    mutable std::mutex mutex_;
    std::filesystem::path file_;
    LocalAnalyticsSettings settings_;
    std::ofstream out_;
    std::string userId_;
    std::chrono::milliseconds minimumSession_{10000};
    std::chrono::milliseconds sessionTimeout_{1800000};
    std::int64_t sequence_ = 0;
    bool enabled_ = false;
};

}  // namespace engine
