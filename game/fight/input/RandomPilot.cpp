#include "game/fight/input/RandomPilot.h"

#include <cmath>
#include <string>

#include "engine/input/Input.h"

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

RandomPilot::RandomPilot(uint64_t seed) : state_(seed ^ 0x9E3779B97F4A7C15ull) {
    for (size_t i = 0; i < Buttons.size(); ++i) {
        ids_[i] = engine::Input::Button(Buttons[i]);
        // Unit() < chance compares k / 2^24 (exact in a float) with the chance, so
        // it is k < chance * 2^24 (exact in a double), k < its ceiling for a whole k.
        pressBelow_[i] = static_cast<uint64_t>(std::ceil(static_cast<double>(Plans()[i].pressChance) * (1u << 24)));
    }
}

const std::array<RandomPilot::ButtonPlan, 8>& RandomPilot::Plans() {
    // In the order of Buttons: charge and guard are held, the rest tapped.
    static const std::array<ButtonPlan, 8> plans{{
        {0.010f, 30, 150},  // PowerUp
        {0.030f, 1, 3},     // Shoot
        {0.080f, 1, 3},     // Att
        {0.008f, 1, 2},     // Dash
        {0.003f, 1, 2},     // TranformMode
        {0.012f, 15, 90},   // Defense
        {0.004f, 1, 2},     // Ultimate
        {0.004f, 1, 2},     // AnotherSkill
    }};
    return plans;
}

// splitmix64: small, fast and the same on every platform.
uint64_t RandomPilot::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float RandomPilot::Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

int RandomPilot::Between(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1));
}

void RandomPilot::Update(int64_t frame) {
    if (frame <= lastFrame_) return;
    lastFrame_ = frame;

    if (--stickFramesLeft_ <= 0) {
        stickFramesLeft_ = Between(8, 45);
        if (Unit() < 0.2f) {
            horizontal_ = vertical_ = 0;
        } else {
            const float angle = Unit() * kTwoPi;
            horizontal_ = std::cos(angle);
            vertical_ = std::sin(angle);
        }
    }
    const auto& plans = Plans();
    uint8_t held = 0;
    // Unrolled: each button's branches get their own site, and a button's
    // state (held for many frames, or rarely pressed) predicts well there.
#pragma GCC unroll 8
    for (size_t i = 0; i < Buttons.size(); ++i) {
        if (holdLeft_[i] > 0) {
            --holdLeft_[i];
        } else if ((Next() >> 40) < pressBelow_[i]) {  // Unit() < pressChance, without the float
            holdLeft_[i] = Between(plans[i].minHold, plans[i].maxHold);
        }
        if (holdLeft_[i] > 0) held |= static_cast<uint8_t>(1u << i);
    }
    held_ = held;
    Feed();
}

void RandomPilot::Release() {
    horizontal_ = vertical_ = 0;
    stickFramesLeft_ = 0;
    holdLeft_.fill(0);
    held_ = 0;
    Feed();
}

bool RandomPilot::IsHeld(std::string_view button) const {
    for (size_t i = 0; i < Buttons.size(); ++i)
        if (Buttons[i] == button) return holdLeft_[i] > 0;
    return false;
}

void RandomPilot::Feed() {
    engine::Input::SetAxes(horizontal_, vertical_);
    // Most frames hold what the last one held (a press lasts frames, most go by without one).
    if (held_ == fedHeld_ && engine::Input::ButtonFeeds() == fedAt_) return;
    std::array<bool, Buttons.size()> held{};
#pragma GCC unroll 8
    for (size_t i = 0; i < Buttons.size(); ++i) held[i] = (held_ >> i) & 1u;
    engine::Input::SetButtons(ids_.data(), held.data(), Buttons.size());
    fedHeld_ = held_;
    fedAt_ = engine::Input::ButtonFeeds();
}
