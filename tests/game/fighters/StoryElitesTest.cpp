// The story creeps and elites on their real templates and levels: each
// class's charge wait, own-control freeze and release (kind, damage, place),
// the melee elites' teleport and dash, and which moves each may ask for.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/core/CreepData.h"
#include "game/core/DataCharacter.h"
#include "game/core/ObjectPooling.h"
#include "game/core/StoryData.h"
#include "game/fight/manager/TimeScaleOwner.h"
#include "game/fighters/computer/CoreFighterEliteNPC.h"
#include "game/fighters/computer/TorroEliteNPC.h"
#include "game/fighters/computer/VellEliteNPC.h"
#include "tests/support/FightProbe.h"
#include "tests/support/PilotFight.h"
#include "tests/support/TraceField.h"

namespace {

using engine::Vector3;

const StoryData& Story() {
    static const StoryData story = [] {
        auto creeps = CreepData::LoadAuthored();
        auto fighters = DataCharacter::LoadAuthored();
        if (!creeps || !fighters) return StoryData{};
        auto s = StoryData::LoadAuthored(creeps.Value(), fighters.Value());
        return s ? s.Value() : StoryData{};
    }();
    return story;
}

// A story fight against one opponent on its level, without a pilot, run up
// to the moment both fighters are free.
class StoryElitesTest : public ::testing::Test {
protected:
    void Start(int npcId) {
        pilotfight::Options o;
        o.soakFighters = false;
        o.pilot = false;
        o.story = true;
        o.playerId = 15;
        o.npcId = npcId;
        const CharacterPrivateData* record = Story().GetPrivateData(npcId);
        ASSERT_NE(record, nullptr) << npcId;
        o.storyOpponent = *record;
        fight = std::make_unique<pilotfight::PilotFight>(o);
        ASSERT_TRUE(fight->problem().empty()) << fight->problem();
        ASSERT_TRUE(StepUntil(pilotfight::BothFree, 600));
        player = PlayerController::THIS.Get();
        npc = NPCController::THIS.Get();
        player->currentMana = 0;
    }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        return pilotfight::StepUntil(*fight, done, frames);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) fight->Step();
    }
    // The live object of a pool, or null.
    static engine::GameObject* Live(const std::string& key) {
        for (auto& w : ObjectPooling::THIS->objPools[key])
            if (engine::GameObject* go = w.Get(); go && go->activeSelf()) return go;
        return nullptr;
    }

    std::unique_ptr<pilotfight::PilotFight> fight;
    PlayerController* player = nullptr;
    NPCController* npc = nullptr;
};

// Field of a trace line, as text.
using tracefield::Field;

struct MoveRow {
    const char* cls;
    int id;
    bool ultimate;       // the ultimate, else the other skill
    float wait;          // real seconds until the integer is 2
    bool frozenInCharge; // own isFreezeeControll during the charge
    bool frozenInMove;   // own isFreezeeControll when the release fires
    const char* kind;    // the release's trace kind
    int dmgIndex;
    float factor;
};

