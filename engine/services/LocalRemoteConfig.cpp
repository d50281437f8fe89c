/*
 * Answers typed lookups from in-memory text maps while slower work runs as closures queued to a
 * worker. Fetch reads and parses the file there and parks the result in fetched_; Activate moves
 * it to active_, where Lookup finds it ahead of defaults_. tasksMutex_ guards the queue and busy_,
 * valuesMutex_ the settings and values. The two are not held together, and no continuation runs
 * under either.
 */
#include "engine/services/LocalRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/services/ServiceFile.h"
#include "engine/storage/Json.h"

namespace engine {

LocalRemoteConfig::LocalRemoteConfig(LocalRemoteConfigSettings settings)
    : settings_(std::move(settings)), worker_([this](std::stop_token stop) { Work(stop); }) {}

LocalRemoteConfig::~LocalRemoteConfig() {
    worker_.request_stop();
    // The stop request already wakes the worker, whose wait takes the stop token; this reaches a
    // WaitIdle, whose wait takes none.
    tasksChanged_.notify_all();
}

// Queued tasks read the settings when they run, so a fetch still waiting in the queue uses the new
// file.
void LocalRemoteConfig::Configure(LocalRemoteConfigSettings settings) {
    std::lock_guard lock(valuesMutex_);
    settings_ = std::move(settings);
}

void LocalRemoteConfig::Enqueue(std::function<void()> task) {
    {
        std::lock_guard lock(tasksMutex_);
        tasks_.push_back(std::move(task));
        // Counted under the same lock as the push, so the worker cannot finish the task and
        // subtract before it was added.
        unfinished_.fetch_add(1, std::memory_order_relaxed);
    }
    // The worker and WaitIdle share this condition, so waking one waiter might pick the wrong one.
    tasksChanged_.notify_all();
}

void LocalRemoteConfig::Work(std::stop_token stop) {
    std::unique_lock lock(tasksMutex_);
    while (true) {
        if (!tasksChanged_.wait(lock, stop, [this] { return !tasks_.empty(); })) break;
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        // Run unlocked: a continuation may call Fetch, which takes this non-recursive mutex again
        // in Enqueue.
        lock.unlock();
        task();
        lock.lock();
        busy_ = false;
        // Lowered after the task has returned, so a count of zero means its continuation is over
        // too.
        unfinished_.fetch_sub(1, std::memory_order_release);
        tasksChanged_.notify_all();
    }
    busy_ = false;
    tasks_.clear();
    unfinished_.store(0, std::memory_order_release);
    tasksChanged_.notify_all();
}

void LocalRemoteConfig::WaitIdle() {
    // Acquire: what the finished tasks did (their posts) is seen after it.
    if (unfinished_.load(std::memory_order_acquire) == 0) return;
    std::unique_lock lock(tasksMutex_);
    // Both tests are needed: the queue is already empty while its last task still runs. Called
    // from a continuation, this would wait for a busy_ that cannot clear until it returns.
    tasksChanged_.wait(lock, [this] { return (tasks_.empty() && !busy_) || worker_.get_stop_token().stop_requested(); });
}

// Writes forms the getters read back: booleans as the "true" and "false" GetBool knows, whole
// numbers as digits GetLong parses exactly.
std::string LocalRemoteConfig::ToText(const RemoteValue& value) {
    struct {
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return fmt::format("{}", v); }
        std::string operator()(const std::string& v) const { return v; }
    } visit;
    return std::visit(visit, value);
}

void LocalRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> continuation) {
    Enqueue([this, continuation = std::move(continuation)] {
        bool available;
        {
            std::lock_guard lock(valuesMutex_);
            available = settings_.dependenciesAvailable;
        }
        if (continuation) continuation(available ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    });
}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, RemoteValue>& defaults) {
    std::map<std::string, std::string, std::less<>> text;
    // Converted before locking, so the lock covers just the swap. The new set replaces the old one
    // whole; keys are not merged.
    for (const auto& [key, value] : defaults) text.emplace(key, ToText(value));
    std::lock_guard lock(valuesMutex_);
    defaults_ = std::move(text);
}

