// The single-shot and teleport-and-release computer twins on their real
// templates in a real fight: each twin's charge cinematics and sounds, its
// releases' kind, key, damage and hold, its teleports and its own exits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/effects/EffectTemplates.h"
#include "game/fighters/computer/NpcAndread18.h"
#include "game/fighters/computer/NpcAsuka.h"
#include "game/fighters/computer/NpcBabyGeta.h"
#include "game/fighters/computer/NpcBrolin.h"
#include "game/fighters/computer/NpcChampo.h"
#include "game/fighters/computer/NpcGoki.h"
#include "game/fighters/computer/NpcHeat.h"
#include "game/fighters/computer/NpcKaba.h"
#include "game/fighters/computer/NpcKarien.h"
#include "game/fighters/computer/NpcKasindai.h"
#include "game/fighters/computer/NpcMekaruba.h"
#include "game/fighters/computer/NPCGokan.h"
#include "game/fighters/computer/NPCGokiSSJ2.h"
#include "game/fighters/computer/NPCRilin.h"
#include "game/fighters/computer/NPCTrank.h"
#include "game/fighters/computer/NPCEvilBoo.h"
#include "game/fighters/computer/NPCFatBoo.h"
#include "game/fighters/computer/NpcTasukeSusanoo.h"
#include "game/fighters/computer/NpcVigitto.h"
#include "game/fighters/computer/NPCKelfala.h"
#include "game/fighters/computer/NPCSamazu.h"
#include "game/fighters/computer/NPCSappa.h"
#include "game/fighters/computer/NpcRyjenController.h"
#include "tests/support/FightProbe.h"
#include "tests/support/TraceField.h"

