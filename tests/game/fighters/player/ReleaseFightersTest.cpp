// The playable fighters whose moves each end in one release, on their real
// templates in a real fight: each one's charge cinematic, charge sound and
// real-time wait, and each release's kind, pool key, damage, recording and
// hold, run through the state machine; then the one-off steps (still
// projectiles on the opponent, the unrotated burst, the stored aim point,
// the charge effect turned to the facing, time given back by a release).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/fight/manager/TimeScaleOwner.h"
#include "game/fight/skills/ParticleBurstSkill.h"
#include "game/fight/skills/SkillShoot.h"
#include "game/fighters/player/FizeaController.h"
#include "game/fighters/player/GogettoController.h"
#include "game/fighters/player/GokiController.h"
#include "game/fighters/player/KabaController.h"
#include "game/fighters/player/KarienController.h"
#include "game/fighters/player/KasindaiController.h"
#include "game/fighters/player/SaruteController.h"
#include "game/fighters/player/TarunoTailBeastController.h"
#include "game/fighters/player/ToraForm2Controller.h"
#include "game/fighters/player/VellController.h"
#include "tests/support/FightProbe.h"
#include "tests/support/PilotFight.h"
#include "tests/support/TraceField.h"

namespace {

using engine::Vector3;

using tracefield::Field;

// One release by the player, parsed from a "skill" trace line. The sink puts a "0" in front of the
// damage text before std::stof reads it, so "12.5" becomes "012.5" and still gives 12.5, while an
// empty text gives 0 instead of throwing.
struct Fired {
    std::string kind, key;
    float damage = 0;
};

class ReleaseFightersTest : public ::testing::Test {
protected:
    // Builds a fresh fight for this fighter against template 16 and steps it until both sides are
    // free, for at most 600 frames. The player and npc pointers are taken only after that. They
    // belong to the current fight, so call Start again after fight.reset() before using them.
    void Start(int playerId) {
        pilotfight::Options o;
        o.soakFighters = false;
        o.pilot = false;
        o.playerId = playerId;
        o.npcId = 16;
        fight = std::make_unique<pilotfight::PilotFight>(o);
        ASSERT_TRUE(fight->problem().empty()) << fight->problem();
        ASSERT_TRUE(StepUntil(pilotfight::BothFree, 600));
        player = PlayerController::THIS.Get();
        npc = NPCController::THIS.Get();
        npc->isFreezeeControll = true;  // its decision engine stays idle
        npc->currentMana = 0;
    }
    // The sinks capture locals of the test body by reference. When an ASSERT leaves the body
    // early, those locals are gone but the sink is still open, so it is closed here, before the
    // fixture destroys the fight.
    void TearDown() override { engine::Trace::Close(); }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        return pilotfight::StepUntil(*fight, done, frames);
    }
    // The active pooled object of a key, or null.
    static engine::GameObject* Live(const std::string& key) {
        // The pool keeps weak references, so an entry may be null and is skipped. With several
        // active objects under one key the first in pool order wins, which is why tests switch an
        // object off before they look for the next one.
        for (const auto& weak : ObjectPooling::THIS->objPools[key])
            if (engine::GameObject* go = weak.Get(); go && go->activeSelf()) return go;
        return nullptr;
    }

    std::unique_ptr<pilotfight::PilotFight> fight;
    PlayerController* player = nullptr;
    NPCController* npc = nullptr;
};

// The camera move expected during a charge, and whether a clip with "kameSound" in its name must
// have been heard by the time the charge state is seen.
struct ChargeRow {
    float easeIn, hold, zoom;
    bool kame;
};
// What the release must look like in the trace and on the fighter. The damage expected is
// CaculatorDmgSkill(dmgIndex) times factor: with a factor of 1/3, an index worth 300 must be
// traced as 100.
struct ReleaseRow {
    const char* kind;  // as traced
    const char* key;
    int dmgIndex;
    float factor;
    // Whether objSkillKame points at something after the release.
    bool recorded;
    // Whether the release leaves the animator disabled; it must be enabled again once the move is
    // over.
    bool held;
};
struct Case {
    int id;
    std::function<bool(BaseController*)> is;
    const char* shot;
    ChargeRow ultimateCharge, otherCharge;
    ReleaseRow ultimate, other;
};

