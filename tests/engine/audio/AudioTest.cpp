/*
 * Checks how the audio system shares out effect channels, sources and its music track, mostly by
 * stepping the runtime and reading the play log. The fixture's clip lengths of 1, 0.5 and 3
 * seconds decide when a sound counts as finished. One test plugs in a recording backend to see the
 * calls passed on to it. The rest covers clip lists read from disk and the size limit of the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

using namespace engine;

namespace {

// Turns each call into a line of text that a test can compare. std::to_string writes floats with
// six decimals, so a volume of 1 reads 1.000000.
struct RecordingBackend : AudioBackend {
    std::vector<std::string> calls;
    void Play(int voice, const AudioClip& clip, float volume, bool loop) override {
        calls.push_back("play " + std::to_string(voice) + " " + clip.name() + " " + std::to_string(volume) +
                        (loop ? " loop" : ""));
    }
    void Stop(int voice) override { calls.push_back("stop " + std::to_string(voice)); }
    void SetVolume(int voice, float volume) override {
        calls.push_back("volume " + std::to_string(voice) + " " + std::to_string(volume));
    }
};

class AudioTest : public ::testing::Test {
protected:
    // Members are initialised from top to bottom, so rt has to stand before the reference taken
    // from it, and audio before the clips registered through it.
    Runtime rt;
    AudioSystem& audio = rt.Get<AudioSystem>();
    const AudioClip* punch = audio.RegisterClip("punch", 1.0f);
    const AudioClip* teleport = audio.RegisterClip("teleport", 0.5f);
    const AudioClip* track = audio.RegisterClip("Music/Fight1", 3.0f);
    void Run(float seconds, float dt = 0.05f) {
        // Adding 0.5 before the cut rounds to the nearest count: 0.25 s at 0.05 s is 5 steps even
        // if the division gives 4.9999.
        int n = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
};

}  // namespace

TEST_F(AudioTest, AllEffectChannelsBusyDropsTheSoundWithoutCuttingAny) {
    ASSERT_EQ(audio.effectChannelCount(), 4);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(audio.PlayEffect(punch));
    EXPECT_TRUE(audio.PlayEffect(punch, 0));  // silent, but it still takes a channel
    EXPECT_EQ(audio.busyEffectChannels(), 4);
    // With all four channels taken the fifth sound is refused and counted, and it leaves no entry
    // in the play log.
    EXPECT_FALSE(audio.PlayEffect(teleport));
    EXPECT_EQ(audio.droppedCount(), 1);
    ASSERT_EQ(audio.playLog().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(audio.playLog()[i].channel, i);
        EXPECT_EQ(audio.playLog()[i].kind, AudioChannelKind::Effect);
        EXPECT_FALSE(audio.playLog()[i].cut);
    }
    EXPECT_FLOAT_EQ(audio.playLog()[3].volume, 0);

    // Sound runs on real time: a freeze does not hold the channels.
    Time::SetTimeScale(0);
    // The longest of the four sounds lasts 1 s, so these 20 steps free every channel although
    // scaled time stands still.
    Run(1);
    EXPECT_EQ(audio.busyEffectChannels(), 0);
    EXPECT_TRUE(audio.PlayEffect(teleport));
    // Free channels are handed out from the lowest index up, so counting starts at 0 again.
    EXPECT_EQ(audio.playLog().back().channel, 0);
    EXPECT_TRUE(audio.PlayEffect(punch));
    EXPECT_EQ(audio.playLog().back().channel, 1);

    // The teleport still plays on channel 0, the one channel left under the new count, so the next
    // effect finds none free.
    audio.SetEffectChannelCount(1);
    EXPECT_FALSE(audio.PlayEffect(punch));
    Log::SetQuiet(true);
    EXPECT_FALSE(audio.PlayEffect("no such clip"));
    Log::SetQuiet(false);
}

TEST_F(AudioTest, ANewClipOnASourceCutsTheOld) {
    GameObject* fighter = GameObject::Create("Goki");
    auto* src = fighter->AddComponent<AudioSource>();
    src->SetVolume(0.8f);
    src->SetClip(punch);
    src->Play();
    Run(0.25f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.25f, 1e-4);
    src->PlayOneShot(teleport, 0.5f);  // cuts the punch
    EXPECT_EQ(src->playingClip(), teleport);
    // A one-shot leaves the assigned clip alone, so the later Play starts the punch again.
    EXPECT_EQ(src->clip(), punch);
    Run(0.5f);
    EXPECT_FALSE(src->isPlaying());  // the teleport's length, not the punch's

    src->Play();
    src->SetClip(teleport);  // changing the clip stops the source
    EXPECT_FALSE(src->isPlaying());

    const auto& log = audio.playLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].clip, "punch");
    EXPECT_EQ(log[0].source, "Goki");
    EXPECT_FLOAT_EQ(log[0].volume, 0.8f);
    EXPECT_FALSE(log[0].cut);
    EXPECT_EQ(log[1].clip, "teleport");
    // The source's volume times the one-shot's own: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(log[1].volume, 0.4f);
    // The flag belongs to the play that did the cutting, not to the one cut short, which is why
    // the first entry stays clear.
    EXPECT_TRUE(log[1].cut);
    // The one-shot had run out by itself before this play, so nothing was cut.
    EXPECT_FALSE(log[2].cut);
    EXPECT_NEAR(log[1].time - log[0].time, 0.25, 1e-6);

    // A looping source plays until stopped; switching its object off stops it.
    src->loop = true;
    src->Play();
    // Ten times the length of the 0.5 s teleport, so only looping can keep it playing.
    Run(5);
    EXPECT_TRUE(src->isPlaying());
    fighter->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    // Sources do not use the effect channels.
    EXPECT_EQ(audio.busyEffectChannels(), 0);
}

TEST_F(AudioTest, MusicLoopsAndIsReplacedByTheNextTrack) {
    EXPECT_TRUE(audio.PlayMusic(track, true));
    // More than three rounds of the 3 s track.
    Run(10);
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_FALSE(audio.PlayMusic(nullptr));  // a track that did not load leaves the old one on
    EXPECT_EQ(audio.musicClip(), track);
    const AudioClip* menu = audio.RegisterClip("Music/MainMenu", 2);
    audio.PlayMusic(menu, false, 0.5f);
    EXPECT_EQ(audio.musicClip(), menu);
    EXPECT_EQ(audio.playLog().back().kind, AudioChannelKind::Music);
    // The looping track was still playing when this one replaced it, yet a change of music is not
    // logged as a cut.
    EXPECT_FALSE(audio.playLog().back().cut);
    Run(2);
    EXPECT_FALSE(audio.musicPlaying());  // not looping: ends with the track
    audio.PlayMusic(track);
    audio.StopMusic();
    EXPECT_FALSE(audio.musicPlaying());
}

TEST_F(AudioTest, BackendHearsPlaysStopsAndVolumesAndTheTraceNamesTheClip) {
    RecordingBackend backend;
    audio.SetBackend(&backend);
    std::vector<std::string> trace;
    // The sink writes to a local vector by reference, so the trace has to be closed before that
    // vector goes.
    Trace::OpenSink([&](std::string_view line) { trace.emplace_back(line); });
    audio.PlayEffect(punch, 1);
    // The punch is still sounding, so the new effect volume reaches its voice at once: 1 * 0 = 0.
    audio.SetEffectVolume(0);
    auto* src = GameObject::Create("Npc")->AddComponent<AudioSource>();
    src->SetClip(teleport);
    src->Play();
    src->Stop();
    Trace::Close();
    // The backend is a local and the fixture's audio system outlives it, so it is detached before
    // the test returns.
    audio.SetBackend(nullptr);
    ASSERT_EQ(backend.calls.size(), 4u);
    // The first effect is channel 0 in the play log but voice 1 for the backend.
    EXPECT_EQ(backend.calls[0], "play 1 punch 1.000000");
    EXPECT_EQ(backend.calls[1], "volume 1 0.000000");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the source's voice number open.
    EXPECT_EQ(backend.calls[2].rfind("play ", 0), 0u);
    EXPECT_EQ(backend.calls[3].rfind("stop ", 0), 0u);
    // Two plays give two lines; the volume change and the stop are not traced.
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_NE(trace[0].find("\"ev\":\"sound\",\"clip\":\"punch\""), std::string::npos);
    EXPECT_NE(trace[1].find("\"clip\":\"teleport\""), std::string::npos);
    EXPECT_NE(trace[1].find("\"source\":\"Npc\""), std::string::npos);
}

TEST(AudioClips, TheDefaultListNamesTheGameClipsAndBadListsAreRefused) {
    // A bare Runtime instead of the fixture, so the clips found here come from the default list.
    Runtime rt;
    AudioSystem& audio = rt.Get<AudioSystem>();
    const AudioClip* punch = audio.FindClip("Sound/punch");
    ASSERT_NE(punch, nullptr);
    EXPECT_GT(punch->length(), 0);
    EXPECT_NE(audio.FindClip("Music/MainMenu"), nullptr);
    EXPECT_EQ(audio.FindClip("Sound/nothing"), nullptr);
    // Registering again keeps the clip and updates its length.
    EXPECT_EQ(audio.RegisterClip("Sound/punch", 2), punch);
    EXPECT_FLOAT_EQ(punch->length(), 2);
    Log::SetQuiet(true);
    EXPECT_FALSE(audio.LoadClipManifest("/nonexistent/clips.json"));
    Log::SetQuiet(false);
}

// A clip list is read the same whichever reader takes it: numbers and objects
// with a length, a repeated name taking its last value, entries without a
// length skipped; a byte-order mark (left to the document) still reads, and
// what is not an object of clips is refused.
TEST(AudioClips, ListsReadTheSameByEitherReader) {
    struct Case {
        const char* name;
        std::string text;
        bool read;
        std::vector<std::pair<const char*, float>> clips;  // a length below zero: no such clip
    };
    // Here b appears twice and ends at 4, a takes 1 from its object, and c (text) and d (no
    // length) give no clip.
    const std::string list = R"({"b": 2.5, "a": {"length": 1}, "c": "long", "d": {"size": 3}, "b": 4})";
    // The nested list opens 600 arrays and must still give x. The list cut short must register
    // nothing, not even the a that stands complete before the break.
    const Case cases[] = {
        {"plain", list, true, {{"a", 1}, {"b", 4}, {"c", -1}, {"d", -1}}},
        {"with a byte-order mark", "\xef\xbb\xbf" + list, true, {{"a", 1}, {"b", 4}, {"c", -1}}},
        {"nested deeper than the reader's limit",
         R"({"x": 1, "y": )" + std::string(600, '[') + std::string(600, ']') + "}", true, {{"x", 1}, {"y", -1}}},
        {"an array", "[1, 2]", false, {}},
        {"with a comment", "// clips\n" + list, false, {}},
        {"cut short", R"({"a": 1)", false, {{"a", -1}}},
    };
    const auto file = std::filesystem::temp_directory_path() / "ombrelux_audio_clips_test.json";
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        // Binary mode writes the bytes as given, the byte-order mark included. Opening truncates,
        // so nothing of the previous case remains.
        std::ofstream(file, std::ios::binary) << c.text;
        // A new Runtime for each case, so a clip from an earlier list cannot answer for this one.
        Runtime rt;
        AudioSystem& audio = rt.Get<AudioSystem>();
        EXPECT_EQ(audio.LoadClipManifest(file.string()), c.read) << c.name;
        for (const auto& [clip, length] : c.clips) {
            const AudioClip* found = audio.FindClip(clip);
            if (length < 0) {
                EXPECT_EQ(found, nullptr) << c.name << " " << clip;
            } else {
                ASSERT_NE(found, nullptr) << c.name << " " << clip;
                EXPECT_FLOAT_EQ(found->length(), length) << c.name << " " << clip;
            }
        }
    }
    Log::SetQuiet(false);
    std::filesystem::remove(file);
}

// The log is a ring of the newest plays: a long session neither grows it nor
// loses the order; a smaller limit keeps fewer.
TEST_F(AudioTest, PlayLogKeepsTheNewestPlaysOldestFirst) {
    auto* src = GameObject::Create("Goki")->AddComponent<AudioSource>();
    // The volume i / 300 marks each play with its number, and the clip tells even (teleport) from
    // odd (punch). With 256 kept, the oldest left is 300 - 256 = 44.
    for (int i = 0; i < 300; ++i) src->PlayOneShot(i % 2 ? punch : teleport, i / 300.0f);
    // This is a copy, so it has to be taken again after the limit changes.
    auto log = audio.playLog();
    ASSERT_EQ(log.size(), 256u);
    EXPECT_EQ(log.front().clip, "teleport");  // play 44
    EXPECT_FLOAT_EQ(log.front().volume, 44 / 300.0f);
    EXPECT_EQ(log.back().clip, "punch");  // play 299
    EXPECT_FLOAT_EQ(log.back().volume, 299 / 300.0f);

    // Lowering the limit trims what is already logged: plays 297, 298 and 299 stay.
    audio.SetPlayLogLimit(3);
    log = audio.playLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_FLOAT_EQ(log.front().volume, 297 / 300.0f);
    audio.ClearPlayLog();
    EXPECT_TRUE(audio.playLog().empty());
}
