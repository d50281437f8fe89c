#pragma once
// Analytics as the game sees it: collection switch, user id, session settings and
// named events without parameters. Safe to call from any thread.
#include <chrono>
#include <string_view>

namespace engine {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetMinimumSessionDuration(std::chrono::milliseconds duration) = 0;
    virtual void SetSessionTimeoutDuration(std::chrono::milliseconds duration) = 0;
    // True when the event was recorded; events are dropped (not queued) while
    // collection is off, and an empty name is dropped.
    virtual bool LogEvent(std::string_view name) = 0;
};

}  // namespace engine
