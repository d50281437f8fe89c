#pragma once
// A local calendar date and time to the second, as the stored stamps hold it.
// Stamps are written in one fixed form, "MM/dd/yyyy HH:mm:ss"; reading also
// takes "M/d/yyyy h:mm:ss AM", two-digit years, ISO "yyyy-MM-ddTHH:mm:ss" and
// dates alone. The earliest value, "01/01/0001 00:00:00", stands for never.
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class DateTime {
public:
    using Clock = std::function<DateTime()>;

    // The earliest value (never).
    DateTime() = default;
    static DateTime MinValue() { return DateTime(); }
    // Out-of-range parts give the earliest value.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // The current local time: engine::WallClock's, or the clock set for tests.
    static DateTime Now();
    // An empty clock goes back to the system's local time.
    static void SetClock(Clock clock);

    static std::optional<DateTime> Parse(std::string_view text);
    // An unreadable text counts as never.
    static DateTime ParseOrNever(std::string_view text) { return Parse(text).value_or(MinValue()); }

    std::string ToString() const;
    // The calendar parts as a std::tm (tm_isdst -1: not known), for mktime or timegm.
    std::tm CivilParts() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ % 86400) / 3600); }
    int Minute() const { return static_cast<int>((ticks_ % 3600) / 60); }
    int Second() const { return static_cast<int>(ticks_ % 60); }
    // Midnight of the same day.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % 86400); }

    DateTime AddSeconds(int64_t seconds) const { return DateTime(ticks_ + seconds); }
    DateTime AddDays(int64_t days) const { return DateTime(ticks_ + days * 86400); }
    // Seconds since the earliest value.
    int64_t Ticks() const { return ticks_; }

    // Seconds from b to a.
    friend int64_t operator-(DateTime a, DateTime b) { return a.ticks_ - b.ticks_; }
    friend auto operator<=>(DateTime a, DateTime b) = default;

private:
    explicit DateTime(int64_t ticks) : ticks_(ticks < 0 ? 0 : ticks) {}
    void Civil(int& year, int& month, int& day) const;
    int64_t ticks_ = 0;
};