// True for T and for classes derived from it, false for null. It proves that the template id
// really produced the controller the row is about.
template <class T>
bool Is(BaseController* f) {
    return dynamic_cast<T*>(f) != nullptr;
}

// Each row gives the id, the type check, the shot key, the ultimate's and the other skill's
// charge, then their releases in the same order. Ultimates use damage index 6 and other skills
// index 7. Pool keys can't be derived from the class: fighter 52 fires "SappaUltimate". The state
// machine test and the pilot test both loop over this table, so a new row is covered by both.
const Case kCases[] = {
    {15, Is<GokiController>, "ShootKiBlast", {0.5f, 0.5f, 2.5f, true}, {0.5f, 0.5f, 0.9f, false},
     {"beam", "GokiUltimate", 6, 1, true, true}, {"projectile", "GokiAnotherSkill", 7, 1, false, false}},
    {52, Is<FizeaController>, "ShootKiBlast", {0.5f, 0.5f, 2.5f, false}, {0.5f, 0.5f, 1.2f, false},
     {"stationary", "SappaUltimate", 6, 1, false, false}, {"projectile", "FizeaAnotherSkill", 7, 1, false, false}},
    {76, Is<GogettoController>, "ShootKiBlast", {0.5f, 0.5f, 2, false}, {0.5f, 0.5f, 1.5f, false},
     {"burst", "GogettoUltimate", 6, 1, true, false}, {"burst", "GogettoAnotherSkill", 7, 1, true, false}},
    {95, Is<KabaController>, "ShootKiBlast", {0.5f, 0.5f, 2.5f, true}, {0.5f, 0.5f, 0.9f, false},
     {"beam", "KabaSkill2", 6, 1, true, false}, {"burst", "KabaSkill3", 7, 1, true, false}},
    {88, Is<KarienController>, "ShootKiBlast", {0.5f, 0.5f, 3.5f, false}, {0.5f, 0.5f, 0.9f, true},
     {"beam", "KarienSkill2", 6, 1, true, false}, {"projectile", "KarienSkill3", 7, 1, false, false}},
    {1001, Is<KasindaiController>, "ShootKiBlast", {0.5f, 0.5f, 2.5f, true}, {0.5f, 0.5f, 0.9f, false},
     {"beam", "KasindaiSkill2", 6, 1, true, true}, {"projectile", "KasindaiSkill3", 7, 1, false, false}},
    {24, Is<SaruteController>, "ShootSkillShuriken", {0.5f, 0.5f, 2.5f, false}, {0.7f, 1, 2.5f, false},
     {"projectile", "SaruteUltimate", 6, 1.0f / 3, false, false}, {"beam", "SaruteAnotherSkill", 7, 1, true, true}},
    {6, Is<TarunoTailBeastController>, "ShootSkillShuriken", {0.5f, 0.5f, 3, false}, {0.5f, 0.5f, 3.5f, true},
     {"projectile", "TarunoTailBeastUltimate", 6, 1.0f / 3, false, false},
     {"beam", "TarunoTailBeastAnotherSkill", 7, 1, true, false}},
    {1014, Is<ToraForm2Controller>, "ShootKiBlast", {0.5f, 0.5f, 1.5f, true}, {0.5f, 0.5f, 0.9f, false},
     {"stationary", "ToraSkill2", 6, 1, false, false}, {"projectile", "ToraForm2Skill3", 7, 1, false, false}},
    {40, Is<VellController>, "ShootKiBlast", {0.7f, 1, 2.5f, false}, {0.5f, 0.5f, 2.5f, true},
     {"projectile", "VellUltimate", 6, 1, false, false}, {"beam", "VellAnotherSkill", 7, 1, true, true}},
};

