// The fighters that teleport beside the opponent and release or strike from
// there, on their real templates and clips: each charge's cinematic, wait,
// overlay fade and what its end does with the opponent and the charge
// effect; each teleport's sounds, freeze, clock, landing and the event that
// ends its invulnerability; each release's and strike's damage, origin and
// guard; the volleys, the sword, the held projectile and beam, the turned
// effects; the exits' safety nets; and pilot fights where each class's moves
// run and hit.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/fight/manager/TimeScaleOwner.h"
#include "game/fighters/player/EvilBooController.h"
#include "tests/support/KitFight.h"
#include "tests/support/PilotFight.h"

namespace {

using engine::Vector3;
using kitfight::Field;

class TeleportFightersTest : public kitfight::KitFight {
protected:
    void Start(int playerId) { StartHeld(playerId); }
};

enum class Shown { None, Ultimate, Other };

// Each charge through the state machine: cinematic, real-time wait and
// overlay fade, the charge effect it shows, and at its end the opponent and
// that effect.
TEST_F(TeleportFightersTest, ChargesByTheirRows) {
    struct Case {
        int id;
        const char* param;
        float easeIn, hold, zoom, wait, fade;
        bool kame;
        Shown shown;
        bool frozenAfter;  // the opponent, at the charge end
        bool shownAfter;   // the effect, at the charge end
    };
    const Case cases[] = {
        {74, "Ultimate", 0.5f, 0.5f, 2.5f, 1, 1, false, Shown::Ultimate, false, false},
        {74, "AnotherSkill", 0.5f, 0.5f, 0.9f, 1, 1, false, Shown::Ultimate, false, false},
        {63, "Ultimate", 0.5f, 0.5f, 3.5f, 1, 1, false, Shown::Ultimate, false, false},
        {63, "AnotherSkill", 0.5f, 0.5f, 1.2f, 1, 1, false, Shown::Other, false, true},
        {26, "Ultimate", 0.5f, 0.5f, 2.5f, 1, 1, false, Shown::None, false, false},
        {26, "AnotherSkill", 0.5f, 0.5f, 2.5f, 1, 1, false, Shown::None, false, false},
        {57, "Ultimate", 0.5f, 0.2f, 1.5f, 0.7f, 0.7f, false, Shown::Ultimate, false, true},
        {57, "AnotherSkill", 0.5f, 0.5f, 2.5f, 0.7f, 1, false, Shown::None, true, false},
        {1018, "Ultimate", 0.5f, 0.5f, 1.5f, 1, 1, true, Shown::Ultimate, false, false},
        {1018, "AnotherSkill", 0.5f, 0.5f, 0.9f, 1, 1, false, Shown::Other, false, false},
        {45, "Ultimate", 0.5f, 0.5f, 2.5f, 1, 1, false, Shown::Ultimate, false, true},
        {45, "AnotherSkill", 0.5f, 0.5f, 2.5f, 0.3f, 0.5f, true, Shown::Other, true, true},
        {28, "Ultimate", 0.5f, 0.5f, 2.5f, 1, 1, false, Shown::Ultimate, false, true},
        {28, "AnotherSkill", 0.5f, 0.5f, 2.5f, 1, 1, false, Shown::Other, true, false},
        {1013, "Ultimate", 0.5f, 0.5f, 1.5f, 1, 1, true, Shown::Ultimate, false, true},
        {1013, "AnotherSkill", 0.5f, 0.5f, 0.9f, 1, 1, false, Shown::Other, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.param);
        Start(c.id);
        int kame = 0;
        engine::Trace::OpenSink([&](std::string_view l) {
            kame += Field(l, "ev") == "sound" && Field(l, "clip").find("kameSound") != std::string::npos;
        });
        const bool ultimate = c.param[0] == 'U';
        Request(c.param);
        engine::Trace::Close();
        EXPECT_EQ(kame > 0, c.kame);
        const float real = engine::Time::unscaledTime();
        ExpectCinematic(c.easeIn, c.hold, c.zoom);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        EXPECT_TRUE(player->isFreezeeControll && player->isLockMove && npc->isFreezeeControll);
        EXPECT_EQ(player->parTuluc->activeSelf(), c.shown == Shown::Ultimate);
        EXPECT_EQ(player->parTuLucAnotherSkill->activeSelf(), c.shown == Shown::Other);
        // The overlay fades in on real time and ends transparent white; the
        // charge ends after its own wait, before or after the fade.
        engine::Image* overlay = player->renderCinematicCamera.Get();
        ASSERT_NE(overlay, nullptr);
        engine::GameObject* effect =
            c.shown == Shown::Other ? player->parTuLucAnotherSkill.Get() : player->parTuluc.Get();
        float waited = -1, faded = -1;
        bool rose = false;
        ASSERT_TRUE(StepUntil(
            [&] {
                const float now = engine::Time::unscaledTime() - real;
                rose |= overlay->alpha() > 0.5f;
                if (rose && faded < 0 && overlay->alpha() == 0) faded = now;
                if (waited < 0 && !player->animator->IsInState(ultimate ? "InitUltimate" : "InitAnotherSkill")) {
                    waited = now;
                    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
                    EXPECT_EQ(npc->isFreezeeControll, c.frozenAfter);
                    if (c.shown != Shown::None) {
                        EXPECT_EQ(effect->activeSelf(), c.shownAfter);
                    }
                }
                return waited >= 0 && faded >= 0;
            },
            200));
        EXPECT_NEAR(waited, c.wait, 0.04f);
        EXPECT_NEAR(faded, c.fade, 0.04f);
        EXPECT_EQ(overlay->color().r + overlay->color().g + overlay->color().b, 3);
        ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 600));
        EXPECT_FALSE(player->canNotTakeDmg);
        EXPECT_FALSE(npc->isFreezeeControll && !npc->isHitting && !npc->isUsingSkill);
    }
}

