/*
 * Turns events into one-line JSON objects and hands them to a file or a callback. Open and
 * OpenSink close the previous output first, so at most one is set, and enabled_ tells whether
 * there is one. Emit builds the line in a shared buffer, then passes it on.
 */
#include "engine/core/Trace.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
std::FILE* g_file = nullptr;
std::function<void(std::string_view)> g_sink;
// Reused between events to spare allocations. A sink gets a view into it, which holds only until
// the next Emit.
std::string g_line;

void AppendEscaped(std::string& out, std::string_view s) {
    out.push_back('"');
    for (char ch : s) {
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(ch) < 0x20) fmt::format_to(std::back_inserter(out), "\\u{:04x}", ch);
                else out.push_back(ch);
        }
    }
    out.push_back('"');
}

void AppendFloat(std::string& out, double v, bool single) {
    // JSON has no NaN or infinity; v != v holds only for NaN.
    if (v != v || v == 1.0 / 0.0 || v == -1.0 / 0.0) { out += "null"; return; }
    // Formatted as a float to get its short form: 0.1f gives 0.1, not 0.10000000149011612.
    if (single) fmt::format_to(std::back_inserter(out), "{}", static_cast<float>(v));
    else fmt::format_to(std::back_inserter(out), "{}", v);
}
}  // namespace

bool Trace::Open(const std::string& path) {
    Close();
    g_file = std::fopen(path.c_str(), "w");
    enabled_ = g_file != nullptr;
    return enabled_;
}

void Trace::OpenSink(std::function<void(std::string_view)> sink) {
    Close();
    g_sink = std::move(sink);
    enabled_ = static_cast<bool>(g_sink);
}

void Trace::Flush() {
    if (g_file) std::fflush(g_file);
}

void Trace::Close() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
    g_sink = nullptr;
    enabled_ = false;
}

void Trace::Emit(std::string_view event, std::initializer_list<TraceField> fields) {
    if (!enabled_) return;
    g_line.clear();
    Runtime* rt = Runtime::CurrentOrNull();
    // With no current runtime the event is still written, at frame 0 and time 0.
    int64_t frame = rt ? rt->time().frameCount : 0;
    double t = rt ? rt->time().time : 0.0;
    // A finished line looks like {"f":12,"t":0.5,"ev":"scene_loaded","name":"Menu"}; the doubled
    // brace is fmt's escape for a single one.
    fmt::format_to(std::back_inserter(g_line), "{{\"f\":{},\"t\":", frame);
    AppendFloat(g_line, t, true);
    g_line += ",\"ev\":";
    AppendEscaped(g_line, event);
    for (const TraceField& fld : fields) {
        g_line.push_back(',');
        AppendEscaped(g_line, fld.key);
        g_line.push_back(':');
        switch (fld.kind) {
            case TraceField::Kind::Int: fmt::format_to(std::back_inserter(g_line), "{}", fld.i); break;
            case TraceField::Kind::Float: AppendFloat(g_line, fld.f, true); break;
            case TraceField::Kind::Double: AppendFloat(g_line, fld.d, false); break;
            case TraceField::Kind::Bool: g_line += fld.i ? "true" : "false"; break;
            case TraceField::Kind::Text: AppendEscaped(g_line, fld.s); break;
        }
    }
    g_line.push_back('}');
    if (g_sink) {
        g_sink(g_line);
    } else if (g_file) {
        // Only the file needs the line end; a sink gets the bare object.
        g_line.push_back('\n');
        std::fwrite(g_line.data(), 1, g_line.size(), g_file);
    }
}

}  // namespace engine
