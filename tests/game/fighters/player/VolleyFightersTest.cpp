// The playable fighters of volleys, area strikes and held releases, on their
// real templates in a real fight: each charge's cinematic, sound and wait and
// each release's objects, damage, recording and hold through the state
// machine; the timed area strikes and what a hit on the fighter leaves of
// them; the volley from the ball anchors; the balls parked on the anchors and
// what becomes of a parked ball that ended; pilot fights where the moves hit.
#include <gtest/gtest.h>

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
#include "engine/physics/Rigidbody2D.h"
#include "game/core/DataCharacter.h"
#include "game/fight/effects/EffectTemplates.h"
#include "game/fight/manager/FightRegistry.h"
#include "game/fight/skills/SkillShoot.h"
#include "game/fighters/FighterTemplates.h"
#include "game/fighters/player/KelfalaController.h"
#include "game/fighters/player/KelfalaLegendController.h"
#include "game/fighters/player/RevetaController.h"
#include "game/fighters/player/RevetaSSj4GodController.h"
#include "game/fighters/player/SamazuController.h"
#include "tests/support/KitFight.h"

namespace {

using engine::Vector3;
using tracefield::Field;

struct Fired {
    std::string kind, key;
    float damage = 0;
};

class VolleyFightersTest : public kitfight::KitFight {
protected:
    void Start(int playerId) { StartHeld(playerId); }
    void TearDown() override { engine::Trace::Close(); }
    engine::Transform& Anchor(int k) { return *KelfalaController::BallAnchor(*player, k); }
};

// What a move leaves as the live skill object after its release.
enum class Kept { Nothing, Released, ChargeEffect };

struct MoveCase {
    int id;
    const char* param;
    float easeIn, hold, zoom;
    bool kame;
    const char* kind;  // as traced
    const char* key;
    int count;  // objects fired
    int dmgIndex;
    float factor;
    Kept kept;
    bool paused;          // the state machine stands still after the release
    bool effectOnAfter;   // the move's charge effect is still on after the release
};

const MoveCase kMoves[] = {
    {69, "Ultimate", 0.5f, 0.5f, 2, false, "projectile", "SamazuUltimate", 1, 6, 1, Kept::Nothing, false, false},
    {89, "Ultimate", 0.5f, 0.5f, 1.8f, false, "projectile", "KelfalaSkill2", 2, 6, 0.5f, Kept::Released, false, true},
    {89, "AnotherSkill", 0.5f, 0.5f, 1.5f, true, "projectile", "KelfalaSkill3", 1, 7, 1, Kept::Released, false, false},
    {91, "Ultimate", 0.5f, 0.5f, 1.8f, false, "projectile", "KelfalaLegendSkill2", 2, 6, 0.5f, Kept::ChargeEffect,
     false, false},
    {91, "AnotherSkill", 0.5f, 0.5f, 1.5f, true, "beam", "KelfalaLegendSkill3", 1, 7, 1, Kept::Released, false, false},
    {7, "Ultimate", 0.5f, 0.5f, 2.5f, true, "beam", "RevetaUltimate", 1, 6, 1, Kept::Released, true, false},
    {7, "AnotherSkill", 0.5f, 0.5f, 2.5f, true, "beam", "RevetaAnotherSkill", 1, 7, 1, Kept::Released, true, false},
    {13, "Ultimate", 0.5f, 0.5f, 2.5f, true, "projectile", "RevetaBlueUltraUltimate", 1, 6, 1, Kept::Released, true,
     false},
    {11, "Ultimate", 0.5f, 0.5f, 2.5f, true, "projectile", "RevetaJ4GodUltimate", 1, 6, 1, Kept::Released, true, false},
    {11, "AnotherSkill", 0.5f, 0.5f, 2.5f, true, "beam", "RevetaJ4GodAnotherSkill", 1, 7, 1, Kept::Released, true,
     false},
};

// Each move through the state machine: its cinematic, charge sound, frozen
// time and 1-s real-time wait, then what its release fires and keeps.
TEST_F(VolleyFightersTest, EachMoveChargesAndReleasesByItsRows) {
    int shown = -1;
    std::vector<Fired> fired;
    int kame = 0;
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.param);
        if (shown != c.id) {
            fight.reset();
            engine::Trace::Close();
            engine::Trace::OpenSink([&](std::string_view l) {
                const std::string ev = Field(l, "ev");
                if (ev == "skill" && Field(l, "side") == "player")
                    fired.push_back({Field(l, "kind"), Field(l, "key"), std::stof("0" + Field(l, "damage"))});
                else if (ev == "sound" && Field(l, "clip").find("kameSound") != std::string::npos)
                    ++kame;
            });
            Start(c.id);
            shown = c.id;
        }
        fired.clear();
        kame = 0;
        player->objSkillKame = nullptr;
        Request(c.param);
        ExpectCinematic(c.easeIn, c.hold, c.zoom);
        EXPECT_EQ(kame > 0, c.kame);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        EXPECT_TRUE(npc->isFreezeeControll);
        const double real = static_cast<double>(engine::Time::unscaledTime());
        ASSERT_TRUE(StepUntil([&] { return player->GetInt(c.param) == 2; }, 200));
        EXPECT_NEAR(static_cast<double>(engine::Time::unscaledTime()) - real, 1.0, 0.04);