// Each teleport by its row: its sounds (on the fighter's own source or
// through the manager), whether it freezes the opponent, its clock (a
// scaled wait holds through a pause, a real one lands in it), its landing
// point from where the fighter stood, and the event that ends the
// invulnerability (StopTele, a strike or release, or the end of a hold).
TEST_F(TeleportFightersTest, TeleportsLandAndEndByTheirRows) {
    struct Case {
        int id;
        int ownSounds, sounds;  // teleport sounds on the fighter's source, and in all
        bool freezes;
        bool realtime;
        Landing rule;
        float d;
        const char* ends;  // the event that ends the invulnerability
        float after;       // scaled seconds from that event
    };
    const Case cases[] = {
        {74, 2, 2, true, false, Landing::Facing, 0.5f, "DmgToTargetPush", 0},
        {63, 2, 2, true, false, Landing::Facing, 0.5f, "DmgToTargetPush", 0},
        {26, 2, 2, true, false, Landing::Facing, 1, "Skill3", 0},
        {57, 2, 2, true, false, Landing::Facing, 1, "Skill31", 0.5f},
        {1018, 0, 2, true, true, Landing::NearSide, 1, "StopTele", 0},
        {45, 0, 2, false, false, Landing::Facing, 1, "Skill3", 0},
        {28, 0, 1, false, false, Landing::Facing, 0.5f, "DmgToTargetPush", 0},
        {1013, 0, 2, true, true, Landing::NearSide, 2, "StopTele", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Start(c.id);
        int own = 0, all = 0;
        engine::Trace::OpenSink([&](std::string_view l) {
            if (Field(l, "ev") != "sound" || Field(l, "clip").find("teleport") == std::string::npos) return;
            ++all;
            own += Field(l, "source") == player->gameObject().name();
        });
        npc->isFreezeeControll = false;
        npc->transform().SetPosition({3, 0, 0});
        const Vector3 from{-4, 1.5f, 0};
        player->transform().SetPosition(from);
        Frames(1);
        const Vector3 t = player->savePosTarget;
        const Vector3 landing = c.rule == Landing::Facing ? t + Vector3{-c.d, 0, 0} : t + (from - t).Normalized() * c.d;
        Fire("StartTele");
        EXPECT_TRUE(player->canNotTakeDmg);
        EXPECT_EQ(npc->isFreezeeControll, c.freezes);
        TimeScaleOwner::Set(TimeScaleWriter::Pause, 0);
        Frames(20);
        EXPECT_EQ((player->transform().position() - from).Magnitude() > 0.01f, c.realtime);
        TimeScaleOwner::Release(TimeScaleWriter::Pause);
        Frames(16);
        EXPECT_NEAR((player->transform().position() - landing).Magnitude(), 0, 0.05f);
        Fire("StopTele");
        engine::Trace::Close();
        EXPECT_EQ(own, c.ownSounds);
        EXPECT_EQ(all, c.sounds);
        if (std::string_view(c.ends) == "StopTele") {
            EXPECT_FALSE(player->canNotTakeDmg);
            continue;
        }
        EXPECT_TRUE(player->canNotTakeDmg);
        if (c.id == 57) Fire("Skill3Tuluc");
        Fire(c.ends);
        if (c.after > 0) {
            EXPECT_TRUE(player->canNotTakeDmg);
            EXPECT_FALSE(player->animator->enabled());  // the hold
            Frames(static_cast<int>(c.after * 60) + 2);
            EXPECT_TRUE(player->animator->enabled());
        }
        EXPECT_FALSE(player->canNotTakeDmg);
    }
}

// Each release's damage, kind and origin; a guard stops the shout, Torro's
// strikes but its ultimate's last, and the lock and push strikes, but not the
// slash or the impact.
TEST_F(TeleportFightersTest, ReleasesAndStrikesByTheirRows) {
    enum class At { Target, UltimatePoint, OtherPoint, None };
    struct Case {
        int id;
        const char* event;
        const char* hit;  // trace event: "skill" or "strike"
        const char* key;  // the skill's pool key
        int index;
        float factor;
        At at;
        bool passesGuard;
        bool recorded = false;  // the live skill object
    };
    const Case cases[] = {
        {74, "DmgToTargetPush", "skill", "VigittoUltimate", 6, 1, At::Target, false},
        {63, "DmgToTargetPush", "strike", "", 6, 1, At::None, true},
        {63, "Skill3", "skill", "ChampoAnotherSkill", 7, 1, At::OtherPoint, false},
        {26, "Skill2", "skill", "TasukeSusanoUltimate", 6, 1, At::UltimatePoint, false},
        {26, "Skill3", "strike", "", 7, 1, At::None, true},
        {57, "Skill3", "strike", "", 7, 0.5f, At::None, false},
        {57, "Skill31", "skill", "EvilBooAnotherSkill", 7, 0.5f, At::OtherPoint, false},
        {1018, "DmgToTarget", "strike", "", 6, 1.0f / 7, At::None, false},
        {1018, "Skill2", "strike", "", 6, 1.0f / 7, At::None, true},
        {1018, "DmgToTarget2", "strike", "", 7, 1.0f / 7, At::None, false},
        {1018, "Skill3", "strike", "", 7, 1.0f / 7, At::None, false},
        {45, "Skill2", "skill", "TrankUltimate", 6, 1, At::UltimatePoint, false},
        {45, "DmgToTarget", "strike", "", 7, 0.125f, At::None, false},
        {45, "Skill3", "skill", "TrankAnotherSkill", 7, 0.125f, At::OtherPoint, false, true},
        {28, "Skill2", "skill", "RilinUltimate", 6, 1, At::UltimatePoint, false},
        {28, "DmgToTarget", "strike", "", 7, 1.0f / 12, At::None, false},
        {28, "DmgToTargetPush", "strike", "", 7, 1.0f / 12, At::None, false},
        {1013, "Skill2", "skill", "ToraSkill2", 6, 1, At::Target, false},
        {1013, "DmgToTarget", "strike", "", 7, 0.25f, At::None, false},
        {1013, "Skill3", "strike", "", 7, 0.25f, At::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.event);
        Start(c.id);
        std::vector<float> dmg;
        engine::Trace::OpenSink([&](std::string_view l) {
            if (Field(l, "ev") == c.hit && Field(l, "side") == "player") dmg.push_back(std::stof(Field(l, "damage")));
        });
        const Vector3 expected = c.at == At::Target ? player->savePosTarget
                                 : c.at == At::UltimatePoint ? player->parTuluc->transform().position()
                                                             : player->parTuLucAnotherSkill->transform().position();
        if (c.at == At::OtherPoint) player->parTuLucAnotherSkill->SetActive(true);
        npc->isDefending = true;
        const float before = npc->currentHealth;
        Fire(c.event);
        engine::Trace::Close();
        ASSERT_EQ(dmg.size(), 1u);
        EXPECT_NEAR(dmg[0], player->CaculatorDmgSkill(c.index) * c.factor, 1e-2f);
        if (c.key[0]) {
            const auto live = Live(c.key);
            ASSERT_EQ(live.size(), 1u);
            EXPECT_NEAR((live[0]->transform().position() - expected).Magnitude(), 0, 1e-3f);
            EXPECT_EQ(player->objSkillKame.Get() == live[0], c.recorded);
            if (c.at == At::OtherPoint) {
                EXPECT_FALSE(player->parTuLucAnotherSkill->activeSelf());
            }
        } else {
            const float taken = before - npc->currentHealth;
            EXPECT_NEAR(taken, c.passesGuard ? dmg[0] : dmg[0] / 20, 1e-2f);
            EXPECT_EQ(npc->isKnockPush, c.passesGuard);
        }
    }
}

// Vigitto's projectile starts on the opponent and flies on away from the
// fighter.
TEST_F(TeleportFightersTest, VigittoLaunchesFromTheOpponentAwayFromItself) {
    Start(74);
    npc->transform().SetPosition({2, 0, 0});
    player->transform().SetPosition({-3, 0, 0});
    Frames(1);
    Fire("DmgToTargetPush");
    const auto live = Live("VigittoUltimate");
    ASSERT_EQ(live.size(), 1u);
    const float x = live[0]->transform().position().x;
    Frames(3);
    EXPECT_GT(live[0]->transform().position().x, x);
}

// Vigitto's sword: through its clip the hit box and the sword are on, the
// sword the live skill object, until the release state is left; the sweep
// sounds as the charge ends.
TEST_F(TeleportFightersTest, VigittoSwordHitsOnlyWhileItsReleaseLasts) {
    Start(74);
    engine::Transform* box = player->transform().Find("colliderSword");
    ASSERT_NE(box, nullptr);
    auto boxOn = [&] { return box->gameObject().GetComponent<engine::Collider2D>()->enabled(); };
    EXPECT_FALSE(boxOn());
    int sweeps = 0;
    engine::Trace::OpenSink([&](std::string_view l) {
        sweeps += Field(l, "ev") == "sound" && Field(l, "clip").find("Vegi_sweep") != std::string::npos;
    });
    Request("AnotherSkill");
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("AnotherSkill"); }, 200));
    EXPECT_EQ(sweeps, 1);
    ASSERT_TRUE(StepUntil(boxOn, 60));
    engine::Trace::Close();
    engine::GameObject* sword = player->parTuLucAnotherSkill.Get();
    EXPECT_TRUE(sword->activeSelf());
    EXPECT_TRUE(sword->transform().GetChild(0)->gameObject().activeSelf());
    EXPECT_EQ(player->objSkillKame.Get(), sword);
    ASSERT_TRUE(StepUntil([&] { return !player->animator->IsInState("AnotherSkill"); }, 200));
    EXPECT_FALSE(boxOn());
    EXPECT_FALSE(sword->activeSelf());
}

