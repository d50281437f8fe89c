/*
 * Reads a line-based text script of frame-stamped input into an event list and replays it into
 * Input's pending state. LoadFile hands a file's bytes to Parse, which builds the new list aside
 * and stores it once every line has passed; a failure leaves no events at all. Apply feeds events
 * through a cursor that moves forward until Rewind, so it relies on the list being in frame order,
 * which the sort at the end of Parse ensures.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/input/Input.h"

namespace engine {

namespace {

// The words are views into the line, so the text behind it must outlive them. Trailing blanks
// leave start at the end with no word after it, hence the check before one is kept.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be the number: "12x" stops early and fails, "-1" parses but is below 0, and
// a value too large for 64 bits sets ec.
bool ReadFrame(std::string_view word, int64_t& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    // The top value is kept free so a tap's release frame (+1) always exists.
    return ec == std::errc() && end == word.data() + word.size() && out >= 0 && out < INT64_MAX;
}

// from_chars also takes "inf" and "nan", which the finite check turns away.
bool ReadNumber(std::string_view word, float& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

std::string Quote(std::string_view word) { return "'" + std::string(word) + "'"; }

}  // namespace

bool ScriptedInput::LoadFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // On some platforms a folder opens as a stream and fails only when read, which would pass for
    // an empty script, so folders are told apart first.
    const bool folder = std::filesystem::is_directory(file, ec);
    std::ifstream in;
    if (!folder) in.open(file, std::ios::binary);
    if (folder || !in) {
        events_.clear();
        Rewind();
        error = folder ? "input file " + file.string() + " is a folder" : "cannot read input file " + file.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

bool ScriptedInput::Parse(std::string_view text, std::string_view sourceName, std::string& error) {
    std::vector<Event> events;
    int64_t previous = 0;
    int lineNumber = 0;
    auto fail = [&](const std::string& what) {
        error = std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + what;
        events_.clear();
        Rewind();
        return false;
    };

    std::size_t pos = 0;
    // The bound includes the size, so what follows the last newline, even nothing, is one more
    // line: for "0 back\n" (7 characters) pos goes 0, 7, 8 and the second line is empty and
    // skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        // Words splits at spaces and tabs alone, so the \r of a Windows line end would stick to
        // the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto words = Words(line);
        if (words.empty()) continue;

        Event e;
        if (!ReadFrame(words[0], e.frame)) return fail("expected a frame number (0 or more), found " + Quote(words[0]));
        if (e.frame < previous)
            return fail("frame " + std::to_string(e.frame) + " comes before the previous line's frame " +
                        std::to_string(previous));
        previous = e.frame;
        if (words.size() < 2) return fail("missing command after the frame number");

        const std::string_view command = words[1];
        // Counts the words of a full line, frame and command included, so words[expected] is the
        // first one too many.
        std::size_t expected = 0;
        if (command == "press" || command == "release" || command == "tap") {
            expected = 3;
            if (words.size() < 3) return fail("'" + std::string(command) + "' needs a button name");
            e.kind = command == "release" ? Kind::Release : Kind::Press;
            e.name = std::string(words[2]);
        } else if (command == "axis") {
            expected = 4;
            if (words.size() < 4 || !ReadNumber(words[2], e.x) || !ReadNumber(words[3], e.y))
                return fail("'axis' needs two numbers: horizontal and vertical");
            if (std::abs(e.x) > 1 || std::abs(e.y) > 1) return fail("axis values must lie between -1 and 1");
            e.kind = Kind::Axis;
        } else if (command == "back") {
            expected = 2;
            e.kind = Kind::Back;
        } else if (command == "pointer" || command == "click") {
            expected = command == "pointer" ? 5 : 4;
            if (words.size() < 4 || !ReadNumber(words[2], e.x) || !ReadNumber(words[3], e.y))
                return fail("'" + std::string(command) + "' needs two numbers: x and y");
            if (command == "click") {
                e.kind = Kind::PointerDown;
            } else {
                if (words.size() < 5) return fail("'pointer' needs 'down', 'up' or 'move' after x and y");
                if (words[4] == "down") e.kind = Kind::PointerDown;
                else if (words[4] == "up") e.kind = Kind::PointerUp;
                else if (words[4] == "move") e.kind = Kind::PointerMove;
                else return fail("'pointer' needs 'down', 'up' or 'move', found " + Quote(words[4]));
            }
        } else if (command == "type") {
            expected = 3;
            if (words.size() < 3) return fail("'type' needs the characters to type");
            e.kind = Kind::Type;
            e.name = std::string(words[2]);
        } else if (command == "key") {
            expected = 3;
            if (words.size() < 3 || (words[2] != "backspace" && words[2] != "enter"))
                return fail("'key' needs 'backspace' or 'enter'");
            e.kind = Kind::Type;
            e.name = words[2] == "backspace" ? "\b" : "\n";
        } else {
            return fail("unknown command " + Quote(command) +
                        " (press, release, tap, axis, back, pointer, click, type or key)");
        }
        if (words.size() > expected) return fail("unexpected " + Quote(words[expected]));

        events.push_back(e);
        // A tap or click lasts one frame: released in the next.
        if (command == "tap" || command == "click") {
            Event release = e;
            release.frame = e.frame + 1;
            release.kind = command == "tap" ? Kind::Release : Kind::PointerUp;
            events.push_back(std::move(release));
        }
    }
    // A tap's release is stamped one frame on, so stamps can run 5, 6, 5 when another line for
    // frame 5 follows the tap. Stability keeps line order within a frame: a press of the same
    // button at 6 stays behind that release and leaves it held.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
    events_ = std::move(events);
    Rewind();
    error.clear();
    return true;
}

// When frames are skipped, all overdue events go in together in list order, and the last level of
// a button wins. A smaller frame than before feeds nothing again.
void ScriptedInput::Apply(int64_t frame) {
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const Event& e = events_[next_++];
        switch (e.kind) {
            case Kind::Press: Input::SetButton(e.name, true); break;
            case Kind::Release: Input::SetButton(e.name, false); break;
            case Kind::Axis: Input::SetAxes(e.x, e.y); break;
            case Kind::Back: Input::PressBack(); break;
            case Kind::PointerDown: pointerHeld_ = true; Input::SetPointer(e.x, e.y, true); break;
            case Kind::PointerUp: pointerHeld_ = false; Input::SetPointer(e.x, e.y, false); break;
            // A move says nothing about the button, so the last level is fed with it; otherwise a
            // drag would end at its first move.
            case Kind::PointerMove: Input::SetPointer(e.x, e.y, pointerHeld_); break;
            case Kind::Type: Input::TypeText(e.name); break;
        }
    }
}

// Input is not touched: a button the script left held stays held there.
void ScriptedInput::Rewind() {
    next_ = 0;
    pointerHeld_ = false;
}

}  // namespace engine
