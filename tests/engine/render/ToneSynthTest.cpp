// Built only with the window front end.
#if OMBRELUX_HAS_WINDOW
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/render/ToneSynth.h"

using namespace engine;

namespace {

// Loudness as a share of full scale: samples are divided by 32768, so the result lies between 0
// and 1. Summing in double leaves room for many squares of up to 2^30; an empty clip gives 0.
double Rms(const std::vector<int16_t>& s) {
    double sum = 0;
    for (int16_t v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size())) / 32768.0;
}

// Sign changes per second: a rough brightness measure.
double Crossings(const std::vector<int16_t>& s, int rate) {
    // Zero counts as positive. A pure tone crosses twice per period, so 1500 crossings a second
    // correspond to about 750 Hz.
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return s.empty() ? 0 : n * static_cast<double>(rate) / static_cast<double>(s.size());
}

}  // namespace

TEST(ToneSynthTest, ClipNamesFallInTheirKinds) {
    using K = ToneSynth::Kind;
    const std::pair<const char*, K> table[] = {
        {"Sound/punch", K::Hit},           {"Sound/hardPunch", K::Hit},       {"Sound/hitMan", K::Hit},
        {"Sound/blocking", K::Hit},        {"Sound/kiblast", K::Shot},        {"Sound/shot", K::Shot},
        {"Sound/bombThrow", K::Shot},      {"Sound/kameSound", K::Beam},      {"Sound/adr21_beam", K::Beam},
        {"Sound/adr21_laser", K::Beam},    {"Sound/energyWave", K::Beam},     {"Sound/clickButtonPopup", K::Click},
        {"Sound/turnOffPopup", K::Click},  {"Sound/coinFly", K::Click},       {"Sound/koSound", K::Knockout},
        {"Sound/playerDead", K::Knockout}, {"Sound/youLose", K::Knockout},    {"Sound/youWin", K::Jingle},
        {"Sound/teleport", K::Whoosh},     {"Sound/dashSound", K::Whoosh},    {"Sound/chargeMana", K::Charge},
        {"Sound/notEnoughMana", K::Blip},  {"Sound/taruno3rd", K::Blip},      {"Sound/poko", K::Blip},
    };
    // The name goes into the failure message, so a wrong row can be told from the others.
    for (auto [name, kind] : table) EXPECT_EQ(ToneSynth::KindOf(name), kind) << name;
}

TEST(ToneSynthTest, EffectsAreRepeatableDistinctAudibleAndEndQuietly) {
    const int rate = 22050;
    const char* names[] = {"Sound/punch", "Sound/hardPunch", "Sound/shot", "Sound/kameSound", "Sound/clickButtonPopup"};
    std::vector<std::vector<int16_t>> made;
    for (const char* n : names) {
        auto a = ToneSynth::Effect(n, rate);
        // The same name and rate must give the same samples, so nothing in the synthesis may vary
        // from one call to the next.
        EXPECT_EQ(a, ToneSynth::Effect(n, rate)) << n;
        auto r = ToneSynth::RecipeOf(n);
        // Two samples of slack allow for rounding the length: the recipe's seconds times the rate
        // need not be a whole number.
        EXPECT_NEAR(static_cast<double>(a.size()), r.seconds * rate, 2.0) << n;
        EXPECT_GT(Rms(a), 0.03) << n;
        // The last sample must be near zero (200 of 32768), or the sound would end with an audible
        // pop.
        EXPECT_LE(std::abs(static_cast<int>(a.back())), 200) << n;
        // Each clip is compared with all the earlier ones, so every pair in the list is checked
        // once.
        for (const auto& other : made) EXPECT_NE(a, other) << n;
        made.push_back(std::move(a));
    }
    // A click is short and bright, a beam long; a hit is noisier than a click.
    auto click = ToneSynth::Effect("Sound/clickButtonPopup", rate);
    auto beam = ToneSynth::Effect("Sound/kameSound", rate);
    auto hit = ToneSynth::Effect("Sound/punch", rate);
    // Both clips use the same rate, so sample counts compare durations: the beam must last more
    // than four times as long as the click.
    EXPECT_LT(click.size() * 4, beam.size());
    EXPECT_GT(Crossings(click, rate), 1500);
    EXPECT_GT(ToneSynth::RecipeOf("Sound/punch").noise, ToneSynth::RecipeOf("Sound/clickButtonPopup").noise);
    EXPECT_FALSE(hit.empty());
    // A rate of zero must give an empty clip.
    EXPECT_TRUE(ToneSynth::Effect("x", 0).empty());
}

TEST(ToneSynthTest, MusicLoopsWithoutAClickAndDiffersByTrack) {
    const int rate = 11025;
    auto menu = ToneSynth::Music("Music/MainMenu", rate);
    auto fight = ToneSynth::Music("Music/Fight1", rate);
    // At 11025 samples a second this asks for more than 55125 samples, or five seconds of music.
    ASSERT_GT(menu.size(), static_cast<size_t>(rate * 5));
    EXPECT_EQ(menu, ToneSynth::Music("Music/MainMenu", rate));
    EXPECT_NE(menu, fight);
    // Looping puts the last sample right before the first. With both within 300 of zero, the jump
    // at the seam is at most 600 of 32768.
    EXPECT_LE(std::abs(static_cast<int>(menu.front())), 300);
    EXPECT_LE(std::abs(static_cast<int>(menu.back())), 300);
    EXPECT_GT(Rms(menu), 0.05);
}

#endif  // OMBRELUX_HAS_WINDOW