// EvilBoo's ultimate: three projectiles rise from the charge effect 0.3,
// 0.6 and 0.9 s of game time after the charge (none during it), then three
// fall from 20 units above the opponent as long after the release event;
// a third of the ultimate's damage each.
TEST_F(TeleportFightersTest, EvilBooVolleysRiseAfterTheChargeAndFallAfterTheRelease) {
    Start(57);
    // Each shot as it leaves: rising from the charge effect turned up, or
    // falling from above the opponent turned down.
    struct Shot {
        float t;
        bool rising, falling;
        float damage;
    };
    std::vector<Shot> shots;
    const Vector3 charge = player->parTuluc->transform().position();
    auto near = [](Vector3 a, Vector3 b) { return (a - b).Magnitude() < 1e-3f; };
    auto turned = [](const engine::GameObject* go, float deg) {
        return std::abs(std::remainder(go->transform().eulerAngles().z - deg, 360.0f)) < 1e-2f;
    };
    engine::Trace::OpenSink([&](std::string_view l) {
        if (Field(l, "ev") != "skill" || Field(l, "key") != "EvilBooUltimate") return;
        Shot shot{engine::Time::time(), false, false, std::stof(Field(l, "damage"))};
        for (engine::GameObject* go : Live("EvilBooUltimate")) {
            shot.rising |= near(go->transform().position(), charge) && turned(go, 90);
            const Vector3 above = player->savePosTarget + Vector3{0, 20, 0};
            shot.falling |= near(go->transform().position(), above) && turned(go, -90);
        }
        shots.push_back(shot);
    });
    Request("Ultimate");
    ASSERT_TRUE(StepUntil([&] { return !player->animator->IsInState("InitUltimate"); }, 200));
    EXPECT_TRUE(shots.empty());
    const float chargeEnd = engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return !player->parTuluc->activeSelf(); }, 200));  // Skill2
    const float release = engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return shots.size() == 6; }, 200));
    engine::Trace::Close();
    std::vector<float> rising, falling;
    for (const Shot& s : shots) {
        EXPECT_NE(s.rising, s.falling);
        EXPECT_NEAR(s.damage, player->CaculatorDmgSkill(6) / 3, 1e-2f);
        (s.rising ? rising : falling).push_back(s.t - (s.rising ? chargeEnd : release));
    }
    ASSERT_EQ(rising.size(), 3u);
    ASSERT_EQ(falling.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(rising[i], 0.3f * static_cast<float>(i + 1), 0.04f) << i;
        EXPECT_NEAR(falling[i], 0.3f * static_cast<float>(i + 1), 0.04f) << i;
    }
}

