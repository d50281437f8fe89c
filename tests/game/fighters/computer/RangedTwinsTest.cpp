// The computer fighters whose moves are one charge and one release, on their
// authored templates in a real fight: each move's cinematic, its 1 s real-time
// wait at time scale 0, what is released (kind, key, damage, where it stands,
// whether it is recorded or held) and the exit that hands control back to the
// decision engine; then a fight of the random pilot against each of them.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/core/ObjectPooling.h"
#include "game/fighters/FighterTemplates.h"
#include "game/fighters/computer/NpcTarunoTailBeast.h"
#include "tests/support/FightProbe.h"
#include "tests/support/PilotFight.h"
#include "tests/support/TraceField.h"

namespace {

using engine::Vector3;

using tracefield::Field;

enum class Place { Free, OnTarget };

struct Case {
    int id;
    const char* cls;
    bool ultimate;  // else the other skill
    // The charge cinematic.
    float easeIn, hold, zoom;
    // The release.
    const char* kind;
    const char* key;
    int dmgIndex;
    float factor;
    bool recorded;
    bool held;
    Place place = Place::Free;
};

// clang-format off
const Case kCases[] = {
    {37, "NPCPisolo", true, 0.5f, 0.5f, 2.5f, "beam", "PisoloUltimate", 6, 1, false, false},
    {37, "NPCPisolo", false, 0.5f, 0.5f, 2.5f, "projectile", "PisoloAnotherSkill", 7, 1, false, false},
    {1, "NpcTaruno", true, 0.5f, 0.5f, 2.5f, "projectile", "UltimateTaruno", 6, 1, false, false},
    {1, "NpcTaruno", false, 0.5f, 0.5f, 2, "bullet", "AnotherTaruno", 7, 1, false, false},
    {24, "NpcSarute", true, 0.5f, 0.5f, 2.5f, "projectile", "SaruteUltimate", 6, 1.0f / 3, false, false},
    {24, "NpcSarute", false, 0.5f, 0.5f, 2.5f, "beam", "SaruteAnotherSkill", 7, 1, false, true},
    {6, "NpcTarunoTailBeast", true, 0.5f, 0.5f, 2.5f, "projectile", "TarunoTailBeastUltimate", 6, 1.0f / 3, false, false},
    {6, "NpcTarunoTailBeast", false, 0.7f, 1, 3.5f, "beam", "TarunoTailBeastAnotherSkill", 7, 1, true, false},
    {1014, "NpcToraForm2", true, 0.5f, 0.5f, 1.5f, "stationary", "ToraSkill2", 6, 1, false, false, Place::OnTarget},
    {1014, "NpcToraForm2", false, 0.5f, 0.5f, 0.9f, "projectile", "ToraForm2Skill3", 7, 1, false, false},
    {39, "NpcVell", true, 0.5f, 0.5f, 2.5f, "projectile", "VellUltimate", 6, 1, false, false},
    {39, "NpcVell", false, 0.5f, 0.5f, 2.5f, "beam", "VellAnotherSkill", 7, 1, true, true},
    {52, "NPCFizea", true, 0.5f, 0.5f, 2.5f, "stationary", "SappaUltimate", 6, 1, false, false, Place::OnTarget},
    {52, "NPCFizea", false, 0.5f, 0.5f, 1.2f, "projectile", "FizeaAnotherSkill", 7, 1, false, false},
    {75, "NPCGogetto", true, 0.5f, 0.5f, 2, "burst", "GogettoUltimate", 6, 1, true, false},
    {75, "NPCGogetto", false, 0.5f, 0.5f, 1.5f, "burst", "GogettoAnotherSkill", 7, 1, true, false},
    {7, "NPCReveta", true, 0.5f, 0.5f, 2.5f, "beam", "RevetaUltimate", 6, 1, true, true},
    {7, "NPCReveta", false, 0.5f, 0.5f, 2.5f, "beam", "RevetaAnotherSkill", 7, 1, true, true},
    {12, "NpcRevetaSSj4God", true, 0.5f, 0.5f, 2.5f, "projectile", "RevetaJ4GodUltimate", 6, 1, false, true},
    {12, "NpcRevetaSSj4God", false, 0.5f, 0.5f, 2.5f, "beam", "RevetaJ4GodAnotherSkill", 7, 1, true, true},
};
// clang-format on

// The class the authored "NPC/<id>" template names.
std::string ClassOf(int id) {
    auto rows = FighterTemplates::LoadAuthored();
    if (!rows) return {};
    for (const auto& r : rows.Value())
        if (r.key == "NPC/" + std::to_string(id)) return r.cls;
    return {};
}

// The live object of a pool (null: none out).
engine::GameObject* LiveOf(const std::string& key) {
    engine::GameObject* live = nullptr;
    for (const auto& w : ObjectPooling::THIS->objPools[key])
        if (engine::GameObject* g = w.Get(); g && g->activeSelf()) live = g;
    return live;
}

struct Released {
    std::string kind, key;
    float damage = -1;
};

class RangedTwinsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Trace::Close(); }
    // A fight of the player's Goki, without input, against NPC/<id>, run up
    // to the moment both fighters are free.
    void Begin(int npcId) {
        pilotfight::Options o;
        o.soakFighters = false;
        o.pilot = false;
        o.playerId = 15;
        o.npcId = npcId;
        fight = std::make_unique<pilotfight::PilotFight>(o);
        ASSERT_TRUE(fight->problem().empty()) << fight->problem();
        ASSERT_TRUE(StepUntil(pilotfight::BothFree, 600));
    }
    // The decision engine asks for a move (again until taken: a shot under
    // way refuses it) with the player held still; true once it charges.
    bool Request(bool ultimate) {
        NPCController* npc = NPCController::THIS.Get();
        npc->currentMana = 400;
        PlayerController::THIS->isFreezeeControll = true;
        const NPCState ask = ultimate ? NPCState::Ultimate : NPCState::OtherSkill;
        return StepUntil([&] {
            if (npc->currentNpcState != ask) npc->SetNpcState(ask);
            return npc->animator->IsInState(ultimate ? "InitUltimate" : "InitAnotherSkill");
        }, 300);
    }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        return pilotfight::StepUntil(*fight, done, frames);
    }
    std::unique_ptr<pilotfight::PilotFight> fight;
};

