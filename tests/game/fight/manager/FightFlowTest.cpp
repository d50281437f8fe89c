// The fight scene's flow: set-up, start sequence and release times, the clock
// and its time-out hit, and the story replay.
#include "FightFixture.h"

#include "game/modes/dialogue/StoryConversation.h"

#include "engine/ui/Image.h"
#include "game/fight/hud/NpcUIInfor.h"
#include "game/fight/hud/PlayerUIInfor.h"
#include "game/modes/storyresult/WinLoseStory.h"

namespace {

class FightFlowTest : public FightFixture {};

// Fractions are cut off, not rounded: 59.9 gives "0:59", where rounding would give "1:00". Seconds
// below ten get a leading zero, so 9 reads "0:09".
TEST(FightClockText, MinutesAndTwoDigitSeconds) {
    struct Case { float time; const char* text; };
    for (Case c : {Case{209, "3:29"}, Case{208, "3:28"}, Case{180, "3:00"}, Case{60, "1:00"}, Case{59.9f, "0:59"},
                   Case{9, "0:09"}, Case{0, "0:00"}})
        EXPECT_EQ(GameManager::ClockText(c.time), c.text) << c.time;
}

TEST_F(FightFlowTest, ReleaseTimesAfterTheStartSequence) {
    StartFight(FightMode::VersusMode);
    // Both fighters exist and wait frozen until the start sequence ends.
    ASSERT_TRUE(StepUntil([&] { return gm->startAnimationPlays > 0; }, 30));
    // The first frame end at which the start animation has been played; the 2.2 seconds below are
    // measured from here.
    const double started = engine::Time::timeAsDouble();
    ASSERT_TRUE(Player() && Npc());
    EXPECT_TRUE(Player()->isFreezeeControll);
    EXPECT_TRUE(Npc()->isFreezeeControll);
    EXPECT_TRUE(gm->objLockController->activeSelf());
    EXPECT_EQ(gm->startAnimationPlays, 1);  // the set-up and the start sequence play it once

    ASSERT_TRUE(StepUntil([&] { return !Player()->isFreezeeControll; }, 200));
    const double released = engine::Time::timeAsDouble();
    // A timer is noticed only at a frame, so the release may come up to one frame late. The upper
    // bound allows one and a half frames, 0.025 s, and the small lower slack covers float error.
    EXPECT_GE(released - started, 2.2 - 1e-6);
    EXPECT_LT(released - started, 2.2 + 1.5 / 60);
    EXPECT_TRUE(Npc()->isFreezeeControll);
    EXPECT_FALSE(gm->objLockController->activeSelf());
    EXPECT_FALSE(gm->skeletonStartGame->activeSelf());
    EXPECT_EQ(Player()->targetBase.Get(), Npc());
    EXPECT_EQ(Npc()->targetBase.Get(), Player());
    // The manager notes the player's health at the release, so it must match before any hit has
    // landed.
    EXPECT_FLOAT_EQ(gm->healthPlayerStart, Player()->currentHealth);

    ASSERT_TRUE(StepUntil([&] { return !Npc()->isFreezeeControll; }, 60));
    const double npcReleased = engine::Time::timeAsDouble();
    EXPECT_GE(npcReleased - released, 0.3 - 1e-6);
    EXPECT_LT(npcReleased - released, 0.3 + 1.5 / 60);
}

TEST_F(FightFlowTest, ClockTextsAndTheTimeOutHitExactlyOnce) {
    StartAndRelease(FightMode::VersusMode);
    // The release frame wrote "3:29"; the computer came free 0.3 s later.
    const std::vector<nlohmann::json> first = TraceOf("clock");
    // StartAndRelease returns when the computer is free, about 0.3 s after the first text. That is
    // less than a second, so no second text can have come yet.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["text"], "3:29");
    EXPECT_EQ(ClockText(), "3:29");
    const double releasedAt = first[0]["t"].get<double>();
    // The first text already shows 209 seconds left, while the round ends 210 seconds after the
    // release: "0:00" is written at about 209 and the hit follows a second later.
    EXPECT_NEAR(gm->timeEndInRound, releasedAt + 210, 1e-3);

    // With the 0.3 s already gone this reaches about 1.05 s, just past the first change; the next
    // whole second reaches 2.05.
    Seconds(0.75f);
    EXPECT_EQ(ClockText(), "3:28");
    Seconds(1);
    EXPECT_EQ(ClockText(), "3:27");

    const float health = Player()->currentHealth;
    // The hit takes 1000, so the player must have more than that for the exact subtraction below
    // to hold.
    ASSERT_GT(health, 1000);
    // The full 210 seconds in frames plus five seconds of room for waits that overshoot.
    ASSERT_TRUE(StepUntil([&] { return gm->isEndgame; }, 210 * 60 + 300));
    const std::vector<nlohmann::json> clock = TraceOf("clock");
    // From 209 down to 0 makes 210 texts, and the one at index 60 shows 209 - 60 = 149 seconds,
    // which is "2:29".
    ASSERT_EQ(clock.size(), 210u);  // 3:29 down to 0:00, one text per second
    EXPECT_EQ(clock[60]["text"], "2:29");
    EXPECT_EQ(clock.back()["text"], "0:00");
    EXPECT_EQ(ClockText(), "0:00");
    const std::vector<nlohmann::json> timeOut = TraceOf("time_out");
    ASSERT_EQ(timeOut.size(), 1u);
    const double hitAt = timeOut[0]["t"].get<double>();
    EXPECT_NEAR(hitAt - clock.back()["t"].get<double>(), 1.0, 1.5 / 60);
    // Chained one-second waits may each overshoot by part of a frame.
    EXPECT_GE(hitAt - releasedAt, 210 - 1e-3);
    // Allows one frame of overshoot for each of the 210 waits, 3.5 seconds in all.
    EXPECT_LT(hitAt - releasedAt, 210 + 210.0 / 60);
    EXPECT_FLOAT_EQ(Player()->currentHealth, health - 1000);

    // The clock stays at 0:00 and no second hit comes.
    Seconds(5);
    EXPECT_EQ(TraceCount("time_out"), 1);
    EXPECT_EQ(TraceCount("clock"), 210);
    EXPECT_FLOAT_EQ(Player()->currentHealth, health - 1000);
}

TEST_F(FightFlowTest, HitsFeedBothSidesBarsAndTheComboCounter) {
    StartAndRelease(FightMode::VersusMode);
    NpcUIInfor* npcBars = NpcUIInfor::THIS.Get();
    PlayerUIInfor* playerBars = gm->playerUIInfor.Get();
    ASSERT_TRUE(npcBars && playerBars);
    Npc()->GetHit(100, false, false, false, false, 0, true);
    // The expected fill is worked out from the fighter's own values, so the check holds whatever
    // health the authored data gives.
    EXPECT_FLOAT_EQ(npcBars->imgSliderHealth->fillAmount(), Npc()->currentHealth / Npc()->maxHealth);
    // The counter shows one more than the hits landed: 2 after the first and 3 after the second.
    // The second that passes between them does not reset it.
    EXPECT_EQ(npcBars->txtCombo->text(), "2");
    Seconds(1);
    Npc()->GetHit(100, false, false, false, false, 0, true);
    EXPECT_EQ(npcBars->txtCombo->text(), "3");
    EXPECT_EQ(npcBars->txtMana->text(), InforBaseController::ManaText(Npc()->currentMana, Npc()->privateData.maxPower));
    Player()->GetHit(300, false, false, false, false, 0, true);
    EXPECT_FLOAT_EQ(playerBars->imgSliderHealth->fillAmount(), Player()->currentHealth / Player()->maxHealth);
    EXPECT_EQ(playerBars->txtMana->text(), InforBaseController::ManaText(Player()->currentMana, Player()->MaxPower));
}

TEST_F(FightFlowTest, StoryCreepOpponentHeaderAndTemplate) {
    constexpr int creep = 99;
    ElementStoryData level;
    level.characterStoryData.name = static_cast<CharacterName>(creep);
    level.characterStoryData.strName = "Gyru";
    level.characterStoryData.maxHp = 900;
    level.characterStoryData.maxPower = 300;
    pooling->storyDataConstance.elementStoryData = {level};
    CreepInfor info;
    info.creepEnum = static_cast<CharacterName>(creep);
    // Differs on purpose from the level's "Gyru", so the header check shows that the name comes
    // from the creep list and not from the story level.
    info.creepName = "Gyru Force";
    info.sprCreep = "Creep/99";
    pooling->creepData.listCreep = {info};
    // Makes the picture known to the loader, so its load can finish and replace the placeholder.
    engine::AssetLoader::Get().RegisterReference(engine::AssetKind::Sprite, "Creep/99");
    engine::Templates::Register("NPC/99", [] { return MakeFighter<InertNpc>(false, creep); });
    // Selects the single level put into the list above.
    pooling->storyData.currentMapOpen = 0;
    StartFight(FightMode::StoryMode, kPlayer, creep);
    // The placeholder first, the creep's picture once it has loaded.
    EXPECT_EQ(gm->txtNpcName->text(), "Gyru Force");
    EXPECT_EQ(gm->imgAvaNpc->sprite(), "Black");
    ASSERT_TRUE(StepUntil([&] { return Npc() != nullptr; }, 30));
    EXPECT_EQ(Npc()->characterName, static_cast<CharacterName>(creep));
    EXPECT_TRUE(StepUntil([&] { return gm->imgAvaNpc->sprite() == "Creep/99"; }, 30));
    EXPECT_EQ(gm->txtPlayerName->text(), pooling->dataCharacter.GetPrivateData(kPlayer)->strName);
}

// The computer's in-place transformation takes the new form's maxima into its
// bars: the mana text reads against the new maximum, the health bar too.
TEST_F(FightFlowTest, ComputersInPlaceTransformationRefreshesItsBars) {
    // Fighter 24 transforms in place from its normal form 23's body.
    engine::Templates::Register("NPC/24", [] { return MakeFighter<InertNpc>(false, kNpc); });
    // Makes 24 a form of 23, so the fight starts in the body and with the maxima of 23 and has a
    // form to change into.
    pooling->listElementDataCharacter.push_back(Entry(24, kNpc, TranformState::TranformAwaken));
    StartFight(FightMode::VersusMode, kPlayer, 24);
    ASSERT_TRUE(StepUntil([&] { return Npc() && !Npc()->isFreezeeControll; }, 400));
    NpcUIInfor* bars = NpcUIInfor::THIS.Get();
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->txtMana->text(), "200/400");
    Npc()->GetHit(485, false, false, false, false, 0, false);  // a quarter of 1940
    // The hit parameter goes back to 0 and two frames pass before the transformation is asked for,
    // so the two are not raised together.
    Npc()->SetInt("Hit", 0);
    Frames(2);
    Npc()->SetInt("TranformMode", 1);
    ASSERT_TRUE(StepUntil([&] { return Npc()->isTransformMode; }, 300));
    // Mana starts again from 0 against the new maximum, while health keeps its share: 1455 of 1940
    // is 0.75, which becomes 1575 of 2100.
    EXPECT_EQ(bars->txtMana->text(), "0/425");
    EXPECT_FLOAT_EQ(bars->maxHP, 2100);
    EXPECT_NEAR(bars->imgSliderHealth->fillAmount(), 0.75f, 1e-4f);
    bool traced = false;
    for (const auto& line : TraceOf("health"))
        if (line["why"] == "transform" && line["side"] == "npc")
            traced = std::abs(line["health"].get<double>() - 2100 * 0.75) < 1e-2;
    EXPECT_TRUE(traced);
}