// A cut-short other skill (its hold never reached) leaves no invulnerability
// and no frozen opponent behind; the shout turns to the facing.
TEST_F(TeleportFightersTest, EvilBooShoutFacesItsSideAndACutMoveLeavesNothingBehind) {
    Start(57);
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        npc->transform().SetPosition({right ? 3.0f : -3.0f, 0, 0});
        player->transform().SetPosition({0, 0, 0});
        Frames(2);
        Fire("Skill3");
        const auto live = Live(EvilBooController::ShoutEffect);
        ASSERT_FALSE(live.empty());
        EXPECT_NEAR(std::remainder(live.back()->transform().eulerAngles().z - (right ? 0.0f : 180.0f), 360.0f), 0,
                    1e-2f);
        EXPECT_NEAR((live.back()->transform().position() - player->transform().position()).Magnitude(), 0, 1e-3f);
        for (engine::GameObject* go : live) go->SetActive(false);
        Frames(120);
    }
    Request("AnotherSkill");
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("AnotherSkill"); }, 200));
    ASSERT_TRUE(StepUntil([&] { return player->canNotTakeDmg; }, 60));
    npc->isHitting = false;
    player->ExitOtherSkill();  // the state left by a hit before Skill31
    EXPECT_FALSE(player->canNotTakeDmg);
    EXPECT_FALSE(npc->isFreezeeControll);
}