        ASSERT_TRUE(StepUntil([&] { return static_cast<int>(fired.size()) >= c.count; }, 120));
        Frames(1);
        ASSERT_EQ(static_cast<int>(fired.size()), c.count);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        const float expected = player->CaculatorDmgSkill(c.dmgIndex) * c.factor;
        for (const Fired& f : fired) {
            EXPECT_EQ(f.kind, c.kind);
            EXPECT_EQ(f.key, c.key);
            EXPECT_NEAR(f.damage, expected, 1e-3f * expected + 1e-2f);
        }
        const MoveSlot slot = c.param[0] == 'U' ? MoveSlot::Ultimate : MoveSlot::OtherSkill;
        engine::GameObject* kept = player->objSkillKame.Get();
        switch (c.kept) {
        case Kept::Nothing: EXPECT_EQ(kept, nullptr); break;
        case Kept::ChargeEffect: EXPECT_EQ(kept, player->parTuluc.Get()); break;
        case Kept::Released:
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->name().find(c.key), 0u) << kept->name();
            break;
        }
        EXPECT_EQ(!player->animator->enabled(), c.paused);
        EXPECT_EQ(MoveKit::ChargeEffectOf(*player, slot)->activeSelf(), c.effectOnAfter);
        EXPECT_FALSE(npc->isFreezeeControll && !npc->isHitting);
        ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill && player->animator->enabled(); }, 400));
        npc->isFreezeeControll = true;
        npc->currentHealth = npc->maxHealth;
    }
}

// Four strikes 0, 0.13, 0.39 and 0.78 s after the release event, each a
// knock-back of index 7 x 0.25 held 1 s and not counted as a combo hit,
// wherever the opponent has gone; then 1.2 s standing still.
TEST_F(VolleyFightersTest, SamazuStrikesFourTimesWhileItsEffectStaysOn) {
    std::vector<float> strikes, sounds;
    engine::Trace::OpenSink([&](std::string_view l) {
        const std::string ev = Field(l, "ev");
        if (ev == "strike" && Field(l, "side") == "player") strikes.push_back(engine::Time::time());
        else if (ev == "sound" && Field(l, "clip").find("Mazu_lightning") != std::string::npos)
            sounds.push_back(engine::Time::time());
    });
    Start(69);
    player->parTuLucAnotherSkill->SetActive(true);
    const float start = engine::Time::time();
    player->Skill3();
    EXPECT_FALSE(player->parTuLucAnotherSkill->activeSelf());
    engine::GameObject* effect = player->objSkillKame.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR((effect->transform().position() - player->savePosTarget).Magnitude(), 0, 1e-4f);
    npc->transform().SetPosition(npc->transform().position() + Vector3{3, 0, 0});  // away from the effect
    float healthBefore = npc->currentHealth;
    ASSERT_TRUE(StepUntil([&] { return strikes.size() >= 1; }, 5));
    EXPECT_NEAR(healthBefore - npc->currentHealth, player->CaculatorDmgSkill(7) * 0.25f, 1e-2f);
    EXPECT_TRUE(npc->isKnockBack);
    ASSERT_TRUE(StepUntil([&] { return strikes.size() >= 4; }, 80));
    const float offsets[] = {0, 0.13f, 0.39f, 0.78f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(strikes[i] - strikes[0], offsets[i], 0.02f) << i;
        EXPECT_NEAR(strikes[i] - sounds[i], i == 0 ? 0.0f : offsets[i] - offsets[i - 1], 0.02f) << i;
    }
    EXPECT_LE(strikes[0] - start, 0.02f);
    EXPECT_FALSE(player->animator->enabled());
    ASSERT_TRUE(StepUntil([&] { return player->animator->enabled(); }, 120));
    EXPECT_NEAR(engine::Time::time() - strikes[3], SamazuController::Pause, 0.03f);
}