// The tutorial's real fight sets both sides' health and the player's mana
// (80 % of its maximum); the trace shows each change.
TEST_F(FightFlowTest, TutorialSetUpTracesItsHealthAndMana) {
    StartFight(FightMode::Tutorial);
    ASSERT_TRUE(StepUntil([&] { return Player() && Npc(); }, 60));
    // Emptied first, so the 80 % found in the trace can only come from the call below.
    Player()->currentMana = 0;
    gm->ShowFightTutorial();
    const float maxPower = Player()->MaxPower;
    // These start false, so a missing trace line fails the test just as a wrong value does.
    bool mana = false, playerHealth = false, npcHealth = false;
    for (const auto& line : TraceOf("mana"))
        if (line["why"] == "tutorial") mana = std::abs(line["mana"].get<double>() - maxPower * 0.8) < 1e-3;
    for (const auto& line : TraceOf("health")) {
        if (line["why"] != "tutorial") continue;
        // An exact comparison: the trace has to carry the health unrounded.
        if (line["side"] == "player") playerHealth = line["health"].get<double>() == Player()->currentHealth;
        if (line["side"] == "npc") npcHealth = line["health"].get<double>() == Npc()->currentHealth;
    }
    EXPECT_TRUE(mana);
    EXPECT_TRUE(playerHealth);
    EXPECT_TRUE(npcHealth);
}