namespace {

struct Charge {
    float easeIn, hold, zoom;
    engine::CinematicEase ease;
    bool kame;
    float wait = 1;         // real seconds until the move's integer is 2
    bool powerUp = true;    // the base hook's power-up sound
    bool freesPlayer = true;  // the player is free again at the charge end
    bool stopsTime = true;    // time scale 0 through the charge
};
struct Release {
    const char* kind;  // as traced ("strike" for a strike)
    const char* key;
    int dmgIndex;
    float factor;
    float hold;  // game seconds the state machine stays off
    bool recorded;
};
struct Twin {
    int id;
    std::function<bool(NPCController*)> isClass;
    Charge ultimateCharge, otherCharge;
    Release ultimate, other;
    bool exitKeepsIntegers = false;  // the exits leave "Ultimate"/"AnotherSkill" at 2
};

template <class T>
bool Is(NPCController* n) {
    return dynamic_cast<T*>(n) != nullptr;
}

constexpr auto kIn = engine::CinematicEase::EaseIn;
constexpr auto kLinear = engine::CinematicEase::Linear;

const Twin kTwins[] = {
    {15, Is<NpcGoki>, {0.5f, 0.5f, 2.5f, kLinear, true}, {0.5f, 0.5f, 0.9f, kLinear, false},
     {"beam", "GokiUltimate", 7, 1, 1, true}, {"projectile", "GokiAnotherSkill", 6, 1, 0, false}},
    {84, Is<NpcAsuka>, {0.5f, 0.3f, 2.5f, kLinear, false}, {0.5f, 0.5f, 2, kLinear, false},
     {"beam", "AsukaUltimate", 6, 1, 1, true}, {"projectile", "AsukaAnotherSkill", 7, 1, 0, false}},
    {1020, Is<NpcBabyGeta>, {0.5f, 0.5f, 2, kIn, true}, {0.5f, 0.5f, 0.9f, kIn, false},
     {"beam", "BabyGetaForm2Skill2", 6, 1, 0.5f, true}, {"projectile", "BabyGetaForm2Skill3", 7, 1, 0, false}},
    {65, Is<NpcBrolin>, {0.5f, 0.5f, 1.5f, kIn, false}, {0.5f, 0.5f, 1.5f, kIn, false},
     {"projectile", "BrolinUltimate", 6, 1, 0, false}, {"projectile", "BrolinAnotherSkill", 7, 1, 0, false}},
    {95, Is<NpcKaba>, {0.5f, 0.5f, 2.5f, kIn, true}, {0.5f, 0.5f, 0.9f, kIn, false},
     {"beam", "KabaSkill2", 6, 1, 0, true}, {"burst", "KabaSkill3", 7, 1, 0, true}},
    {88, Is<NpcKarien>, {0.5f, 0.5f, 3.5f, kIn, false}, {0.5f, 0.5f, 0.9f, kIn, true},
     {"beam", "KarienSkill2", 6, 1, 0, true}, {"projectile", "KarienSkill3", 7, 1, 0, false}},
    {1001, Is<NpcKasindai>, {0.5f, 0.5f, 2.5f, kIn, true}, {0.5f, 0.5f, 0.9f, kIn, false},
     {"beam", "KasindaiSkill2", 6, 1, 1, true}, {"projectile", "KasindaiSkill3", 7, 1, 0, false}},
    {1008, Is<NpcMekaruba>, {0.5f, 0.5f, 2.5f, kIn, true}, {0.5f, 0.5f, 0.9f, kIn, false},
     {"burst", "MekarubaForm1Skill2", 6, 1, 0, true}, {"beam", "MekarubaForm2Skill3", 7, 1, 0, true}},
    // Teleport-and-release twins.
    {63, Is<NpcChampo>, {0.5f, 0.5f, 3.5f, kIn, false}, {0.5f, 0.5f, 1.2f, kIn, false},
     {"strike", "", 6, 1, 0, false}, {"projectile", "ChampoAnotherSkill", 7, 1, 0, false}},
    {82, Is<NpcHeat>, {0.5f, 0.5f, 2.5f, kIn, true}, {0.7f, 0.3f, 1.5f, kIn, true, 1, true, false},
     {"projectile", "HeatUltimate", 6, 1, 0, true}, {"beam", "HeatSkill3", 7, 1, 0, true}},
    {34, Is<NpcAndread18>, {0.5f, 0.5f, 2.5f, kIn, false}, {0.5f, 0.5f, 1.5f, kIn, false, 0.7f, false, false},
     {"projectile", "parTuluc", 6, 1, 0, false}, {"projectile", "Andread18AnotherSkillExplosion", 7, 1, 0, false}},
    // Teleport-and-strike twins: the strike move's first strike.
    {17, Is<NPCGokiSSJ2>, {0.5f, 0.5f, 2.5f, kIn, true}, {0.5f, 0.5f, 0.7f, kIn, true, 0.7f, true, false},
     {"beam", "GokiUltimate", 6, 1, 1, true}, {"strike", "", 7, 0.25f, 0, false}},
    {47, Is<NPCGokan>, {0.5f, 0.5f, 2.5f, kIn, false, 1, true, false}, {0.5f, 0.5f, 1.5f, kIn, false},
     {"strike", "", 6, 1.0f / 3, 0, false}, {"stationary", "GokanAnotherSkill", 7, 1, 0, false}},
    {28, Is<NPCRilin>, {0.5f, 0.5f, 2.5f, kIn, false}, {0.5f, 0.5f, 2.5f, kIn, false, 1, true, false},
     {"projectile", "RilinUltimate", 6, 1, 0, false}, {"strike", "", 7, 1.0f / 12, 0, false}},
    {43, Is<NPCTrank>, {0.5f, 0.5f, 2.5f, kIn, false}, {0.5f, 0.5f, 2.5f, kIn, true, 0.3f, true, false},
     {"projectile", "TrankUltimate", 6, 1, 0, false}, {"strike", "", 7, 0.125f, 0, false}},
    // Rush and volley twins; Fat Boo's ultimate charge leaves time running
    // and its dash (0.1 s into the charge, 0.3 s long) ends it.
    {72, Is<NpcRyjenController>, {0.5f, 0.5f, 2.5f, kIn, false}, {0.5f, 0.5f, 2.5f, kIn, false, 1, true, false},
     {"projectile", "RyjenUltimate", 6, 1, 0, false}, {"strike", "", 7, 0.25f, 0, false}},
    {70, Is<NPCSamazu>, {0.5f, 0.5f, 2, kIn, false}, {0.5f, 0.5f, 0.7f, kIn, false},
     {"projectile", "SamazuUltimate", 6, 1, 0, false}, {"strike", "", 7, 0.25f, 0, true}},
    {42, Is<NPCSappa>, {0.5f, 0.5f, 2.5f, kIn, false}, {0.5f, 0.5f, 2.5f, kIn, true, 1, true, false},
     {"stationary", "SappaUltimate", 6, 1, 0, false}, {"strike", "", 7, 0.5f, 0, false}},
    {89, Is<NPCKelfala>, {0.5f, 0.5f, 1.8f, kIn, false}, {0.5f, 0.5f, 1.5f, kIn, true},
     {"projectile", "KelfalaSkill2", 6, 0.5f, 0, true}, {"projectile", "KelfalaSkill3", 7, 1, 0, true}},
    {59, Is<NPCFatBoo>, {0.5f, 0.5f, 2.5f, kIn, false, 0.4f, true, true, false}, {0.5f, 0.5f, 2.5f, kIn, false},
     {"strike", "", 6, 0.1f, 0, false}, {"projectile", "FatBooAnotherSkill", 7, 1, 1, true}, true},
    // Teleport-and-release twins that close in: Evil Boo's first ultimate
    // projectile is a riser, its other skill's first hit the shout.
    {26, Is<NpcTasukeSusanoo>, {0.5f, 0.5f, 2.5f, kIn, false}, {0.5f, 0.5f, 2.5f, kIn, false},
     {"projectile", "TasukeSusanoUltimate", 6, 1, 0, false}, {"strike", "", 7, 1, 0, false}},
    {74, Is<NpcVigitto>, {0.5f, 0.5f, 2.5f, kIn, false}, {0.7f, 1, 0.9f, kIn, false},
     {"projectile", "VigittoUltimate", 6, 1, 0, false}, {"stationary", "VigittoSword", 7, 1, 0, true}},
    {57, Is<NPCEvilBoo>, {0.5f, 0.2f, 1.5f, kIn, false, 0.7f}, {0.5f, 0.5f, 2.5f, kIn, false, 0.5f, true, false},
     {"projectile", "EvilBooUltimate", 6, 1.0f / 3, 0, false}, {"strike", "", 7, 0.5f, 0, false}, true},
};

using tracefield::Field;

class ComputerTwinsTest : public ::testing::Test {
protected:
    void Start(int npcId) {
        fight = pilotfight::QuietVersus(15, npcId);
        ASSERT_TRUE(fight->problem().empty()) << fight->problem();
        player = PlayerController::THIS.Get();
        npc = NPCController::THIS.Get();
        ASSERT_TRUE(player && npc && player->targetBase && npc->targetBase);
        engine::Trace::OpenSink([this](std::string_view line) {
            const std::string ev = Field(line, "ev");
            if (ev == "skill" && Field(line, "side") == "npc") lastSkill = std::string(line);
            if (ev == "strike" && Field(line, "side") == "npc")
                lastSkill = std::string(line).insert(1, "\"kind\":\"strike\",");
            if (ev == "sound" && Field(line, "clip").find("kame") != std::string::npos) ++kameSounds;
            if (ev == "sound" && Field(line, "clip").find("PowerUp") != std::string::npos) ++powerUpSounds;
        });
    }
    void TearDown() override { engine::Trace::Close(); }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        return pilotfight::StepUntil(*fight, done, frames);
    }

