// The volley fighters on their real templates and clips: what each charge
// parks, still and harmless, where it parks it, and how the release sends
// it (one per event, all at once, one every 0.1 s), with the damage of each;
// Gotek's dash and vanish; and the exits that put away what a cut-short
// move left parked and give Gotek its body back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/animation/SkeletonAnimation.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/skills/SkillShoot.h"
#include "game/fighters/player/BeerasController.h"
#include "game/fighters/player/GotekController.h"
#include "game/fighters/player/HaretController.h"
#include "tests/support/KitFight.h"

namespace {

using ParkedVolley = kitfight::KitFight;
using engine::GameObject;
using engine::Vector3;
using kitfight::Field;

struct Fired {
    std::string key;
    float damage;
    float t;
};

// The player's releases (not its shots) as the trace shows them.
void Record(std::vector<Fired>& out) {
    engine::Trace::OpenSink([&out](std::string_view l) {
        if (Field(l, "ev") == "skill" && Field(l, "side") == "player" && Field(l, "kind") != "shot")
            out.push_back({Field(l, "key"), std::stof(Field(l, "damage")), std::stof(Field(l, "t"))});
    });
}

// Each ultimate through its clip: the cinematic's zoom, what the charge
// parks (on which part, how many, still and without damage), and the
// releases: their key, number and share of the ultimate's damage.
TEST_F(ParkedVolley, UltimatesParkDuringTheChargeAndReleaseByTheirRows) {
    struct Row {
        int id;
        const char* cls;
        float zoom;
        const char* part;  // where the charge parks (null: nothing parked)
        int parked;
        const char* key;
        int releases;
        float factor;  // of CaculatorDmgSkill(6), each
        bool effectAfter;  // the ultimate's charge effect shown once the move is over
    };
    for (const Row r : {Row{93, "HaretController", 2, "trnBalls", 5, "HaretSkill2", 5, 0.2f, false},
                        Row{61, "BeerasController", 2, "pointSkill2", 2, "BeerasUltimate", 2, 0.5f, true},
                        Row{78, "GotekController", 2.5f, nullptr, 0, "GotekUltimate", 1, 1, false}}) {
        SCOPED_TRACE(r.cls);
        Start(r.id, 16);
        HoldComputer();
        npc->currentMana = 0;
        npc->currentHealth = npc->maxHealth = 1e6f;
        std::vector<Fired> fired;
        Record(fired);
        player->transform().SetPosition({-5, 0, 0});
        Request("Ultimate");
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("InitUltimate"); }, 10));
        Frames(3);
        EXPECT_FLOAT_EQ(player->cameraCinematic->targets().at(0).zoom, r.zoom);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        if (r.part) {
            const engine::Transform* part = player->transform().Find(r.part);
            ASSERT_NE(part, nullptr);
            const std::vector<GameObject*> parked = Live(r.key);
            ASSERT_EQ(static_cast<int>(parked.size()), r.parked);
            for (const GameObject* go : parked) {
                bool onAPoint = false;
                for (int j = 0; j < part->childCount(); ++j)
                    onAPoint |= (go->transform().position() - part->GetChild(j)->position()).Magnitude() < 1e-3f;
                EXPECT_TRUE(onAPoint);
                EXPECT_FLOAT_EQ(go->GetComponent<SkillShoot>()->dmgSkill, 0);
                EXPECT_NEAR(go->GetComponent<engine::Rigidbody2D>()->velocity().Magnitude(), 0, 1e-4f);
            }
        }
        EXPECT_TRUE(fired.empty());
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("Ultimate"); }, 200));
        ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 300));
        Frames(70);  // Gotek's vanish outlasts the state
        engine::Trace::Close();
        ASSERT_EQ(static_cast<int>(fired.size()), r.releases);
        for (const Fired& f : fired) {
            EXPECT_EQ(f.key, r.key);
            EXPECT_NEAR(f.damage, player->CaculatorDmgSkill(6) * r.factor, 1e-2f);
        }
        EXPECT_EQ(player->parTuluc->activeSelf(), r.effectAfter);
        EXPECT_TRUE(player->capsultCollider->enabled() && player->animator->enabled());
    }
}

