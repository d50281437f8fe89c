// Damage formulas, the guard, the tutorial rule, the four reactions and the
// knock-out of GetHit.
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"

#include "FighterFixture.h"

namespace {

// Checks the damage numbers and the effects of a hit by setting fighter fields directly, calling
// the damage or hit methods, and reading back health, mana, flags, body velocity and trace lines.
// Tests start from MakePair, which supplies the player and npc, and overwrite what they need
// afterwards, because a hit's outcome depends on the state left by the one before. Table-driven
// tests therefore reset fields between rows on the same fighter. Most hits are judged straight
// after the call; the hit-stun test also steps frames, since its subject is what happens when the
// stun ends.
class DamageTest : public FighterFixture {};

TEST_F(DamageTest, SkillDamageMultipliesDamageFactorAttackAndTableEntry) {
    MakePair();
    // The factor 1.2 scales attack 100 taken as a percentage: entry 80 gives 1.2 * 100 * 0.01 * 80
    // = 96, entry 300 gives 360 and entry 250 gives 300.
    player->inCreasedmgAtk = 1.2f;
    struct Case { int index; float expected; };
    for (Case c : {Case{5, 1.2f * 100 * 0.01f * 80}, Case{6, 1.2f * 100 * 0.01f * 300}, Case{7, 1.2f * 100 * 0.01f * 250}})
        EXPECT_FLOAT_EQ(player->CaculatorDmgSkill(c.index), c.expected) << c.index;
    // An index the table lacks gives no damage instead of reading past it.
    EXPECT_FLOAT_EQ(player->CaculatorDmgSkill(12), 0.0f);
}

TEST_F(DamageTest, CritChanceBoundaries) {
    MakePair();
    player->indexCombo = 2;
    // A plain blow is 100 * 0.01 * 120 = 120 and a critical one 180. The lambda tells them apart
    // by exact float equality, so a value that is neither fails the test rather than being
    // counted.
    const float plain = 100 * 0.01f * 120;
    auto crits = [&](float chance) {
        player->privateData.crit = chance;
        int n = 0;
        for (int i = 0; i < 10000; ++i) {
            float d = player->CaculatorDmgAtk();
            if (d == plain * 1.5f) ++n;
            else EXPECT_FLOAT_EQ(d, plain);
        }
        return n;
    };
    // With 10000 draws about 100 crits are expected, with a standard deviation near 10, so the
    // bounds 50 and 150 leave about five deviations for chance.
    int zero = crits(0);  // the draw 0 still crits: about 1 in 100
    EXPECT_GT(zero, 50);
    EXPECT_LT(zero, 150);
    EXPECT_EQ(crits(99), 10000);
    // Fifty of the hundred draws crit, so about 5000 are expected; the deviation is 50, and the
    // window of 300 either way is six of them.
    int half = crits(49);  // draws 0..49
    EXPECT_GT(half, 4700);
    EXPECT_LT(half, 5300);
}

TEST_F(DamageTest, GuardTableAndManaGain) {
    MakePair();
    struct Case { float dmg; bool tutorialDone; float healthLoss; };
    // A guarded hit costs 5 percent of its damage but at least 1: 100 costs 5, 20 costs 1, and 10
    // would cost 0.5 and is raised to 1. With the tutorial unfinished even 100 costs just 1.
    const Case cases[] = {{100, true, 5}, {20, true, 1}, {10, true, 1}, {1000, true, 50}, {100, false, 1}};
    for (const Case& c : cases) {
        npc->isCompleteTutorial = c.tutorialDone;
        npc->isDefending = true;
        npc->currentHealth = 500;
        // Mana starts from zero in each row so that the gain can be compared directly with that
        // row's health loss; otherwise the gains would add up.
        npc->currentMana = 0;
        npc->SetInt("Hit", 0);
        // Knock-back is requested on purpose: the flag staying false below shows that the guard
        // suppresses it.
        npc->GetHit(c.dmg, true, false, false, false, 0, true);
        EXPECT_FLOAT_EQ(npc->currentHealth, 500 - c.healthLoss) << c.dmg;
        EXPECT_FLOAT_EQ(npc->currentMana, c.healthLoss) << c.dmg;
        EXPECT_EQ(npc->GetInt("Hit"), 0) << "a guarded hit causes no reaction";
        EXPECT_FALSE(npc->isKnockBack);
    }
}

TEST_F(DamageTest, UnguardedHitGivesHalfAsManaAndTutorialHitsDoNoDamage) {
    MakePair();
    npc->currentMana = 0;
    npc->currentHealth = 500;
    npc->GetHit(100, false, false, false, false, 0, true);
    EXPECT_FLOAT_EQ(npc->currentHealth, 400);
    EXPECT_FLOAT_EQ(npc->currentMana, 50);

    // The same hit is repeated without restoring health or mana, so the unchanged 400 and 50 show
    // that it neither hurts nor charges.
    npc->isCompleteTutorial = false;
    npc->SetInt("Hit", 0);
    npc->GetHit(100, false, false, false, false, 0, true);
    EXPECT_FLOAT_EQ(npc->currentHealth, 400);
    EXPECT_FLOAT_EQ(npc->currentMana, 50);
    EXPECT_GE(npc->GetInt("Hit"), 1) << "the reaction still happens";
}

TEST_F(DamageTest, ReactionChoiceAndLockTimes) {
    MakePair();
    struct Case {
        bool knock, push, loop;
        float timeLoopHit;
        float lock;
        bool knockFlag, pushFlag;
        float speed;  // expected flight speed away from the opponent
    };
    // The rows fix the priority knock-back, push, lock, plain: when several flags are set, the
    // first in that order decides. A timeLoopHit of 0 selects the reaction's default lock, 0.5 for
    // knock-back and 0.7 for push and lock.
    const Case cases[] = {
        {true, true, true, 0, 0.5f, true, false, 8},      // knock-back wins, default lock
        {true, false, false, 1.2f, 1.2f, true, false, 8}, // explicit lock
        {false, true, true, 0, 0.7f, false, true, 12},    // push defaults to the lock time
        {false, true, false, 0.9f, 0.9f, false, true, 12},
        {false, false, true, 0, 0.7f, false, false, 0},   // lock
        {false, false, true, 0.3f, 0.3f, false, false, 0},
        {false, false, false, 2.0f, 0.5f, false, false, 0},  // a plain hit ignores timeLoopHit
    };
    for (const Case& c : cases) {
        // Flags left by the previous row would make a later row that expects false fail, and a
        // frozen flag still set would let the check below pass without the hit having set it.
        npc->isKnockBack = npc->isKnockPush = false;
        npc->isFreezeeControll = false;
        npc->SetInt("Hit", 0);
        npc->currentHealth = 900;
        npc->GetHit(10, c.knock, c.push, c.loop, false, c.timeLoopHit, false);
        EXPECT_FLOAT_EQ(npc->TimeLoopHit(), c.lock);
        EXPECT_EQ(npc->isKnockBack, c.knockFlag);
        EXPECT_EQ(npc->isKnockPush, c.pushFlag);
        EXPECT_TRUE(npc->isFreezeeControll);
        int hit = npc->GetInt("Hit");
        EXPECT_GE(hit, 1);
        EXPECT_LE(hit, 4);
        engine::Vector2 v = npc->BodyVelocity();
        EXPECT_NEAR(v.x, c.speed, 1e-4f) << "away from the player on the left";
        EXPECT_NEAR(v.y, 0, 1e-4f);
    }
}

TEST_F(DamageTest, HitAtTheOpponentsSavedPositionFliesNowhere) {
    MakePair();
    // Flight direction comes from the saved opponent position, so making it equal to the fighter's
    // own leaves no direction. The knock-back must still register, with a velocity of exactly
    // zero.
    npc->savePosTarget = npc->transform().position();
    npc->GetHit(10, true, false, false, false, 0, false);
    EXPECT_TRUE(npc->isKnockBack);
    EXPECT_EQ(npc->BodyVelocity(), engine::Vector2{});
}

TEST_F(DamageTest, LethalHitAtExactlyZeroKnocksOutWithManaGainAndNoReaction) {
    MakePair();
    // Health 100 minus damage 100 is exactly 0, which pins the knock-out test as including zero.
    npc->currentHealth = 100;
    npc->currentMana = 0;
    npc->GetHit(100, true, false, false, false, 0, false);
    EXPECT_FLOAT_EQ(npc->currentHealth, 0);
    EXPECT_TRUE(npc->isDead);
    EXPECT_FLOAT_EQ(npc->currentMana, 50);
    EXPECT_EQ(npc->GetInt("Hit"), 0);
    EXPECT_FALSE(npc->isKnockBack);
    EXPECT_TRUE(player->isWinGame);
    EXPECT_TRUE(player->isFreezeeControll);
    EXPECT_TRUE(player->canNotTakeDmg);
    // A dead fighter takes nothing more.
    npc->GetHit(100, true, false, false, false, 0, false);
    EXPECT_FLOAT_EQ(npc->currentHealth, 0);
}

TEST_F(DamageTest, GuardedHitCanKnockOut) {
    MakePair();
    npc->isDefending = true;
    // Five percent of 5 is 0.25, raised to the minimum loss of 1, which takes the last point of
    // health.
    npc->currentHealth = 1;
    npc->GetHit(5, false, false, false, false, 0, true);
    EXPECT_TRUE(npc->isDead);
}

TEST_F(DamageTest, TrainingRefillsTheComputerToItsRecordHealth) {
    mode->fightMode = FightMode::Training;
    MakePair();
    // With 300 here and 1000 expected below, a refill taken from maxHealth would be caught.
    npc->maxHealth = 300;  // differs from the record on purpose
    npc->currentHealth = 10;
    npc->GetHit(50, true, false, false, false, 0, false);
    EXPECT_FALSE(npc->isDead);
    EXPECT_FLOAT_EQ(npc->currentHealth, 1000);
    EXPECT_EQ(npc->GetInt("Hit"), 0);
    // The player is knocked out as usual.
    player->currentHealth = 10;
    player->GetHit(50, false, false, false, false, 0, false);
    EXPECT_TRUE(player->isDead);
}

// Either side can win while in hit stun; each side leaves its hit state its own way.
class WinnerInHitStun : public DamageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WinnerInHitStun, IgnoresLaterHitsAndStaysFrozenAfterItsHitState) {
    MakePair();
    const bool playerWins = GetParam();
    // The cast gives both arms of the conditional a common pointer type, so the same steps run
    // with either side as winner.
    BaseController* winner = playerWins ? static_cast<BaseController*>(player) : npc;
    BaseController* loser = playerWins ? static_cast<BaseController*>(npc) : player;
    winner->GetHit(10, false, false, false, false, 0, false);
    // The hit state is entered while frames run, so the winner must be stepped into it before the
    // loser falls.
    Frames(2);
    ASSERT_TRUE(winner->isHitting);
    loser->currentHealth = 1;
    loser->GetHit(10, false, false, false, false, 0, false);
    ASSERT_TRUE(winner->isWinGame);
    ASSERT_TRUE(StepUntil([&] { return !winner->isHitting; }));
    // Leaving the hit state normally ends the freeze, but after a win it must not give control
    // back.
    EXPECT_TRUE(winner->isFreezeeControll);
    // The winner has already lost health to the first hit, so the reference value is read here
    // rather than assumed to be full.
    float health = winner->currentHealth;
    winner->GetHit(1000, false, false, false, false, 0, true);  // the time-out hit
    EXPECT_FLOAT_EQ(winner->currentHealth, health);
    EXPECT_FALSE(winner->isDead);
}
INSTANTIATE_TEST_SUITE_P(BothSides, WinnerInHitStun, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Player" : "Computer"; });

TEST_F(DamageTest, HitTraceNamesAttackerTargetDamageAndReaction) {
    std::vector<std::string> lines;
    // The sink is opened before the hit and copies each view into a string, so the lines can be
    // searched after the call returns.
    engine::Trace::OpenSink([&](std::string_view l) { lines.emplace_back(l); });
    MakePair();
    // Push and lock are both requested, and the trace must name push, the one that wins. Health
    // 1000 minus 40 gives the 960 looked for below.
    npc->GetHit(40, false, true, true, false, 0, false);
    // The four fragments must occur in one line, so a match cannot be pieced together from
    // different events.
    bool found = false;
    for (const auto& l : lines)
        if (l.find("\"ev\":\"hit\"") != std::string::npos && l.find("\"reaction\":\"push\"") != std::string::npos &&
            l.find("\"damage\":40") != std::string::npos && l.find("\"attacker\":15") != std::string::npos)
            found = true;
    EXPECT_TRUE(found);
    bool health = false, mana = false;
    for (const auto& l : lines) {
        if (l.find("\"ev\":\"health\"") != std::string::npos && l.find("\"health\":960") != std::string::npos) health = true;
        if (l.find("\"ev\":\"mana\"") != std::string::npos && l.find("\"why\":\"hit\"") != std::string::npos) mana = true;
    }
    EXPECT_TRUE(health);
    EXPECT_TRUE(mana);
}

// Each hit's trace carries the lock time of its own reaction; knock-out,
// refill and guard have none, even after a hit that had one.
TEST_F(DamageTest, HitTraceLockIsThatOfItsOwnReaction) {
    std::vector<nlohmann::json> hits;
    engine::Trace::OpenSink([&](std::string_view l) {
        auto line = nlohmann::json::parse(l);
        if (line["ev"] == "hit") hits.push_back(line);
    });
    struct Case { const char* reaction; FightMode mode; bool guard; float health; float lock; };
    // Order matters: push comes first so that a lock of 0.7 carried over would show in the later
    // rows, and the knock-out comes last because a dead fighter takes no further hits.
    const Case cases[] = {
        {"push", FightMode::VersusMode, false, 900, 0.7f},
        {"guard", FightMode::VersusMode, true, 900, 0},
        {"refill", FightMode::Training, false, 5, 0},
        {"ko", FightMode::VersusMode, false, 5, 0},
    };
    MakePair();
    for (const Case& c : cases) {
        mode->fightMode = c.mode;
        npc->isDefending = c.guard;
        npc->currentHealth = c.health;
        // Clearing here limits the list to this row's hit, so the size check also catches a hit
        // traced twice.
        hits.clear();
        npc->GetHit(40, false, true, true, false, 0, false);
        // This must stop the test on failure, since indexing hits[0] in an empty vector would be
        // undefined.
        ASSERT_EQ(hits.size(), 1u) << c.reaction;
        EXPECT_EQ(hits[0]["reaction"], c.reaction);
        EXPECT_NEAR(hits[0]["lock"].get<double>(), c.lock, 1e-6) << c.reaction;
    }
}

TEST_F(DamageTest, FighterSoundCutsTheLastAndIsSilentWhenSoundIsOff) {
    MakePair();
    auto& audio = rt->Get<engine::AudioSystem>();
    const engine::AudioClip* a = audio.RegisterClip("testChargeLoop", 5);
    const engine::AudioClip* b = audio.RegisterClip("testBlock", 1);
    engine::AudioSource* source = player->audioSource;
    ASSERT_NE(source, nullptr);
    player->PlaySound(a, true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    // Switching sound off mutes by volume instead of skipping playback: the second clip still
    // replaces the looping first one, plays at volume 0 and clears the loop flag.
    engine::Prefs::SetInt("enableSound", 0);
    player->PlaySound(b, false);
    EXPECT_EQ(source->playingClip(), b);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_FALSE(source->loop);
}

}  // namespace
