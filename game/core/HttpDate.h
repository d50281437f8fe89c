#pragma once
// The "date" header of a plain HTTP server, as a local time.
#include <optional>
#include <string>
#include <string_view>

#include "game/core/DateTime.h"

class HttpDate {
public:
    // Sends "HEAD /" to server ("host" or "host:port", plain HTTP) and returns
    // the value of its date header; nothing on any failure or after timeoutMs.
    static std::optional<std::string> FetchDateHeader(const std::string& server, int timeoutMs);
    // "ddd, dd MMM yyyy HH:mm:ss GMT" (universal time) as local time.
    static std::optional<DateTime> ParseToLocal(std::string_view text);
    // The same text as universal time, unconverted.
    static std::optional<DateTime> ParseUniversal(std::string_view text);
};
