// The teleport-and-strike computer twin of Goki SSJ Blue on its authored
// template and clips in a real fight: both charges, the vanish that lands
// one unit from the player, the strikes, the second charge and the held
// beams; a missing flash, hit effect or beam skips only itself; a move cut
// short leaves nobody frozen or untouchable; and fights on every difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/manager/GameManager.h"
#include "game/fight/manager/TimeScaleOwner.h"
#include "game/fighters/computer/NpcGokiSSJBlue.h"
#include "tests/support/FightProbe.h"
#include "tests/support/TraceField.h"

namespace {

using engine::Vector3;
using tracefield::Field;

constexpr int kTwin = 21;

// What the twin did, in order: "teleport", "strike", "beam:<key>" (and
// "skipped:<key>" for a release without its pool object), with the damage;
// the player's hit reactions with their lock times; the twin's own sounds.
struct Step {
    std::string what;
    float damage = 0;
};
struct Seen {
    std::vector<Step> steps;
    std::vector<std::pair<std::string, float>> reactions;
    std::vector<std::string> ownSounds;
    int count(const std::string& what) const {
        int n = 0;
        for (const Step& s : steps) n += s.what == what;
        return n;
    }
};

class TeleportStrikeTwin : public ::testing::Test {
protected:
    void Start() {
        seen = {};
        fight = pilotfight::QuietVersus(15, kTwin);
        ASSERT_TRUE(fight->problem().empty()) << fight->problem();
        player = PlayerController::THIS.Get();
        npc = NPCController::THIS.Get();
        ASSERT_NE(dynamic_cast<NpcGokiSSJBlue*>(npc), nullptr);
        npc->currentHealth = npc->maxHealth = 1e6f;  // no knock-out mid-move
        player->currentHealth = player->maxHealth = 1e6f;
        engine::Trace::OpenSink([this](std::string_view l) {
            const std::string ev = Field(l, "ev");
            if (ev == "sound" && Field(l, "kind") == "source" && Field(l, "source") == "NPC21")
                seen.ownSounds.push_back(Field(l, "clip"));
            if (ev == "hit" && Field(l, "side") == "player")
                seen.reactions.emplace_back(Field(l, "reaction"), std::stof(Field(l, "lock")));
            if (Field(l, "side") != "npc") return;
            if (ev == "teleport") seen.steps.push_back({"teleport"});
            else if (ev == "strike") seen.steps.push_back({"strike", std::stof(Field(l, "damage"))});
            else if (ev == "skill" && Field(l, "kind") != "shot")
                seen.steps.push_back({Field(l, "kind") + ":" + Field(l, "key"), std::stof(Field(l, "damage"))});
            else if (ev == "skill_skipped") seen.steps.push_back({"skipped:" + Field(l, "key")});
        });
    }
    void TearDown() override { engine::Trace::Close(); }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        return pilotfight::StepUntil(*fight, done, frames);
    }
    // The decision engine asks for a move (again until taken: a shot under
    // way refuses it); true once its charge state is entered.
    bool Request(NPCState state, const char* chargeState) {
        npc->currentMana = 1000;
        return StepUntil([&] {
            if (npc->animator->IsInState(chargeState)) return true;
            if (npc->currentNpcState != state) npc->SetNpcState(state);
            return false;
        }, 300);
    }
    bool Has(const std::string& what) const { return seen.count(what) > 0; }
    // Empties a pool for the rest of the test (given back at the end).
    void Empty(const std::string& key) { stash.emplace_back(key, std::move(ObjectPooling::THIS->objPools[key])); }
    void Restore() {
        for (auto& [key, queue] : stash) ObjectPooling::THIS->objPools[key] = std::move(queue);
        stash.clear();
    }

    std::unique_ptr<pilotfight::PilotFight> fight;
    PlayerController* player = nullptr;
    NPCController* npc = nullptr;
    Seen seen;
    std::vector<std::pair<std::string, PoolQueue>> stash;
};