// Each fighter's shot, both charges and both releases through its state
// machine, as the trace and the fighter show them.
TEST_F(ReleaseFightersTest, EachFighterChargesAndReleasesByItsRows) {
    for (const Case& c : kCases) {
        SCOPED_TRACE("fighter " + std::to_string(c.id));
        std::vector<Fired> fired;
        int kame = 0;
        engine::Trace::OpenSink([&](std::string_view l) {
            const std::string ev = Field(l, "ev");
            if (ev == "skill" && Field(l, "side") == "player")
                fired.push_back({Field(l, "kind"), Field(l, "key"), std::stof("0" + Field(l, "damage"))});
            else if (ev == "sound" && Field(l, "clip").find("kameSound") != std::string::npos)
                ++kame;
        });
        Start(c.id);
        ASSERT_TRUE(c.is(player));

        // Called directly, without a step in between, so the shot has to be traced before Skill1
        // returns.
        player->Skill1();
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_EQ(fired[0].kind, "shot");
        EXPECT_EQ(fired[0].key, c.shot);

        struct Move {
            const char* param;
            const char* charge;
            const ChargeRow& row;
            const ReleaseRow& release;
        };
        for (const Move& m : {Move{"Ultimate", "InitUltimate", c.ultimateCharge, c.ultimate},
                              Move{"AnotherSkill", "InitAnotherSkill", c.otherCharge, c.other}}) {
            SCOPED_TRACE(m.param);
            // Drops the shot or the previous move's release, so that the counts below belong to
            // this move alone. objSkillKame is cleared for the same reason: a leftover would pass
            // for a recorded release.
            fired.clear();
            kame = 0;
            player->objSkillKame = nullptr;
            player->currentMana = 400;
            // The request is made by hand: the skill flag first, then the animator parameter. A
            // value of 1 asks for the charge, and the parameter turning 2 marks the end of the
            // wait.
            player->isUsingSkill = true;
            player->SetInt(m.param, 1);
            ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState(m.charge); }, 10));
            const auto& targets = player->cameraCinematic->targets();
            ASSERT_EQ(targets.size(), 1u);
            EXPECT_FLOAT_EQ(targets[0].easeInDuration, m.row.easeIn);
            EXPECT_FLOAT_EQ(targets[0].holdDuration, m.row.hold);
            EXPECT_FLOAT_EQ(targets[0].zoom, m.row.zoom);
            EXPECT_EQ(targets[0].ease, engine::CinematicEase::EaseIn);
            EXPECT_EQ(kame > 0, m.row.kame);
            // Scaled time stands still during the charge, so the wait can only be measured with
            // unscaledTime.
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
            EXPECT_TRUE(npc->isFreezeeControll);
            const double realAtCharge = static_cast<double>(engine::Time::unscaledTime());
            ASSERT_TRUE(StepUntil([&] { return player->GetInt(m.param) == 2; }, 200));
            // The wait is one real second for every row and is not the sum of the camera times:
            // 0.5 + 0.5 happens to give 1, but 0.7 + 1 gives 1.7 and the charge still lasts 1.
            EXPECT_NEAR(static_cast<double>(engine::Time::unscaledTime()) - realAtCharge, 1.0, 0.04);

            ASSERT_TRUE(StepUntil([&] { return !fired.empty(); }, 120));
            ASSERT_EQ(fired.size(), 1u);
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
            EXPECT_EQ(fired[0].kind, m.release.kind);
            EXPECT_EQ(fired[0].key, m.release.key);
            const float expected = player->CaculatorDmgSkill(m.release.dmgIndex) * m.release.factor;
            // A relative and an absolute part, since the damage has been through text: 100
            // expected allows a difference of 0.11.
            EXPECT_NEAR(fired[0].damage, expected, 1e-3f * expected + 1e-2f);
            EXPECT_EQ(player->objSkillKame.Get() != nullptr, m.release.recorded);
            EXPECT_EQ(!player->animator->enabled(), m.release.held);
            // The first letter of the parameter picks the slot: 'U' for "Ultimate", otherwise the
            // other skill.
            EXPECT_FALSE(MoveKit::ChargeEffectOf(*player, m.param[0] == 'U' ? MoveSlot::Ultimate : MoveSlot::OtherSkill)
                             ->activeSelf());
            // The flag may still be set when the release has already hit the opponent, so it
            // counts as a failure only while isHitting is false.
            EXPECT_FALSE(npc->isFreezeeControll && !npc->isHitting);  // freed by the charge end
            ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 400));
            EXPECT_TRUE(player->animator->enabled());
            // The charge end cleared this, so it is set again to keep the opponent idle for the
            // next move.
            npc->isFreezeeControll = true;
        }
        // Assigning in Start would build the new fight before destroying the old one, so the old
        // one goes first. The sink closes after it, while fired and kame still exist.
        fight.reset();
        engine::Trace::Close();
    }
}