// Haret's balls hang under their anchors and go one per event at speed 30,
// back under the pool root; a charge that finds its balls still parked
// keeps them, and takes a fresh ball for one that has switched itself off.
// A ultimate cut short puts its parked balls away.
TEST_F(ParkedVolley, HaretLaunchesBallByBallAndParksOnlyOnFreeAnchors) {
    Start(92, 16);
    HoldComputer();
    auto* haret = dynamic_cast<HaretController*>(player);
    ASSERT_NE(haret, nullptr);
    engine::Transform* balls = player->transform().Find("trnBalls");
    ASSERT_NE(balls, nullptr);
    ASSERT_EQ(balls->childCount(), 5);
    Request("Ultimate");
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("InitUltimate"); }, 10));
    Frames(1);
    std::vector<GameObject*> parked;
    for (int k = 0; k < 5; ++k) {
        ASSERT_EQ(balls->GetChild(k)->childCount(), 1) << k;
        parked.push_back(&balls->GetChild(k)->GetChild(0)->gameObject());
        EXPECT_FLOAT_EQ(parked.back()->GetComponent<SkillShoot>()->speed, 0);
    }
    // A second charge over live balls keeps them; one switched off is replaced.
    parked[2]->SetActive(false);
    haret->EnterInitUltimate();
    for (int k = 0; k < 5; ++k) {
        GameObject* now = &balls->GetChild(k)->GetChild(balls->GetChild(k)->childCount() - 1)->gameObject();
        if (k == 2) EXPECT_NE(now, parked[2]);
        else EXPECT_EQ(now, parked[static_cast<size_t>(k)]) << k;
        parked[static_cast<size_t>(k)] = now;
    }
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("Ultimate"); }, 200));
    std::vector<Fired> fired;
    Record(fired);
    haret->LaunchBall<0>();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(parked[0]->transform().parent(), &ObjectPooling::THIS->transform());
    EXPECT_FLOAT_EQ(parked[0]->GetComponent<SkillShoot>()->speed, 30);
    EXPECT_NEAR(parked[0]->GetComponent<engine::Rigidbody2D>()->velocity().Magnitude(), 30, 1e-2f);
    EXPECT_EQ(parked[1]->transform().parent(), balls->GetChild(1));
    haret->LaunchBall<0>();  // its ball is gone: nothing more
    EXPECT_EQ(fired.size(), 1u);
    engine::Trace::Close();
    // Cut short: the four balls left go back to the pool, switched off.
    player->animator->Play("Idle");
    Frames(1);
    for (int k = 1; k < 5; ++k) {
        EXPECT_FALSE(parked[static_cast<size_t>(k)]->activeSelf()) << k;
        EXPECT_EQ(parked[static_cast<size_t>(k)]->transform().parent(), &ObjectPooling::THIS->transform()) << k;
    }
}

// Gotek's dash ends one unit short of the opponent on its own side; Skill2
// sets the projectile on the opponent and hides the fighter for 1 s, after
// which it stands where the opponent stood at Skill2, whole again. Left
// before Skill2 (cut in the dash), the exit gives the collider back.
TEST_F(ParkedVolley, GotekDashesVanishesAndReappearsWhereTheOpponentStood) {
    for (const float side : {-5.0f, 5.0f}) {
        SCOPED_TRACE(side);
        Start(77, 16);
        HoldComputer();
        npc->currentMana = 0;
        npc->currentHealth = npc->maxHealth = 1e6f;
        player->transform().SetPosition({side, 0, 0});
        Frames(1);
        Request("Ultimate");
        ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("Ultimate"); }, 200));
        const Vector3 target = player->savePosTarget;
        const bool right = player->isRight;
        EXPECT_FALSE(player->capsultCollider->enabled());
        ASSERT_TRUE(StepUntil([&] { return !player->animator->enabled(); }, 60));
        EXPECT_NEAR(player->transform().position().x, target.x + (right ? -1 : 1), 0.05f);
        EXPECT_FALSE(player->meshRenderPlayer->enabled());
        const Vector3 appear = player->savePosTarget;
        const float t0 = engine::Time::time();
        Frames(2);
        EXPECT_LT(npc->currentHealth, npc->maxHealth);  // the projectile set on it goes off
        npc->transform().SetPosition(appear + Vector3{3, 0, 0});  // it moves away meanwhile
        ASSERT_TRUE(StepUntil([&] { return player->animator->enabled(); }, 120));
        EXPECT_NEAR(engine::Time::time() - t0, 1, 0.03f);
        EXPECT_NEAR((player->transform().position() - appear).Magnitude(), 0, 1e-3f);
        EXPECT_TRUE(player->meshRenderPlayer->enabled() && player->capsultCollider->enabled());
        ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 300));
    }
    // Cut short in the dash.
    ASSERT_TRUE(StepUntil([&] { return !npc->isHitting; }, 300));
    Request("Ultimate");
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("Ultimate"); }, 200));
    ASSERT_FALSE(player->capsultCollider->enabled());
    player->animator->Play("Idle");
    Frames(1);
    EXPECT_TRUE(player->capsultCollider->enabled() && player->meshRenderPlayer->enabled());
}

