// The rush fighters on their real templates and clips: each ultimate's
// charge, overlay, rush and hits; where the dashes, blinks and jumps put the
// fighter; the hit-stop ramp frame by frame and what stops it; the counted
// strikes; Rasashi's collider and trap; and the exits that leave no
// invulnerability, frozen opponent or stolen overlay behind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider2D.h"
#include "game/fight/manager/GameManager.h"
#include "game/fight/manager/TimeScaleOwner.h"
#include "game/fighters/player/Andread16Controller.h"
#include "game/fighters/player/Andread17Controller.h"
#include "game/fighters/player/Andread21Controller.h"
#include "game/fighters/player/RasashiController.h"
#include "tests/support/KitFight.h"

namespace {

using Rush = kitfight::KitFight;
using engine::Vector3;
using kitfight::Field;

struct Hit {
    std::string ev;  // "strike" or the release's key
    float damage;
};

void Record(std::vector<Hit>& out) {
    engine::Trace::OpenSink([&out](std::string_view l) {
        if (Field(l, "side") != "player") return;
        const std::string ev = Field(l, "ev");
        if (ev == "strike") out.push_back({ev, std::stof(Field(l, "damage"))});
        if (ev == "skill" && Field(l, "kind") != "shot") out.push_back({Field(l, "key"), std::stof(Field(l, "damage"))});
    });
}

engine::GameObject* Overlay() { return GameManager::THIS->objLockController.Get(); }

// Each ultimate through its clip: the cinematic and its wait, the overlay
// from the charge to the exit, whether the charge end keeps the opponent
// frozen, and the hits in order with their share of the ultimate's damage.
TEST_F(Rush, UltimatesChargeRushAndHitByTheirRows) {
    struct Row {
        int id;
        const char* cls;
        float zoom;
        float wait;  // real seconds of the charge
        bool overlay;
        bool frozenAfterCharge;
        std::vector<std::string> hits;  // "strike" or a release key
        float factor;                   // of CaculatorDmgSkill(6), each
    };
    const Row rows[] = {
        {30, "Andread16Controller", 1.5f, 0.7f, true, true, {"strike", "strike"}, 1.0f / 3},
        {32, "Andread17Controller", 1.5f, 1, true, true, {"strike", "strike"}, 1.0f / 3},
        {36, "Andread21Controller", 2.5f, 1, false, false, {"Andread21Ultimate"}, 1},
        {86, "RasashiController", 2.5f, 1, false, false, {}, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.cls);
        Start(r.id, 16);
        HoldComputer();
        Bystander();
        std::vector<Hit> hits;
        Record(hits);
        player->transform().SetPosition({-5, 0, 0});
        Request("Ultimate");
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("InitUltimate"); }, 10));
        EXPECT_FLOAT_EQ(player->cameraCinematic->targets().at(0).zoom, r.zoom);
        EXPECT_EQ(Overlay()->activeSelf(), r.overlay);
        const float real = engine::Time::unscaledTime();
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("Ultimate"); }, 200));
        EXPECT_NEAR(engine::Time::unscaledTime() - real, r.wait, 0.05f);
        EXPECT_EQ(npc->isFreezeeControll, r.frozenAfterCharge);
        const float health = npc->currentHealth;
        ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 400));
        engine::Trace::Close();
        std::vector<std::string> seen;
        for (const Hit& h : hits) {
            seen.push_back(h.ev);
            EXPECT_NEAR(h.damage, player->CaculatorDmgSkill(6) * r.factor, 1e-2f) << h.ev;
        }
        EXPECT_EQ(seen, r.hits);
        EXPECT_LT(npc->currentHealth, health);  // Rasashi's through its charge effect
        EXPECT_FALSE(Overlay()->activeSelf());
        EXPECT_FALSE(player->canNotTakeDmg);
    }
}