// Each move's charge by its row, then its release as the clip runs it.
TEST_F(TeleportStrikeTwin, BothMovesChargeAndReleaseByTheirRows) {
    struct Move {
        NPCState state;
        const char* param;
        const char* chargeState;
        float easeIn, hold, zoom;
        bool ownFrozen;       // the twin's own control during the charge
        bool effectShown;     // the move's charge effect during the charge
        const char* beam;     // the held beam's key
        float beamFactor;     // of the damage index
        int beamIndex;
    };
    const Move moves[] = {
        {NPCState::Ultimate, "Ultimate", "InitUltimate", 0.5f, 0.5f, 2.5f, true, true, "beam:GokiUltimate", 1, 6},
        {NPCState::OtherSkill, "AnotherSkill", "InitAnotherSkill", 0.5f, 0.5f, 0.7f, false, false,
         "beam:GokiGodUltimate", 0.5f, 7},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.param);
        ASSERT_NO_FATAL_FAILURE(Start());
        GameManager::THIS->objLockController->SetActive(true);  // as a move of the player shows it
        ASSERT_TRUE(Request(m.state, m.chargeState));
        const auto& targets = npc->cameraCinematic->targets();
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_FLOAT_EQ(targets[0].easeInDuration, m.easeIn);
        EXPECT_FLOAT_EQ(targets[0].holdDuration, m.hold);
        EXPECT_FLOAT_EQ(targets[0].zoom, m.zoom);
        EXPECT_EQ(targets[0].ease, engine::CinematicEase::EaseIn);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        EXPECT_EQ(npc->isFreezeeControll, m.ownFrozen);
        EXPECT_TRUE(npc->isLockMove && npc->isUsingSkill && player->isFreezeeControll);
        engine::GameObject* effect = m.state == NPCState::Ultimate ? npc->parTuluc.Get() : npc->parTuLucAnotherSkill.Get();
        EXPECT_EQ(effect->activeSelf(), m.effectShown);
        ASSERT_FALSE(seen.ownSounds.empty());
        EXPECT_EQ(seen.ownSounds.back(), "Sound/kameSound");  // the charge sound, both moves
        const float real = engine::Time::unscaledTime();
        ASSERT_TRUE(StepUntil([&] { return npc->GetInt(m.param) == 2; }, 200));
        EXPECT_NEAR(engine::Time::unscaledTime() - real, 1, 0.04f);
        ASSERT_TRUE(StepUntil([&] { return !npc->animator->IsInState(m.chargeState); }, 10));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_FALSE(player->isFreezeeControll);

        if (m.state == NPCState::OtherSkill) {
            // The vanish: untouchable at once, the player left free, the
            // teleport sound on the twin's own source.
            const Vector3 from = npc->transform().position();
            ASSERT_TRUE(StepUntil([&] { return npc->canNotTakeDmg; }, 30));
            EXPECT_FALSE(player->isFreezeeControll);
            EXPECT_EQ(seen.ownSounds.back(), "Sound/teleport");
            const float health = npc->currentHealth;
            npc->GetHit(500, false, false, false, false, 0, false);
            EXPECT_FLOAT_EQ(npc->currentHealth, health);
            // Landed one unit from the player on the side it stood, by the first strike.
            ASSERT_TRUE(StepUntil([&] { return Has("strike"); }, 60));
            const Vector3 at = npc->transform().position() - npc->savePosTarget;
            EXPECT_NEAR(at.Magnitude(), 1, 0.1f);
            EXPECT_GT(at.x * (from.x - npc->savePosTarget.x), 0);
            EXPECT_TRUE(npc->canNotTakeDmg);
            // Three locked strikes and the push, a fifteenth each; the push ends the window.
            ASSERT_TRUE(StepUntil([&] { return seen.count("strike") == 4; }, 60));
            EXPECT_FALSE(npc->canNotTakeDmg);
            for (const Step& s : seen.steps) {
                if (s.what == "strike") {
                    EXPECT_NEAR(s.damage, npc->CaculatorDmgSkill(7) / 15, 1e-2f);
                }
            }
            ASSERT_EQ(seen.reactions.size(), 4u);
            using Reaction = std::pair<std::string, float>;
            for (int i = 0; i < 3; ++i) EXPECT_EQ(seen.reactions[i], Reaction("lock", 1.1f));
            EXPECT_EQ(seen.reactions[3], Reaction("push", 1));
            // The second charge: its effect shown, the player frozen, the power-up sound on the own source.
            ASSERT_TRUE(StepUntil([&] { return npc->parTuLucAnotherSkill->activeSelf(); }, 60));
            EXPECT_TRUE(player->isFreezeeControll);
            EXPECT_EQ(seen.ownSounds.back(), "Sound/skillPowerUp");
        }
        // The held beam: recorded, the twin frozen and its state machine off
        // for 1 s of game time; the player free again.
        ASSERT_TRUE(StepUntil([&] { return Has(m.beam); }, 120));
        EXPECT_NEAR(seen.steps.back().damage, npc->CaculatorDmgSkill(m.beamIndex) * m.beamFactor, 1e-2f);
        EXPECT_NE(npc->objSkillKame.Get(), nullptr);
        EXPECT_FALSE(effect->activeSelf());
        EXPECT_TRUE(npc->isFreezeeControll);
        EXPECT_FALSE(npc->animator->enabled());
        if (m.state == NPCState::OtherSkill) {
            EXPECT_FALSE(player->isFreezeeControll);
        }
        const double t0 = engine::Time::timeAsDouble();
        ASSERT_TRUE(StepUntil([&] { return npc->animator->enabled(); }, 120));
        EXPECT_NEAR(engine::Time::timeAsDouble() - t0, 1, 0.04);
        // The exit hands the twin back to its decision engine; the other
        // skill's also hides the control-lock overlay.
        ASSERT_TRUE(StepUntil([&] { return !npc->isUsingSkill; }, 300));
        EXPECT_EQ(npc->GetInt(m.param), 0);
        EXPECT_EQ(npc->currentNpcState, NPCState::None);
        EXPECT_FALSE(npc->flagUltimate || npc->flagOtherSKill || npc->isLockMove || npc->canNotTakeDmg);
        EXPECT_EQ(GameManager::THIS->objLockController->activeSelf(), m.state == NPCState::Ultimate);
        engine::Trace::Close();
        fight.reset();
    }
}