// A hit on Samazu after its second strike switches its effect off: the
// sequence still plays four sounds and stands the fighter still after them,
// but no further strike lands.
TEST_F(VolleyFightersTest, SamazuHitAfterTheSecondStrikeLandsNoMore) {
    int strikes = 0, sounds = 0;
    engine::Trace::OpenSink([&](std::string_view l) {
        const std::string ev = Field(l, "ev");
        strikes += ev == "strike" && Field(l, "side") == "player";
        sounds += ev == "sound" && Field(l, "clip").find("Mazu_lightning") != std::string::npos;
    });
    Start(69);
    player->Skill3();
    ASSERT_TRUE(StepUntil([&] { return strikes == 2; }, 30));
    player->GetHit(1, false, false, false, false, 0, false);
    ASSERT_TRUE(StepUntil([&] { return sounds == 4; }, 60));
    ASSERT_TRUE(StepUntil([&] { return !player->animator->enabled(); }, 60));
    Frames(30);
    EXPECT_EQ(strikes, 2);
    ASSERT_TRUE(StepUntil([&] { return player->animator->enabled(); }, 120));
}

// Each ball from its own anchor at the opponent, index 6 x 0.5: anchor 1's
// pushes, anchor 0's does not; the anchor goes off, the charge effect stays.
TEST_F(VolleyFightersTest, KelfalaVolleyLeavesFromEachAnchor) {
    Start(89);
    auto* kelfala = dynamic_cast<KelfalaController*>(player);
    ASSERT_NE(kelfala, nullptr);
    MoveKit::Charge(*player, KelfalaController::Rows.ultimateCharge);
    MoveKit::EndCharge(*player, KelfalaController::Rows.ultimateCharge);
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        Anchor(k).gameObject().SetActive(true);
        const Vector3 from = Anchor(k).position();
        for (engine::GameObject* go : Live("KelfalaSkill2")) go->SetActive(false);
        k == 0 ? kelfala->Skill2_2() : kelfala->Skill2_1();
        const auto live = Live("KelfalaSkill2");
        ASSERT_EQ(live.size(), 1u);
        auto* ball = live[0]->GetComponent<SkillShoot>();
        EXPECT_EQ(ball->isPush, k == 1);
        EXPECT_NEAR((live[0]->transform().position() - from).Magnitude(), 0, 1e-4f);
        const Vector3 aim = (player->savePosTarget - from).Normalized();
        const engine::Vector2 v = live[0]->GetComponent<engine::Rigidbody2D>()->velocity().Normalized();
        EXPECT_NEAR(v.x, aim.x, 1e-3f);
        EXPECT_NEAR(v.y, aim.y, 1e-3f);
        const float perHit = player->CaculatorDmgSkill(6) * 0.5f / (ball->HitDivisor() + (k == 1 ? 1 : 0));
        EXPECT_NEAR(ball->dmgSkill, perHit, 1e-3f);
        EXPECT_EQ(player->objSkillKame.Get(), live[0]);
        EXPECT_FALSE(Anchor(k).gameObject().activeSelf());
    }
    EXPECT_TRUE(player->parTuluc->activeSelf());
}

