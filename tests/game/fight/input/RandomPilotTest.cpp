// The random pilot: repeatable from its seed, every button in use, held
// buttons released, and the joystick inside its range.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/fight/input/RandomPilot.h"

namespace {

struct Frame {
    float h, v;
    std::vector<bool> held;
    bool operator==(const Frame&) const = default;
};

std::vector<Frame> Drive(uint64_t seed, int frames) {
    engine::Input::Reset();
    RandomPilot pilot(seed);
    std::vector<Frame> out;
    for (int f = 0; f < frames; ++f) {
        pilot.Update(f);
        engine::Input::BeginFrame(f);
        Frame fr{engine::Input::Horizontal(), engine::Input::Vertical(), {}};
        for (auto b : RandomPilot::Buttons) fr.held.push_back(engine::Input::GetButton(b));
        out.push_back(fr);
    }
    engine::Input::Reset();
    return out;
}

TEST(RandomPilot, SameSeedSameInputOtherSeedOtherInput) {
    EXPECT_EQ(Drive(5, 2000), Drive(5, 2000));
    EXPECT_NE(Drive(5, 2000), Drive(6, 2000));
}

TEST(RandomPilot, PressesEveryButtonAndLetsGo) {
    auto frames = Drive(11, 60 * 210);
    for (size_t b = 0; b < RandomPilot::Buttons.size(); ++b) {
        int presses = 0, longest = 0, run = 0;
        for (size_t f = 0; f < frames.size(); ++f) {
            const bool held = frames[f].held[b];
            if (held && (f == 0 || !frames[f - 1].held[b])) ++presses;
            run = held ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_GT(presses, 5) << RandomPilot::Buttons[b];
        EXPECT_LE(longest, 150) << RandomPilot::Buttons[b];
    }
    for (const Frame& f : frames) {
        EXPECT_LE(std::fabs(f.h), 1.0f);
        EXPECT_LE(std::fabs(f.v), 1.0f);
    }
}

TEST(RandomPilot, RepeatedFrameChangesNothingAndReleaseLetsGoOfAll) {
    engine::Input::Reset();
    RandomPilot a(3), b(3);
    for (int f = 0; f < 500; ++f) {
        a.Update(f);
        a.Update(f);
        b.Update(f);
        engine::Input::BeginFrame(f);
        ASSERT_EQ(a.horizontal(), b.horizontal());
        for (auto name : RandomPilot::Buttons) ASSERT_EQ(a.IsHeld(name), b.IsHeld(name));
    }
    a.Release();
    engine::Input::BeginFrame(500);
    EXPECT_EQ(engine::Input::Horizontal(), 0.0f);
    for (auto name : RandomPilot::Buttons) EXPECT_FALSE(engine::Input::GetButton(name)) << name;
    engine::Input::Reset();
}

// The pilot feeds only when its buttons change, so a level another driver fed
// in between must still be set back to the pilot's on its next frame.
TEST(RandomPilot, SetsItsButtonsBackAfterAnotherDriverFedThem) {
    engine::Input::Reset();
    RandomPilot pilot(9);
    int released = 0;
    for (int f = 0; f < 3000; ++f) {
        pilot.Update(f);
        engine::Input::BeginFrame(f);
        for (auto name : RandomPilot::Buttons) ASSERT_EQ(engine::Input::GetButton(name), pilot.IsHeld(name)) << name << " frame " << f;
        // Another driver lets go of a button the pilot holds (a press fed
        // between frames would count as one, whoever fed it).
        for (auto name : RandomPilot::Buttons)
            if (f % 3 == 0 && pilot.IsHeld(name)) {
                engine::Input::SetButton(name, false);
                ++released;
                break;
            }
    }
    EXPECT_GT(released, 100);
    engine::Input::Reset();
}

}  // namespace