// The still projectiles land on the opponent's position saved on the frame
// of the release (not at the request) and stay there.
TEST_F(ReleaseFightersTest, StillProjectilesLandOnTheOpponentAtTheReleaseAndStay) {
    for (int id : {52, 1014}) {
        SCOPED_TRACE(id);
        Start(id);
        const std::string key = id == 52 ? "SappaUltimate" : "ToraSkill2";
        npc->transform().SetPosition({3, 0, 0});
        // Gives the fighter a frame to save the opponent's new position before the release reads
        // it.
        fight->Step();
        // Skill2 is called without a charge, so the effect is switched on by hand; otherwise the
        // check that the release hides it would prove nothing.
        player->parTuluc->SetActive(true);
        player->Skill2();
        engine::GameObject* go = Live(key);
        ASSERT_NE(go, nullptr);
        const Vector3 at = go->transform().position();
        EXPECT_NEAR(at.x, player->savePosTarget.x, 1e-4f);
        EXPECT_NEAR(at.y, player->savePosTarget.y, 1e-4f);
        EXPECT_FALSE(player->parTuluc->activeSelf());
        for (int i = 0; i < 10; ++i) fight->Step();
        EXPECT_NEAR((go->transform().position() - at).Magnitude(), 0, 1e-4f);
        go->SetActive(false);
        fight.reset();
    }
}

TEST_F(ReleaseFightersTest, KabaBurstStaysUnrotatedWhicheverWayItFaces) {
    Start(95);
    for (float side : {-4.0f, 4.0f}) {
        npc->transform().SetPosition({side, 0, 0});
        fight->Step();
        player->Skill3();
        engine::GameObject* go = Live("KabaSkill3");
        ASSERT_NE(go, nullptr);
        ASSERT_NE(go->GetComponent<ParticleBurstSkill>(), nullptr);
        EXPECT_NEAR(go->transform().eulerAngles().z, 0, 1e-3f) << side;
        EXPECT_NEAR((go->transform().position() - player->transform().position()).Magnitude(), 0, 1e-4f);
        // Without this, Live could return the first side's burst again on the second pass.
        go->SetActive(false);
    }
}