    // One move requested as the decision engine does: its charge cinematic,
    // the frozen time and the real-time wait until the move's integer is 2,
    // then what its release fired, for how much, and its hold.
    void CheckMove(NPCState state, const char* move, const char* chargeState, const Charge& c, const Release& r,
                   const std::string& at, bool exitKeepsInteger = false) {
        // The player out of the last move's hit reaction first.
        ASSERT_TRUE(StepUntil([&] { return !player->isHitting && !player->isFreezeeControll; }, 600)) << at;
        kameSounds = powerUpSounds = 0;
        lastSkill.clear();
        // For the other skill, too little for the ultimate: the decision
        // engine cannot run that one on its own meanwhile.
        const float ultimateCost = npc->generalData.consumerMpUltimate;
        npc->currentMana = state == NPCState::OtherSkill && npc->generalData.consumerMpAnotherSkill < ultimateCost
                               ? ultimateCost - 1
                               : 1000;
        // Asked again until the decision engine's current step lets it start.
        ASSERT_TRUE(StepUntil([&] {
            if (npc->animator->IsInState(chargeState)) return true;
            if (npc->currentNpcState != state) npc->SetNpcState(state);
            return false;
        }, 300)) << at;
        // Nothing of a move the decision engine chose itself meanwhile.
        lastSkill.clear();
        npc->objSkillKame = nullptr;
        const auto& targets = npc->cameraCinematic->targets();
        ASSERT_EQ(targets.size(), 1u) << at;
        EXPECT_FLOAT_EQ(targets[0].easeInDuration, c.easeIn) << at;
        EXPECT_FLOAT_EQ(targets[0].holdDuration, c.hold) << at;
        EXPECT_FLOAT_EQ(targets[0].zoom, c.zoom) << at;
        EXPECT_EQ(targets[0].ease, c.ease) << at;
        EXPECT_EQ(kameSounds > 0, c.kame) << at;
        EXPECT_EQ(powerUpSounds > 0, c.powerUp) << at;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.stopsTime ? 0 : 1) << at;
        const float real = engine::Time::unscaledTime();
        ASSERT_TRUE(StepUntil([&] { return npc->GetInt(move) == 2; }, 200)) << at;
        EXPECT_NEAR(engine::Time::unscaledTime() - real, c.wait, 0.04f) << at;
        ASSERT_TRUE(StepUntil([&] { return !npc->animator->IsInState(chargeState); }, 10)) << at;
        // Freed unless a hit reaction (a shot that landed as the charge began) holds it.
        if (c.freesPlayer) EXPECT_TRUE(!player->isFreezeeControll || player->isHitting) << at;
        else EXPECT_TRUE(player->isFreezeeControll) << at;