// Torro's strike effects come from its template fields, turned toward the
// opponent, and its knock-back strikes take the reaction's default lock.
TEST_F(TeleportFightersTest, TorroStrikesUnderItsFieldsEffectsTurnedTowardTheOpponent) {
    Start(1018);
    npc->transform().SetPosition(player->transform().position() + Vector3{-5, 0, 0});
    Frames(2);
    for (const auto& [event, key] : {std::pair{"DmgToTarget", "TorroSkill2EffectSmall"},
                                     std::pair{"Skill2", "TorroSkill2EffectFinal"},
                                     std::pair{"DmgToTarget2", "TorroSkill3EffectSmall"},
                                     std::pair{"Skill3", "TorroSkill3EffectFinalForm2"}}) {
        SCOPED_TRACE(event);
        Fire(event);
        const auto live = Live(key);
        ASSERT_EQ(live.size(), 1u);
        EXPECT_NEAR(std::abs(live[0]->transform().eulerAngles().z), 180, 1e-2f);
        EXPECT_NEAR((live[0]->transform().position() - player->savePosTarget).Magnitude(), 0, 1e-3f);
        live[0]->SetActive(false);
        Frames(120);  // the reaction runs out
    }
}

// Trank's held beam keeps the animation still for 1 s of game time; a hit
// on Trank switches the beam off, and the animation still comes back.
TEST_F(TeleportFightersTest, TrankHoldsItsBeamOneSecondAndAHitPutsItAway) {
    Start(45);
    player->parTuLucAnotherSkill->SetActive(true);
    Fire("Skill3");
    engine::GameObject* beam = player->objSkillKame.Get();
    ASSERT_NE(beam, nullptr);
    EXPECT_FALSE(player->animator->enabled());
    Frames(30);
    player->GetHit(10, false, false, false, false, 0, false);
    EXPECT_FALSE(beam->activeSelf());
    Frames(27);
    EXPECT_FALSE(player->animator->enabled());
    Frames(5);
    EXPECT_TRUE(player->animator->enabled());
}

