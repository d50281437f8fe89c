#pragma once
// The player's input as game code reads it: the virtual joystick, named
// virtual buttons, the back key and one pointer (touch or mouse).
//
// Drivers (the window, a scripted input file, tests) feed the pending state
// with the Set/Press calls; BeginFrame, called once at the start of each frame,
// makes it the state of that frame. Within the frame every read gives the same
// answer: "down" and "up" are true only in the frame of the change, "held" in
// every frame while down. A press and release fed between two frames still
// counts: down and held in the next frame, up in the one after.
//
// Buttons are named; Button(name) resolves a name to an id once (code that
// reads or feeds a button every frame keeps the id). Ids stay valid for the
// whole run, Reset included.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
// This frame's buttons as bit sets by id (bit i: id i, ids below 64), written
// with the buttons' own state wherever that changes (Input::BeginFrame,
// Input::Reset); larger ids read the buttons.
struct InputFrameBits {
    uint64_t held = 0, down = 0, up = 0;
};
}  // namespace detail

class Input {
public:
    // Reading (game code).
    static float Horizontal();  // -1..1
    static float Vertical();    // -1..1
    using ButtonId = int;
    static ButtonId Button(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    // Inline for ids below 64 (a fighter reads its buttons every frame).
    static bool GetButtonDown(ButtonId id) { return Read(Edge::Down, id); }
    static bool GetButton(ButtonId id) { return Read(Edge::Held, id); }
    static bool GetButtonUp(ButtonId id) { return Read(Edge::Up, id); }
    static bool GetBackDown();
    static bool GetPointerDown();
    static bool GetPointer();
    static bool GetPointerUp();
    static float PointerX();
    static float PointerY();
    // The frame given to the last BeginFrame.
    static int64_t Frame();
    // The text typed before this frame began, as UTF-8 ("" in most frames):
    // '\b' stands for a backspace, '\n' for the enter key.
    static const std::string& TypedText();

    // Feeding (drivers). Values take effect at the next BeginFrame.
    static void SetAxes(float horizontal, float vertical);  // clamped to -1..1
    static void SetButton(std::string_view name, bool held);
    static void SetButton(ButtonId id, bool held);
    // SetButton(ids[i], held[i]) for each i < count, in one call (a pilot feeds
    // all its buttons every frame).
    static void SetButtons(const ButtonId* ids, const bool* held, size_t count);
    // Moves on whenever a button's pending level may have changed (a feed
    // that changed one, Reset). A driver that fed its buttons and kept this
    // knows, while it is unchanged, that feeding the same levels again would
    // change nothing.
    static uint64_t ButtonFeeds();
    static void PressBack();
    static void SetPointer(float x, float y, bool held);
    // Characters typed (appended to what this frame will read).
    static void TypeText(std::string_view text);

    // What the driver's controls for a button are called ("J" for "Att"),
    // for on-screen labels; "move" names the joystick's, "back" the back key's.
    // Empty when the driver gave none (headless runs).
    static void SetControlName(std::string_view button, std::string text);
    static const std::string& ControlName(std::string_view button);

    // Makes the pending state the state of this frame.
    static void BeginFrame(int64_t frame);
    // Forgets everything: no buttons, axes at 0, frame 0, no control names.
    static void Reset();

private:
    using FrameBits = detail::InputFrameBits;
    // Defined in Input.cpp: one for the program and the modules it loads.
    static FrameBits frame_;
    enum class Edge : uint8_t { Held, Down, Up };
    static bool Read(Edge edge, ButtonId id) {
        const auto i = static_cast<uint32_t>(id);  // a negative id wraps past 63
        if (i >= 64) return ReadPast(edge, id);
        const uint64_t bits = edge == Edge::Held ? frame_.held : edge == Edge::Down ? frame_.down : frame_.up;
        return ((bits >> i) & 1u) != 0;
    }
    static bool ReadPast(Edge edge, ButtonId id);
};
}  // namespace engine