TEST_F(FightFlowTest, TrainingAndTutorialHaveNoClock) {
    StartAndRelease(FightMode::Training);
    // Long enough for several texts if a clock were running.
    Seconds(3);
    EXPECT_EQ(TraceCount("clock"), 0);
    EXPECT_FALSE(gm->txtTime->gameObject().activeSelf());
    EXPECT_FALSE(gm->isEndgame);
}

TEST_F(FightFlowTest, ClockStandsStillWhileTheTimeScaleIsZero) {
    StartAndRelease(FightMode::VersusMode);
    TimeScaleOwner::Set(TimeScaleWriter::Pause, 0);
    // The runtime still steps 300 frames, but with the scale at 0 no game time passes for the
    // clock.
    Seconds(5);
    EXPECT_EQ(ClockText(), "3:29");
    TimeScaleOwner::Release(TimeScaleWriter::Pause);
    // 0.3 s of the first second had gone by before the pause.
    Seconds(0.65f);
    // 0.3 s before the pause and 0.65 s after it make 0.95, just short of the first change. The
    // remaining 0.05 s is three frames, well inside the limit of ten.
    EXPECT_EQ(ClockText(), "3:29");
    ASSERT_TRUE(StepUntil([&] { return ClockText() == "3:28"; }, 10));
    // Slow motion: half a second of clock per second.
    TimeScaleOwner::Set(TimeScaleWriter::SlowMotion, 0.5f);
    // At half speed 1.9 s adds 0.95 s of clock, not yet a change; the next 0.2 s brings it to
    // 1.05.
    Seconds(1.9f);
    EXPECT_EQ(ClockText(), "3:28");
    Seconds(0.2f);
    EXPECT_EQ(ClockText(), "3:27");
}