        ASSERT_TRUE(StepUntil([&] { return !lastSkill.empty(); }, 300)) << at;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << at;
        EXPECT_EQ(Field(lastSkill, "kind"), r.kind) << at;
        EXPECT_EQ(Field(lastSkill, "key"), r.key) << at;
        EXPECT_NEAR(std::stof("0" + Field(lastSkill, "damage")), npc->CaculatorDmgSkill(r.dmgIndex) * r.factor, 1e-2f)
            << at;
        EXPECT_EQ(npc->objSkillKame.Get() != nullptr, r.recorded) << at;
        EXPECT_EQ(npc->animator->enabled(), r.hold == 0) << at;
        if (r.hold > 0) {
            const double t0 = engine::Time::timeAsDouble();
            ASSERT_TRUE(StepUntil([&] { return npc->animator->enabled(); }, 200)) << at;
            EXPECT_NEAR(engine::Time::timeAsDouble() - t0, r.hold, 0.04) << at;
        }
        // The exit hands the twin back to its decision engine.
        ASSERT_TRUE(StepUntil([&] { return !npc->isUsingSkill; }, 400)) << at;
        EXPECT_EQ(npc->GetInt(move), exitKeepsInteger ? 2 : 0) << at;
        EXPECT_EQ(npc->currentNpcState, NPCState::None) << at;
        EXPECT_FALSE(npc->flagUltimate || npc->flagOtherSKill) << at;
        EXPECT_FALSE(npc->canNotTakeDmg || npc->isLockMove) << at;
        npc->objSkillKame = nullptr;
    }

    std::unique_ptr<pilotfight::PilotFight> fight;
    PlayerController* player = nullptr;
    NPCController* npc = nullptr;
    std::string lastSkill;
    int kameSounds = 0;
    int powerUpSounds = 0;
};

TEST_F(ComputerTwinsTest, EachTwinChargesAndReleasesByItsRows) {
    for (const Twin& twin : kTwins) {
        const std::string at = "NPC/" + std::to_string(twin.id);
        Start(twin.id);
        ASSERT_TRUE(twin.isClass(npc)) << at;
        npc->objSkillKame = nullptr;
        CheckMove(NPCState::Ultimate, "Ultimate", "InitUltimate", twin.ultimateCharge, twin.ultimate, at + " ultimate",
                  twin.exitKeepsIntegers);
        CheckMove(NPCState::OtherSkill, "AnotherSkill", "InitAnotherSkill", twin.otherCharge, twin.other,
                  at + " other skill", twin.exitKeepsIntegers);
        engine::Trace::Close();
        fight.reset();
    }
}

// Brolin's charge end shows its ultimate effect again, for Skill2 to fire
// from and hide; another twin's charge end leaves it as it was.
TEST_F(ComputerTwinsTest, BrolinKeepsItsUltimateEffectShownIntoTheRelease) {
    for (int id : {65, 95}) {
        Start(id);
        npc->EnterInitUltimate();
        npc->parTuluc->SetActive(false);
        npc->ExitInitUltimate();
        EXPECT_EQ(npc->parTuluc->activeSelf(), id == 65) << id;
        npc->parTuluc->SetActive(true);
        npc->Skill2();
        EXPECT_FALSE(npc->parTuluc->activeSelf()) << id;
        engine::Trace::Close();
        fight.reset();
    }
}