TEST_F(StoryElitesTest, EachClassChargesAndReleasesByItsRow) {
    const MoveRow rows[] = {
        {"SayadianEliteNPC", 229, false, 1, true, true, "projectile", 7, 1},
        {"SayadianEliteNPC", 229, true, 1, false, false, "burst", 6, 1},
        {"Demon1_2EliteNPC", 309, false, 1, true, true, "projectile", 7, 1},
        {"RoyalEliteNPC", 277, false, 0.3f, true, true, "beam", 7, 1},
        {"SherinEliteNPC", 293, false, 1, true, true, "beam", 7, 1},
        {"BabyGetaEliteNPC", 357, false, 1, true, true, "beam", 7, 1},
        {"BabyGetaEliteNPC", 357, true, 1, false, true, "burst", 6, 1},
        {"MigraEliteNPC", 373, true, 1, false, true, "burst", 6, 1},
        {"BattleEliteNPC", 261, false, 0.3f, true, true, "stationary", 7, 1},
        {"TorroEliteNPC", 341, true, 1, false, true, "burst", 6, 1},
        {"CoreFighterEliteNPC", 245, true, 1, false, false, "burst", 6, 1},
        {"GodsEliteNPC", 213, true, 1, true, true, "stationary", 6, 1},
        {"ManekianEliteNPC", 133, true, 1, true, true, "beam", 6, 1},
        {"UniversalEliteNPC", 165, true, 1, true, true, "beam", 6, 1},
        {"VellEliteNPC", 149, true, 1, true, true, "projectile", 6, 1},
        {"GyruForceEliteNPC", 101, true, 1, true, true, "projectile", 6, 1},
        {"AndreadEliteNPC", 117, true, 1, true, true, "projectile", 6, 1},
        {"BooEliteNPC", 181, true, 1, true, true, "projectile", 6, 1},
        {"CreepCoreFighter", 243, true, 1, false, false, "projectile", 6, 0.1f},
        {"CreepSayadian", 227, true, 1, false, false, "burst", 6, 1},
    };
    for (const MoveRow& row : rows) {
        SCOPED_TRACE(std::string(row.cls) + (row.ultimate ? " ultimate" : " other skill"));
        Start(row.id);
        const char* param = row.ultimate ? "Ultimate" : "AnotherSkill";
        npc->currentMana = npc->privateData.maxPower;
        npc->isUsingSkill = true;
        npc->SetInt(param, 1);
        ASSERT_TRUE(StepUntil([&] { return npc->animator->IsInState(row.ultimate ? "InitUltimate" : "InitAnotherSkill"); }, 10));
        const double realAtCharge = static_cast<double>(engine::Time::unscaledTime());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        EXPECT_TRUE(player->isFreezeeControll);
        EXPECT_EQ(npc->isFreezeeControll, row.frozenInCharge);
        ASSERT_TRUE(StepUntil([&] { return npc->GetInt(param) == 2; }, 200));
        EXPECT_NEAR(static_cast<double>(engine::Time::unscaledTime()) - realAtCharge, row.wait, 0.04);

        std::string kind, damage;
        bool frozen = false;
        engine::Trace::OpenSink([&](std::string_view line) {
            if (Field(line, "ev") == "skill" && Field(line, "side") == "npc" && kind.empty()) {
                kind = Field(line, "kind");
                damage = Field(line, "damage");
                frozen = npc->isFreezeeControll;
            }
        });
        StepUntil([&] { return !kind.empty(); }, 120);
        engine::Trace::Close();
        EXPECT_EQ(kind, row.kind);
        EXPECT_EQ(frozen, row.frozenInMove);
        ASSERT_FALSE(damage.empty());
        EXPECT_NEAR(std::stof(damage), npc->CaculatorDmgSkill(row.dmgIndex) * row.factor, 0.01f);
        // Every move hands back to the decision engine with its own control free.
        ASSERT_TRUE(StepUntil([&] { return !npc->isUsingSkill; }, 400));
        EXPECT_FALSE(npc->isFreezeeControll);
        EXPECT_EQ(npc->GetInt(param), 0);
        fight.reset();
    }
}

// Still releases stay where they were placed, at angle 0.
TEST_F(StoryElitesTest, GodsUltimateStaysOnTheOpponentAndBattlesOnItsChargeEffect) {
    for (const auto& [id, ultimate, key] : {std::tuple{213, true, "GodEliteUltimate"}, {261, false, "BattleSkill3"}}) {
        SCOPED_TRACE(id);
        Start(id);
        const char* param = ultimate ? "Ultimate" : "AnotherSkill";
        npc->currentMana = npc->privateData.maxPower;
        npc->isUsingSkill = true;
        npc->SetInt(param, 1);
        ASSERT_TRUE(StepUntil([&] { return Live(key) != nullptr; }, 200));
        engine::GameObject* go = Live(key);
        const Vector3 at = go->transform().position();
        const Vector3 expected =
            ultimate ? npc->savePosTarget : npc->parTuLucAnotherSkill->transform().position();
        EXPECT_NEAR(at.x, expected.x, 0.3f);
        EXPECT_NEAR(at.y, expected.y, 0.3f);
        Frames(5);
        if (go->activeSelf()) {
            EXPECT_NEAR(go->transform().position().x, at.x, 1e-3f);
            EXPECT_NEAR(go->transform().eulerAngles().z, 0, 1e-3f);
        }
        fight.reset();
    }
}

