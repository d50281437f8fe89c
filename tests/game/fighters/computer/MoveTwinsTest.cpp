// The computer twins whose moves dash, park, rush, teleport and strike, on
// their authored templates in a real fight: each move's charge (cinematic,
// real-time wait at scale 0, charge sound, whether the player is free at its
// end), what the move then does in the trace (releases by kind and key,
// strikes, dashes, teleports, each with its damage), and the exit that hands
// the twin back to its decision engine with nobody left frozen, rooted or
// invulnerable.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/camera/CameraCinematic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "game/core/ObjectPooling.h"
#include "engine/core/Trace.h"
#include "game/fight/manager/TimeScaleOwner.h"
#include "game/fighters/computer/NPCRasashi.h"
#include "game/fighters/computer/NpcAndread17.h"
#include "game/fighters/computer/NpcAndread21.h"
#include "game/fighters/computer/NpcCuller.h"
#include "game/fighters/computer/NpcCullerGolden.h"
#include "game/fighters/computer/NpcDaruba.h"
#include "game/fighters/computer/NpcEvilGoki.h"
#include "game/fighters/computer/NpcFyu.h"
#include "game/fighters/computer/NpcJanambe.h"
#include "game/fighters/computer/NpcMigra.h"
#include "game/fight/skills/SkillShoot.h"
#include "game/fighters/computer/NpcHaret.h"
#include "game/fighters/computer/NpcSherin.h"
#include "game/fighters/computer/NpcToraForm1.h"
#include "game/fighters/computer/NpcTorroController.h"
#include "tests/support/MoveTwins.h"
#include "tests/support/PilotFight.h"