// BabyGeta leaves its ultimate vulnerable whatever made it invulnerable (a
// won fight too); the frame's exit keeps a winner out of the fight.
TEST_F(ComputerTwinsTest, BabyGetaAlwaysLeavesItsUltimateVulnerable) {
    for (int id : {1019, 1001}) {
        Start(id);
        npc->isWinGame = true;
        npc->canNotTakeDmg = true;
        npc->ExitUltimate();
        EXPECT_EQ(npc->canNotTakeDmg, id != 1019) << id;
        engine::Trace::Close();
        fight.reset();
    }
}

// Kaba's burst spawns on the twin and faces +x with the player on either side.
TEST_F(ComputerTwinsTest, KabaBurstFacesPlusXFromItsOwnPosition) {
    Start(95);
    for (float side : {-4.0f, 4.0f}) {
        npc->savePosTarget = npc->transform().position() + engine::Vector3{side, 0, 0};
        auto& queue = ObjectPooling::THIS->objPools["KabaSkill3"];
        if (queue.empty()) {
            engine::GameObject* go = engine::Templates::Instantiate(std::string(EffectTemplates::Prefix) + "KabaSkill3");
            go->SetActive(false);
            queue.push_back(go);
        }
        npc->Skill3();
        engine::GameObject* burst = npc->objSkillKame.Get();
        ASSERT_NE(burst, nullptr);
        EXPECT_NEAR((burst->transform().position() - npc->transform().position()).Magnitude(), 0, 1e-4f) << side;
        EXPECT_NEAR(burst->transform().eulerAngles().z, 0, 1e-3f) << side;
        burst->SetActive(false);
    }
}

template <class T>
void StartTeleOf(NPCController* n) {
    static_cast<T*>(n)->StartTele();
}
template <class T>
void StopTeleOf(NPCController* n) {
    static_cast<T*>(n)->StopTele();
}
template <class T>
void PushOf(NPCController* n) {
    static_cast<T*>(n)->DmgToTargetPush();
}

