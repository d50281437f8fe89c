#pragma once
// Optional structured event log: JSON lines, one event per line with the
// frame number and scaled time. Off by default; ENGINE_TRACE costs one branch
// when off.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct TraceField {
    enum class Kind : uint8_t { Int, Float, Double, Bool, Text };
    std::string_view key;
    Kind kind;
    int64_t i = 0;
    double d = 0;
    float f = 0;
    std::string_view s;

    TraceField(std::string_view k, int v) : key(k), kind(Kind::Int), i(v) {}
    TraceField(std::string_view k, long v) : key(k), kind(Kind::Int), i(v) {}
    TraceField(std::string_view k, long long v) : key(k), kind(Kind::Int), i(v) {}
    TraceField(std::string_view k, unsigned v) : key(k), kind(Kind::Int), i(v) {}
    TraceField(std::string_view k, unsigned long v) : key(k), kind(Kind::Int), i(static_cast<int64_t>(v)) {}
    TraceField(std::string_view k, float v) : key(k), kind(Kind::Float), f(v) {}
    TraceField(std::string_view k, double v) : key(k), kind(Kind::Double), d(v) {}
    TraceField(std::string_view k, bool v) : key(k), kind(Kind::Bool), i(v) {}
    TraceField(std::string_view k, const char* v) : key(k), kind(Kind::Text), s(v) {}
    TraceField(std::string_view k, std::string_view v) : key(k), kind(Kind::Text), s(v) {}
    TraceField(std::string_view k, const std::string& v) : key(k), kind(Kind::Text), s(v) {}
};

class Trace {
public:
    static bool enabled() { return enabled_; }
    // Opens a trace file; false (and the trace stays off) if it cannot be written.
    static bool Open(const std::string& path);
    // Sends lines to a callback instead of a file (tests).
    static void OpenSink(std::function<void(std::string_view)> sink);
    static void Close();
    // Writes out what the file has buffered (so another process can follow it).
    static void Flush();
    static void Emit(std::string_view event, std::initializer_list<TraceField> fields);

private:
    static inline bool enabled_ = false;
};

}  // namespace engine

#define ENGINE_TRACE(event, ...)                                                   \
    do {                                                                           \
        if (::engine::Trace::enabled()) ::engine::Trace::Emit(event, {__VA_ARGS__}); \
    } while (0)
