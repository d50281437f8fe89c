#include "engine/input/Input.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace engine {

namespace {

// One on/off control: the pending level fed by drivers and this frame's state.
struct Switch {
    bool pendingHeld = false;
    bool pendingPress = false;  // went down since the last frame began
    bool releaseNext = false;   // pressed and released between frames: up next frame
    bool held = false;
    bool down = false;
    bool up = false;

    void Feed(bool isHeld) {
        if (isHeld && !pendingHeld) pendingPress = true;
        pendingHeld = isHeld;
    }

    void Commit() {
        bool was = held;
        if (releaseNext) {
            releaseNext = false;
            held = pendingHeld;
        } else if (pendingPress && !pendingHeld) {
            held = true;
            releaseNext = true;
        } else {
            held = pendingHeld;
        }
        pendingPress = false;
        down = held && !was;
        up = !held && was;
    }
};

struct State {
    float horizontal = 0, vertical = 0;
    float pendingHorizontal = 0, pendingVertical = 0;
    std::vector<Switch> buttons;  // by id
    // Committing the buttons would change none: each one's pending level is
    // its held level, none went down or up in the last frame, nothing was
    // fed since. Most frames: BeginFrame skips the walk.
    bool buttonsSettled = false;
    // The same per button: the ones below id 64 a commit may change (bit i:
    // id i; fed since the last frame, or down, up or due for release in it),
    // and whether any from 64 on may. Those outside are settled, and their
    // commit would change nothing: BeginFrame commits only the others.
    uint64_t unsettled = 0;
    bool unsettledPast64 = false;
    uint64_t buttonFeeds = 0;  // see Input::ButtonFeeds
    bool backPending = false;
    bool backDown = false;
    Switch pointer;
    float pointerX = 0, pointerY = 0;
    float pendingPointerX = 0, pendingPointerY = 0;
    int64_t frame = 0;
    std::string typed, pendingTyped;
};

// Constant-initialised, so every read and feed (dozens a frame) reaches it
// without the guard of a function-local static; usable from any static
// initialiser too.
constinit State g_state;
State& S() { return g_state; }

// What drivers call their controls (rarely used: made on first use).
std::map<std::string, std::string, std::less<>>& ControlNames() {
    static std::map<std::string, std::string, std::less<>> names;
    return names;
}

// Button names to ids; kept by Reset so ids stay valid.
std::map<std::string, int, std::less<>>& Ids() {
    static std::map<std::string, int, std::less<>> ids;
    return ids;
}

const Switch* Find(std::string_view name) {
    auto& ids = Ids();
    auto it = ids.find(name);
    return it == ids.end() ? nullptr : &S().buttons[static_cast<size_t>(it->second)];
}

const Switch* Find(Input::ButtonId id) {
    auto& buttons = S().buttons;
    return id >= 0 && static_cast<size_t>(id) < buttons.size() ? &buttons[static_cast<size_t>(id)] : nullptr;
}

float ClampAxis(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}

}  // namespace

constinit Input::FrameBits Input::frame_{};

float Input::Horizontal() { return S().horizontal; }
float Input::Vertical() { return S().vertical; }

Input::ButtonId Input::Button(std::string_view name) {
    auto& ids = Ids();
    auto it = ids.find(name);
    if (it != ids.end()) return it->second;
    const int id = static_cast<int>(ids.size());
    ids.emplace(std::string(name), id);
    S().buttons.resize(ids.size());
    return id;
}

bool Input::GetButtonDown(std::string_view name) {
    const Switch* b = Find(name);
    return b && b->down;
}

bool Input::GetButton(std::string_view name) {
    const Switch* b = Find(name);
    return b && b->held;
}

bool Input::GetButtonUp(std::string_view name) {
    const Switch* b = Find(name);
    return b && b->up;
}

bool Input::ReadPast(Edge edge, ButtonId id) {
    const Switch* b = Find(id);
    if (!b) return false;
    return edge == Edge::Held ? b->held : edge == Edge::Down ? b->down : b->up;
}

bool Input::GetBackDown() { return S().backDown; }
bool Input::GetPointerDown() { return S().pointer.down; }
bool Input::GetPointer() { return S().pointer.held; }
bool Input::GetPointerUp() { return S().pointer.up; }
float Input::PointerX() { return S().pointerX; }
float Input::PointerY() { return S().pointerY; }
int64_t Input::Frame() { return S().frame; }