// The ultimate aims from where its charge effect stood as the charge began,
// and the effect is gone once the charge ends, before the release.
TEST_F(ReleaseFightersTest, TarunoUltimateAimsFromTheChargeStartPoint) {
    Start(6);
    auto* taruno = dynamic_cast<TarunoTailBeastController*>(player);
    ASSERT_NE(taruno, nullptr);
    // Read before the request, to compare with the point the controller stores when the charge
    // begins.
    const Vector3 start = player->parTuluc->transform().position();
    player->currentMana = 400;
    player->isUsingSkill = true;
    player->SetInt("Ultimate", 1);
    ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState("InitUltimate"); }, 10));
    EXPECT_NEAR((taruno->posTuLucShot - start).Magnitude(), 0, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return !player->animator->IsInState("InitUltimate"); }, 200));
    EXPECT_FALSE(player->parTuluc->activeSelf());
    // Moved since the charge: the aim still starts at the stored point.
    player->transform().SetPosition(player->transform().position() + Vector3{0, 2, 0});
    taruno->Skill2();
    engine::GameObject* go = Live("TarunoTailBeastUltimate");
    ASSERT_NE(go, nullptr);
    // Two origins are in play: the projectile appears where the effect is now, after the move up,
    // while its angle is measured from the stored point.
    EXPECT_NEAR((go->transform().position() - player->parTuluc->transform().position()).Magnitude(), 0, 1e-4f);
    const Vector3 d = player->savePosTarget - taruno->posTuLucShot;
    // atan2 gives -180 to 180 degrees but eulerAngles is compared in 0 to 360, so -90 becomes 270
    // and 180 stays 180.
    EXPECT_NEAR(go->transform().eulerAngles().z, std::fmod(std::atan2(d.y, d.x) * 57.29578f + 360, 360), 0.05f);
}

TEST_F(ReleaseFightersTest, FizeaTurnsItsChargeEffectAndItsOtherReleaseGivesTimeBack) {
    Start(52);
    engine::Transform* child = player->parTuluc->transform().GetChild(0);
    ASSERT_NE(child, nullptr);
    struct Turn {
        float scaleY;
        float childY;
        Vector3 rotation;
    };
    // Only a positive y scale counts as facing left; the last row shows that 0 is treated like -1.
    for (const Turn& t : {Turn{1, 1, player->rotationLeft}, Turn{-1, -1, player->rotationRight},
                          Turn{0, -1, player->rotationRight}}) {
        Vector3 s = player->transform().localScale();
        s.y = t.scaleY;
        player->transform().SetLocalScale(s);
        MoveKit::Charge(*player, FizeaController::Rows.ultimateCharge);
        EXPECT_FLOAT_EQ(child->localScale().y, t.childY) << t.scaleY;
        EXPECT_NEAR((child->localEulerAngles() - t.rotation).Magnitude(), 0, 1e-3f) << t.scaleY;
        MoveKit::EndCharge(*player, FizeaController::Rows.ultimateCharge);
    }
    // The other skill fired while a charge still freezes time.
    MoveKit::Charge(*player, FizeaController::Rows.otherCharge);
    // Time has to be frozen first, or the scale of 1 after Skill3 would say nothing about the
    // release.
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
    player->Skill3();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(player->animator->updateMode(), engine::AnimatorUpdateMode::Normal);
    EXPECT_NE(Live("FizeaAnotherSkill"), nullptr);
}

// Each fighter against the computer with the random pilot at its controls,
// over a few seeded fights: both its own releases are fired and hit.
TEST(ReleaseFightersPilot, EachFighterFiresItsOwnReleasesAndHits) {
    for (const Case& c : kCases) {
        std::map<std::string, int> keys;
        int hits = 0;
        engine::Trace::OpenSink([&](std::string_view l) {
            const std::string ev = Field(l, "ev");
            if (ev == "skill" && Field(l, "side") == "player") ++keys[Field(l, "key")];
            else if (ev == "hit" && Field(l, "side") == "npc" && Field(l, "attacker") != "0") ++hits;
        });
        // Looking up a key not yet fired adds it with a count of 0, which reads as false. The
        // fights stop once both releases and a hit have been seen; otherwise the checks below tell
        // which one is absent.
        pilotfight::PilotFightsUntil(c.id, [&] { return keys[c.ultimate.key] && keys[c.other.key] && hits; });
        // This test has no fixture to close the sink, so it must happen before keys and hits go
        // out of scope.
        engine::Trace::Close();
        EXPECT_GT(keys[c.ultimate.key], 0) << c.id;
        EXPECT_GT(keys[c.other.key], 0) << c.id;
        EXPECT_GT(hits, 0) << c.id;
    }
}

}  // namespace