// Where each move puts the fighter, from either side of the opponent.
TEST_F(Rush, DashesBlinksAndJumpsLandByTheirRules) {
    for (const float side : {-5.0f, 5.0f}) {
        SCOPED_TRACE(side);
        // Andread16: half a unit short of the opponent, at its height.
        Start(29, 16);
        HoldComputer();
        player->transform().SetPosition({side, 0, 0});
        Frames(1);
        Vector3 t = player->savePosTarget;
        bool right = player->isRight;
        player->EnterUltimate();
        Frames(30);
        EXPECT_NEAR(player->transform().position().x, t.x + (right ? -0.5f : 0.5f), 0.05f);
        EXPECT_NEAR(player->transform().position().y, t.y, 0.05f);

        // Andread17: beyond, back, above, then only a flash.
        Start(31, 16);
        HoldComputer();
        auto* a17 = dynamic_cast<Andread17Controller*>(player);
        ASSERT_NE(a17, nullptr);
        player->transform().SetPosition({side, 0, 0});
        Frames(1);
        t = player->savePosTarget;
        right = player->isRight;
        a17->indexSkill2 = 0;
        a17->TeleEffect();
        EXPECT_NEAR(player->transform().position().x, t.x + (right ? 1 : -1), 1e-3f);
        Frames(1);
        a17->TeleEffect();
        EXPECT_NEAR(player->transform().position().x, t.x + (right ? -1 : 1), 1e-3f);
        Frames(1);
        a17->TeleEffect();
        EXPECT_NEAR(player->transform().position().y, t.y + 1, 1e-3f);
        EXPECT_LE(std::abs(player->transform().position().x - t.x), 0.5f + 1e-3f);
        const Vector3 above = player->transform().position();
        Frames(1);
        a17->TeleEffect();
        EXPECT_NEAR((player->transform().position() - above).Magnitude(), 0, 0.05f);
        // The other skill's blink: three units in front.
        Frames(1);
        t = player->savePosTarget;
        player->transform().SetPosition({side, 0, 0});
        Frames(1);
        right = player->isRight;
        a17->EnterOtherSkill();
        EXPECT_NEAR(player->transform().position().x, player->savePosTarget.x + (right ? -3 : 3), 1e-3f);
        EXPECT_TRUE(player->canNotTakeDmg);

        // Andread21: the jump two units above, within half a unit.
        Start(35, 16);
        HoldComputer();
        player->transform().SetPosition({side, 0, 0});
        Frames(1);
        t = player->savePosTarget;
        static_cast<Andread21Controller*>(player)->TeleEffect();
        EXPECT_NEAR(player->transform().position().y, t.y + 2, 1e-3f);
        EXPECT_LE(std::abs(player->transform().position().x - t.x), 0.5f + 1e-3f);

        // Rasashi: ten units past the opponent on the line through it.
        Start(85, 16);
        HoldComputer();
        player->transform().SetPosition({side, 0, 0});
        Frames(1);
        t = player->savePosTarget;
        const Vector3 from = player->transform().position();
        static_cast<RasashiController*>(player)->TeleEffect();
        EXPECT_TRUE(player->canNotTakeDmg);
        Frames(50);
        const Vector3 end = t + (t - from).Normalized() * 10;
        EXPECT_NEAR(player->transform().position().x, end.x, 0.1f);
    }
    // Standing on the opponent's stored position, Rasashi's dash goes nowhere.
    player->transform().SetPosition(npc->transform().position());
    Frames(1);
    const Vector3 on = player->savePosTarget;
    ASSERT_NEAR((player->transform().position() - on).Magnitude(), 0, 1e-3f);
    static_cast<RasashiController*>(player)->TeleEffect();
    Frames(50);
    EXPECT_NEAR((player->transform().position() - on).Magnitude(), 0, 0.05f);
}

// The hit-stop at 60 frames per second: 0.167 at once, then growing by
// itself, never above 1, ending at 1 after 12 frames; a kick
// stops it at 1 at once; a kick with no ramp, or after its end, changes
// nothing; a pause or knock-out taking the time scale ends the ramp.
TEST_F(Rush, HitStopRampFeedsItselfAndStopsOnTheKickOrAnotherOwner) {
    Start(31, 16);
    HoldComputer();
    npc->currentHealth = npc->maxHealth = 1e6f;
    auto* a17 = dynamic_cast<Andread17Controller*>(player);
    ASSERT_NE(a17, nullptr);
    const float expected[] = {0.167f, 0.194f, 0.227f, 0.265f, 0.309f, 0.360f, 0.420f,
                              0.490f, 0.572f, 0.667f, 0.779f, 0.908f, 1.0f};
    a17->Skill2();
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(engine::Time::timeScale(), expected[i], 0.003f) << i;
        Frames(1);
    }
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(TimeScaleOwner::Holds(TimeScaleWriter::HitStop));
    a17->KickDownTarget();  // the ramp is over: nothing to stop
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    a17->Skill2();
    Frames(4);
    EXPECT_LT(engine::Time::timeScale(), 0.5f);
    a17->KickDownTarget();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    Frames(3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    for (const TimeScaleWriter owner : {TimeScaleWriter::Pause, TimeScaleWriter::KnockOut}) {
        SCOPED_TRACE(TimeScaleWriterName(owner));
        a17->Skill2();
        Frames(2);
        TimeScaleOwner::Set(owner, owner == TimeScaleWriter::Pause ? 0 : 0.2f);
        Frames(20);
        EXPECT_FALSE(TimeScaleOwner::Holds(TimeScaleWriter::HitStop));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), owner == TimeScaleWriter::Pause ? 0 : 0.2f);
        TimeScaleOwner::Release(owner);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    }
}

