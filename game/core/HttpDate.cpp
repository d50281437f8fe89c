/*
 * Asks an HTTP server for its headers over a raw socket and turns the date header into a DateTime.
 * FetchDateHeader connects, sends, receives and picks out the header value, with its socket waits
 * sharing one deadline. ParseUniversal checks the fixed text layout strictly, and ParseToLocal
 * builds on it to convert to the device's time zone. Failures along the way come back as an empty
 * optional.
 */
#include "game/core/HttpDate.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

namespace {

// Takes an absolute deadline, so consecutive waits use up one budget instead of each getting a
// full one. Less than one millisecond left counts as expired, and so does a poll that reports only
// an error.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, events, 0};
    return poll(&p, 1, static_cast<int>(left.count())) == 1 && (p.revents & events);
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for negative char values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<std::string> HttpDate::FetchDateHeader(const std::string& server, int timeoutMs) {
    std::string host = server, port = "80";
    // "host:8080" gives host "host" and port "8080"; without a colon port 80 is used.
    if (auto colon = server.rfind(':'); colon != std::string::npos) {
        host = server.substr(0, colon);
        port = server.substr(colon + 1);
    }
    if (host.empty()) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return std::nullopt;
    int fd = -1;
    // Tries the resolved addresses in turn and stops at the first that connects; a failed attempt
    // resets fd to -1 so the loop goes on.
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        // Non-blocking, so connect returns at once with EINPROGRESS and the deadline governs the
        // wait.
        fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) continue;
        if (connect(fd, a->ai_addr, a->ai_addrlen) != 0 && errno != EINPROGRESS) {
            close(fd);
            fd = -1;
            continue;
        }
        // A socket also becomes writable when its connection fails; SO_ERROR tells the two apart.
        int error = 0;
        socklen_t length = sizeof error;
        if (!WaitFor(fd, POLLOUT, deadline) || getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0) return std::nullopt;

    const std::string request = "HEAD / HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n";
    size_t sent = 0;
    while (sent < request.size()) {
        if (!WaitFor(fd, POLLOUT, deadline)) break;
        // May send only part of the request, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error return instead of a SIGPIPE that would end the process.
        const ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    std::string response;
    if (sent == request.size()) {
        char buffer[1024];
        // The blank line ends the headers. The size limit stops a server that never sends one.
        while (response.find("\r\n\r\n") == std::string::npos && response.size() < 16384) {
            if (!WaitFor(fd, POLLIN, deadline)) break;
            const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            response.append(buffer, static_cast<size_t>(n));
        }
    }
    close(fd);

    size_t start = 0;
    while (start < response.size()) {
        size_t end = response.find("\r\n", start);
        if (end == std::string::npos) end = response.size();
        std::string_view line(response.data() + start, end - start);
        // Header names are case-insensitive in HTTP, so "Date" and "date" both match. The status
        // line has no matching name and is passed over.
        if (auto colon = line.find(':'); colon != std::string_view::npos && Lower(line.substr(0, colon)) == "date") {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            return std::string(value);
        }
        if (line.empty()) break;
        start = end + 2;
    }
    return std::nullopt;
}

// The length test comes first, because the fixed positions read below rely on all 29 characters
// being there. The weekday name is not compared with the date.
std::optional<DateTime> HttpDate::ParseUniversal(std::string_view text) {
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // ddd, dd MMM yyyy HH:mm:ss GMT
    if (text.size() != 29 || text.substr(3, 2) != ", " || text.substr(25) != " GMT") return std::nullopt;
    auto number = [&](size_t at, size_t count, int& out) {
        out = 0;
        // Builds the value digit by digit: "49" becomes 4, then 4 * 10 + 9 = 49. A sign or space
        // is rejected.
        for (size_t i = at; i < at + count; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int day, year, hour, minute, second, month = 0;
    for (int m = 0; m < 12; ++m)
        if (text.substr(8, 3) == months[m]) month = m + 1;
    if (!month || !number(5, 2, day) || !number(12, 4, year) || !number(17, 2, hour) || !number(20, 2, minute) ||
        !number(23, 2, second) || text[7] != ' ' || text[11] != ' ' || text[16] != ' ' || text[19] != ':' ||
        text[22] != ':')
        return std::nullopt;
    DateTime utc = DateTime::FromCivil(year, month, day, hour, minute, second);
    if (utc == DateTime::MinValue()) return std::nullopt;
    return utc;
}

std::optional<DateTime> HttpDate::ParseToLocal(std::string_view text) {
    auto utc = ParseUniversal(text);
    if (!utc) return std::nullopt;
    std::tm parts = utc->CivilParts();
    // timegm reads the parts as universal time, where mktime would take them as local and shift
    // the result.
    const std::time_t t = timegm(&parts);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0.
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec);
}