// Rilin's ultimate charge effect points at the opponent; its other skill's
// landing stops the opponent's drift.
TEST_F(TeleportFightersTest, RilinAimsItsChargeEffectAndStopsTheOpponentAtLanding) {
    Start(28);
    npc->transform().SetPosition(player->transform().position() + Vector3{4, 3, 0});
    Frames(2);
    Request("Ultimate");
    const Vector3 d = player->savePosTarget - player->parTuluc->transform().position();
    EXPECT_NEAR(player->parTuluc->transform().eulerAngles().z, std::atan2(d.y, d.x) * 57.29578f, 1e-2f);
    ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 300));
    Frames(60);
    npc->isFreezeeControll = true;  // drifting, held off the ground
    const Vector3 from = player->transform().position();
    Fire("StartTele");
    bool landed = false;
    for (int i = 0; i < 30 && !landed; ++i) {
        npc->targetVelocity = {3, 0, 0};
        Frames(1);
        landed = (player->transform().position() - from).Magnitude() > 0.01f;
    }
    ASSERT_TRUE(landed);
    EXPECT_EQ(npc->targetVelocity, Vector3{});
}

// A move cut short after its teleport (its ending event never comes) leaves
// no invulnerability behind, whichever move's exit runs; and an other skill
// whose charge left the opponent frozen frees it at its exit when a guard
// kept every hit from starting a reaction.
TEST_F(TeleportFightersTest, ExitsLeaveNoInvulnerabilityNorAGuardingOpponentFrozen) {
    for (int id : {74, 63, 26, 57, 1018, 45, 28, 1013}) {
        SCOPED_TRACE(id);
        Start(id);
        for (bool ultimate : {true, false}) {
            Fire("StartTele");
            Frames(15);
            ASSERT_TRUE(player->canNotTakeDmg);
            if (ultimate) player->ExitUltimate();
            else player->ExitOtherSkill();
            EXPECT_FALSE(player->canNotTakeDmg);
        }
    }
    for (int id : {57, 45, 28}) {
        SCOPED_TRACE(id);
        Start(id);
        npc->isFreezeeControll = false;
        Request("AnotherSkill");
        npc->isDefending = true;
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("AnotherSkill"); }, 200));
        EXPECT_TRUE(npc->isFreezeeControll);
        ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 600));
        EXPECT_FALSE(npc->isHitting);
        EXPECT_FALSE(npc->isFreezeeControll);
    }
}

// Against the computer with the random pilot: each fighter teleports, its
// releases or strikes run (traced) and its hits land.
TEST(TeleportFightersPilot, EachFighterTeleportsReleasesAndHits) {
    for (int id : {74, 63, 26, 57, 1018, 45, 28, 1013}) {
        std::map<std::string, int> seen;
        int hits = 0;
        engine::Trace::OpenSink([&](std::string_view l) {
            const std::string ev = Field(l, "ev");
            if (Field(l, "side") == "player" && (ev == "teleport" || ev == "charge" || ev == "strike" ||
                                                 (ev == "skill" && Field(l, "kind") != "shot")))
                ++seen[ev];
            else if (ev == "hit" && Field(l, "side") == "npc" && Field(l, "attacker") != "0") ++hits;
        });
        pilotfight::PilotFightsUntil(id, [&] { return seen["teleport"] && seen["skill"] + seen["strike"] && hits; });
        engine::Trace::Close();
        EXPECT_GT(seen["teleport"], 0) << id;
        EXPECT_GT(seen["skill"] + seen["strike"], 0) << id;
        EXPECT_GT(hits, 0) << id;
    }
}

}  // namespace