// Andread17's other skill through its clip: four strikes on the ultimate's
// damage index, a quarter each; the first ends the invulnerability and the
// fourth pushes. Andread21's other skill: invulnerable from its dash to the
// kick, which frees its own control before the state ends; its hits an
// eighth of the ultimate's damage, the last a beam.
TEST_F(Rush, OtherSkillsStrikeByTheirCountsAndEndTheirInvulnerability) {
    struct Row {
        int id;
        const char* cls;
        std::vector<std::string> hits;
        float factor;  // of CaculatorDmgSkill(6), each
    };
    const Row rows[] = {
        {31, "Andread17Controller", {"strike", "strike", "strike", "strike"}, 0.25f},
        {35, "Andread21Controller", {"strike", "strike", "Andread21AnotherSkill"}, 0.125f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.cls);
        Start(r.id, 16);
        HoldComputer();
        Bystander();
        std::vector<Hit> hits;
        std::vector<bool> invulnerableAt;  // at each hit
        bool pushed = false;
        Record(hits);
        Request("AnotherSkill");
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("InitAnotherSkill"); }, 10));
        EXPECT_TRUE(Overlay()->activeSelf());
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("AnotherSkill"); }, 200));
        EXPECT_TRUE(npc->isFreezeeControll);  // kept for the rush
        EXPECT_TRUE(player->canNotTakeDmg);
        size_t seen = 0;
        bool ownFreeOnKick = false;
        ASSERT_TRUE(StepUntil(
            [&] {
                for (; seen < hits.size(); ++seen) {
                    invulnerableAt.push_back(player->canNotTakeDmg);
                    if (seen == 1 && r.id == 35) ownFreeOnKick = !player->isFreezeeControll;
                    if (seen == 3) pushed = npc->isKnockPush;
                }
                return !player->isUsingSkill;
            },
            400));
        engine::Trace::Close();
        std::vector<std::string> names;
        for (const Hit& h : hits) {
            names.push_back(h.ev);
            EXPECT_NEAR(h.damage, player->CaculatorDmgSkill(6) * r.factor, 1e-2f) << h.ev;
        }
        EXPECT_EQ(names, r.hits);
        if (r.id == 31) {
            EXPECT_EQ(invulnerableAt, (std::vector<bool>{false, false, false, false}));
            EXPECT_TRUE(pushed);
        } else {
            EXPECT_EQ(invulnerableAt, (std::vector<bool>{true, false, false}));
            EXPECT_TRUE(ownFreeOnKick);
        }
        EXPECT_FALSE(Overlay()->activeSelf());
    }
}

// Rasashi's collider is off through the ultimate's charge and on from the
// dash, after the ultimate too; its trap stands on the opponent, frozen,
// locked and stopped, with the other skill's damage; a trap that never
// caught it (an invulnerable opponent) leaves it free at the exit.
TEST_F(Rush, RasashiColliderAndTrap) {
    Start(85, 16);
    HoldComputer();
    npc->currentMana = 0;
    npc->currentHealth = npc->maxHealth = 1e6f;
    auto* collider = player->transform().Find("colliderUltimate")->gameObject().GetComponent<engine::Collider2D>();
    Request("Ultimate");
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("InitUltimate"); }, 10));
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(player->isFreezeeControll);
    EXPECT_TRUE(player->parTuluc->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return player->canNotTakeDmg; }, 200));
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(player->objSkillKame.Get(), player->parTuluc.Get());
    ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 300));
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(player->parTuluc->activeSelf() || player->canNotTakeDmg);

    ASSERT_TRUE(StepUntil([&] { return !npc->isHitting; }, 300));
    npc->isFreezeeControll = false;
    npc->canNotTakeDmg = true;  // the trap cannot catch it
    std::vector<Hit> hits;
    Record(hits);
    Request("AnotherSkill");
    ASSERT_TRUE(StepUntil([&] { return !hits.empty(); }, 300));
    EXPECT_EQ(hits.front().ev, "RashaShiAnother");
    EXPECT_NEAR(hits.front().damage, player->CaculatorDmgSkill(7), 1e-2f);
    EXPECT_TRUE(npc->isFreezeeControll && npc->isLockMove && player->canNotTakeDmg);
    ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 300));
    engine::Trace::Close();
    EXPECT_FALSE(player->canNotTakeDmg);
    EXPECT_FALSE(npc->isFreezeeControll || npc->isLockMove);
}

// A move left before its closing event leaves nothing behind: no
// invulnerability, no frozen opponent; and an overlay that a knock-out has
// taken over since the charge stays up.
TEST_F(Rush, CutShortMovesLeaveNoInvulnerabilityFrozenOpponentOrStolenOverlay) {
    for (const int id : {31, 35}) {
        SCOPED_TRACE(id);
        Start(id, 16);
        HoldComputer();
        npc->currentMana = 0;
        npc->isFreezeeControll = false;
        Request("AnotherSkill");
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("AnotherSkill"); }, 200));
        ASSERT_TRUE(player->canNotTakeDmg && npc->isFreezeeControll);
        player->animator->Play("Idle");
        Frames(1);
        EXPECT_FALSE(player->canNotTakeDmg);
        EXPECT_FALSE(npc->isFreezeeControll);
        EXPECT_FALSE(Overlay()->activeSelf());
    }
    // The knock-out's overlay outlives the exit of the move whose charge showed it.
    Request("AnotherSkill");
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("AnotherSkill"); }, 200));
    ASSERT_TRUE(Overlay()->activeSelf());
    GameManager::THIS->isEndgame = true;  // as a knock-out ends the fight
    player->animator->Play("Idle");
    Frames(1);
    EXPECT_TRUE(Overlay()->activeSelf());
}

}  // namespace
