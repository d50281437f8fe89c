// The sound service: effect channels with the stored switch, dropped sounds,
// the music channel and the single instance.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/core/SoundManager.h"

namespace {

// Puts a sound component on a fresh object, runs frames and reads its effect channels and music
// source back. Effects go to the first idle of four channels, and a stored switch of 0 sets the
// volume to zero instead of stopping playback. Music arrives some frames after it is asked for, so
// the tests step the runtime after a request and set the loader's latency to decide which request
// lands first. Preferences written before Restart still count for the component made after it.
class SoundManagerTest : public CoreFixture {
protected:
    SoundManager* Make(const char* name = "Sound") {
        return engine::GameObject::Create(name)->AddComponent<SoundManager>();
    }
    engine::AudioSystem& Audio() { return rt->Get<engine::AudioSystem>(); }
};

TEST_F(SoundManagerTest, TheAuthoredClipsAreFoundAndEffectsTakeTheFirstIdleChannelAtTheStoredVolume) {
    SoundManager* sound = Make();
    Step();
    ASSERT_EQ(ObjectPooling::SoundManager.Get(), sound);
    ASSERT_NE(sound->Clip("punch"), nullptr);
    ASSERT_NE(sound->Clip("koSound"), nullptr);
    EXPECT_EQ(sound->Clip("noSuchField"), nullptr);
    EXPECT_EQ(sound->audioCombo.size(), 5u);
    ASSERT_EQ(sound->listFxSound.size(), 4u);

    // A switch of 0 still occupies a channel: punch runs silently on channel 0, which is why the
    // next effect has to land on channel 1.
    engine::Prefs::SetInt("enableSound", 0);
    sound->PlaySoundFX("punch");
    EXPECT_TRUE(sound->listFxSound[0]->isPlaying());
    EXPECT_EQ(sound->listFxSound[0]->volume(), 0.0f);
    // With no stored value the effects count as switched on, so the volume goes back to 1.
    engine::Prefs::DeleteKey("enableSound");
    sound->PlaySoundFX("kiblast");
    EXPECT_TRUE(sound->listFxSound[1]->isPlaying());
    EXPECT_EQ(sound->listFxSound[1]->volume(), 1.0f);

    sound->PlaySoundFX(static_cast<const engine::AudioClip*>(nullptr));  // a clip that is not set is skipped
    EXPECT_FALSE(sound->listFxSound[2]->isPlaying());
}

TEST_F(SoundManagerTest, WithEveryChannelBusyAFifthSoundIsDroppedAndNoneIsCut) {
    SoundManager* sound = Make();
    Step();
    for (const char* clip : {"spin", "tranform", "energyWave", "spiritBomb"}) sound->PlaySoundFX(clip);
    std::vector<const engine::AudioClip*> playing;
    for (auto* channel : sound->listFxSound) playing.push_back(channel->playingClip());
    // The log length shows that no channel was started at all. Comparing clips alone would miss a
    // restart of the same clip.
    const size_t logged = Audio().playLog().size();
    sound->PlaySoundFX("punch");
    EXPECT_EQ(Audio().playLog().size(), logged);
    for (size_t i = 0; i < playing.size(); ++i) EXPECT_EQ(sound->listFxSound[i]->playingClip(), playing[i]);
}

TEST_F(SoundManagerTest, MusicStartsAtHomeOnlyAfterTheTutorialAndOnlyTheLatestTrackPlays) {
    SoundManager* first = Make();
    Step(3);
    EXPECT_FALSE(first->bgSound->isPlaying());
    engine::Prefs::SetInt("Tutorial", 1);
    engine::Prefs::SetInt("enableMusic", 0);
    Restart();
    SoundManager* sound = Make();
    Step(3);
    ASSERT_TRUE(sound->bgSound->isPlaying());
    EXPECT_EQ(sound->bgSound->clip()->name(), sound->mainMenuBGM);
    EXPECT_TRUE(sound->bgSound->loop);
    EXPECT_EQ(sound->bgSound->volume(), 0.0f);

    // The first request takes 6 frames and the second 1, so the newer track is in place before the
    // older one is delivered. The 3 + 8 frames stepped below go well past the older delivery.
    engine::AssetLoader::Get().SetLatencyFrames(6);
    sound->PlaySoundBG(sound->audioBgGame[0], true);
    engine::AssetLoader::Get().SetLatencyFrames(1);
    sound->PlaySoundBG(sound->worldMap, false);
    Step(3);
    EXPECT_EQ(sound->bgSound->clip()->name(), sound->worldMap);
    Step(8);  // the earlier request arrives late and is let go
    EXPECT_EQ(sound->bgSound->clip()->name(), sound->worldMap);
    EXPECT_FALSE(sound->bgSound->loop);

    sound->PlaySoundBG("Music/NoSuchTrack", true);  // a track that fails leaves the one playing
    Step(3);
    EXPECT_EQ(sound->bgSound->clip()->name(), sound->worldMap);
}

TEST_F(SoundManagerTest, ASecondSoundManagerRemovesItselfAndTheMusicGoesOn) {
    engine::Prefs::SetInt("Tutorial", 1);
    SoundManager* sound = Make();
    Step(3);
    ASSERT_TRUE(sound->bgSound->isPlaying());
    // A weak handle lets the test see that the second object is gone without touching a destroyed
    // one.
    engine::Weak<engine::GameObject> copy(&Make("Sound2")->gameObject());
    Step(3);
    EXPECT_FALSE(copy);
    EXPECT_EQ(ObjectPooling::SoundManager.Get(), sound);
    EXPECT_TRUE(sound->bgSound->isPlaying());
}

}  // namespace