namespace {

using movetwins::Charge;
using movetwins::Step;

constexpr auto kIn = engine::CinematicEase::EaseIn;

struct Move {
    int id;
    const char* cls;
    bool ultimate;
    Charge charge;
    std::vector<Step> steps;
};

// clang-format off
const Move kMoves[] = {
    {77, "NPCGotek", true, {0.5f, 0.5f, 2.5f, kIn, false},
     {{"dash"}, {"projectile:GotekUltimate", 6, 1}}},
    {77, "NPCGotek", false, {0.5f, 0.5f, 2, kIn, false},
     {{"projectile:GotekAnotherSkill", 7, 0.25f}, {"projectile:GotekAnotherSkill", 7, 0.25f},
      {"projectile:GotekAnotherSkill", 7, 0.25f}, {"projectile:GotekAnotherSkill", 7, 0.25f}}},
    {86, "NPCRasashi", true, {0.5f, 0.5f, 2.5f, kIn, true}, {{"dash"}}},
    {86, "NPCRasashi", false, {0.7f, 1, 1.5f, kIn, true, 1, false},
     {{"stationary:RashaShiAnother", 7, 1}}},
    {30, "NpcAndread16", true, {0.5f, 0.5f, 1.5f, kIn, false, 0.7f, false},
     {{"dash"}, {"strike", 6, 1.0f / 3}, {"strike", 6, 1.0f / 3}}},
    {30, "NpcAndread16", false, {0.5f, 0.5f, 2.5f, kIn, true}, {{"beam:Andread16AnotherSkill", 7, 1}}},
    {32, "NpcAndread17", true, {0.5f, 0.5f, 1.5f, kIn, false, 1, false}, {{"strike"}, {"strike", 6, 1}}},
    {32, "NpcAndread17", false, {0.5f, 0.5f, 1.5f, kIn, false, 1, false},
     {{"strike", 6, 0.25f}, {"strike", 6, 0.25f}, {"strike", 6, 0.25f}, {"strike", 6, 0.25f}}},
    {1012, "NpcSherin", true, {0.5f, 0.5f, 2.5f, kIn, true}, {{"projectile:SherinForm2Skill2", 6, 1}}},
    {1012, "NpcSherin", false, {0.5f, 0.5f, 0.9f, kIn, false},
     {{"teleport"}, {"strike", 7, 0.5f}, {"strike", 7, 0.5f}, {"strike", 7, 0.5f}, {"strike", 7, 0.5f}}},
    {1013, "NpcToraForm1", true, {0.5f, 0.5f, 1.5f, kIn, true}, {{"stationary:ToraSkill2", 6, 1}}},
    {1013, "NpcToraForm1", false, {0.5f, 0.5f, 0.9f, kIn, false},
     {{"teleport"}, {"strike", 7, 0.25f}, {"strike", 7, 0.25f}, {"strike", 7, 0.25f}, {"strike", 7, 0.25f}}},
    {1018, "NpcTorroController", true, {0.5f, 0.5f, 1.5f, kIn, true},
     {{"teleport"}, {"strike", 6, 1.0f / 7}, {"strike", 6, 1.0f / 7}, {"strike", 6, 1.0f / 7}, {"strike", 6, 1.0f / 7}}},
    {1018, "NpcTorroController", false, {0.5f, 0.5f, 0.9f, kIn, false},
     {{"teleport"}, {"strike", 7, 1.0f / 7}, {"strike", 7, 1.0f / 7}, {"strike", 7, 1.0f / 7}, {"strike", 7, 1.0f / 7}}},
    {93, "NpcHaret", true, {0.5f, 0.5f, 2, kIn, false},
     {{"projectile:HaretSkill2", 6, 0.2f}, {"projectile:HaretSkill2", 6, 0.2f}, {"projectile:HaretSkill2", 6, 0.2f},
      {"projectile:HaretSkill2", 6, 0.2f}, {"projectile:HaretSkill2", 6, 0.2f}}},
    {93, "NpcHaret", false, {0.5f, 0.5f, 0.9f, kIn, true}, {{"projectile:HaretSkill3", 7, 1}}},
    {91, "NpcKelfalaLegend", true, {0.5f, 0.5f, 1.8f, kIn, false},
     {{"projectile:KelfalaLegendSkill2", 6, 0.5f}, {"projectile:KelfalaLegendSkill2", 6, 0.5f}}},
    {91, "NpcKelfalaLegend", false, {0.5f, 0.5f, 1.5f, kIn, true}, {{"beam:KelfalaLegendSkill3", 7, 1}}},
    {61, "NpcBeeras", true, {0.5f, 0.5f, 2, kIn, false},
     {{"projectile:BeerasUltimate", 6, 0.5f}, {"projectile:BeerasUltimate", 6, 0.5f}}},
    {61, "NpcBeeras", false, {0.5f, 0.5f, 1.5f, kIn, false}, {{"projectile:BeerasAnotherSkill", 7, 1}}},
    {36, "NpcAndread21", true, {0.5f, 0.5f, 2.5f, kIn, true}, {{"beam:Andread21Ultimate", 6, 1}}},
    {36, "NpcAndread21", false, {0.5f, 0.5f, 1.5f, kIn, true, 1, false},
     {{"dash"}, {"strike"}, {"strike"}, {"strike"}, {"strike"}, {"beam:Andread21AnotherSkill", 6, 1}}},
    {1010, "NpcDaruba", true, {0.5f, 0.5f, 2.5f, kIn, true, 1.4f}, {{"stationary:DarubaSkill2", 6, 1}}},
    {1010, "NpcDaruba", false, {0.5f, 0.5f, 0.9f, kIn, false},
     {{"teleport"}, {"strike", 7, 0.5f}, {"strike", 7, 0.5f}, {"strike", 7, 0.5f}, {"strike", 7, 0.5f}}},
    {68, "NpcEvilGoki", true, {0.5f, 0.2f, 3.5f, kIn, false, 0.7f}, {{"projectile:EvilGokiUltimate", 6, 1}}},
    {68, "NpcEvilGoki", false, {0.5f, 0.2f, 1.6f, kIn, false, 0.7f},
     {{"teleport"}, {"strike", 7, 1.0f / 14}, {"strike", 7, 1.0f / 14}, {"strike", 7, 1.0f / 14},
      {"strike", 7, 1.0f / 14}, {"strike", 7, 0.5f}}},
    {1016, "NpcFyu", true, {0.5f, 0.5f, 2.5f, kIn, true},
     {{"teleport"}, {"strike", 6, 0.25f}, {"strike", 6, 0.25f}, {"strike", 6, 0.25f}, {"strike", 6, 0.25f}}},
    {1016, "NpcFyu", false, {0.5f, 0.5f, 0.9f, kIn, false},
     {{"stationary:FyuSkill3A", 7, 0.5f}, {"projectile:FyuSkill3B", 7, 0.5f}}},
    {1003, "NpcJanambe", true, {0.5f, 0.5f, 2, kIn, false}, {{"strike", 6, 0.5f}, {"strike", 6, 0.5f}}},
    {1003, "NpcJanambe", false, {0.5f, 0.5f, 1.5f, kIn, false, 0.7f, false},
     {{"teleport"}, {"strike", 7, 0.2f}, {"strike", 7, 0.2f}, {"strike", 7, 0.2f}, {"strike", 7, 0.4f}}},
    {1005, "NpcCuller", true, {0.5f, 0.5f, 2.5f, kIn, true}, {{"dash"}}},
    {1005, "NpcCuller", false, {0.2f, 1, 1.5f, kIn, true, 0.3f},
     {{"teleport"}, {"strike", 7, 0.1f}, {"strike", 7, 0.1f}, {"strike", 7, 0.1f}, {"strike", 7, 0.1f},
      {"projectile:CullerSkill3", 7, 0.5f}}},
    {1006, "NpcCullerGolden", true, {0.5f, 0.5f, 2.5f, kIn, true},
     {{"teleport"}, {"strike", 6, 0.5f}, {"strike", 6, 0.5f}, {"strike", 6, 0.5f}, {"strike", 6, 0.5f}}},
    {1006, "NpcCullerGolden", false, {0.7f, 1, 1.5f, kIn, true}, {{"beam:CullerGoldenSkill3", 7, 1}}},
    {1022, "NpcMigra", true, {0.5f, 0.5f, 1.5f, kIn, false},
     {{"burst:skillParticle2", 6, 1.0f / 3}, {"burst:skillParticle2", 6, 1.0f / 3}, {"burst:skillParticle2", 6, 1.0f / 3}}},
    {1022, "NpcMigra", false, {0.5f, 0.5f, 0.7f, kIn, false},
     {{"teleport"}, {"strike", 7, 0.5f}, {"strike", 7, 0.5f}, {"strike", 7, 0.5f}}},
};
// clang-format on

class MoveTwinsTest : public movetwins::Fixture {};

TEST_F(MoveTwinsTest, EachMoveChargesRunsItsStepsAndHandsBack) {
    for (const Move& m : kMoves) {
        SCOPED_TRACE(std::string(m.cls) + (m.ultimate ? " ultimate" : " other skill"));
        ASSERT_NO_FATAL_FAILURE(Begin(m.id, m.cls));
        ASSERT_NO_FATAL_FAILURE(CheckMove(m.ultimate, m.charge, m.steps));
        End();
    }
}

// Where each twin's teleport, dash, blink or jump sets it down, from the
// twin at x 0 with the player 5 to its right or left (the player's saved
// position T and the twin's P, isRight its facing). A teleport that waits
// real time lands while time stands still; one on scaled time only after.
// A dash stops at the arena's bounds.
TEST_F(MoveTwinsTest, EachMoveLandsByItsRule) {
    using engine::Vector3;
    using Land = std::function<Vector3(Vector3 t, Vector3 p, bool isRight)>;
    struct Case {
        int id;
        const char* cls;
        std::function<void(NPCController*)> move;
        float seconds;  // scaled seconds the move takes
        bool realtime;  // it lands with the time scale at 0
        Land landing;
        bool waitsOnScaledTime = false;  // it does not land while time stands still
    };
    auto beside = [](float d) -> Land { return [d](Vector3 t, Vector3 p, bool) { return t + (p - t).Normalized() * d; }; };
    auto facing = [](float d) -> Land {
        return [d](Vector3 t, Vector3, bool right) { return t + Vector3{right ? -d : d, 0, 0}; };
    };
    auto beyond = [](float d) -> Land { return [d](Vector3 t, Vector3 p, bool) { return t + (t - p).Normalized() * d; }; };
    const Case cases[] = {
        {1011, "NpcSherin", [](NPCController* n) { static_cast<NpcSherin*>(n)->StartTele(); }, 0.2f, true, beside(2)},
        {1013, "NpcToraForm1", [](NPCController* n) { static_cast<NpcToraForm1*>(n)->StartTele(); }, 0.2f, true,
         beside(2)},
        {1017, "NpcTorroController", [](NPCController* n) { static_cast<NpcTorroController*>(n)->StartTele(); },
         0.2f, true, beside(1)},
        {77, "NPCGotek", [](NPCController* n) { n->EnterUltimate(); }, 0.3f, false, facing(1)},
        {85, "NPCRasashi", [](NPCController* n) { static_cast<NPCRasashi*>(n)->TeleEffect(); }, 0.677f, false,
         beyond(10)},
        {30, "NpcAndread16", [](NPCController* n) { n->EnterUltimate(); }, 0.4f, false, facing(0.5f)},
        {32, "NpcAndread17", [](NPCController* n) { static_cast<NpcAndread17*>(n)->TeleEffect(); }, 0, false,
         facing(-1)},
        {32, "NpcAndread17", [](NPCController* n) { n->EnterOtherSkill(); }, 0, false, facing(3)},
        {36, "NpcAndread21", [](NPCController* n) { n->EnterOtherSkill(); }, 0.55f, false,
         [](Vector3 t, Vector3, bool) { return t; }},
        {1010, "NpcDaruba", [](NPCController* n) { static_cast<NpcDaruba*>(n)->StartTele(); }, 0.2f, true, beside(2)},
        {1016, "NpcFyu", [](NPCController* n) { static_cast<NpcFyu*>(n)->StartTele(); }, 0.2f, true, beside(2)},
        {68, "NpcEvilGoki", [](NPCController* n) { static_cast<NpcEvilGoki*>(n)->StartTele(); }, 0.2f, false,
         facing(1.5f), true},
        {1003, "NpcJanambe", [](NPCController* n) { static_cast<NpcJanambe*>(n)->StartTele(); }, 0.2f, false,
         beside(2), true},
        {1005, "NpcCuller", [](NPCController* n) { static_cast<NpcCuller*>(n)->StartTele(); }, 0.2f, false,
         beyond(1), true},
        {1005, "NpcCuller", [](NPCController* n) { static_cast<NpcCuller*>(n)->TeleEffect(); }, 0.677f, false,
         beyond(10)},
        {1006, "NpcCullerGolden", [](NPCController* n) { static_cast<NpcCullerGolden*>(n)->StartTele(); }, 0.2f,
         false, [](Vector3 t, Vector3 p, bool) { return t + (t - p).Normalized() + Vector3{0, 1, 0}; }, true},
        {1022, "NpcMigra", [](NPCController* n) { static_cast<NpcMigra*>(n)->StartTele(); }, 0.2f, false,
         facing(0.5f), true},
    };
    for (const Case& c : cases)
        for (float side : {5.0f, -5.0f}) {
            SCOPED_TRACE(std::string(c.cls) + " with the player at " + std::to_string(side));
            ASSERT_NO_FATAL_FAILURE(Begin(c.id, c.cls));
            npc->isFreezeeControll = player->isFreezeeControll = true;
            const Vector3 p{0, npc->transform().position().y, 0};
            npc->transform().SetPosition(p);
            player->transform().SetPosition({side, p.y, 0});
            fight->Step();
            npc->transform().SetPosition(p);
            const Vector3 t = npc->savePosTarget;
            const bool right = npc->isRight;
            ASSERT_NEAR(t.x, side, 1e-3f);
            Vector3 expected = c.landing(t, p, right);  // inside the arena's bounds
            expected.x = std::clamp(expected.x, npc->generalData.leftBound, npc->generalData.rightBound);
            if (c.realtime || c.waitsOnScaledTime) TimeScaleOwner::Set(TimeScaleWriter::Charge, 0);
            c.move(npc);
            if (c.waitsOnScaledTime) {
                for (int i = 0; i < 30; ++i) fight->Step();
                EXPECT_NEAR(npc->transform().position().x, p.x, 1e-3f) << "landed while time stood still";
                TimeScaleOwner::Release(TimeScaleWriter::Charge);
            }
            const int frames = static_cast<int>(c.seconds * 60) + 3;
            for (int i = 0; i < frames; ++i) fight->Step();
            if (c.realtime) TimeScaleOwner::Release(TimeScaleWriter::Charge);
            EXPECT_NEAR(npc->transform().position().x, expected.x, 1e-2f);
            EXPECT_NEAR(npc->transform().position().y, expected.y, 1e-2f);
            End();
        }
}

// Haret's balls ride their anchors until launched: an ultimate cut short
// after Ball2 leaves three parked, and the next charge keeps those and parks
// new balls on the two free anchors only; a pool too small for every anchor
// never parks one ball on two anchors.
TEST_F(MoveTwinsTest, HaretKeepsParkedBallsAndNeverParksOneTwice) {
    ASSERT_NO_FATAL_FAILURE(Begin(93, "NpcHaret"));
    auto* haret = static_cast<NpcHaret*>(npc);
    haret->isFreezeeControll = true;
    haret->EnterInitUltimate();
    haret->ExitInitUltimate();
    std::array<SkillShoot*, NpcHaret::Balls> first{};
    for (int k = 0; k < NpcHaret::Balls; ++k) first[k] = haret->listSkillShoot[k].Get();
    for (SkillShoot* ball : first) ASSERT_NE(ball, nullptr);
    haret->Ball1();
    haret->Ball2();
    fight->Step();
    haret->EnterInitUltimate();
    haret->ExitInitUltimate();
    for (int k = 2; k < NpcHaret::Balls; ++k) EXPECT_EQ(haret->listSkillShoot[k].Get(), first[k]) << k;
    for (int k = 0; k < 2; ++k) {
        SkillShoot* ball = haret->listSkillShoot[k].Get();
        ASSERT_NE(ball, nullptr) << k;
        EXPECT_EQ(ball->transform().localPosition().Magnitude(), 0) << k;
    }
    // A pool of two, both balls parked: a new anchor gets neither of them.
    haret->Ball3();
    haret->Ball4();
    haret->Ball5();
    auto& pool = ObjectPooling::THIS->objPools["HaretSkill2"];
    PoolQueue two;
    for (int k = 0; k < 2; ++k) two.push_back(&haret->listSkillShoot[k]->gameObject());
    PoolQueue stash;
    stash.swap(pool);
    pool = two;
    haret->EnterInitUltimate();
    haret->ExitInitUltimate();
    std::set<SkillShoot*> parked;
    int n = 0;
    for (auto& ball : haret->listSkillShoot)
        if (ball.Get()) ++n, parked.insert(ball.Get());
    EXPECT_EQ(n, 2);
    EXPECT_EQ(static_cast<int>(parked.size()), n);
    for (int k = 0; k < 2; ++k) EXPECT_TRUE(haret->listSkillShoot[k]->gameObject().activeSelf()) << k;
    pool.swap(stash);
}

// A release that misses (its pool empty) leaves nobody stuck: the twin that
// froze, locked or stopped the player frees it at its exit, and the twin
// itself is open to damage again.
TEST_F(MoveTwinsTest, MissedReleasesLeaveThePlayerFreeAfterTheExit) {
    for (auto [id, cls, key] : {std::tuple{85, "NPCRasashi", "RashaShiAnother"},
                                std::tuple{1005, "NpcCuller", "CullerSkill3"},
                                std::tuple{1006, "NpcCullerGolden", "CullerGoldenSkill3"},
                                std::tuple{36, "NpcAndread21", "Andread21AnotherSkill"}}) {
        SCOPED_TRACE(cls);
        ASSERT_NO_FATAL_FAILURE(Begin(id, cls));
        player->isDefending = true;  // the strikes before the release are guarded: no reaction
        PoolQueue stash;
        stash.swap(ObjectPooling::THIS->objPools[key]);
        ASSERT_TRUE(Request(false));
        npc->currentMana = 0;  // no next move once this one is over
        ASSERT_TRUE(StepUntil([&] {
            player->isDefending = true;
            return !npc->animator->IsInState("InitAnotherSkill") && !npc->animator->IsInState("AnotherSkill");
        }, 600));
        fight->Step();
        EXPECT_FALSE(player->isHitting);
        EXPECT_FALSE(player->isFreezeeControll);
        EXPECT_FALSE(player->isLockMove);
        EXPECT_FALSE(npc->canNotTakeDmg);
        stash.swap(ObjectPooling::THIS->objPools[key]);
        End();
    }
}

// A strike whose effect pool is empty still lands and still ends the
// twin's invulnerability where it is the strike that ends it.
TEST_F(MoveTwinsTest, StrikesLandWithoutTheirEffects) {
    struct Case {
        int id;
        const char* cls;
        const char* effect;
        std::function<void(NPCController*)> strike;
        bool endsInvulnerability;
    };
    const Case cases[] = {
        {1010, "NpcDaruba", "HitAtkFx", [](NPCController* n) { static_cast<NpcDaruba*>(n)->DmgToTarget(); }, false},
        {68, "NpcEvilGoki", "EvilGokiAnotherSkillExplosion",
         [](NPCController* n) { static_cast<NpcEvilGoki*>(n)->DmgToTarget(); }, true},
        {1003, "NpcJanambe", "JanambeSkill2", [](NPCController* n) { n->Skill2(); }, true},
        {1003, "NpcJanambe", "HitAtkFx", [](NPCController* n) { static_cast<NpcJanambe*>(n)->DmgToTargetPush(); },
         true},
        {1005, "NpcCuller", "HitAtkFx", [](NPCController* n) { static_cast<NpcCuller*>(n)->DmgToTargetPush(); }, true},
        {1022, "NpcMigra", "HitAtkFx", [](NPCController* n) { static_cast<NpcMigra*>(n)->DmgToTarget(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " without " + c.effect);
        ASSERT_NO_FATAL_FAILURE(Begin(c.id, c.cls));
        npc->isFreezeeControll = true;
        PoolQueue stash;
        stash.swap(ObjectPooling::THIS->objPools[c.effect]);
        npc->canNotTakeDmg = true;
        const float health = player->currentHealth;
        c.strike(npc);
        EXPECT_LT(player->currentHealth, health);
        EXPECT_EQ(npc->canNotTakeDmg, !c.endsInvulnerability);
        stash.swap(ObjectPooling::THIS->objPools[c.effect]);
        End();
    }
}

// Migra's ultimate fires the bursts its template carries, skipping missing
// ones, and switches them and its charge effect off 0.7 s later.
TEST_F(MoveTwinsTest, MigraFiresTheBurstsItCarries) {
    ASSERT_NO_FATAL_FAILURE(Begin(1022, "NpcMigra"));
    npc->isFreezeeControll = true;
    engine::Transform* bursts = npc->transform().Find("skillParticle2");
    ASSERT_NE(bursts, nullptr);
    ASSERT_EQ(bursts->childCount(), 3);
    fight->runtime().DestroyNow(&bursts->GetChild(2)->gameObject());
    int fired = 0;
    engine::Trace::OpenSink([&](std::string_view line) { fired += movetwins::Field(line, "key") == "skillParticle2"; });
    npc->parTuluc->SetActive(true);
    npc->Skill2();
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(bursts->GetChild(0)->gameObject().activeSelf());
    for (int i = 0; i < 45; ++i) fight->Step();
    EXPECT_FALSE(bursts->GetChild(0)->gameObject().activeSelf());
    EXPECT_FALSE(npc->parTuluc->activeSelf());
}

// Gotek's dash switches its body collider off until it reappears; a hit
// during the dash cuts the move short, and its exit switches it back on.
TEST_F(MoveTwinsTest, GotekHitDuringItsDashIsTouchableAgainAfterTheExit) {
    ASSERT_NO_FATAL_FAILURE(Begin(77, "NPCGotek"));
    ASSERT_TRUE(Request(true));
    npc->currentMana = 0;
    ASSERT_TRUE(StepUntil([&] { return npc->animator->IsInState("Ultimate"); }, 200));
    ASSERT_NE(npc->capsultCollider, nullptr);
    EXPECT_FALSE(npc->capsultCollider->enabled());
    npc->GetHit(10, true, false, false, false, 0, false);
    ASSERT_TRUE(StepUntil([&] { return !npc->animator->IsInState("Ultimate"); }, 60));
    EXPECT_TRUE(npc->capsultCollider->enabled());
}

// Andread17's hit-stop: the scale drops at once to 10 x the frame's time and
// climbs back by its own scaled time, never above 1; a pause taken during it
// wins and holds the climb; the kick ends it, and a kick with no ramp (or
// one already over) only leaves the scale at 1.
TEST_F(MoveTwinsTest, Andread17HitStopYieldsToAPauseAndNeverPassesOne) {
    ASSERT_NO_FATAL_FAILURE(Begin(32, "NpcAndread17"));
    auto* twin = static_cast<NpcAndread17*>(npc);
    twin->isFreezeeControll = true;  // the decision engine stays still
    twin->KickDownTarget();          // no ramp ever started
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    const float dt = engine::Time::deltaTime();
    twin->Skill2();
    EXPECT_NEAR(engine::Time::timeScale(), 10 * dt, 1e-4f);
    float last = engine::Time::timeScale();
    fight->Step();
    EXPECT_GT(engine::Time::timeScale(), last);
    TimeScaleOwner::Set(TimeScaleWriter::Pause, 0);
    for (int i = 0; i < 5; ++i) fight->Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    TimeScaleOwner::Release(TimeScaleWriter::Pause);
    last = engine::Time::timeScale();
    EXPECT_GT(last, 0);
    EXPECT_LT(last, 1);
    for (int i = 0; i < 120 && engine::Time::timeScale() < 1; ++i) {
        fight->Step();
        EXPECT_LE(engine::Time::timeScale(), 1);
    }
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(TimeScaleOwner::Holds(TimeScaleWriter::HitStop));
    // The kick cuts a running ramp short.
    twin->Skill2();
    fight->Step();
    EXPECT_LT(engine::Time::timeScale(), 1);
    twin->KickDownTarget();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    fight->Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    twin->KickDownTarget();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// The random pilot against each twin on every difficulty (to the knock-out
// or 90 s): over the four fights each of the twin's own moves runs, as the
// trace names it, and is followed within 2 s by a hit of the twin on the player.
TEST(MoveTwinsFights, EachTwinsOwnMovesRunAndHitOnEveryDifficulty) {
    struct Twin {
        int id;
        std::vector<std::string> moves;
    };
    const Twin twins[] = {
        {77, {"dash", "projectile:GotekUltimate", "projectile:GotekAnotherSkill"}},
        {85, {"dash", "stationary:RashaShiAnother"}},
        {29, {"dash", "strike", "beam:Andread16AnotherSkill"}},
        {31, {"strike"}},
        {1011, {"projectile:SherinForm1Skill2", "teleport", "strike"}},
        {1013, {"stationary:ToraSkill2", "teleport", "strike"}},
        {1017, {"teleport", "strike"}},
        {92, {"projectile:HaretSkill2", "projectile:HaretSkill3"}},
        {91, {"projectile:KelfalaLegendSkill2", "beam:KelfalaLegendSkill3"}},
        {60, {"projectile:BeerasUltimate", "projectile:BeerasAnotherSkill"}},
        {35, {"beam:Andread21Ultimate", "dash", "strike", "beam:Andread21AnotherSkill"}},
        {1009, {"stationary:DarubaSkill2", "teleport", "strike"}},
        {67, {"projectile:EvilGokiUltimate", "teleport", "strike"}},
        {1015, {"teleport", "strike", "stationary:FyuSkill3A", "projectile:FyuSkill3B"}},
        {1002, {"strike", "teleport"}},
        {1004, {"dash", "teleport", "strike", "projectile:CullerSkill3"}},
        {1006, {"teleport", "strike", "beam:CullerGoldenSkill3"}},
        {1021, {"burst:skillParticle2", "teleport", "strike"}},
    };
    for (const Twin& twin : twins) {
        std::map<std::string, int> fired, hit;
        for (ModeNpc level : {ModeNpc::Easy, ModeNpc::Medium, ModeNpc::Hard, ModeNpc::Extreme}) {
            std::vector<std::pair<std::string, float>> open;  // move, time fired
            engine::Trace::OpenSink([&](std::string_view line) {
                const std::string ev = movetwins::Field(line, "ev");
                const float t = std::stof("0" + movetwins::Field(line, "t"));
                if (ev == "hit" && movetwins::Field(line, "side") == "player" &&
                    movetwins::Field(line, "attacker") == std::to_string(twin.id)) {
                    for (const auto& [move, at] : open)
                        if (t - at <= 2) ++hit[move];
                    std::erase_if(open, [&](const auto& o) { return t - o.second <= 2; });
                    return;
                }
                if (movetwins::Field(line, "side") != "npc") return;
                std::string move;
                if (ev == "skill" && movetwins::Field(line, "kind") != "shot")
                    move = movetwins::Field(line, "kind") + ":" + movetwins::Field(line, "key");
                else if (ev == "strike") move = "strike";
                else if (ev == "dash_move") move = "dash";
                else if (ev == "teleport") move = "teleport";
                if (move.empty()) return;
                ++fired[move];
                open.emplace_back(move, t);
            });
            pilotfight::Options o;
            o.seed = 60 + static_cast<uint64_t>(twin.id) + static_cast<uint64_t>(level);
            o.soakFighters = false;
            o.difficulty = level;
            o.playerId = 15;
            o.npcId = twin.id;
            {
                pilotfight::PilotFight fight(o);
                ASSERT_TRUE(fight.problem().empty()) << fight.problem();
                fight.Run(90);
                EXPECT_TRUE(fight.problem().empty()) << fight.problem();
            }
            engine::Trace::Close();
        }
        for (const std::string& move : twin.moves) {
            EXPECT_GT(fired[move], 0) << "NPC/" << twin.id << " never ran " << move;
            EXPECT_GT(hit[move], 0) << "NPC/" << twin.id << "'s " << move << " never hit";
        }
    }
}

}  // namespace