TEST_F(FightFlowTest, ModeNoneUsesFighter18) {
    // Replaces the fixture's "Player/15", so the body made under the normal form's key carries the
    // id 18.
    engine::Templates::Register("Player/15", [] { return MakeFighter<PlayerController>(true, 18); });
    // Player id 1 is passed to show that this mode does not use the chosen id.
    StartFight(FightMode::None, 1, kNpc);
    ASSERT_TRUE(StepUntil([&] { return Player() != nullptr; }, 30));
    EXPECT_EQ(gm->idPlayer, 18);
    // Fighter 18's template is its normal form's.
    EXPECT_EQ(gm->elementDataPlayer.normalFormName, CharacterName::Goki);
}

// With both templates preloaded (as the loading screen does) the fighters
// exist at once and the set-up's second step runs on the next frame.
TEST_F(FightFlowTest, PreloadedTemplatesLetTheSetUpGoOnAFrameLater) {
    for (const char* key : {"Player/15", "NPC/23"}) engine::AssetLoader::Get().LoadTemplateAsync(key);
    // Gives the two loads time to finish, so that StartFight finds the templates ready.
    Frames(2);
    StartFight(FightMode::VersusMode);
    // No frame has been stepped since StartFight, so this line was written while the scene was
    // being built.
    ASSERT_EQ(TraceOf("fight_setup").size(), 1u);
    const int64_t setUp = TraceOf("fight_setup")[0]["f"];
    EXPECT_TRUE(Player() && Npc());
    ASSERT_TRUE(StepUntil([&] { return gm->startAnimationPlays > 0; }, 10));
    EXPECT_EQ(engine::Time::frameCount() - setUp, 1);
}

