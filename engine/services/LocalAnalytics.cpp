/*
 * Records analytics events by appending one JSON line per event to a file and numbering them in
 * sequence. Construction recovers the highest number already stored; each logged event then writes
 * the next number and advances the counter only once the write has succeeded. The descriptor is
 * opened on first need and kept for later events. Logging, the setters and the getters of
 * changeable state share one mutex, so they can be called from different threads.
 */
#include "engine/services/LocalAnalytics.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Json.h"
#include "engine/storage/StoredFile.h"

namespace engine {

LocalAnalytics::LocalAnalytics(std::filesystem::path file, LocalAnalyticsSettings settings)
    : file_(std::move(file)), settings_(std::move(settings)) {
    // Go on numbering after the last readable line of an earlier run (looked
    // for near the end of a long file).
    if (auto text = StoredFile::Read(file_, kTailBytes, true).text) {
        std::size_t start = 0;
        while (start < text->size()) {
            std::size_t end = text->find('\n', start);
            if (end == std::string::npos) end = text->size();
            // A tail read can begin in the middle of a line; a fragment that does not parse as an
            // object is skipped, just like a damaged line.
            auto line = ParseJson(std::string_view(*text).substr(start, end - start));
            if (line && line.Value().is_object()) {
                auto seq = line.Value().find("seq");
                // The highest number counts, not the last: lines numbered 7, 9, 8 leave sequence_
                // at 9, so the next event gets 10.
                if (seq != line.Value().end() && seq->is_number_integer())
                    if (auto n = WholeNumber<std::int64_t>(*seq)) sequence_ = std::max(sequence_, *n);
            }
            start = end + 1;
        }
        // A run that stopped mid-line leaves no newline at the end: start clean.
        if (!text->empty() && text->back() != '\n') {
            std::string error;
            // A failed open is ignored here, since fd_ stays negative and LogEvent tries again.
            if (OpenFile(error)) StoredFile::WriteAll(fd_, "\n");
        }
    }
}

LocalAnalytics::~LocalAnalytics() {
    if (fd_ >= 0) ::close(fd_);
}

bool LocalAnalytics::OpenFile(std::string& error) {
    if (fd_ < 0) fd_ = StoredFile::OpenAppend(file_, error);
    return fd_ >= 0;
}

void LocalAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

void LocalAnalytics::SetUserId(std::string_view userId) {
    std::lock_guard lock(mutex_);
    userId_ = std::string(userId);
}

void LocalAnalytics::SetMinimumSessionDuration(std::chrono::milliseconds duration) {
    std::lock_guard lock(mutex_);
    minimumSession_ = duration;
}

void LocalAnalytics::SetSessionTimeoutDuration(std::chrono::milliseconds duration) {
    std::lock_guard lock(mutex_);
    sessionTimeout_ = duration;
}

void LocalAnalytics::SetObserver(std::function<void(std::string_view)> observer) {
    std::lock_guard lock(mutex_);
    settings_.observer = std::move(observer);
}

bool LocalAnalytics::LogEvent(std::string_view name) {
    std::lock_guard lock(mutex_);
    // enabled_ starts out false, so events are refused until collection is switched on.
    if (!enabled_ || name.empty()) return false;
    std::string error;
    if (!OpenFile(error)) return false;
    nlohmann::ordered_json line = {{"seq", sequence_ + 1}, {"name", name}};
    if (settings_.clock) {
        auto now = settings_.clock().time_since_epoch();
        line["timeMs"] = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    }
    // The replace handler substitutes invalid UTF-8 in the name, where the default handler would
    // make dump throw.
    if (!StoredFile::WriteAll(fd_, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n')) {
        ::close(fd_);
        // With fd_ at -1 the next event reopens the file. sequence_ has not moved, so that event
        // takes the number that failed here.
        fd_ = -1;
        return false;
    }
    ++sequence_;
    if (settings_.observer) settings_.observer(name);
    return true;
}

bool LocalAnalytics::IsCollectionEnabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

std::string LocalAnalytics::UserId() const {
    std::lock_guard lock(mutex_);
    return userId_;
}

std::chrono::milliseconds LocalAnalytics::MinimumSessionDuration() const {
    std::lock_guard lock(mutex_);
    return minimumSession_;
}

std::chrono::milliseconds LocalAnalytics::SessionTimeoutDuration() const {
    std::lock_guard lock(mutex_);
    return sessionTimeout_;
}

std::int64_t LocalAnalytics::LastSequence() const {
    std::lock_guard lock(mutex_);
    return sequence_;
}

}  // namespace engine