TEST_F(RangedTwinsTest, EachMoveChargesReleasesItsRowAndHandsBackToTheDecisionEngine) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.cls) + (c.ultimate ? " ultimate" : " other skill"));
        Released seen;
        engine::Trace::OpenSink([&](std::string_view line) {
            if (Field(line, "ev") == "skill" && Field(line, "side") == "npc" && Field(line, "kind") != "shot")
                seen = {Field(line, "kind"), Field(line, "key"), std::stof(Field(line, "damage"))};
        });
        ASSERT_NO_FATAL_FAILURE(Begin(c.id));
        NPCController* npc = NPCController::THIS.Get();
        ASSERT_EQ(ClassOf(c.id), c.cls);
        const char* parameter = c.ultimate ? "Ultimate" : "AnotherSkill";  // the integer and the move state
        ASSERT_TRUE(Request(c.ultimate));
        // The cinematic on the fighter itself, with its row's numbers.
        engine::CameraCinematic* cin = npc->cameraCinematic.Get();
        ASSERT_NE(cin, nullptr);
        ASSERT_EQ(cin->TargetCount(), 1);
        const auto& t = cin->targets().front();
        EXPECT_EQ(t.object.Get(), &npc->gameObject());
        EXPECT_FLOAT_EQ(t.easeInDuration, c.easeIn);
        EXPECT_FLOAT_EQ(t.holdDuration, c.hold);
        EXPECT_FLOAT_EQ(t.zoom, c.zoom);
        EXPECT_EQ(t.ease, engine::CinematicEase::EaseIn);
        // The wait: 1 s of real time at scale 0, the opponent frozen.
        const float realAtCharge = engine::Time::unscaledTime();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        ASSERT_TRUE(StepUntil([&] { return npc->GetInt(parameter) == 2; }, 200));
        EXPECT_NEAR(engine::Time::unscaledTime() - realAtCharge, 1.0f, 0.04f);
        // The release.
        const Vector3 targetAt = npc->savePosTarget;
        ASSERT_TRUE(StepUntil([&] { return !seen.key.empty(); }, 200));
        EXPECT_EQ(seen.kind, c.kind);
        EXPECT_EQ(seen.key, c.key);
        EXPECT_NEAR(seen.damage, npc->CaculatorDmgSkill(c.dmgIndex) * c.factor, 1e-2f);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        engine::GameObject* go = LiveOf(c.key);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(npc->objSkillKame.Get() == go, c.recorded);
        EXPECT_EQ(!npc->animator->enabled(), c.held);
        if (c.place == Place::OnTarget) {
            EXPECT_NEAR((go->transform().position() - targetAt).Magnitude(), 0, 1e-3f);
            EXPECT_EQ(go->transform().eulerAngles().z, 0);
        }
        // The exit: integer 0, state None, request flag clear, open to damage.
        ASSERT_TRUE(StepUntil([&] { return !npc->animator->IsInState(parameter); }, 400));
        EXPECT_EQ(npc->GetInt(parameter), 0);
        EXPECT_EQ(npc->currentNpcState, NPCState::None);
        EXPECT_FALSE(c.ultimate ? npc->flagUltimate : npc->flagOtherSKill);
        EXPECT_FALSE(npc->isUsingSkill || npc->isLockMove || npc->isFreezeeControll || npc->canNotTakeDmg);
        EXPECT_TRUE(npc->animator->enabled());
        fight.reset();
        engine::Trace::Close();
    }
}