// Gotek's other skill parks four projectiles with their colliders off and
// sends them 0.1 s apart, a quarter of the other skill's damage each, at
// where the opponent stood when the charge began.
TEST_F(ParkedVolley, GotekSendsItsFourParkedProjectilesAtTheChargesPosition) {
    Start(78, 16);
    HoldComputer();
    npc->currentMana = 0;
    npc->currentHealth = npc->maxHealth = 1e6f;
    Request("AnotherSkill");
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("InitAnotherSkill"); }, 10));
    Frames(1);
    const Vector3 cached = player->savePosTarget;
    const engine::Transform* points = player->transform().Find("pointSkill3");
    ASSERT_NE(points, nullptr);
    std::vector<GameObject*> parked = Live("GotekAnotherSkill");
    ASSERT_EQ(parked.size(), 4u);
    std::vector<GameObject*> atPoint(4, nullptr);  // the projectile parked at each point
    for (GameObject* go : parked) {
        EXPECT_FALSE(go->GetComponent<engine::Collider2D>()->enabled());
        for (int k = 0; k < 4; ++k)
            if ((go->transform().position() - points->GetChild(k)->position()).Magnitude() < 1e-3f) atPoint[k] = go;
    }
    std::vector<Fired> fired;
    Record(fired);
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("AnotherSkill"); }, 200));
    npc->transform().SetPosition(cached + Vector3{0, 2, 0});  // moved after the charge
    ASSERT_TRUE(StepUntil([&] { return fired.size() == 4; }, 120));
    engine::Trace::Close();
    for (size_t k = 0; k < fired.size(); ++k) {
        EXPECT_NEAR(fired[k].damage, player->CaculatorDmgSkill(7) * 0.25f, 1e-2f);
        if (k > 0) {
            EXPECT_NEAR(fired[k].t - fired[k - 1].t, 0.1f, 0.02f) << k;
        }
    }
    for (int k = 0; k < 4; ++k) {
        GameObject* go = atPoint[static_cast<size_t>(k)];
        ASSERT_NE(go, nullptr) << k;
        const engine::Vector2 v = go->GetComponent<engine::Rigidbody2D>()->velocity();
        const Vector3 aim = (cached - points->GetChild(k)->position()).Normalized();
        EXPECT_NEAR(v.Normalized().x, aim.x, 0.05f) << k;
        EXPECT_NEAR(v.Normalized().y, aim.y, 0.05f) << k;
        EXPECT_TRUE(go->GetComponent<engine::Collider2D>()->enabled()) << k;
    }
}

// Beeras's parked pair is armed for no fighter: an opponent standing on one
// takes nothing until Skill2 sends them.
TEST_F(ParkedVolley, BeerasParkedPairTouchesNoFighterUntilSent) {
    Start(60, 16);
    HoldComputer();
    npc->currentMana = 0;
    Request("Ultimate");
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("InitUltimate"); }, 10));
    Frames(1);
    std::vector<GameObject*> parked = Live("BeerasUltimate");
    ASSERT_EQ(parked.size(), 2u);
    EXPECT_EQ(parked[0]->GetComponent<SkillShoot>()->tagTarget, "TransparentFX");
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("Ultimate"); }, 200));
    EXPECT_TRUE(player->parTuluc->activeSelf());  // shown by the charge end
    const float health = npc->currentHealth;
    player->canNotTakeDmg = true;  // the opponent's body beside it must not cut the move
    npc->transform().SetPosition(parked[0]->transform().position());
    Frames(3);
    EXPECT_FLOAT_EQ(npc->currentHealth, health);
    EXPECT_TRUE(parked[0]->activeSelf());
}

}  // namespace
