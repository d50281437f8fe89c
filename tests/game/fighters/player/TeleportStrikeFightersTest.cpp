// The teleport-and-strike fighters on their real templates and clips: the
// other skill's charge, vanish, landing, strikes, mid-move charge and beam
// as the trace and the fighters show them, and the exits that leave no
// invulnerability, slow motion or frozen opponent behind a cut-short move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/fighters/player/Andread18Controller.h"
#include "game/fighters/player/ChampoController.h"
#include "game/fighters/player/GokiSSJ2Controller.h"
#include "game/fighters/player/GokiSSJBlueController.h"
#include "game/fighters/player/HeatController.h"
#include "game/fighters/player/MigraController.h"
#include "game/core/ObjectPooling.h"
#include "tests/support/KitFight.h"

namespace {

using TeleportStrike = kitfight::KitFight;

using kitfight::Field;

struct Case {
    int id;
    const char* cls;
    float chargeWait;       // real seconds
    bool frozenAfterCharge; // the opponent, at the charge end
    float strikeFactor;     // of CaculatorDmgSkill(7), each strike
    float scaleBeforeBeam;  // the time scale between Skill3Tuluc and Skill3
    const char* beamKey;
};

const Case kCases[] = {
    {21, "GokiSSJBlueController", 1, false, 1.0f / 15, 1, "GokiGodUltimate"},
    {17, "GokiSSJ2Controller", 0.4f, true, 0.25f, 0.5f, "GokiSSJ2AnotherSkill"},
};

TEST_F(TeleportStrike, OtherSkillRunsItsRowFromChargeToExit) {
    for (const Case& c : kCases) {
        Start(c.id, 16);
        HoldComputer();
        npc->currentMana = 0;
        npc->isFreezeeControll = false;
        npc->currentHealth = npc->maxHealth = 1e6f;  // no knock-out mid-move
        std::vector<float> strikes;
        std::vector<std::string> beams;
        engine::Trace::OpenSink([&](std::string_view l) {
            const std::string ev = Field(l, "ev");
            if (ev == "strike" && Field(l, "side") == "player") strikes.push_back(std::stof(Field(l, "damage")));
            if (ev == "skill" && Field(l, "side") == "player") {
                beams.push_back(Field(l, "key") + "/" + Field(l, "damage"));
            }
        });
        player->transform().SetPosition({-6, 0, 0});
        player->currentMana = 400;
        player->isUsingSkill = true;
        player->SetInt("AnotherSkill", 1);
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("InitAnotherSkill"); }, 10)) << c.cls;
        EXPECT_FALSE(player->isFreezeeControll) << c.cls;
        EXPECT_TRUE(player->isLockMove) << c.cls;
        EXPECT_FALSE(player->parTuLucAnotherSkill->activeSelf()) << c.cls;
        EXPECT_FLOAT_EQ(player->cameraCinematic->targets().at(0).zoom, 0.7f) << c.cls;
        const float real = engine::Time::unscaledTime();
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("AnotherSkill"); }, 200)) << c.cls;
        EXPECT_NEAR(engine::Time::unscaledTime() - real, c.chargeWait, 0.05f) << c.cls;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << c.cls;
        EXPECT_EQ(npc->isFreezeeControll, c.frozenAfterCharge) << c.cls;
        // The vanish: invulnerable, then landed one unit from the opponent.
        ASSERT_TRUE(StepUntil([&] { return player->canNotTakeDmg; }, 60)) << c.cls;
        ASSERT_TRUE(StepUntil([&] { return !strikes.empty(); }, 60)) << c.cls;
        EXPECT_NEAR((player->transform().position() - player->savePosTarget).Magnitude(), 1, 0.15f) << c.cls;
        EXPECT_TRUE(player->canNotTakeDmg) << c.cls;
        // The mid-move charge: the opponent frozen again, the effect shown.
        ASSERT_TRUE(StepUntil([&] { return player->parTuLucAnotherSkill->activeSelf(); }, 120)) << c.cls;
        EXPECT_FALSE(player->canNotTakeDmg) << c.cls;
        EXPECT_TRUE(npc->isFreezeeControll) << c.cls;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scaleBeforeBeam) << c.cls;
        ASSERT_TRUE(StepUntil([&] { return !beams.empty(); }, 120)) << c.cls;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << c.cls;
        EXPECT_TRUE(player->isFreezeeControll) << c.cls;
        ASSERT_TRUE(StepUntil([&] { return !player->animator->IsInState("AnotherSkill"); }, 300)) << c.cls;
        engine::Trace::Close();
        ASSERT_EQ(strikes.size(), 4u) << c.cls;  // three strikes and the push, as the clip calls them
        for (float d : strikes) EXPECT_NEAR(d, player->CaculatorDmgSkill(7) * c.strikeFactor, 1e-2f) << c.cls;
        EXPECT_EQ(beams.front().substr(0, beams.front().find('/')), c.beamKey) << c.cls;
        EXPECT_NEAR(std::stof(beams.front().substr(beams.front().find('/') + 1)), player->CaculatorDmgSkill(7) * 0.25f, 1e-2f)
            << c.cls;
        EXPECT_FALSE(player->canNotTakeDmg || player->isUsingSkill || player->isLockMove) << c.cls;
    }
}