// The tail-beast ultimate aims from where its charge effect stood when the
// charge began, not from where it stands at the release.
TEST_F(RangedTwinsTest, TailBeastUltimateAimsFromTheChargeStart) {
    ASSERT_NO_FATAL_FAILURE(Begin(6));
    auto* npc = dynamic_cast<NpcTarunoTailBeast*>(NPCController::THIS.Get());
    ASSERT_NE(npc, nullptr);
    npc->parTuluc->transform().SetPosition({0, 5, 0});
    npc->posTuLucShot = {-3, 0, 0};
    npc->savePosTarget = {1, 0, 0};
    npc->Skill2();
    engine::GameObject* go = LiveOf("TarunoTailBeastUltimate");
    ASSERT_NE(go, nullptr);
    const Vector3 start = go->transform().position();
    EXPECT_NEAR((start - Vector3{0, 5, 0}).Magnitude(), 0, 1e-3f);
    fight->Step();
    const Vector3 step = go->transform().position() - start;
    EXPECT_GT(step.x, 0);
    EXPECT_NEAR(step.y, 0, 1e-4f);  // along (1,0)-(-3,0): level, though it starts 5 up
}

// Fizea's other-skill release gives time back itself, even when it comes
// before the charge end has done so.
TEST_F(RangedTwinsTest, FizeaOtherSkillReleaseRestoresTimeBeforeTheChargeEnd) {
    ASSERT_NO_FATAL_FAILURE(Begin(52));
    NPCController* npc = NPCController::THIS.Get();
    ASSERT_TRUE(Request(false));
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0);
    npc->Skill3();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_NE(LiveOf("FizeaAnotherSkill"), nullptr);
    // The charge end that follows keeps the scale at 1.
    ASSERT_TRUE(StepUntil([&] { return !npc->animator->IsInState("InitAnotherSkill"); }, 200));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// A fight of the random pilot against each of these fighters on every