// An empty pool skips only its own step: without the flashes the twin still
// vanishes and lands, without the hit effects the strikes still land and the
// push still ends the window, and without the beam nothing is fired or held
// while the charge effect still goes and the move ends cleanly.
TEST_F(TeleportStrikeTwin, AMissingFlashHitEffectOrBeamSkipsOnlyItself) {
    for (const char* key : {"BlinkEffect", "HitAtkFx", "GokiGodUltimate"}) {
        SCOPED_TRACE(key);
        ASSERT_NO_FATAL_FAILURE(Start());
        Empty(key);
        ASSERT_TRUE(Request(NPCState::OtherSkill, "InitAnotherSkill"));
        ASSERT_TRUE(StepUntil([&] { return seen.count("strike") == 4; }, 300));
        EXPECT_NEAR((npc->transform().position() - npc->savePosTarget).Magnitude(), 1, 0.3f);
        EXPECT_EQ(seen.reactions.size(), 4u);  // every strike landed
        EXPECT_FALSE(npc->canNotTakeDmg);
        const bool beamMissing = std::string(key) == "GokiGodUltimate";
        const std::string release = beamMissing ? "skipped:GokiGodUltimate" : "beam:GokiGodUltimate";
        ASSERT_TRUE(StepUntil([&] { return Has(release); }, 120));
        EXPECT_FALSE(npc->parTuLucAnotherSkill->activeSelf());
        EXPECT_EQ(npc->animator->enabled(), beamMissing);  // no hold without a beam
        EXPECT_EQ(npc->objSkillKame.Get() == nullptr, beamMissing);
        npc->currentMana = 0;  // no next move
        ASSERT_TRUE(StepUntil([&] { return !npc->isUsingSkill; }, 300));
        EXPECT_FALSE(npc->canNotTakeDmg || npc->isFreezeeControll || npc->isLockMove);
        ASSERT_TRUE(StepUntil([&] { return !player->isHitting; }, 200));
        EXPECT_FALSE(player->isFreezeeControll);
        Restore();
        engine::Trace::Close();
        fight.reset();
    }
}