// A move cut short leaves nothing behind: hit mid-teleport (invulnerable
// set, its ending event never comes) or between the slow motion's start and
// the beam, the exit clears the invulnerability, ends the slow motion and
// frees an opponent that no hit reaction holds.
TEST_F(TeleportStrike, ACutShortOtherSkillLeavesNoInvulnerabilitySlowMotionOrFrozenOpponent) {
    for (const Case& c : kCases) {
        Start(c.id, 16);
        HoldComputer();
        npc->currentMana = 0;
        npc->isFreezeeControll = false;
        player->currentMana = 400;
        player->isUsingSkill = true;
        player->SetInt("AnotherSkill", 1);
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("AnotherSkill"); }, 200)) << c.cls;
        ASSERT_TRUE(StepUntil([&] { return player->parTuLucAnotherSkill->activeSelf(); }, 200)) << c.cls;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scaleBeforeBeam) << c.cls;
        npc->isHitting = false;
        player->canNotTakeDmg = true;  // as if the window's end never came
        player->ExitOtherSkill();      // the state left by a hit
        EXPECT_FALSE(player->canNotTakeDmg) << c.cls;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << c.cls;
        EXPECT_FALSE(npc->isFreezeeControll) << c.cls;
    }
}

// Migra's ultimate fires the three bursts it carries, a third each, and puts
// them and its charge effect away 0.7 s later; its closing strike pushes
// (push wins over lock) under an effect turned toward the opponent.
TEST_F(TeleportStrike, MigraFiresThreeBurstsAndClosesWithATurnedPush) {
    Start(1021, 16);
    HoldComputer();
    ASSERT_NE(dynamic_cast<MigraController*>(player), nullptr);
    std::vector<float> bursts;
    engine::Trace::OpenSink([&](std::string_view l) {
        if (Field(l, "ev") == "skill" && Field(l, "kind") == "burst") bursts.push_back(std::stof(Field(l, "damage")));
    });
    player->parTuluc->SetActive(true);
    player->Skill2();
    ASSERT_EQ(bursts.size(), 3u);
    for (float d : bursts) EXPECT_NEAR(d, player->CaculatorDmgSkill(6) / 3, 1e-2f);
    engine::Transform* part = player->transform().Find("skillParticle2");
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->GetChild(0)->gameObject().activeSelf());
    Frames(44);  // 0.73 s
    EXPECT_FALSE(part->GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(player->parTuluc->activeSelf());
    engine::Trace::Close();

    // The vanish freezes the opponent and lands half a unit on the near side;
    // the first strike ends the invulnerability.
    auto* migra = static_cast<MigraController*>(player);
    npc->isFreezeeControll = false;
    migra->StartTele();
    EXPECT_TRUE(npc->isFreezeeControll && player->canNotTakeDmg);
    Frames(14);
    EXPECT_NEAR(player->transform().position().x, player->savePosTarget.x + (player->isRight ? -0.5f : 0.5f), 0.05f);
    migra->StopTele();
    EXPECT_TRUE(player->canNotTakeDmg);
    migra->DmgToTarget();
    EXPECT_FALSE(player->canNotTakeDmg);
    npc->isFreezeeControll = true;

    // The opponent straight to the left: the effect turns 180 degrees.
    npc->transform().SetPosition(player->transform().position() + engine::Vector3{-4, 0, 0});
    Frames(1);
    const float health = npc->currentHealth;
    player->Skill3();
    EXPECT_NEAR(health - npc->currentHealth, player->CaculatorDmgSkill(7) * 0.5f, 1e-2f);
    EXPECT_TRUE(npc->isKnockPush);
    engine::GameObject* effect = nullptr;
    for (const auto& go : ObjectPooling::THIS->objPools["MigraForm1Skill3Exp"])
        if (go && go->activeSelf()) effect = go.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(std::abs(effect->transform().eulerAngles().z), 180, 1e-3f);
}