TEST_F(FightFlowTest, SetUpWaitsForSlowFighterCreation) {
    engine::AssetLoader::Get().SetLatencyFrames(6);
    StartFight(FightMode::VersusMode);
    // Three frames are fewer than the latency of six: the set-up must still be waiting, having
    // neither gone on nor given up.
    Frames(3);
    EXPECT_EQ(gm->startAnimationPlays, 0);
    EXPECT_FALSE(gm->setUpFailed);
    ASSERT_TRUE(StepUntil([&] { return gm->startAnimationPlays > 0; }, 30));
    ASSERT_TRUE(Player() && Npc());
    EXPECT_TRUE(StepUntil([&] { return !Player()->isFreezeeControll; }, 200));
}

TEST_F(FightFlowTest, MissingTemplateFailsTheSetUpClearly) {
    StartFight(FightMode::VersusMode, kPlayer, 52);  // no "NPC/52"
    // Well beyond the time a load takes here, so a start animation still at 0 means the set-up has
    // stopped and is not merely late.
    Frames(20);
    EXPECT_TRUE(gm->setUpFailed);
    EXPECT_EQ(gm->startAnimationPlays, 0);
    ASSERT_EQ(TraceCount("fight_setup_failed"), 1);
    EXPECT_EQ(TraceOf("fight_setup_failed")[0]["what"], "NPC/52");
}

TEST_F(FightFlowTest, SecondManagerCreatesNothing) {
    StartAndRelease(FightMode::VersusMode);
    const int setups = TraceCount("fight_setup");
    rt->BeginConstruction();
    // Held weakly because the newcomer destroys itself; a plain pointer could not be checked
    // afterwards.
    engine::Weak<GameManager> second = engine::GameObject::Create("GameManager2")->AddComponent<GameManager>();
    rt->EndConstruction();
    Frames(10);
    EXPECT_EQ(GameManager::THIS.Get(), gm);
    EXPECT_FALSE(second);  // the newcomer destroyed itself
    EXPECT_EQ(TraceCount("fight_setup"), setups);
    EXPECT_EQ(PlayerController::THIS.Get(), Player());
}

TEST_F(FightFlowTest, StoryReplayRestartsWithNewFightersAndNoOldClock) {
    pooling->storyData.currentMapOpen = 1;
    // The level being played is the unwon one, so a replay that marked it as won in order to skip
    // its dialogue would show up below.
    pooling->storyData.isFirstWins = {true, false, true};
    StartAndRelease(FightMode::StoryMode);
    engine::Weak<PlayerController> oldPlayer = Player();
    // Taken now, as the old fighter cannot be asked once the replay has destroyed it.
    const uint64_t oldId = Player()->GetInstanceID();
    Seconds(3);
    gm->ReplayStoryMode();
    // The replay has no dialogue, and the level stays unwon in the record.
    EXPECT_FALSE(pooling->storyData.isFirstWins[1]);
    ASSERT_NE(StoryConversation::THIS.Get(), nullptr);
    EXPECT_FALSE(StoryConversation::THIS->IsHaveStartConversation());
    // No frame has run since the replay call, so the old fighter is already gone when that call
    // returns.
    EXPECT_FALSE(oldPlayer);
    ASSERT_TRUE(StepUntil([&] { return Player() && !Player()->isFreezeeControll; }, 400));
    EXPECT_NE(Player()->GetInstanceID(), oldId);
    EXPECT_EQ(ClockText(), "3:29");
    // Only the new clock runs: one text per second from the new start.
    const int texts = TraceCount("clock");
    Seconds(3);
    // Counted as a difference because the trace still holds the first round's texts. An old clock
    // left running would add more than three.
    EXPECT_EQ(TraceCount("clock"), texts + 3);
}

}  // namespace