// The twin hit between its second charge (the player frozen) and its beam
// (which would free the player): a guarding player took no hit reaction to
// end the freeze, so the exit frees it; the twin is touchable again.
TEST_F(TeleportStrikeTwin, AMoveCutShortAfterTheSecondChargeFreesTheGuardingPlayer) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Request(NPCState::OtherSkill, "InitAnotherSkill"));
    npc->currentMana = 0;
    ASSERT_TRUE(StepUntil([&] {
        player->isDefending = true;  // the strikes are guarded: no reaction
        return npc->parTuLucAnotherSkill->activeSelf();
    }, 300));
    ASSERT_TRUE(player->isFreezeeControll);
    ASSERT_FALSE(player->isHitting);
    npc->GetHit(10, false, false, false, false, 0, false);
    ASSERT_TRUE(StepUntil([&] {
        player->isDefending = true;
        return !npc->animator->IsInState("AnotherSkill");
    }, 60));
    fight->Step();
    EXPECT_FALSE(Has("beam:GokiGodUltimate"));
    EXPECT_FALSE(player->isFreezeeControll);
    EXPECT_FALSE(npc->canNotTakeDmg);
}

// The vanish waits on game time: a charge of the player (time scale 0)
// during the 0.2 s wait holds the landing until it ends.
TEST_F(TeleportStrikeTwin, TheVanishLandsOnlyAfterAChargeThatStopsTime) {
    ASSERT_NO_FATAL_FAILURE(Start());
    npc->isFreezeeControll = true;  // the decision engine kept still
    auto* blue = static_cast<NpcGokiSSJBlue*>(npc);
    const Vector3 from = npc->transform().position();
    blue->StartTele();
    TimeScaleOwner::Set(TimeScaleWriter::Charge, 0);
    for (int i = 0; i < 30; ++i) fight->Step();  // half a second of real time
    EXPECT_NEAR((npc->transform().position() - from).Magnitude(), 0, 1e-4f);
    TimeScaleOwner::Release(TimeScaleWriter::Charge);
    for (int i = 0; i < 14; ++i) fight->Step();
    EXPECT_NEAR((npc->transform().position() - npc->savePosTarget).Magnitude(), 1, 1e-3f);
    EXPECT_TRUE(npc->canNotTakeDmg);
}

// The random pilot against the twin on every difficulty (90 s or the
// knock-out): the twin hits the player in each fight, and over the four its
// teleport, strikes and both beams run and are followed by a hit within 2 s.
TEST(TeleportStrikeTwinFights, ItsOwnMovesRunAndHitOnEveryDifficulty) {
    const std::vector<std::string> own = {"teleport", "strike", "beam:GokiUltimate", "beam:GokiGodUltimate"};
    std::map<std::string, int> fired, hit;
    for (ModeNpc level : {ModeNpc::Easy, ModeNpc::Medium, ModeNpc::Hard, ModeNpc::Extreme}) {
        int hits = 0;
        std::vector<std::pair<std::string, float>> open;  // move, time fired
        engine::Trace::OpenSink([&](std::string_view l) {
            const std::string ev = Field(l, "ev");
            const float t = std::stof("0" + Field(l, "t"));
            if (ev == "hit" && Field(l, "side") == "player" && Field(l, "attacker") == std::to_string(kTwin)) {
                ++hits;
                for (const auto& [move, at] : open)
                    if (t - at <= 2) ++hit[move];
                std::erase_if(open, [&](const auto& o) { return t - o.second <= 2; });
                return;
            }
            if (Field(l, "side") != "npc") return;
            std::string move;
            if (ev == "teleport" || ev == "strike") move = ev;
            else if (ev == "skill" && Field(l, "kind") != "shot") move = Field(l, "kind") + ":" + Field(l, "key");
            if (move.empty()) return;
            ++fired[move];
            open.emplace_back(move, t);
        });
        pilotfight::Options o;
        o.seed = 2100 + static_cast<uint64_t>(level);
        o.soakFighters = false;
        o.difficulty = level;
        o.playerId = 15;
        o.npcId = kTwin;
        {
            pilotfight::PilotFight fight(o);
            ASSERT_TRUE(fight.problem().empty()) << fight.problem();
            fight.Run(90);
            EXPECT_TRUE(fight.problem().empty()) << fight.problem();
        }
        engine::Trace::Close();
        EXPECT_GT(hits, 0) << "difficulty " << static_cast<int>(level);
    }
    for (const std::string& move : own) {
        EXPECT_GT(fired[move], 0) << move << " never ran";
        EXPECT_GT(hit[move], 0) << move << " never hit";
    }
}

}  // namespace