// The ultimates that teleport and then release one hit, through their clips:
// the charge, the landing distance, the hit's damage and what ends the
// invulnerability; and whether the other skill's charge end frees the opponent.
TEST_F(TeleportStrike, TeleportUltimatesLandAndHitByTheirRows) {
    struct Row {
        int id;
        const char* cls;
        float zoom;
        bool ownFreeze;     // during the ultimate's charge
        float landing;      // distance from the opponent after the vanish
        const char* hit;    // the trace event of the hit: "strike" or "skill"
        bool frozenAfterOtherCharge;
    };
    for (const Row r : {Row{62, "ChampoController", 3.5f, true, 0.5f, "strike", false},
                        Row{81, "HeatController", 2.5f, false, 4, "skill", true}}) {
        Start(r.id, 16);
        HoldComputer();
        npc->currentMana = 0;
        npc->isFreezeeControll = false;
        std::vector<float> hits;
        engine::Trace::OpenSink([&](std::string_view l) {
            if (Field(l, "ev") == r.hit && Field(l, "side") == "player" && Field(l, "kind") != "shot")
                hits.push_back(std::stof(Field(l, "damage")));
        });
        player->transform().SetPosition({-6, 0, 0});
        player->currentMana = 400;
        player->isUsingSkill = true;
        player->SetInt("Ultimate", 1);
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("InitUltimate"); }, 10)) << r.cls;
        EXPECT_FLOAT_EQ(player->cameraCinematic->targets().at(0).zoom, r.zoom) << r.cls;
        EXPECT_EQ(player->isFreezeeControll, r.ownFreeze) << r.cls;
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("Ultimate"); }, 200)) << r.cls;
        ASSERT_TRUE(StepUntil([&] { return player->canNotTakeDmg; }, 60)) << r.cls;
        EXPECT_TRUE(npc->isFreezeeControll) << r.cls;  // the vanish freezes it again
        ASSERT_TRUE(StepUntil([&] { return !hits.empty(); }, 120)) << r.cls;
        engine::Trace::Close();
        EXPECT_NEAR((player->transform().position() - player->savePosTarget).Magnitude(), r.landing, 0.15f) << r.cls;
        EXPECT_NEAR(hits.front(), player->CaculatorDmgSkill(6), 1e-2f) << r.cls;
        EXPECT_FALSE(player->canNotTakeDmg) << r.cls;
        EXPECT_FALSE(player->parTuluc->activeSelf()) << r.cls;
        ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 300)) << r.cls;

        ASSERT_TRUE(StepUntil([&] { return !npc->isHitting; }, 300)) << r.cls;
        npc->isFreezeeControll = false;
        player->currentMana = 400;
        player->isUsingSkill = true;
        player->SetInt("AnotherSkill", 1);
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("AnotherSkill"); }, 200)) << r.cls;
        EXPECT_EQ(npc->isFreezeeControll, r.frozenAfterOtherCharge) << r.cls;
        ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 300)) << r.cls;
    }
}

// Champo's push lands whole through a guard's flag, turned toward the
// opponent; Heat's other-skill beam is recorded but not held.
TEST_F(TeleportStrike, ChampoPushesUnderATurnedImpactAndHeatsBeamIsNotHeld) {
    Start(63, 16);
    HoldComputer();
    auto* champo = static_cast<StrikeFighter<ChampoController, PlayerController>*>(
        dynamic_cast<ChampoController*>(player));
    ASSERT_NE(champo, nullptr);
    npc->transform().SetPosition(player->transform().position() + engine::Vector3{5, 0, 0});
    Frames(1);
    player->canNotTakeDmg = true;
    champo->DmgToTargetPush();
    EXPECT_FALSE(player->canNotTakeDmg);
    EXPECT_TRUE(npc->isKnockPush);
    engine::GameObject* impact = nullptr;
    for (const auto& go : ObjectPooling::THIS->objPools["ChampoImpact"])
        if (go && go->activeSelf()) impact = go.Get();
    ASSERT_NE(impact, nullptr);
    EXPECT_NEAR(impact->transform().eulerAngles().z, 0, 1e-3f);

    Start(82, 16);
    HoldComputer();
    player->parTuLucAnotherSkill->SetActive(true);
    player->Skill3();
    EXPECT_NE(player->objSkillKame.Get(), nullptr);
    EXPECT_TRUE(player->animator->enabled());
    EXPECT_FALSE(player->parTuLucAnotherSkill->activeSelf());
}