// difficulty (to the knock-out or 120 s): over the four, each fighter's own
// releases run and it hits the player; their shots run too.
TEST(RangedTwinsFights, EachFighterMovesAndHitsOnEveryDifficulty) {
    std::set<int> ids;
    for (const Case& c : kCases) ids.insert(c.id);
    int shots = 0;
    for (int id : ids) {
        int moves = 0, releases = 0, hits = 0;
        for (ModeNpc level : {ModeNpc::Easy, ModeNpc::Medium, ModeNpc::Hard, ModeNpc::Extreme}) {
            engine::Trace::OpenSink([&](std::string_view line) {
                const std::string ev = Field(line, "ev");
                if (ev == "skill" && Field(line, "side") == "npc") {
                    ++moves;
                    releases += Field(line, "kind") != "shot";
                } else if (ev == "hit" && Field(line, "side") == "player" && Field(line, "attacker") != "0") {
                    ++hits;
                }
            });
            pilotfight::Options o;
            o.seed = 40 + static_cast<uint64_t>(id);
            o.soakFighters = false;
            o.difficulty = level;
            o.playerId = 15;
            o.npcId = id;
            {
                pilotfight::PilotFight fight(o);
                ASSERT_TRUE(fight.problem().empty()) << fight.problem();
                fight.Run(120);
                EXPECT_TRUE(fight.problem().empty()) << fight.problem();
            }
            engine::Trace::Close();
        }
        EXPECT_GT(releases, 0) << "NPC/" << id;
        EXPECT_GT(hits, 0) << "NPC/" << id;
        shots += moves - releases;
    }
    EXPECT_GT(shots, 0);
}

// The computer twins that close in on the player (teleports, dashes, strikes).
constexpr int kCloseTwins[] = {17, 47, 27, 43, 26, 73, 56, 71, 69, 41, 89, 58};

// Who wins over 20 seeded fights against the random pilot, for the ranged
// twins and for the close ones: the computer mostly loses at Easy and
// mostly wins at Hard and Extreme. A fight that runs out of time goes to the
// fighter with the larger share of health.
TEST(RangedTwinsFights, DifficultyShowsInWhoWins) {
    struct Level {
        ModeNpc mode;
        bool computerMostlyWins;
    };
    std::vector<int> ranged;  // one id per class
    for (size_t i = 0; i < std::size(kCases); i += 2) ranged.push_back(kCases[i].id);
    const std::vector<int> close(std::begin(kCloseTwins), std::end(kCloseTwins));
    const std::vector<int>* families[] = {&ranged, &close};
    for (const std::vector<int>* family : families) {
        for (const Level level : {Level{ModeNpc::Easy, false}, Level{ModeNpc::Medium, false}, Level{ModeNpc::Hard, true}, Level{ModeNpc::Extreme, true}}) {
            int computerWins = 0;
            for (uint64_t seed = 1; seed <= 20; ++seed) {
                pilotfight::Options o;
                o.seed = 300 + seed;
                o.soakFighters = false;
                o.difficulty = level.mode;
                o.playerId = 15;
                o.npcId = (*family)[seed % family->size()];
                pilotfight::PilotFight fight(o);
                ASSERT_TRUE(fight.problem().empty()) << fight.problem();
                fight.Run(240);
                const PlayerController* p = PlayerController::THIS.Get();
                const NPCController* n = NPCController::THIS.Get();
                ASSERT_TRUE(p && n);
                const bool won = p->isDead || (!n->isDead && n->currentHealth / n->maxHealth > p->currentHealth / p->maxHealth);
                computerWins += won;
            }
            const std::string at = std::string(family == &close ? "close" : "ranged") + " twins, difficulty " +
                                   std::to_string(static_cast<int>(level.mode));
            RecordProperty((family == &close ? "closeWins" : "computerWins") + std::to_string(static_cast<int>(level.mode)),
                           computerWins);
            if (level.computerMostlyWins) EXPECT_GT(computerWins, 10) << at;
            else EXPECT_LT(computerWins, 10) << at;
        }
    }
}

}  // namespace
