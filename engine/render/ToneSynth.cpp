/*
 * Synthesises samples from a clip's name, so the same name and rate give the same sound each time.
 * For an effect, the words in the name choose a base recipe, the name's hash shifts its pitch and
 * length, and Render mixes a swept tone with filtered noise under an envelope. Music draws its
 * choices from different parts of the hash and writes sixteen beats that can be repeated. No state
 * is kept between calls.
 */
#include "engine/render/ToneSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/render/ColorPalette.h"

namespace engine {

namespace {

constexpr double kTau = 6.283185307179586;

struct KindRule {
    const char* word;
    ToneSynth::Kind kind;
};

// First match wins: more specific words come first.
constexpr KindRule kRules[] = {
    {"notenough", ToneSynth::Kind::Blip},  {"ko", ToneSynth::Kind::Knockout},     {"dead", ToneSynth::Kind::Knockout},   {"lose", ToneSynth::Kind::Knockout},
    {"win", ToneSynth::Kind::Jingle},      {"unlock", ToneSynth::Kind::Jingle},   {"reward", ToneSynth::Kind::Jingle},
    {"star", ToneSynth::Kind::Jingle},     {"round", ToneSynth::Kind::Jingle},    {"fight", ToneSynth::Kind::Jingle},
    {"beam", ToneSynth::Kind::Beam},       {"kame", ToneSynth::Kind::Beam},       {"laser", ToneSynth::Kind::Beam},
    {"wave", ToneSynth::Kind::Beam},       {"lightning", ToneSynth::Kind::Beam},  {"field", ToneSynth::Kind::Beam},
    {"hit", ToneSynth::Kind::Hit},         {"punch", ToneSynth::Kind::Hit},       {"block", ToneSynth::Kind::Hit},
    {"slash", ToneSynth::Kind::Hit},       {"sweep", ToneSynth::Kind::Hit},       {"combo", ToneSynth::Kind::Hit},
    {"mana", ToneSynth::Kind::Charge},     {"charge", ToneSynth::Kind::Charge},   {"power", ToneSynth::Kind::Charge},
    {"tranform", ToneSynth::Kind::Charge}, {"transform", ToneSynth::Kind::Charge},
    {"shot", ToneSynth::Kind::Shot},       {"shoot", ToneSynth::Kind::Shot},      {"blast", ToneSynth::Kind::Shot},
    {"bomb", ToneSynth::Kind::Shot},       {"throw", ToneSynth::Kind::Shot},      {"dics", ToneSynth::Kind::Shot},
    {"disc", ToneSynth::Kind::Shot},       {"click", ToneSynth::Kind::Click},     {"button", ToneSynth::Kind::Click},
    {"popup", ToneSynth::Kind::Click},     {"coin", ToneSynth::Kind::Click},      {"gem", ToneSynth::Kind::Click},
    {"spin", ToneSynth::Kind::Click},
    {"tele", ToneSynth::Kind::Whoosh},     {"dash", ToneSynth::Kind::Whoosh},     {"miss", ToneSynth::Kind::Whoosh},
    {"swing", ToneSynth::Kind::Whoosh},
};

// Base recipe per kind (index = Kind).
constexpr ToneSynth::Recipe kBase[] = {
    {ToneSynth::Kind::Hit, 0.16f, 180, 60, 0.65f, 0.002f, 0, 0.3f},
    {ToneSynth::Kind::Shot, 0.22f, 900, 240, 0.25f, 0.004f, 0, 0.5f},
    {ToneSynth::Kind::Beam, 0.75f, 140, 220, 0.35f, 0.05f, 7, 0.7f},
    {ToneSynth::Kind::Click, 0.06f, 1400, 1100, 0.0f, 0.001f, 0, 0.2f},
    {ToneSynth::Kind::Whoosh, 0.28f, 400, 1200, 0.9f, 0.08f, 0, 0},
    {ToneSynth::Kind::Charge, 0.6f, 220, 880, 0.15f, 0.1f, 5, 0.4f},
    {ToneSynth::Kind::Knockout, 0.7f, 300, 50, 0.5f, 0.003f, 0, 0.6f},
    {ToneSynth::Kind::Jingle, 0.5f, 523, 784, 0, 0.01f, 0, 0.3f},
    {ToneSynth::Kind::Blip, 0.12f, 660, 520, 0.05f, 0.003f, 0, 0.3f},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Deterministic noise.
struct Noise {
    uint32_t state;
    // A xorshift state of zero would stay zero for good, so a zero seed is replaced.
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// The clamp must come before the cast, as a louder mix could otherwise overflow 16 bits. Full
// scale is 30000 rather than 32767, which leaves a little headroom.
int16_t ToSample(double v) {
    v = std::clamp(v, -1.0, 1.0);
    return static_cast<int16_t>(std::lround(v * 30000.0));
}

// A larger square value pushes the sine harder into tanh and flattens its tops. Dividing by
// tanh(k) brings the peak back to 1, so a change of timbre does not change the peak level.
double Wave(double phase, float square) {
    double s = std::sin(phase);
    if (square <= 0) return s;
    // Soft-clipped sine: rounder than a square, brighter than a sine.
    double k = 1 + square * 8;
    return std::tanh(s * k) / std::tanh(k);
}

}  // namespace

// Walks the rules in table order, not in the order of the words in the name: "RewardCoin" is a
// Jingle because "reward" stands above "coin". A name that matches no rule is a Blip. clipName is
// still needed beside the lower-case copy, because the end test for short words compares the
// letter's case.
ToneSynth::Kind ToneSynth::KindOf(std::string_view clipName) {
    std::string name = Lower(clipName);
    for (const auto& r : kRules) {
        std::string_view w = r.word;
        size_t at = name.find(w);
        if (at == std::string::npos) continue;
        // Short words count only as a whole word or a name's start ("ko", not "poko").
        if (w.size() <= 2) {
            bool startOk = at == 0 || !std::isalpha(static_cast<unsigned char>(name[at - 1]));
            bool endOk = at + w.size() == name.size() || !std::isalpha(static_cast<unsigned char>(name[at + w.size()])) ||
                         clipName[at + w.size()] != name[at + w.size()];  // "koSound": an upper-case letter follows
            if (!startOk || !endOk) continue;
        }
        return r.kind;
    }
    return Kind::Blip;
}

ToneSynth::Recipe ToneSynth::RecipeOf(std::string_view clipName) {
    // The kind is used as an index, so the rows of kBase must stay in the order of the Kind enum.
    Recipe r = kBase[static_cast<int>(KindOf(clipName))];
    uint32_t h = ColorPalette::Hash(clipName);
    // Different digits of the hash drive the two factors: 1234567 gives 567 for a pitch of about
    // 1.055 and 234 for a length of about 0.94. Both ends of the sweep take the same pitch factor,
    // so its interval is unchanged.
    float pitch = 0.8f + static_cast<float>(h % 1000) / 1000.0f * 0.45f;       // 0.8 .. 1.25
    float length = 0.88f + static_cast<float>((h / 1000) % 1000) / 1000.0f * 0.25f;  // 0.88 .. 1.13
    r.startHz *= pitch;
    r.endHz *= pitch;
    r.seconds *= length;
    return r;
}

std::vector<int16_t> ToneSynth::Effect(std::string_view clipName, int sampleRate) {
    return Render(RecipeOf(clipName), ColorPalette::Hash(clipName), sampleRate);
}

std::vector<int16_t> ToneSynth::Render(const Recipe& r, uint32_t seed, int sampleRate) {
    if (sampleRate <= 0 || r.seconds <= 0) return {};
    const int n = std::max(1, static_cast<int>(r.seconds * static_cast<float>(sampleRate)));
    std::vector<int16_t> out(static_cast<size_t>(n));
    Noise noise(seed);
    double phase = 0;
    float lowpass = 0;
    const double dt = 1.0 / sampleRate;
    for (int i = 0; i < n; ++i) {
        double t = i * dt;
        double u = static_cast<double>(i) / n;
        // The sweep is geometric, so the pitch moves evenly to the ear: 900 to 240 Hz passes about
        // 465 Hz halfway, not 570. It divides by startHz, which must not be zero.
        double hz = r.startHz * std::pow(static_cast<double>(r.endHz) / r.startHz, u);
        if (r.wobbleHz > 0) hz *= 1 + 0.03 * std::sin(kTau * r.wobbleHz * t);
        // The phase is summed step by step because the pitch changes; computing it as hz times t
        // would make it jump as hz moves.
        phase += kTau * hz * dt;
        double tone = Wave(phase, r.square);
        if (r.kind == Kind::Jingle) {
            // Two notes a fifth apart.
            tone = u < 0.5 ? Wave(phase, r.square) : Wave(phase * 1.5, r.square);
        }
        // Noise through a one-pole filter that follows the pitch.
        float a = static_cast<float>(std::min(1.0, hz * 4 / sampleRate));
        lowpass += (noise.Next() - lowpass) * a;
        double v = tone * (1 - r.noise) + lowpass * 2.5 * r.noise;
        // Rises linearly during the attack, then falls as a square: halfway through the rest, the
        // level is a quarter. The 1e-6 keeps the divisor above zero.
        double env = t < r.attack ? t / r.attack : std::pow(1 - (t - r.attack) / std::max(1e-6, static_cast<double>(r.seconds - r.attack)), 2.0);
        // A short fade at the very end keeps the last sample at zero.
        double tail = std::min(1.0, (n - 1 - i) / (0.004 * sampleRate + 1));
        out[static_cast<size_t>(i)] = ToSample(v * env * tail * 0.8);
    }
    return out;
}

std::vector<int16_t> ToneSynth::Music(std::string_view trackName, int sampleRate) {
    if (sampleRate <= 0) return {};
    uint32_t h = ColorPalette::Hash(trackName);
    // Progressions as semitone roots over the key, minor-ish and major-ish.
    static constexpr int kProgressions[][4] = {{0, 8, 3, 10}, {0, 5, 7, 5}, {0, 3, 8, 7}, {0, 10, 8, 7}};
    static constexpr int kMinor[3] = {0, 3, 7};
    static constexpr int kMajor[3] = {0, 4, 7};
    const int* prog = kProgressions[h % 4];
    const bool minor = (h / 4) % 2 == 0;
    // Raises the key by 0 to 6 semitones from 110 Hz, so up to about 156 Hz. Dividing by 8 first
    // drops the part of the hash that already chose the progression and the mode.
    const double keyHz = 110.0 * std::pow(2.0, static_cast<double>((h / 8) % 7) / 12.0);
    const double beat = 60.0 / (100 + static_cast<double>((h / 64) % 5) * 10);  // 100..140 bpm
    const int beatsPerChord = 4;
    // Four chords of four beats: at 120 bpm a beat is 0.5 s and the track lasts 8 s.
    const double seconds = beat * beatsPerChord * 4;
    const int n = static_cast<int>(seconds * sampleRate);
    std::vector<int16_t> out(static_cast<size_t>(n));
    const double dt = 1.0 / sampleRate;
    const int* triad = minor ? kMinor : kMajor;
    for (int i = 0; i < n; ++i) {
        double t = i * dt;
        int beatIndex = static_cast<int>(t / beat);
        int chord = (beatIndex / beatsPerChord) % 4;
        double inBeat = t - beatIndex * beat;
        // prog holds semitones, and 12 of them double the frequency. The bass sounds an octave
        // below this root, the pad an octave above it and the arpeggio two octaves above.
        double root = keyHz * std::pow(2.0, prog[chord] / 12.0);
        // Bass on every beat.
        double bassEnv = std::exp(-inBeat * 6);
        double v = 0.35 * bassEnv * Wave(kTau * root * 0.5 * t, 0.4f);
        // Soft pad chord.
        for (int k = 0; k < 3; ++k) v += 0.08 * std::sin(kTau * root * 2 * std::pow(2.0, triad[k] / 12.0) * t);
        // Arpeggio on eighth notes.
        int eighth = static_cast<int>(t / (beat / 2));
        double inEighth = t - eighth * (beat / 2);
        // The hash's top bits choose the triad note the arpeggio starts on; from there it steps
        // through the three in turn.
        int note = triad[(eighth + static_cast<int>(h >> 20)) % 3];
        double arpHz = root * 4 * std::pow(2.0, note / 12.0);
        v += 0.12 * std::exp(-inEighth * 10) * std::sin(kTau * arpHz * t);
        // Fade the joins so the loop has no click.
        double edge = std::min({1.0, t / 0.01, (seconds - t) / 0.01});
        out[static_cast<size_t>(i)] = ToSample(v * edge * 0.7);
    }
    return out;
}

}  // namespace engine
