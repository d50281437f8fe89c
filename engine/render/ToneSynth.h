#pragma once
// Made-up sounds for clips and tracks we have no recordings of. Each clip
// name picks a recipe by the words in it (hits, shots, beams, interface
// clicks, ...) and the name's hash varies pitch and length a little, so one
// name always sounds the same and different names sound different. Output is
// signed 16-bit mono samples.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class ToneSynth {
public:
    enum class Kind { Hit, Shot, Beam, Click, Whoosh, Charge, Knockout, Jingle, Blip };

    struct Recipe {
        Kind kind;
        float seconds;     // length
        float startHz;     // pitch at the start
        float endHz;       // pitch at the end (a sweep)
        float noise;       // 0 pure tone .. 1 pure noise
        float attack;      // seconds to full loudness
        float wobbleHz;    // vibrato rate (0: none)
        float square;      // 0 sine .. 1 square-ish
    };

    // The kind a clip name falls in (case does not matter).
    static Kind KindOf(std::string_view clipName);
    // The kind's recipe, varied by the name.
    static Recipe RecipeOf(std::string_view clipName);

    static std::vector<int16_t> Effect(std::string_view clipName, int sampleRate);
    static std::vector<int16_t> Render(const Recipe& recipe, uint32_t seed, int sampleRate);
    // A looping track of a few bars: bass, chords and a simple melody; the
    // name chooses the chord progression, key and tempo. The end joins the start.
    static std::vector<int16_t> Music(std::string_view trackName, int sampleRate);
};

}  // namespace engine
