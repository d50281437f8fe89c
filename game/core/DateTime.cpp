/*
 * Converts between calendar dates and a count of seconds since the start of year 1, and reads and
 * writes the text stamps. FromCivil and Civil go through a pair of day-count functions that are
 * each other's inverse. Parse moves one cursor through date, time and zone in turn, and gives a
 * value only when the whole text is used up and its parts form a real date.
 */
#include "game/core/DateTime.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <vector>

#include <fmt/format.h>

#include "engine/core/WallClock.h"

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    // Division truncates toward zero, so a negative year is shifted first to round down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0 and 29 February gives 337 + 28 = 365.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 is the count from 1 March of year 0 to 1970-01-01,
    // which therefore gives 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days gathered so far before dividing, so that the last day of a leap year
    // does not spill into the next one.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the calendar year they were moved out of.
    year = static_cast<int>(y + (month <= 2));
}

// Day number of 01/01/0001, which is negative (-719162). Subtracting it makes that day 0 of the
// tick count, and Civil adds it back.
const int64_t kDayOne = DaysFromCivil(1, 1, 1);

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return days[month - 1];
}

bool Valid(int y, int mo, int d, int h, int mi, int s) {
    // The month is tested before DaysInMonth runs, because that function indexes its table with
    // it.
    return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DaysInMonth(y, mo) && h >= 0 && h <= 23 &&
           mi >= 0 && mi <= 59 && s >= 0 && s <= 59;
}

DateTime::Clock& ClockOverride() {
    // Being local to the function, the clock is constructed on first use, even when that comes
    // during static initialization.
    static DateTime::Clock clock;
    return clock;
}

// A small cursor over the text being parsed.
struct Reader {
    std::string_view s;
    size_t i = 0;
    void SkipSpaces() {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    }
    bool End() {
        SkipSpaces();
        return i >= s.size();
    }
    // Reads 1..maxDigits digits; the number of digits read goes to `digits`.
    bool Number(int& out, int maxDigits, int* digits = nullptr) {
        // On failure neither the position nor the output changes. Digits past maxDigits stay
        // unread for the next step, and the limits used here, 9 at most, keep the value within an
        // int.
        size_t start = i;
        int value = 0;
        while (i < s.size() && i - start < static_cast<size_t>(maxDigits) && std::isdigit(static_cast<unsigned char>(s[i])))
            value = value * 10 + (s[i++] - '0');
        if (i == start) return false;
        if (digits) *digits = static_cast<int>(i - start);
        out = value;
        return true;
    }
    bool Char(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
};

// "H:mm[:ss][.fff] [AM|PM]" or nothing.
bool ReadTime(Reader& r, int& h, int& mi, int& sec) {
    h = mi = sec = 0;
    r.SkipSpaces();
    // A date alone is valid and means midnight.
    if (r.i >= r.s.size()) return true;
    if (!r.Number(h, 2) || !r.Char(':') || !r.Number(mi, 2)) return false;
    // Seconds may be left out, but a second colon must be followed by them.
    if (r.Char(':') && !r.Number(sec, 2)) return false;
    if (r.Char('.') || r.Char(',')) {
        int fraction = 0;
        // The fraction is read only to get past it; the value holds whole seconds.
        if (!r.Number(fraction, 9)) return false;
    }
    r.SkipSpaces();
    if (r.i < r.s.size()) {
        const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(r.s[r.i])));
        if ((a == 'A' || a == 'P') && r.i + 1 < r.s.size() &&
            std::toupper(static_cast<unsigned char>(r.s[r.i + 1])) == 'M') {
            // With a marker the hour must be 1 to 12. The remainder turns 12 AM into 0 and 12 PM
            // into 12, while 3 PM becomes 15.
            if (h < 1 || h > 12) return false;
            h = (h % 12) + (a == 'P' ? 12 : 0);
            r.i += 2;
        }
    }
    return true;
}

