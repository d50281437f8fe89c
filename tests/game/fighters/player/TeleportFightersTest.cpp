// The fighters that teleport beside the opponent and release or strike from
// there, on their real templates and clips: each charge's cinematic, wait, overlay fade
// and what its end does with the opponent and the charge effect; each
// teleport's landing, clock and the event that ends its invulnerability;
// each release's damage and origin; the two volleys, the sword and the held
// projectile; and pilot fights where each class's moves run and hit.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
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
    void Start(int playerId) {
        KitFight::Start(playerId, 16);
        HoldComputer();
        npc->currentMana = 0;
    }
    // The active objects of a pool.
    std::vector<engine::GameObject*> Live(const std::string& key) {
        std::vector<engine::GameObject*> out;
        for (const auto& w : ObjectPooling::THIS->objPools[key])
            if (w.Get() && w.Get()->activeSelf()) out.push_back(w.Get());
        return out;
    }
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
        const auto& targets = player->cameraCinematic->targets();
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_FLOAT_EQ(targets[0].easeInDuration, c.easeIn);
        EXPECT_FLOAT_EQ(targets[0].holdDuration, c.hold);
        EXPECT_FLOAT_EQ(targets[0].zoom, c.zoom);
        EXPECT_EQ(targets[0].ease, engine::CinematicEase::EaseIn);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        EXPECT_TRUE(player->isFreezeeControll && player->isLockMove && npc->isFreezeeControll);
        EXPECT_EQ(player->parTuluc->activeSelf(), c.shown == Shown::Ultimate);
        EXPECT_EQ(player->parTuLucAnotherSkill->activeSelf(), c.shown == Shown::Other);
        // The overlay fades in on real time and ends transparent white; the
        // charge ends after its own wait, before or after the fade.
        engine::Image* overlay = player->renderCinematicCamera.Get();
        ASSERT_NE(overlay, nullptr);
        engine::GameObject* effect = c.shown == Shown::Other ? player->parTuLucAnotherSkill.Get() : player->parTuluc.Get();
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

// Every teleport plays on the fighter's own source, freezes the opponent,
// waits on scaled time (a pause holds it) and lands at the facing offset, at
// the opponent's height; the event of its row ends the invulnerability.
TEST_F(TeleportFightersTest, TeleportsLandByFacingAndEndAtTheirEvent) {
    struct Case {
        int id;
        float offset;
        const char* ends;  // the event that ends the invulnerability
        float after;       // scaled seconds from that event
    };
    for (const Case& c : {Case{74, 0.5f, "DmgToTargetPush", 0}, Case{63, 0.5f, "DmgToTargetPush", 0},
                          Case{26, 1, "Skill3", 0}, Case{57, 1, "Skill31", 0.5f}}) {
        SCOPED_TRACE(c.id);
        Start(c.id);
        int ownTeleports = 0;
        engine::Trace::OpenSink([&](std::string_view l) {
            ownTeleports += Field(l, "ev") == "sound" && Field(l, "kind") == "source" &&
                            Field(l, "clip").find("teleport") != std::string::npos;
        });
        npc->isFreezeeControll = false;
        npc->transform().SetPosition({3, 0, 0});
        player->transform().SetPosition({-4, 1.5f, 0});
        Frames(1);
        const Vector3 target = player->savePosTarget;
        Fire("StartTele");
        EXPECT_TRUE(player->canNotTakeDmg && npc->isFreezeeControll);
        TimeScaleOwner::Set(TimeScaleWriter::Pause, 0);
        Frames(20);
        EXPECT_NEAR(player->transform().position().x, -4, 1e-3f);  // still waiting
        TimeScaleOwner::Release(TimeScaleWriter::Pause);
        Frames(16);
        EXPECT_NEAR(player->transform().position().x, target.x - c.offset, 0.05f);
        EXPECT_NEAR(player->transform().position().y, target.y, 0.05f);
        Fire("StopTele");
        engine::Trace::Close();
        EXPECT_EQ(ownTeleports, 2);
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

// Each release's damage, kind and origin; a guard stops the shout but not
// the slash or the impact.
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
    };
    const Case cases[] = {
        {74, "DmgToTargetPush", "skill", "VigittoUltimate", 6, 1, At::Target, false},
        {63, "DmgToTargetPush", "strike", "", 6, 1, At::None, true},
        {63, "Skill3", "skill", "ChampoAnotherSkill", 7, 1, At::OtherPoint, false},
        {26, "Skill2", "skill", "TasukeSusanoUltimate", 6, 1, At::UltimatePoint, false},
        {26, "Skill3", "strike", "", 7, 1, At::None, true},
        {57, "Skill3", "strike", "", 7, 0.5f, At::None, false},
        {57, "Skill31", "skill", "EvilBooAnotherSkill", 7, 0.5f, At::OtherPoint, false},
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
            EXPECT_FALSE(player->objSkillKame.Get() == live[0]);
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
            shot.falling |= near(go->transform().position(), player->savePosTarget + Vector3{0, 20, 0}) && turned(go, -90);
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

// Against the computer with the random pilot: each fighter teleports, its
// releases run (traced) and its hits land.
TEST(TeleportFightersPilot, EachFighterTeleportsReleasesAndHits) {
    for (int id : {74, 63, 26, 57}) {
        std::map<std::string, int> seen;
        int hits = 0;
        engine::Trace::OpenSink([&](std::string_view l) {
            const std::string ev = Field(l, "ev");
            if (Field(l, "side") == "player" && (ev == "teleport" || ev == "charge" || ev == "strike" ||
                                                 (ev == "skill" && Field(l, "kind") != "shot")))
                ++seen[ev];
            else if (ev == "hit" && Field(l, "side") == "npc" && Field(l, "attacker") != "0") ++hits;
        });
        for (uint64_t seed = 1; seed <= 24 && !(seen["teleport"] && seen["skill"] && hits); ++seed) {
            pilotfight::Options o;
            o.seed = seed * 1000 + static_cast<uint64_t>(id);
            o.soakFighters = false;
            o.playerId = id;
            o.npcId = 15;
            pilotfight::PilotFight fight(o);
            ASSERT_TRUE(fight.problem().empty()) << fight.problem();
            fight.Run(240);
            EXPECT_TRUE(fight.problem().empty()) << fight.problem();
        }
        engine::Trace::Close();
        EXPECT_GT(seen["teleport"], 0) << id;
        EXPECT_GT(seen["skill"], 0) << id;
        EXPECT_GT(hits, 0) << id;
    }
}

}  // namespace
