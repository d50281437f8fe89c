/*
 * Drives the static Input state through numbered frames and checks what it reports for buttons,
 * axes, pointer, back key and typed text, together with the text scripts that feed it. Values are
 * fed first, by direct calls or by ScriptedInput::Apply, and become readable at the following
 * BeginFrame, so the tests feed, begin the frame and then read. Many tests turn the reads into one
 * letter per frame and compare the string, which shows the exact frame of an edge. The script
 * tests also cover parse errors and loading from disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

using engine::Input;
using engine::ScriptedInput;

namespace {

class InputTest : public ::testing::Test {
protected:
    // Input's state is static and so shared by the tests of one process. Clearing it on both sides
    // keeps a held button or a pending value from showing up as a false edge elsewhere.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // Runs frames first..last as the driver does, recording one button's
    // state per frame as "D" (down), "H" (held), "U" (up) or "." (none).
    std::string Run(ScriptedInput& script, int first, int last, const char* button) {
        std::string out;
        for (int f = first; f <= last; ++f) {
            script.Apply(f);
            // Apply only feeds pending values and BeginFrame commits them, so swapping the two
            // would show each scripted event one frame late.
            Input::BeginFrame(f);
            bool down = Input::GetButtonDown(button), held = Input::GetButton(button), up = Input::GetButtonUp(button);
            EXPECT_FALSE(down && !held) << "frame " << f;
            // On a press frame down and held are both true, so down is asked first; asked the
            // other way round, a press would read as H and the D would be lost.
            out += down ? 'D' : up ? 'U' : held ? 'H' : '.';
        }
        return out;
    }

    // A failed parse is recorded but the script is still returned, because gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    static ScriptedInput Parse(const std::string& text) {
        ScriptedInput script;
        std::string error;
        EXPECT_TRUE(script.Parse(text, "test", error)) << error;
        return script;
    }
};

TEST_F(InputTest, ButtonEdgesFallOnTheStampedFrames) {
    auto script = Parse(
        "# a hold and a tap\n"
        "3 press Att\n"
        "6 release Att\n"
        "9 tap Att   # one frame\n");
    // Character n stands for frame n: down on 3, held on 4 and 5, up on 6. The tap goes down on 9
    // and comes up by itself on 10.
    EXPECT_EQ(Run(script, 1, 12, "Att"), "..DHHU..DU..");
    EXPECT_TRUE(script.Finished());
}

TEST_F(InputTest, ButtonsAreIndependentAndNamesAreExact) {
    auto script = Parse("2 press PowerUp\n2 tap Shoot\n4 release PowerUp\n");
    std::vector<std::string> log;
    for (int f = 1; f <= 5; ++f) {
        script.Apply(f);
        Input::BeginFrame(f);
        log.push_back(std::string(Input::GetButton("PowerUp") ? "P" : "-") + (Input::GetButtonDown("Shoot") ? "S" : "-") +
                      (Input::GetButton("powerup") ? "!" : "-"));
    }
    // PowerUp is held on frames 2 and 3 and is already off on its release frame 4, while the tap
    // of Shoot has its down edge on frame 2 alone. A "!" would mean that the lower-case name had
    // matched.
    EXPECT_EQ(log, (std::vector<std::string>{"---", "PS-", "P--", "---", "---"}));
}

TEST_F(InputTest, ButtonIdsReadAndFeedTheSameButtonsAsTheirNames) {
    const Input::ButtonId dash = Input::Button("Dash"), guard = Input::Button("Defense");
    EXPECT_EQ(Input::Button("Dash"), dash);
    EXPECT_NE(dash, guard);
    std::string log;
    for (int f = 1; f <= 4; ++f) {
        if (f == 2) Input::SetButton(dash, true);  // fed by id, read by name
        if (f == 3) Input::SetButton("Defense", true);  // fed by name, read by id
        Input::BeginFrame(f);
        log += Input::GetButtonDown("Dash") ? 'D' : Input::GetButton("Dash") ? 'H' : '.';
        log += Input::GetButtonDown(guard) ? 'G' : Input::GetButton(guard) ? 'g' : '.';
    }
    // Two characters per frame, Dash then Defense: frame 1 "..", frame 2 "D.", frame 3 "HG", frame
    // 4 "Hg".
    EXPECT_EQ(log, "..D.HGHg");
    // Ids that name no button, negative or far too large, read as not held.
    EXPECT_FALSE(Input::GetButton(Input::ButtonId{-1}));
    EXPECT_FALSE(Input::GetButton(Input::ButtonId{1 << 20}));

    // Reset lets go of everything; the ids go on naming the same buttons.
    Input::Reset();
    Input::BeginFrame(5);
    EXPECT_FALSE(Input::GetButton(dash));
    Input::SetButton("Dash", true);
    Input::BeginFrame(6);
    // The press counts as a new edge because Reset dropped the earlier hold; had the hold
    // survived, this frame would read as held only.
    EXPECT_TRUE(Input::GetButtonDown(dash));
}

TEST_F(InputTest, ABatchFeedsEachButtonAsSingleFeedsWouldAndSkipsUnknownIds) {
    const Input::ButtonId dash = Input::Button("Dash"), guard = Input::Button("Defense");
    struct Frame {
        bool dash, guard;
        const char* read;  // Dash then Defense: D/G down, H/g held, '.' up
    };
    const Frame frames[] = {{true, false, "D."}, {true, true, "HG"}, {false, true, ".g"}, {false, false, ".."}};
    int f = 0;
    for (const Frame& fr : frames) {
        // The unknown ids stand between and after the good ones and are fed as held. A batch that
        // stopped at the first unknown id would leave Defense unfed, and frame 2 would read "H."
        // instead of "HG".
        const Input::ButtonId ids[] = {dash, Input::ButtonId{-1}, guard, Input::ButtonId{1 << 20}};
        const bool held[] = {fr.dash, true, fr.guard, true};
        Input::SetButtons(ids, held, 4);
        Input::BeginFrame(++f);
        std::string got;
        got += Input::GetButtonDown(dash) ? 'D' : Input::GetButton(dash) ? 'H' : '.';
        got += Input::GetButtonDown(guard) ? 'G' : Input::GetButton(guard) ? 'g' : '.';
        EXPECT_EQ(got, fr.read) << "frame " << f;
    }
}

// Reads by id are answered from the frame's bit sets below id 64 and from the
// buttons above it: both must agree with the reads by name, through edges,
// presses released between frames and a Reset.
TEST_F(InputTest, ReadsByIdAgreeWithReadsByNameOnBothSidesOfId64) {
    std::vector<std::string> names;
    std::vector<Input::ButtonId> ids;
    for (int i = 0; i < 70; ++i) {
        names.push_back("Wide" + std::to_string(i));
        ids.push_back(Input::Button(names.back()));
    }
    // Without an id of 64 or more the test would pass without touching the upper side, so it stops
    // here.
    ASSERT_GE(ids.back(), 64);
    for (int f = 1; f <= 40; ++f) {
        // At frame 29 some buttons are in the middle of a hold, such as button 0 at phase 1, so
        // this Reset has levels to drop. It comes before the feeds, so those of frame 30 still
        // count.
        if (f == 30) Input::Reset();
        for (size_t i = 0; i < ids.size(); ++i) {
            // Adding the index staggers the buttons, so presses, holds, releases and taps mix
            // within a frame. Button 0 is pressed at frame 7, released at 10 and tapped at 12,
            // which reads down on 12 and up on 13.
            const int phase = (f + static_cast<int>(i)) % 7;
            if (phase == 0) Input::SetButton(ids[i], true);
            if (phase == 3) Input::SetButton(ids[i], false);
            if (phase == 5) {  // down and up between two frames
                Input::SetButton(ids[i], true);
                Input::SetButton(ids[i], false);
            }
        }
        Input::BeginFrame(f);
        for (size_t i = 0; i < ids.size(); ++i) {
            ASSERT_EQ(Input::GetButtonDown(ids[i]), Input::GetButtonDown(names[i])) << names[i] << " frame " << f;
            ASSERT_EQ(Input::GetButton(ids[i]), Input::GetButton(names[i])) << names[i] << " frame " << f;
            ASSERT_EQ(Input::GetButtonUp(ids[i]), Input::GetButtonUp(names[i])) << names[i] << " frame " << f;
        }
    }
}

// Each frame commits only the buttons fed or still changing; the others must
// keep their level and show no edge. Buttons below and from id 64 on, fed on
// their own schedules ('P' press, 'R' release, 'T' press and release before
// the frame, '-' nothing), read as D down, H held, U up, '.' none.
TEST_F(InputTest, ButtonsFedInDifferentFramesEachKeepTheirOwnEdges) {
    std::vector<Input::ButtonId> ids;
    for (int i = 0; i < 66; ++i) ids.push_back(Input::Button("Many" + std::to_string(i)));
    struct Row {
        // An index into ids, not an id itself.
        size_t button;
        const char* feeds;
        const char* reads;
    };
    // Column n of feeds is given just before the frame that column n of reads describes. For
    // button 5, the T in column 2 reads D and then U one column later with nothing fed; the P in
    // column 5 and the R in column 7 read D, H, U.
    const Row rows[] = {
        {0, "P---R-----", "DHHHU....."},
        {5, "--T--P-R--", "..DU.DHU.."},
        {63, "-P-----R-T", ".DHHHHHU.D"},
        {64, "----P--R--", "....DHHU.."},
        {65, "T-----P--R", "DU....DHHU"},
    };
    std::vector<std::string> got(std::size(rows));
    for (int f = 0; f < 10; ++f) {
        for (const Row& r : rows) {
            const Input::ButtonId id = ids[r.button];
            switch (r.feeds[f]) {
                case 'P': Input::SetButton(id, true); break;
                case 'R': Input::SetButton(id, false); break;
                case 'T':
                    Input::SetButton(id, true);
                    Input::SetButton(id, false);
                    break;
                default: break;
            }
        }
        Input::BeginFrame(f + 1);
        // Reads each row on each frame, also those just given '-', since a button left alone must
        // keep its level and show no stale edge.
        for (size_t k = 0; k < std::size(rows); ++k) {
            const Input::ButtonId id = ids[rows[k].button];
            got[k] += Input::GetButtonDown(id) ? 'D' : Input::GetButtonUp(id) ? 'U' : Input::GetButton(id) ? 'H' : '.';
        }
    }
    for (size_t k = 0; k < std::size(rows); ++k) EXPECT_EQ(got[k], rows[k].reads) << "button " << rows[k].button;
}

// The count tells a caller whether pending levels may have changed since it last looked. Only
// equal or different is checked, not by how much it moves.
TEST_F(InputTest, TheFeedCountMovesOnWhenAPendingLevelMayHaveChanged) {
    const Input::ButtonId dash = Input::Button("Dash");
    uint64_t before = Input::ButtonFeeds();
    Input::SetButton(dash, false);  // already released: no change
    EXPECT_EQ(Input::ButtonFeeds(), before);
    Input::SetButton(dash, true);
    EXPECT_NE(Input::ButtonFeeds(), before);
    before = Input::ButtonFeeds();
    Input::BeginFrame(1);
    Input::SetButton(dash, true);  // held already
    // Neither committing the frame nor repeating a level already held moves the count.
    EXPECT_EQ(Input::ButtonFeeds(), before);
    Input::Reset();
    EXPECT_NE(Input::ButtonFeeds(), before);
}

TEST_F(InputTest, APressAndReleaseBetweenFramesStillCounts) {
    Input::SetButton("Dash", true);
    Input::SetButton("Dash", false);
    Input::BeginFrame(1);
    // The level is already released when the frame begins, yet the press must not be lost: frame 1
    // reports it as down and held, and the release is put off to frame 2.
    EXPECT_TRUE(Input::GetButtonDown("Dash"));
    EXPECT_TRUE(Input::GetButton("Dash"));
    Input::BeginFrame(2);
    EXPECT_TRUE(Input::GetButtonUp("Dash"));
    EXPECT_FALSE(Input::GetButton("Dash"));
    Input::BeginFrame(3);
    EXPECT_FALSE(Input::GetButtonUp("Dash"));
}

TEST_F(InputTest, FedValuesWaitForTheNextFrame) {
    Input::BeginFrame(1);
    Input::SetButton("Att", true);
    Input::SetAxes(0.5f, -1);
    EXPECT_FALSE(Input::GetButton("Att"));
    EXPECT_EQ(Input::Horizontal(), 0);
    Input::BeginFrame(2);
    EXPECT_TRUE(Input::GetButtonDown("Att"));
    EXPECT_EQ(Input::Horizontal(), 0.5f);
    EXPECT_EQ(Input::Vertical(), -1);
    // The frame number is the one last given to BeginFrame.
    EXPECT_EQ(Input::Frame(), 2);
    // Axes are clamped; NaN reads as 0.
    Input::SetAxes(3, NAN);
    Input::BeginFrame(3);
    EXPECT_EQ(Input::Horizontal(), 1);
    EXPECT_EQ(Input::Vertical(), 0);
}

TEST_F(InputTest, AxesBackKeyAndPointerFromAScript) {
    auto script = Parse(
        "2 axis 1 -0.5\n"
        "4 axis 0 0\n"
        "5 back\n"
        "6 pointer 100 200 down\n"
        "7 pointer 110 210 move\n"
        "8 pointer 120 220 up\n"
        "10 click 5 6\n");
    struct Row {
        float h, v;
        bool back, pDown, pHeld, pUp;
        float x, y;
    };
    // Entry i holds frame i + 1, so rows[5] is frame 6, where the pointer goes down.
    std::vector<Row> rows;
    for (int f = 1; f <= 11; ++f) {
        script.Apply(f);
        Input::BeginFrame(f);
        rows.push_back({Input::Horizontal(), Input::Vertical(), Input::GetBackDown(), Input::GetPointerDown(),
                        Input::GetPointer(), Input::GetPointerUp(), Input::PointerX(), Input::PointerY()});
    }
    EXPECT_EQ(rows[0].h, 0);
    EXPECT_EQ(rows[1].h, 1);
    EXPECT_EQ(rows[2].v, -0.5f);  // axes stay until changed
    EXPECT_EQ(rows[3].h, 0);
    EXPECT_TRUE(rows[4].back);
    EXPECT_FALSE(rows[5].back);  // one frame only
    EXPECT_TRUE(rows[5].pDown && rows[5].pHeld);
    EXPECT_EQ(rows[5].x, 100);
    EXPECT_TRUE(!rows[6].pDown && rows[6].pHeld);
    EXPECT_EQ(rows[6].y, 210);
    // On the release frame the pointer is no longer held, but its position still moves to where it
    // was let go.
    EXPECT_TRUE(rows[7].pUp && !rows[7].pHeld);
    EXPECT_EQ(rows[7].x, 120);
    EXPECT_TRUE(rows[9].pDown);
    EXPECT_EQ(rows[9].x, 5);
    // A click is a press with its own release one frame later: down on frame 10, up on 11.
    EXPECT_TRUE(rows[10].pUp);
}

// Apply feeds events stamped before the given frame too if they are still waiting, so the press at
// frame 0 shows as an edge on frame 1.
TEST_F(InputTest, SkippedFramesStillApplyEarlierEvents) {
    auto script = Parse("0 press Att\n");
    script.Apply(1);  // the driver starts at frame 1
    Input::BeginFrame(1);
    EXPECT_TRUE(Input::GetButtonDown("Att"));
}

TEST_F(InputTest, SameScriptSameFrames) {
    const std::string text = "1 press Att\n2 tap Shoot\n3 release Att\n5 tap Att\n";
    auto a = Parse(text);
    std::string first = Run(a, 0, 7, "Att");
    Input::Reset();
    // Both sides must return to their start: Reset clears the input state, Rewind the script's
    // place in its events. Each run then reads ".DHU.DU." for frames 0 to 7.
    a.Rewind();
    EXPECT_EQ(Run(a, 0, 7, "Att"), first);
}

TEST_F(InputTest, TypedTextIsReadInItsOwnFrameOnly) {
    ScriptedInput script = Parse("3 type Ab1\n3 key backspace\n4 key enter\n");
    std::vector<std::string> typed;
    for (int f = 2; f <= 5; ++f) {
        script.Apply(f);
        Input::BeginFrame(f);
        typed.push_back(Input::TypedText());
    }
    // Typing and keys of one frame join in script order, backspace as "\b" and enter as "\n". The
    // empty entry for frame 5 shows that old text is not kept.
    EXPECT_EQ(typed, (std::vector<std::string>{"", "Ab1\b", "\n", ""}));
    // Text fed by a driver between frames waits for the next one.
    Input::TypeText("x");
    EXPECT_EQ(Input::TypedText(), "");
    Input::BeginFrame(6);
    EXPECT_EQ(Input::TypedText(), "x");
}

TEST_F(InputTest, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"1 press Att\n\n3 jump\n", "test:3: unknown command 'jump'"},
        {"x press Att\n", "test:1: expected a frame number"},
        {"-4 press Att\n", "test:1: expected a frame number"},
        {"5 press\n", "test:1: 'press' needs a button name"},
        {"5 press Att extra\n", "test:1: unexpected 'extra'"},
        {"5\n", "test:1: missing command"},
        {"# c\n5 axis 2 0\n", "test:2: axis values must lie between -1 and 1"},
        {"5 axis 0.5\n", "test:1: 'axis' needs two numbers"},
        {"5 axis nan 0\n", "test:1: 'axis' needs two numbers"},
        {"5 pointer 1 2 sideways\n", "test:1: 'pointer' needs 'down', 'up' or 'move', found 'sideways'"},
        {"5 pointer 1 2\n", "test:1: 'pointer' needs 'down', 'up' or 'move'"},
        {"10 tap Att\n9 tap Att\n", "test:2: frame 9 comes before the previous line's frame 10"},
        {"5 back now\n", "test:1: unexpected 'now'"},
        {"5 type\n", "test:1: 'type' needs the characters to type"},
        {"5 key escape\n", "test:1: 'key' needs 'backspace' or 'enter'"},
        {"5 type ab cd\n", "test:1: unexpected 'cd'"},
    };
    for (const Case& c : cases) {
        ScriptedInput script;
        std::string error;
        EXPECT_FALSE(script.Parse(c.text, "test", error)) << c.text;
        // Finding the text at position 0 makes this a prefix test, so a message may say more after
        // the expected part.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
        // A failed parse keeps nothing, not even the good lines before the bad one: "10 tap Att"
        // is valid, but the line after it empties the script.
        EXPECT_EQ(script.EventCount(), 0u);
    }
}

TEST_F(InputTest, LoadsFilesWithWindowsLineEndings) {
    // The process id keeps test runs going on at the same time from sharing one file.
    const auto path = std::filesystem::temp_directory_path() / ("ombrelux-input-" + std::to_string(::getpid()) + ".txt");
    // Binary mode writes the "\r\n" bytes as they stand. The unnamed stream closes at the end of
    // the statement, so the file is complete before it is loaded.
    std::ofstream(path, std::ios::binary) << "1 tap Att\r\n\r\n2 back\r\n";
    ScriptedInput script;
    std::string error;
    ASSERT_TRUE(script.LoadFile(path, error)) << error;
    // A tap counts as two events, press and release, and back as one. The release falls on frame
    // 2, the same as back, which makes 2 the last frame.
    EXPECT_EQ(script.EventCount(), 3u);
    EXPECT_EQ(script.LastFrame(), 2);
    std::filesystem::remove(path);

    // The file is gone now, so the load fails, names the path and also drops the events of the
    // successful load before it.
    EXPECT_FALSE(script.LoadFile(path, error));
    EXPECT_NE(error.find(path.string()), std::string::npos);
    EXPECT_EQ(script.EventCount(), 0u);
}

}  // namespace