void Input::SetAxes(float horizontal, float vertical) {
    S().pendingHorizontal = ClampAxis(horizontal);
    S().pendingVertical = ClampAxis(vertical);
}

void Input::SetButton(std::string_view name, bool held) {
    auto& ids = Ids();
    auto it = ids.find(name);
    if (it == ids.end()) {
        if (!held) return;
        SetButton(Button(name), held);
        return;
    }
    SetButton(it->second, held);
}

void Input::SetButton(ButtonId id, bool held) { SetButtons(&id, &held, 1); }

void Input::SetButtons(const ButtonId* ids, const bool* held, size_t count) {
    State& s = S();
    Switch* buttons = s.buttons.data();
    const size_t known = s.buttons.size();
    bool fed = false;
    for (size_t i = 0; i < count; ++i) {
        const auto id = static_cast<size_t>(ids[i]);  // a negative id wraps past `known`
        if (id >= known) continue;
        // A level the button already has pending changes nothing (see Feed):
        // most buttons of a pilot's frame.
        if (held[i] == buttons[id].pendingHeld) continue;
        buttons[id].Feed(held[i]);
        fed = true;
        if (id < 64) s.unsettled |= uint64_t{1} << id;
        else s.unsettledPast64 = true;
    }
    if (fed) {
        s.buttonsSettled = false;
        ++s.buttonFeeds;
    }
}

uint64_t Input::ButtonFeeds() { return S().buttonFeeds; }

void Input::PressBack() { S().backPending = true; }

void Input::TypeText(std::string_view text) { S().pendingTyped.append(text); }

const std::string& Input::TypedText() { return S().typed; }

void Input::SetPointer(float x, float y, bool held) {
    S().pendingPointerX = x;
    S().pendingPointerY = y;
    S().pointer.Feed(held);
}

void Input::BeginFrame(int64_t frame) {
    State& s = S();
    s.frame = frame;
    s.horizontal = s.pendingHorizontal;
    s.vertical = s.pendingVertical;
    if (!s.buttonsSettled) {
        const auto settledNow = [](const Switch& b) { return !b.releaseNext && !b.down && !b.up; };
        uint64_t held = frame_.held;  // a settled button keeps its level
        uint64_t unsettled = 0;
        bool past = false;
        if (s.unsettledPast64) {
            held = 0;
            for (size_t i = 0; i < s.buttons.size(); ++i) {
                Switch& button = s.buttons[i];
                button.Commit();
                const bool still = !settledNow(button);
                if (i < 64) {
                    held |= uint64_t{button.held} << i;
                    unsettled |= uint64_t{still} << i;
                } else {
                    past = past || still;
                }
            }
        } else {
            for (uint64_t left = s.unsettled; left; left &= left - 1) {
                const auto i = static_cast<size_t>(std::countr_zero(left));
                Switch& button = s.buttons[i];
                button.Commit();
                const uint64_t bit = uint64_t{1} << i;
                held = button.held ? held | bit : held & ~bit;
                if (!settledNow(button)) unsettled |= bit;
            }
        }
        // As Commit has it: down where held now and not before, up the other way.
        frame_ = {held, held & ~frame_.held, frame_.held & ~held};
        s.unsettled = unsettled;
        s.unsettledPast64 = past;
        s.buttonsSettled = unsettled == 0 && !past;  // settled: no commit changes a button, nor so its bits
    }
    s.backDown = s.backPending;
    s.backPending = false;
    s.pointer.Commit();
    s.pointerX = s.pendingPointerX;
    s.pointerY = s.pendingPointerY;
    if (!s.typed.empty() || !s.pendingTyped.empty()) {  // most frames: no text either side
        s.typed.swap(s.pendingTyped);
        s.pendingTyped.clear();
    }
}

void Input::SetControlName(std::string_view button, std::string text) {
    ControlNames()[std::string(button)] = std::move(text);
}

const std::string& Input::ControlName(std::string_view button) {
    static const std::string kNone;
    auto it = ControlNames().find(button);
    return it == ControlNames().end() ? kNone : it->second;
}

void Input::Reset() {
    State& s = S();
    const size_t buttons = s.buttons.size();
    const uint64_t feeds = s.buttonFeeds;
    s = State{};
    s.buttons.resize(buttons);
    s.buttonFeeds = feeds + 1;
    frame_ = FrameBits{};
    ControlNames().clear();
}

}  // namespace engine