// Trailing "Z" or "+hh:mm" of an ISO text (the offset is not applied).
void SkipZone(Reader& r) {
    if (r.Char('Z')) return;
    if (r.i < r.s.size() && (r.s[r.i] == '+' || r.s[r.i] == '-')) {
        ++r.i;
        int h = 0, m = 0;
        // The colon and the minutes are optional, so "+05:30", "+0530" and "+05" all pass.
        r.Number(h, 2);
        r.Char(':');
        r.Number(m, 2);
    }
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    if (!Valid(year, month, day, hour, minute, second)) return DateTime();
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kDayOne;
    return DateTime(days * 86400 + hour * 3600 + minute * 60 + second);
}

DateTime DateTime::Now() {
    if (ClockOverride()) return ClockOverride()();
    const std::time_t t = std::chrono::system_clock::to_time_t(engine::WallClock::Now());
    std::tm local{};
    localtime_r(&t, &local);
    // The C library allows a leap second of 60, which FromCivil would refuse and turn into the
    // earliest value.
    return FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec > 59 ? 59 : local.tm_sec);
}

void DateTime::SetClock(Clock clock) { ClockOverride() = std::move(clock); }

// The constructor clamps ticks to 0 or more, so this division rounds down to the right day.
void DateTime::Civil(int& year, int& month, int& day) const { CivilFromDays(ticks_ / 86400 + kDayOne, year, month, day); }

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

std::tm DateTime::CivilParts() const {
    int y, m, d;
    Civil(y, m, d);
    std::tm parts{};
    parts.tm_year = y - 1900;
    parts.tm_mon = m - 1;
    parts.tm_mday = d;
    parts.tm_hour = Hour();
    parts.tm_min = Minute();
    parts.tm_sec = Second();
    parts.tm_isdst = -1;
    return parts;
}

// Month first and zero-padded, the order Parse prefers, so a written stamp reads back as the same
// value.
std::string DateTime::ToString() const {
    int y, m, d;
    Civil(y, m, d);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", m, d, y, Hour(), Minute(), Second());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Reader r{text};
    r.SkipSpaces();
    int a = 0, b = 0, c = 0, digitsA = 0, digitsC = 0;
    int year = 0, month = 0, day = 0;
    if (!r.Number(a, 4, &digitsA)) return std::nullopt;
    if (digitsA == 4 && r.Char('-')) {
        // yyyy-MM-dd[(T| )HH:mm[:ss]]
        year = a;
        if (!r.Number(month, 2) || !r.Char('-') || !r.Number(day, 2)) return std::nullopt;
        // The T is optional; a space in its place is skipped by ReadTime.
        r.Char('T');
    } else if (digitsA <= 2 && (r.Char('/') || r.Char('.') || r.Char('-'))) {
        // The second separator must match the first, so "1/2.2024" is refused.
        const char sep = text[r.i - 1];
        if (!r.Number(b, 2) || !r.Char(sep) || !r.Number(c, 4, &digitsC)) return std::nullopt;
        // Two-digit years split at 29: 29 becomes 2029 and 30 becomes 1930.
        year = digitsC <= 2 ? (c <= 29 ? 2000 + c : 1900 + c) : c;
        // Month first, as written; day first only when it cannot be a month.
        if (a > 12 && b <= 12) {
            // "13/2/2024" is 13 February, while "2/3/2024" stays 3 February. With both above 12
            // the other branch leaves a month that Valid refuses.
            day = a;
            month = b;
        } else {
            month = a;
            day = b;
        }
    } else {
        return std::nullopt;
    }
    int h = 0, mi = 0, s = 0;
    if (!ReadTime(r, h, mi, s)) return std::nullopt;
    SkipZone(r);
    if (!r.End()) return std::nullopt;
    // Checked here because FromCivil answers bad parts with the earliest value, which a caller
    // could not tell from a real "never".
    if (!Valid(year, month, day, h, mi, s)) return std::nullopt;
    return FromCivil(year, month, day, h, mi, s);
}