// Andread18's ultimate arms its charge effect where it stands (no aim, on
// the fighter); its other skill charges 0.7 s without the power-up sound,
// lands 0.1 left of and 1 above the opponent on either side, lets the
// cinematic out of the stage's bounds from Skill3Tuluc and sets the
// explosion down on the opponent for the other skill's damage.
TEST_F(TeleportStrike, Andread18ArmsItsChargeEffectInPlaceAndExplodesOnTheOpponentFromAbove) {
    for (const float side : {-6.0f, 6.0f}) {
        Start(34, 16);
        HoldComputer();
        ASSERT_NE(dynamic_cast<Andread18Controller*>(player), nullptr);
        Bystander();
        std::vector<std::string> skills;
        int powerUps = 0;
        engine::Trace::OpenSink([&](std::string_view l) {
            const std::string ev = Field(l, "ev");
            if (ev == "skill" && Field(l, "side") == "player") skills.push_back(Field(l, "key") + "/" + Field(l, "damage"));
            if (ev == "sound" && Field(l, "clip").find("skillPowerUp") != std::string::npos) ++powerUps;
        });
        player->transform().SetPosition({side, 0, 0});
        Request("Ultimate");
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("InitUltimate"); }, 10));
        EXPECT_FLOAT_EQ(player->cameraCinematic->targets().at(0).zoom, 2.5f);
        EXPECT_FALSE(player->parTuluc->activeSelf());
        ASSERT_TRUE(StepUntil([&] { return !skills.empty(); }, 200));
        EXPECT_EQ(skills.front().substr(0, skills.front().find('/')), "parTuluc");
        EXPECT_NEAR(std::stof(skills.front().substr(skills.front().find('/') + 1)), player->CaculatorDmgSkill(6), 1e-2f);
        ASSERT_TRUE(player->parTuluc->activeSelf());
        const engine::Vector3 offset = player->parTuluc->transform().position() - player->transform().position();
        Frames(6);
        EXPECT_NEAR((player->parTuluc->transform().position() - player->transform().position() - offset).Magnitude(), 0,
                    1e-3f);
        ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 300));

        ASSERT_TRUE(StepUntil([&] { return !npc->isHitting; }, 300));
        npc->isFreezeeControll = false;
        skills.clear();
        player->transform().SetPosition({side, 0, 0});
        player->currentMana = 400;
        player->isUsingSkill = true;
        powerUps = 0;
        player->SetInt("AnotherSkill", 1);
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("InitAnotherSkill"); }, 10));
        EXPECT_FALSE(player->parTuLucAnotherSkill->activeSelf());
        const float real = engine::Time::unscaledTime();
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("AnotherSkill"); }, 200));
        EXPECT_NEAR(engine::Time::unscaledTime() - real, 0.7f, 0.05f);
        EXPECT_EQ(powerUps, 0);
        EXPECT_TRUE(npc->isFreezeeControll);  // the charge end keeps it
        ASSERT_TRUE(StepUntil([&] { return player->canNotTakeDmg; }, 60));
        ASSERT_TRUE(StepUntil([&] { return player->parTuLucAnotherSkill->activeSelf(); }, 120));
        EXPECT_EQ(powerUps, 1);
        EXPECT_FALSE(player->cameraCinematic->useNumericBoundaries);
        const engine::Vector3 landed = player->transform().position() - player->savePosTarget;
        EXPECT_NEAR(landed.x, -0.1f, 0.05f) << side;
        EXPECT_NEAR(landed.y, 1, 0.05f) << side;
        ASSERT_TRUE(StepUntil([&] { return !skills.empty(); }, 120));
        EXPECT_EQ(skills.front().substr(0, skills.front().find('/')), "Andread18AnotherSkillExplosion");
        EXPECT_NEAR(std::stof(skills.front().substr(skills.front().find('/') + 1)), player->CaculatorDmgSkill(7), 1e-2f);
        EXPECT_FALSE(player->canNotTakeDmg);
        ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 300));
        engine::Trace::Close();
        EXPECT_TRUE(player->cameraCinematic->useNumericBoundaries);
    }
}

// The other skill left on any transition (here before its explosion, while
// still invulnerable and out of bounds) puts the bounds back, ends the
// invulnerability and frees the opponent that no hit reaction holds.
TEST_F(TeleportStrike, Andread18LeftMidMoveRestoresBoundsVulnerabilityAndTheOpponent) {
    Start(33, 16);
    HoldComputer();
    npc->currentMana = 0;
    npc->isFreezeeControll = false;
    Request("AnotherSkill");
    ASSERT_TRUE(StepUntil([&] { return player->parTuLucAnotherSkill->activeSelf(); }, 300));
    ASSERT_TRUE(player->canNotTakeDmg && npc->isFreezeeControll);
    ASSERT_FALSE(player->cameraCinematic->useNumericBoundaries);
    player->animator->Play("Idle");
    Frames(1);
    EXPECT_TRUE(player->cameraCinematic->useNumericBoundaries);
    EXPECT_FALSE(player->canNotTakeDmg || player->isUsingSkill);
    EXPECT_FALSE(npc->isFreezeeControll);
}

}  // namespace
