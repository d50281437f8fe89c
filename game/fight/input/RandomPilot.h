#pragma once
// A test tool that plays the player's side unattended: from its seed it moves
// the virtual joystick and presses the eight fight buttons at random, feeding
// engine::Input. The driver calls Update(frame) each frame before
// Input::BeginFrame(frame). Its draws come from its own generator, so the
// game's seeded random source sees the same sequence with or without it.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/input/Input.h"

class RandomPilot {
public:
    // The buttons the player's fighter reads.
    static constexpr std::array<std::string_view, 8> Buttons{
        "PowerUp", "Shoot", "Att", "Dash", "TranformMode", "Defense", "Ultimate", "AnotherSkill"};

    explicit RandomPilot(uint64_t seed);

    // Feeds this frame's joystick and buttons. Frames may be skipped; calling
    // twice for the same frame changes nothing.
    void Update(int64_t frame);
    // Lets go of every button and centres the joystick.
    void Release();

    float horizontal() const { return horizontal_; }
    float vertical() const { return vertical_; }
    bool IsHeld(std::string_view button) const;

private:
    struct ButtonPlan {
        float pressChance;  // per frame while released
        int minHold;        // frames a press lasts
        int maxHold;
    };
    static const std::array<ButtonPlan, 8>& Plans();

    uint64_t Next();
    float Unit();                   // [0, 1)
    int Between(int lo, int hi);    // [lo, hi]
    void Feed();

    uint64_t state_;
    int64_t lastFrame_ = -1;
    float horizontal_ = 0;
    float vertical_ = 0;
    int stickFramesLeft_ = 0;
    std::array<int, 8> holdLeft_{};  // frames still held; 0 released
    std::array<engine::Input::ButtonId, 8> ids_{};  // of Buttons
    std::array<uint64_t, 8> pressBelow_{};  // a draw's top 24 bits below this press (see the constructor)
    // The buttons held (bit i: Buttons[i], holdLeft_[i] > 0), those held at
    // the last feed and Input's feed count just after it: while neither
    // changed, feeding again changes nothing.
    static_assert(Buttons.size() <= 8, "a bit per button");
    uint8_t held_ = 0;
    uint8_t fedHeld_ = 0;
    uint64_t fedAt_ = ~uint64_t{0};
};