// The melee elites' one-offs, raised directly: Torro lands 1.5 from the
// opponent on its side and is hittable again at StopTele; Core Fighter
// dashes 3 past it and stays untouchable until its push; Vell's dash ends
// its move at 1 from the opponent.
TEST_F(StoryElitesTest, MeleeElitesLandAndStayUntouchableByTheirRows) {
    Start(341);
    auto* torro = dynamic_cast<TorroEliteNPC*>(npc);
    ASSERT_NE(torro, nullptr);
    npc->isFreezeeControll = true;
    player->transform().SetPosition({3, 0, 0});
    npc->transform().SetPosition({0, 0, 0});
    Frames(2);
    torro->StartTele();
    EXPECT_TRUE(torro->canNotTakeDmg);
    EXPECT_TRUE(player->isFreezeeControll);
    const bool isRight = torro->isRight;
    const Vector3 target = torro->savePosTarget;
    Frames(15);
    EXPECT_NEAR(torro->transform().position().x, target.x + (isRight ? -1.5f : 1.5f), 0.05f);
    torro->StopTele();
    EXPECT_FALSE(torro->canNotTakeDmg);
    fight.reset();

    Start(245);
    auto* core = dynamic_cast<CoreFighterEliteNPC*>(npc);
    ASSERT_NE(core, nullptr);
    npc->isFreezeeControll = true;
    npc->transform().SetPosition({0, 0, 0});
    player->transform().SetPosition({4, 0, 0});
    player->isFreezeeControll = true;
    Frames(2);
    const Vector3 from = core->transform().position();
    const Vector3 stored = core->savePosTarget;
    core->StartTele();
    EXPECT_TRUE(core->canNotTakeDmg);
    Frames(20);
    const Vector3 end = stored + (stored - from).Normalized() * 3;
    EXPECT_NEAR(core->transform().position().x, end.x, 0.05f);
    core->StopTele();
    core->DmgToTarget();
    EXPECT_TRUE(core->canNotTakeDmg);
    core->DmgToTargetPush();
    EXPECT_FALSE(core->canNotTakeDmg);
    fight.reset();

    Start(149);
    auto* vell = dynamic_cast<VellEliteNPC*>(npc);
    ASSERT_NE(vell, nullptr);
    npc->isFreezeeControll = true;
    npc->transform().SetPosition({-2, 0, 0});
    player->transform().SetPosition({3, 0, 0});
    player->isFreezeeControll = true;
    Frames(2);
    const Vector3 vTarget = vell->savePosTarget;
    const bool vRight = vell->isRight;
    vell->SetInt("Ultimate", 0);
    vell->TeleEffect();
    Frames(5);
    EXPECT_NE(vell->GetInt("Ultimate"), 2);  // only when the 0.3 s move completes
    Frames(20);
    EXPECT_EQ(vell->GetInt("Ultimate"), 2);
    EXPECT_NEAR(vell->transform().position().x, vTarget.x + (vRight ? -1.0f : 1.0f), 0.05f);
}

// Which special moves each class asks for, with all its mana.
TEST_F(StoryElitesTest, CreepsAndTheMovelessEliteNeverAskForWhatTheyCannotDo) {
    struct Row {
        int id;
        bool ultimate, other;
    };
    // A plain creep, the elite without moves, the creeps and a two-skill
    // elite with an ultimate only, a three-skill and a melee elite with both.
    for (const Row& row : {Row{99, false, false}, Row{197, false, false}, Row{243, true, false}, Row{227, true, false},
                           Row{213, true, false}, Row{229, true, true}, Row{245, true, true}}) {
        SCOPED_TRACE(row.id);
        Start(row.id);
        npc->isFreezeeControll = true;
        npc->currentMana = npc->privateData.maxPower;
        npc->isUsingSkill = false;
        EXPECT_EQ(npc->CanUltilmate(), row.ultimate);
        EXPECT_EQ(npc->CanAnotherSkill(), row.other);
        fight.reset();
    }
}

}  // namespace