// Each teleport lands by its twin's rule, read from where the player stands
// after the wait, and the twin ignores hits until its own event ends the
// window: also when that event's pool is empty.
TEST_F(ComputerTwinsTest, TeleportsLandByRuleAndTheirEventEndsInvulnerability) {
    using engine::Vector3;
    struct Case {
        int id;
        const char* key;  // the pool of the event that ends the window
        std::function<void(NPCController*)> start, stop, end;
        std::function<Vector3(Vector3 t, Vector3 p, bool isRight)> landing;
        bool freezesPlayer = true;  // the teleport itself freezes the player
    };
    // d units beside the player, on the twin's own side by its facing.
    auto byFacing = [](float d) {
        return [d](Vector3 t, Vector3, bool right) { return t + Vector3{right ? -d : d, 0, 0}; };
    };
    const Case cases[] = {
        {63, "ChampoImpact", [](NPCController* n) { static_cast<NpcChampo*>(n)->StartTele(); },
         [](NPCController* n) { static_cast<NpcChampo*>(n)->StopTele(); },
         [](NPCController* n) { static_cast<NpcChampo*>(n)->DmgToTargetPush(); },
         [](Vector3 t, Vector3, bool right) { return t + Vector3{right ? -0.5f : 0.5f, 0, 0}; }},
        {82, "HeatUltimate", [](NPCController* n) { static_cast<NpcHeat*>(n)->StartTele(); },
         [](NPCController* n) { static_cast<NpcHeat*>(n)->StopTele(); }, [](NPCController* n) { n->Skill2(); },
         [](Vector3 t, Vector3 p, bool) { return t + (p - t).Normalized() * 4; }},
        {34, "Andread18AnotherSkillExplosion", [](NPCController* n) { static_cast<NpcAndread18*>(n)->StartTele(); },
         [](NPCController* n) { static_cast<NpcAndread18*>(n)->StopTele(); }, [](NPCController* n) { n->Skill3(); },
         [](Vector3 t, Vector3, bool) { return t + Vector3{0, 2, 0}; }},
        {17, "HitAtkFx", StartTeleOf<NPCGokiSSJ2>, StopTeleOf<NPCGokiSSJ2>, PushOf<NPCGokiSSJ2>, byFacing(1), false},
        {47, "GokanAnotherSkillExplosion", StartTeleOf<NPCGokan>, StopTeleOf<NPCGokan>, PushOf<NPCGokan>,
         byFacing(0.5f), false},
        {28, "RilinKick", StartTeleOf<NPCRilin>, StopTeleOf<NPCRilin>, PushOf<NPCRilin>, byFacing(0.5f), false},
        {43, "TrankAnotherSkill", StartTeleOf<NPCTrank>, StopTeleOf<NPCTrank>, [](NPCController* n) { n->Skill3(); },
         byFacing(1), false},
        {26, "TasukeSusanoSlash", StartTeleOf<NpcTasukeSusanoo>, StopTeleOf<NpcTasukeSusanoo>,
         [](NPCController* n) { n->Skill3(); }, byFacing(1)},
        {74, "VigittoUltimate", StartTeleOf<NpcVigitto>, StopTeleOf<NpcVigitto>, PushOf<NpcVigitto>, byFacing(0.5f)},
        // The window ends with the ball's 0.5 s hold.
        {57, "EvilBooAnotherSkill", StartTeleOf<NPCEvilBoo>, StopTeleOf<NPCEvilBoo>,
         [this](NPCController* n) {
             static_cast<NPCEvilBoo*>(n)->Skill31();
             for (int i = 0; i < 40; ++i) fight->Step();
         },
         byFacing(1)},
    };
    for (const Case& c : cases)
        for (bool emptyPool : {false, true}) {
            const std::string at = "NPC/" + std::to_string(c.id) + (emptyPool ? " without a pool" : "");
            Start(c.id);
            npc->isFreezeeControll = true;  // keep the decision engine still
            const Vector3 p = npc->transform().position();
            c.start(npc);
            EXPECT_TRUE(npc->canNotTakeDmg) << at;
            EXPECT_EQ(player->isFreezeeControll, c.freezesPlayer) << at;
            for (int i = 0; i < 20; ++i) fight->Step();  // past the 0.2 s wait
            const Vector3 expected = c.landing(npc->savePosTarget, p, npc->isRight);
            EXPECT_NEAR((npc->transform().position() - expected).Magnitude(), 0, 1e-3f) << at;
            c.stop(npc);
            EXPECT_TRUE(npc->canNotTakeDmg) << at;
            const float health = npc->currentHealth;
            npc->GetHit(50, false, false, false, false, 0, false);
            EXPECT_FLOAT_EQ(npc->currentHealth, health) << at;
            PoolQueue stash;
            if (emptyPool) stash.swap(ObjectPooling::THIS->objPools[c.key]);
            c.end(npc);
            EXPECT_FALSE(npc->canNotTakeDmg) << at;
            if (emptyPool) stash.swap(ObjectPooling::THIS->objPools[c.key]);
            engine::Trace::Close();
            fight.reset();
        }
}

// A twin whose other skill keeps the player frozen into its release frees
// it at the exit when the release found no pool object (nothing will hit).
TEST_F(ComputerTwinsTest, MissedReleaseLeavesNoPlayerFrozenAfterTheExit) {
    for (auto [id, key] : {std::pair{82, "HeatSkill3"}, std::pair{34, "Andread18AnotherSkillExplosion"}}) {
        Start(id);
        PoolQueue stash;
        stash.swap(ObjectPooling::THIS->objPools[key]);
        npc->currentMana = 1000;
        ASSERT_TRUE(StepUntil([&] {
            if (npc->animator->IsInState("AnotherSkill")) return true;
            if (npc->currentNpcState != NPCState::OtherSkill) npc->SetNpcState(NPCState::OtherSkill);
            return false;
        }, 300)) << id;
        EXPECT_TRUE(player->isFreezeeControll) << id;
        ASSERT_TRUE(StepUntil([&] { return !npc->isUsingSkill; }, 400)) << id;
        EXPECT_FALSE(player->isHitting) << id;
        EXPECT_FALSE(player->isFreezeeControll) << id;
        EXPECT_FALSE(npc->canNotTakeDmg) << id;
        stash.swap(ObjectPooling::THIS->objPools[key]);
        engine::Trace::Close();
        fight.reset();
    }
}

}  // namespace