void LocalRemoteConfig::Fetch(std::function<void(FetchStatus)> continuation) {
    {
        std::lock_guard lock(valuesMutex_);
        // Set on the caller's thread, so LastFetchStatus does not show an older result while this
        // fetch waits its turn.
        lastFetch_ = FetchStatus::Pending;
    }
    Enqueue([this, continuation = std::move(continuation)] {
        std::filesystem::path file;
        {
            std::lock_guard lock(valuesMutex_);
            file = settings_.fetchFile;
        }
        // Stays empty on failure. A file holding {} still gives an engaged, empty map, which
        // counts as Success.
        std::optional<std::map<std::string, std::string, std::less<>>> values;
        if (auto text = ServiceFile::Read(file)) {
            // Text that does not parse becomes a null value, fails the object test and ends as
            // Failure, as does a top-level array.
            const Json json = ParseJson(*text).ValueOr(Json());
            if (json.is_object()) {
                values.emplace();
                for (const auto& [key, value] : json.items()) {
                    if (value.is_string()) (*values)[key] = value.get<std::string>();
                    else if (value.is_boolean()) (*values)[key] = value.get<bool>() ? "true" : "false";
                    else if (value.is_number_integer()) (*values)[key] = value.dump();
                    else if (value.is_number_float()) (*values)[key] = fmt::format("{}", value.get<double>());
                    // nested objects, arrays and null are not remote values: skipped
                }
            }
        }
        FetchStatus status = values ? FetchStatus::Success : FetchStatus::Failure;
        {
            std::lock_guard lock(valuesMutex_);
            // A failed fetch leaves earlier values that still await activation in place.
            if (values) fetched_ = std::move(values);
            lastFetch_ = status;
        }
        if (continuation) continuation(status);
    });
}

// Replaces the active set whole: a key absent from the new fetch falls back to its default. With
// nothing newly fetched the active set stays and the result is false.
bool LocalRemoteConfig::Activate() {
    std::lock_guard lock(valuesMutex_);
    if (!fetched_) return false;
    active_ = std::move(*fetched_);
    // A moved-from optional still counts as engaged; without the reset the next call would
    // activate the emptied map.
    fetched_.reset();
    return true;
}

FetchStatus LocalRemoteConfig::LastFetchStatus() const {
    std::lock_guard lock(valuesMutex_);
    return lastFetch_;
}

// Returns a copy, because the maps may be replaced as soon as the lock is released.
std::optional<std::string> LocalRemoteConfig::Lookup(std::string_view key) const {
    std::lock_guard lock(valuesMutex_);
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

std::string LocalRemoteConfig::GetString(std::string_view key) const { return Lookup(key).value_or(std::string()); }

std::int64_t LocalRemoteConfig::GetLong(std::string_view key) const {
    auto text = Lookup(key);
    if (!text) return 0;
    std::int64_t whole = 0;
    // The whole text must be an integer. "42" gives 42 here; "3.7" stops at the point, so it is
    // read as a double and truncated to 3.
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), whole);
    if (ec == std::errc() && end == text->data() + text->size()) return whole;
    double real = GetDouble(key);
    // Just under 2^63 (about 9.22e18), since casting a double beyond the range is undefined.
    // "1e19" therefore gives 0.
    constexpr double limit = 9.2e18;
    if (!std::isfinite(real) || std::fabs(real) > limit) return 0;
    return static_cast<std::int64_t>(real);
}

double LocalRemoteConfig::GetDouble(std::string_view key) const {
    auto text = Lookup(key);
    if (!text) return 0.0;
    double value = 0.0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // Trailing characters reject the text, so "1.5x" gives 0.0, not 1.5. "inf" does parse, hence
    // the finite check in GetLong.
    if (ec != std::errc() || end != text->data() + text->size()) return 0.0;
    return value;
}

bool LocalRemoteConfig::GetBool(std::string_view key) const {
    auto text = Lookup(key);
    if (!text) return false;
    std::string lower = *text;
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "true" || lower == "1" || lower == "t" || lower == "yes" || lower == "y" || lower == "on";
}

}  // namespace engine