// The balls sit on the anchors, still and harmless, from the charge until
// their events, then leave at speed 25 free of the fighter. A charge cut
// short leaves them parked for the next ultimate; a ball that ended while
// parked is replaced at the next charge and its old object handed back.
TEST_F(VolleyFightersTest, KelfalaLegendParksItsBallsUntilTheirLaunch) {
    Start(91);
    auto* legend = dynamic_cast<KelfalaLegendController*>(player);
    ASSERT_NE(legend, nullptr);
    Request("Ultimate");
    SkillShoot* parked[2] = {legend->listSkillShoot[0].Get(), legend->listSkillShoot[1].Get()};
    for (int k : {0, 1}) {
        ASSERT_NE(parked[k], nullptr);
        EXPECT_EQ(parked[k]->transform().parent(), &Anchor(k));
        EXPECT_TRUE(parked[k]->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(parked[k]->speed, 0);
        EXPECT_FLOAT_EQ(parked[k]->dmgSkill, 0);
    }
    // Cut short by a hit: still parked; moved with the fighter.
    player->GetHit(1, false, false, false, false, 0, false);
    ASSERT_TRUE(StepUntil([&] { return !player->isHitting && !player->isUsingSkill; }, 200));
    player->transform().SetPosition(player->transform().position() + Vector3{1, 0, 0});
    Frames(2);
    for (int k : {0, 1}) {
        EXPECT_TRUE(parked[k]->gameObject().activeSelf());
        EXPECT_NEAR((parked[k]->transform().position() - Anchor(k).position()).Magnitude(), 0, 1e-4f);
    }
    // Ball 0 is touched while parked (it ends); ball 1 stays live.
    parked[0]->gameObject().SetActive(false);
    Request("Ultimate");
    SkillShoot* fresh = legend->listSkillShoot[0].Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, parked[0]);
    EXPECT_EQ(fresh->transform().parent(), &Anchor(0));
    EXPECT_EQ(parked[0]->transform().parent(), &ObjectPooling::THIS->transform());
    EXPECT_EQ(legend->listSkillShoot[1].Get(), parked[1]);  // the live one is kept
    // The release launches both.
    ASSERT_TRUE(StepUntil([&] { return !player->parTuluc->activeSelf(); }, 200));
    for (SkillShoot* ball : {fresh, parked[1]}) {
        EXPECT_FLOAT_EQ(ball->speed, 25);
        EXPECT_EQ(ball->transform().parent(), &ObjectPooling::THIS->transform());
        EXPECT_GT(ball->GetComponent<engine::Rigidbody2D>()->velocity().Magnitude(), 20);
    }
    EXPECT_FALSE(fresh->isPush);
    EXPECT_TRUE(parked[1]->isPush);
    EXPECT_EQ(Anchor(0).childCount(), 0);
    EXPECT_EQ(Anchor(1).childCount(), 0);
}

// A ball that ended while parked fires nothing at its event.
TEST_F(VolleyFightersTest, KelfalaLegendEndedBallIsNotLaunched) {
    int fired = 0;
    engine::Trace::OpenSink([&](std::string_view l) {
        fired += Field(l, "ev") == "skill" && Field(l, "key") == "KelfalaLegendSkill2";
    });
    Start(91);
    auto* legend = dynamic_cast<KelfalaLegendController*>(player);
    legend->EnterInitUltimate();
    SkillShoot* ball = legend->listSkillShoot[0].Get();
    ASSERT_NE(ball, nullptr);
    ball->gameObject().SetActive(false);
    legend->Skill2_2();
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(ball->gameObject().activeSelf());
    EXPECT_EQ(Anchor(0).childCount(), 0);
    legend->Skill2_1();
    EXPECT_EQ(fired, 1);
    legend->ExitInitUltimate();
}

