#pragma once
// Diagnostics on standard error. Debug messages are off unless switched on.
#include <fmt/format.h>

#include <string_view>

namespace engine {

class Log {
public:
    static void SetDebug(bool on) { debug_ = on; }
    static bool debugEnabled() { return debug_; }
    template <class... A> static void Debug(fmt::format_string<A...> f, A&&... a) {
        if (debug_) Write("debug", fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Warn(fmt::format_string<A...> f, A&&... a) {
        if (!quiet_) Write("warning", fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Error(fmt::format_string<A...> f, A&&... a) {
        Write("error", fmt::format(f, std::forward<A>(a)...));
    }
    // Silences warnings (tests that provoke them on purpose).
    static void SetQuiet(bool q) { quiet_ = q; }

private:
    static void Write(std::string_view level, const std::string& msg);
    static inline bool debug_ = false;
    static inline bool quiet_ = false;
};

}  // namespace engine
