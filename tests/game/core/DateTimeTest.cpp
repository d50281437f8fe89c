// Date stamps: one fixed written form, tolerant reading, unreadable = never.
#include <gtest/gtest.h>

#include "game/core/DateTime.h"
#include "game/core/HttpDate.h"
#include "game/core/UserEmpty.h"

namespace {

// Checks the date stamps that are kept as text: how they are written, which spellings are read,
// and how seconds are counted between them. Parsing gives an optional, while FromCivil and
// ParseOrNever fall back to MinValue, which stands for never. The timer test shows why that
// matters, since a wait counted from MinValue has long run out.
TEST(DateTime, WritesTheFixedFormAndTheEarliestValue) {
    EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::FromCivil(2024, 2, 29, 7, 5, 9).ToString(), "02/29/2024 07:05:09");
    EXPECT_EQ(DateTime::FromCivil(2023, 2, 29), DateTime::MinValue());  // no such day
}

TEST(DateTime, ReadsTheUsualFormsAndRejectsTheRest) {
    const DateTime expected = DateTime::FromCivil(2024, 3, 4, 22, 15, 30);
    // All seven spellings give the same clock time. A two-digit 24 means 2024, fractions of a
    // second are dropped, and the +07:00 offset is accepted but not applied, so the hour stays 22.
    const char* same[] = {"03/04/2024 22:15:30", "3/4/2024 10:15:30 PM", "3/4/24 10:15:30 pm", "2024-03-04T22:15:30",
                          "2024-03-04 22:15:30.123Z", "  03/04/2024 22:15:30  ", "2024-03-04T22:15:30+07:00"};
    for (const char* text : same) {
        auto parsed = DateTime::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, expected) << text;
    }
    EXPECT_EQ(*DateTime::Parse("25/12/2024 08:00:00"), DateTime::FromCivil(2024, 12, 25, 8));  // day first when it must be
    EXPECT_EQ(*DateTime::Parse("12/25/2024"), DateTime::FromCivil(2024, 12, 25));
    // On the 12-hour clock 12 AM is midnight, so the hour becomes 0, not 12.
    EXPECT_EQ(*DateTime::Parse("12/25/2024 12:00:00 AM"), DateTime::FromCivil(2024, 12, 25, 0));
    const char* bad[] = {"", "yesterday", "13/13/2024 10:00:00", "02/30/2024 10:00:00", "03/04/2024 25:00:00",
                         "03/04/2024 10:00:00 XM", "2024-03-04T10:00:00 trailing"};
    for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text)) << text;
    EXPECT_EQ(DateTime::ParseOrNever("garbage"), DateTime::MinValue());
}

TEST(DateTime, RoundTripsAndCountsSecondsAcrossMonthsAndYears) {
    const DateTime a = DateTime::FromCivil(2023, 12, 31, 23, 59, 59);
    const DateTime b = a.AddSeconds(1);
    EXPECT_EQ(b.ToString(), "01/01/2024 00:00:00");
    EXPECT_EQ(*DateTime::Parse(b.ToString()), b);
    // 2024 is a leap year, so February 29 lies between: two days, or 172800 seconds.
    EXPECT_EQ(DateTime::FromCivil(2024, 3, 1) - DateTime::FromCivil(2024, 2, 28), 2 * 86400);
    EXPECT_EQ(a.Date().ToString(), "12/31/2023 00:00:00");
    EXPECT_EQ(*DateTime::Parse(DateTime::MinValue().ToString()), DateTime::MinValue());
}

TEST(DateTime, TrialAndFreeSpinTimers) {
    const DateTime start = DateTime::FromCivil(2024, 5, 1, 12, 0, 0);
    UserEmpty u;
    u.dateTimeTrial = start.ToString();
    u.dateTimeFreeSpin = start.ToString();
    EXPECT_FALSE(u.IsCanTrial(start.AddSeconds(898)));
    // The trial opens at 899 seconds exactly and the free spin at 7200; one second less is
    // refused.
    EXPECT_TRUE(u.IsCanTrial(start.AddSeconds(899)));
    EXPECT_FALSE(u.IsCanFreeSpin(start.AddSeconds(2 * 3600 - 1)));
    EXPECT_TRUE(u.IsCanFreeSpin(start.AddSeconds(2 * 3600)));
    // An unreadable stamp counts as never: the action is allowed.
    u.dateTimeTrial = "31.13.2024";
    u.dateTimeFreeSpin = "";
    // Asked at the start time itself, when a readable stamp would still refuse.
    EXPECT_TRUE(u.IsCanTrial(start));
    EXPECT_TRUE(u.IsCanFreeSpin(start));
}

TEST(HttpDate, ParsesTheHeaderFormOnly) {
    auto t = HttpDate::ParseUniversal("Tue, 05 Mar 2024 08:09:10 GMT");
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, DateTime::FromCivil(2024, 3, 5, 8, 9, 10));
    EXPECT_FALSE(HttpDate::ParseUniversal("Tue, 05 Mxr 2024 08:09:10 GMT"));
    EXPECT_FALSE(HttpDate::ParseUniversal("2024-03-05T08:09:10Z"));
    // An impossible day gives no value here, unlike FromCivil, which answers MinValue.
    EXPECT_FALSE(HttpDate::ParseUniversal("Tue, 31 Feb 2024 08:09:10 GMT"));
}

}  // namespace