// The template's flag chooses the kind the ultimate's key must have: a
// projectile with isSkill2Kame false, a beam with it true (the default); a
// flag the class lacks is reported.
TEST(VolleyFighterTemplates, RevetaFlagChoosesTheKindOfItsUltimateKey) {
    FightRegistry::RegisterAll();
    for (const FighterClass& c : FighterTemplates::Classes())
        if (c.registerEvents) c.registerEvents();
    auto rows = FighterTemplates::LoadAuthored();
    auto data = DataCharacter::LoadAuthored();
    auto effects = EffectTemplates::LoadAuthored();
    ASSERT_TRUE(rows && data && effects);
    FighterTemplateRow row;
    for (const auto& r : rows.Value())
        if (r.key == "Player/13") row = r;
    ASSERT_EQ(row.cls, "RevetaController");
    const auto list = FighterTemplates::EffectListOf(row, data.Value());
    auto mentions = [&](const FighterTemplateRow& r, const std::string& text) {
        for (const std::string& p : FighterTemplates::Validate(r, list, effects.Value()))
            if (p.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(FighterTemplates::Validate(row, list, effects.Value()).empty());
    struct Case {
        std::vector<std::pair<std::string, bool>> flags;
        const char* ultimate;
        const char* problem;  // null: none
    };
    const Case cases[] = {
        {{{"isSkill2Kame", false}}, "RevetaUltimate", "needs a Projectile for \"RevetaUltimate\""},
        {{{"isSkill2Kame", true}}, "RevetaBlueUltraUltimate", "needs a Beam for \"RevetaBlueUltraUltimate\""},
        {{}, "RevetaBlueUltraUltimate", "needs a Beam"},
        {{}, "RevetaUltimate", nullptr},
        {{{"isKame", true}}, "RevetaBlueUltraUltimate", "has no flag \"isKame\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ultimate);
        FighterTemplateRow r = row;
        r.flags = c.flags;
        for (auto& [field, value] : r.fields)
            if (field == "ultimateEnum") value = c.ultimate;
        if (c.problem) {
            EXPECT_TRUE(mentions(r, c.problem));
        } else {
            EXPECT_TRUE(FighterTemplates::Validate(r, list, effects.Value()).empty());
        }
    }
    // A flag that is not a boolean does not load.
    engine::Json doc = engine::Json::parse(R"({"defaults": {"player": {"class": "RevetaController", "clipSet": "Goki",
        "flags": {"isSkill2Kame": 1}}, "npc": {"class": "NpcGoki", "clipSet": "Goki"}}, "playable": [7],
        "story": {"positions": []}})");
    auto parsed = FighterTemplates::FromJson(doc);
    ASSERT_FALSE(parsed);
    EXPECT_NE(parsed.Error().find("must be true or false"), std::string::npos) << parsed.Error();
}

// Against the computer with the random pilot: each fighter's own releases
// fire and its hits land (Samazu's other skill as strikes).
TEST(VolleyFightersPilot, EachFighterFiresItsOwnMovesAndHits) {
    struct Pilot {
        int id;
        std::vector<std::string> own;  // release keys, or "strike"
    };
    const Pilot pilots[] = {{69, {"SamazuUltimate", "strike"}},
                            {89, {"KelfalaSkill2", "KelfalaSkill3"}},
                            {91, {"KelfalaLegendSkill2", "KelfalaLegendSkill3"}},
                            {13, {"RevetaBlueUltraUltimate", "RevetaBlueUltraAnotherSkill"}},
                            {12, {"RevetaJ4GodUltimate", "RevetaJ4GodAnotherSkill"}}};
    for (const Pilot& p : pilots) {
        const kitfight::OwnMoves m = kitfight::PilotOwnMoves(p.id, p.own);
        for (const std::string& k : p.own) EXPECT_GT(m.seen.count(k) ? m.seen.at(k) : 0, 0) << p.id << " " << k;
        EXPECT_GT(m.hits, 0) << p.id;
    }
}

}  // namespace
