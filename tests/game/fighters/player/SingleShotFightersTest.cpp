// The fighters whose special moves are each one release, on their real
// templates: each move's charge cinematic and wait, and its release's kind,
// key, damage, record and hold as the trace and the fighter show them; then
// the one-offs (start points, a charge effect kept shown, an unrecorded beam).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraCinematic.h"
#include "engine/camera/CameraController.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "game/fight/effects/EffectTemplates.h"
#include "game/fighters/FighterTemplates.h"
#include "game/fighters/player/PisoloController.h"
#include "tests/support/KitFight.h"

namespace {

using Fighters = kitfight::KitFight;
using engine::CinematicEase;

using kitfight::Field;

// The expected values of one move, filled by position in the table below, so reordering the fields
// changes what each row means. Goki's ultimate, for example, reads: eased in over .5, held .5,
// zoom 2.5, kame sound on, a "beam" keyed "GokiUltimate" with damage index 6, recorded, state
// machine off for 1 second.
struct Move {
    CinematicEase ease;
    float easeIn, hold, zoom;
    bool kame;            // kameSound on the fighter's own source during the charge
    const char* kind;     // of the release, as traced
    const char* key;
    // Passed to CaculatorDmgSkill for the expected damage; the table uses 6 for the ultimates and
    // 7 for the other skills.
    int dmgIndex;
    bool recorded;        // the live skill object
    float heldFor;        // scaled seconds the state machine stays off (0: none)
};

// One fighter: id both starts the fight and finds the template row, whose class name must equal
// cls.
struct Case {
    int id;
    const char* cls;
    Move ultimate, other;
};

constexpr auto In = CinematicEase::EaseIn;
constexpr auto Lin = CinematicEase::Linear;

const Case kCases[] = {
    {15, "GokiController", {In, .5f, .5f, 2.5f, true, "beam", "GokiUltimate", 6, true, 1},
     {In, .5f, .5f, .9f, false, "projectile", "GokiAnotherSkill", 7, false, 0}},
    {84, "AsukaController", {Lin, .5f, .3f, 2.5f, false, "beam", "AsukaUltimate", 6, true, 1},
     {Lin, .5f, .5f, 2, false, "projectile", "AsukaAnotherSkill", 7, false, 0}},
    {1020, "BabyGetaController", {In, .5f, .5f, 2, true, "beam", "BabyGetaForm2Skill2", 6, true, .5f},
     {In, .5f, .5f, .9f, false, "projectile", "BabyGetaForm2Skill3", 7, false, 0}},
    {64, "BrolinController", {In, .7f, 1, 1.5f, false, "projectile", "BrolinUltimate", 6, false, 0},
     {In, .5f, .5f, 1.5f, false, "projectile", "BrolinAnotherSkill", 7, false, 0}},
    {1008, "MekarubaController", {In, .5f, .5f, 2.5f, true, "burst", "MekarubaForm1Skill2", 6, true, 0},
     {In, .5f, .5f, .9f, false, "beam", "MekarubaForm2Skill3", 7, true, 0}},
    {3, "TarunoController", {Lin, .5f, .5f, 2.5f, false, "projectile", "UltimateTaruno", 6, false, 0},
     {Lin, .5f, .5f, 2, false, "bullet", "AnotherTaruno", 7, false, 0}},
    {38, "PisoloController", {In, .5f, .5f, 2.5f, false, "beam", "PisoloUltimate", 6, false, 0},
     {In, .7f, 1, 2.5f, false, "projectile", "PisoloAnotherSkill", 7, false, 0}},
    {96, "WixController", {In, .5f, .5f, 2.5f, true, "beam", "WixSkill2", 6, true, 0},
     {In, .5f, .5f, 2.5f, false, "beam", "WixSkill3", 7, true, 0}},
};

// Sixteen fights, two for each of the eight rows. Each runs the move through the state machine
// from request to end, so the checks follow its order: charge entered, charge over, release
// traced, hold over, skill finished.
TEST_F(Fighters, EachMoveChargesAndReleasesByItsRow) {
    auto rows = FighterTemplates::LoadAuthored();
    ASSERT_TRUE(rows) << rows.Error();
    for (const Case& c : kCases) {
        for (const bool ultimate : {true, false}) {
            const Move& m = ultimate ? c.ultimate : c.other;
            const std::string what = std::string(c.cls) + (ultimate ? " ultimate" : " other skill");
            for (const auto& r : rows.Value()) {
                if (r.player && r.id == c.id) {
                    EXPECT_EQ(r.cls, c.cls) << c.id;
                }
            }
            Start(c.id, 16);
            HoldComputer();
            npc->currentMana = 0;
            std::vector<std::string> skills;
            int kame = 0;
            // Opened before the move is requested, so that the charge sound and the release are
            // both caught. The callback writes to this pass's locals, and the sink is closed once
            // the release is in. Each skill line is copied into a string because a view does not
            // own its text.
            engine::Trace::OpenSink([&](std::string_view l) {
                const std::string ev = Field(l, "ev");
                if (ev == "skill" && Field(l, "side") == "player") skills.emplace_back(l);
                // The source is compared whole, for example "Player15" for id 15, so a kame sound
                // from another source is not counted.
                if (ev == "sound" && Field(l, "clip").find("kame") != std::string::npos &&
                    Field(l, "source") == "Player" + std::to_string(c.id))
                    ++kame;
            });
            const char* param = ultimate ? "Ultimate" : "AnotherSkill";
            player->currentMana = 400;
            player->isUsingSkill = true;
            // The parameter carries the move's progress: 1 asks for the charge, and the wait below
            // ends when the charge has turned it to 2.
            player->SetInt(param, 1);
            ASSERT_TRUE(StepUntil([&] { return player->animator->IsInState(ultimate ? "InitUltimate" : "InitAnotherSkill"); }, 10)) << what;
            // Scaled time stands still during the charge, which is why its wait is measured below
            // on the unscaled clock.
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << what;
            // Kept past the charge, because the same object must be hidden again once the release
            // has fired.
            engine::GameObject* effect = (ultimate ? player->parTuluc : player->parTuLucAnotherSkill).Get();
            ASSERT_NE(effect, nullptr) << what;
            EXPECT_TRUE(effect->activeSelf()) << what;
            const auto& targets = player->cameraCinematic->targets();
            ASSERT_EQ(targets.size(), 1u) << what;
            EXPECT_EQ(targets[0].ease, m.ease) << what;
            EXPECT_FLOAT_EQ(targets[0].easeInDuration, m.easeIn) << what;
            EXPECT_FLOAT_EQ(targets[0].holdDuration, m.hold) << what;
            EXPECT_FLOAT_EQ(targets[0].zoom, m.zoom) << what;
            // Read as soon as the charge state is entered, before the release, so a sound made by
            // the release cannot pass for the charge's.
            EXPECT_EQ(kame > 0, m.kame) << what;
            const float realAtCharge = engine::Time::unscaledTime();
            ASSERT_TRUE(StepUntil([&] { return player->GetInt(param) == 2; }, 200)) << what;
            // The wait is 1 real second for every row, whatever the cinematic's length: Brolin's
            // ultimate eases and holds for .7 + 1 = 1.7, Asuka's for .5 + .3 = .8. The .04 allows
            // for time advancing in steps.
            EXPECT_NEAR(engine::Time::unscaledTime() - realAtCharge, 1.0f, 0.04f) << what;
            ASSERT_TRUE(StepUntil([&] { return !skills.empty(); }, 200)) << what;
            engine::Trace::Close();
            const std::string& line = skills.front();
            EXPECT_EQ(Field(line, "kind"), m.kind) << what;
            EXPECT_EQ(Field(line, "key"), m.key) << what;
            EXPECT_NEAR(std::stof(Field(line, "damage")), player->CaculatorDmgSkill(m.dmgIndex), 1e-2f) << what;
            EXPECT_FALSE(effect->activeSelf()) << what;
            // A move that holds the state machine must have a live skill object too.
            EXPECT_EQ(player->objSkillKame.Get() != nullptr, m.recorded || m.heldFor > 0) << what;
            EXPECT_EQ(player->animator->enabled(), m.heldFor == 0) << what;
            if (m.heldFor > 0) {
                // The hold runs on scaled time, unlike the charge, so it is timed on the scaled
                // clock from the step that saw the release: .5 for BabyGeta's ultimate, 1 for
                // Goki's.
                const double at = engine::Time::timeAsDouble();
                ASSERT_TRUE(StepUntil([&] { return player->animator->enabled(); }, 200)) << what;
                EXPECT_NEAR(engine::Time::timeAsDouble() - at, m.heldFor, 0.04) << what;
            }
            ASSERT_TRUE(StepUntil([&] { return !player->isUsingSkill; }, 300)) << what;
        }
    }
}

// Where each release starts, read at the moment it fires: Wix's other-skill
// beam leaves the ultimate's charge effect, the others their own move's.
TEST_F(Fighters, ReleasesStartAtTheirRowsChargeEffect) {
    // Inside this test the struct hides the fixture's Start method, hence the explicit this-> on
    // the call below.
    struct Start {
        int id;
        bool ultimate;
        bool fromUltimatePoint;
    };
    // These moves are all recorded ones in the table above, so the release can be found through
    // objSkillKame.
    for (const Start s : {Start{96, false, true}, Start{96, true, true}, Start{1008, true, true},
                          Start{1008, false, false}, Start{84, true, true}}) {
        this->Start(s.id, 16);
        HoldComputer();
        // The two effects are put about 6.7 units apart, so a release from the wrong one cannot
        // fall within the 1e-3 tolerance.
        player->parTuluc->transform().SetPosition({-3, 4, 0});
        player->parTuLucAnotherSkill->transform().SetPosition({3, 1, 0});
        (s.ultimate ? player->parTuluc : player->parTuLucAnotherSkill)->SetActive(true);
        // Called directly, without the charge or any step afterwards, so the position read below
        // is the starting one.
        s.ultimate ? player->Skill2() : player->Skill3();
        ASSERT_NE(player->objSkillKame.Get(), nullptr) << s.id;
        const engine::Vector3 expected = s.fromUltimatePoint ? engine::Vector3{-3, 4, 0} : engine::Vector3{3, 1, 0};
        EXPECT_NEAR((player->objSkillKame->transform().position() - expected).Magnitude(), 0, 1e-3f) << s.id;
        // Checked for ultimates only; a move that is not the ultimate passes whatever state this
        // effect is in.
        EXPECT_FALSE(player->parTuluc->activeSelf() && s.ultimate) << s.id;
        EXPECT_FALSE(player->parTuLucAnotherSkill->activeSelf()) << s.id;  // Wix's other hides its own effect
    }
}

// Brolin's ultimate charge effect stays shown from its charge end until it
// fires; Pisolo's beam is not recorded, so a hit on Pisolo leaves it live.
TEST_F(Fighters, BrolinKeepsItsChargeEffectAndPisolosBeamOutlivesAHit) {
    Start(65, 16);
    HoldComputer();
    // Put away first, so that finding it shown afterwards proves ExitInitUltimate showed it.
    player->parTuluc->SetActive(false);
    player->ExitInitUltimate();
    EXPECT_TRUE(player->parTuluc->activeSelf());
    player->Skill2();
    EXPECT_FALSE(player->parTuluc->activeSelf());

    Start(37, 16);
    HoldComputer();
    ASSERT_NE(dynamic_cast<PisoloController*>(player), nullptr);
    player->Skill2();
    EXPECT_EQ(player->objSkillKame.Get(), nullptr);
    engine::GameObject* beam = nullptr;
    // With nothing in objSkillKame, the beam has to be looked up in its pool by key, passing over
    // empty and inactive entries.
    for (const auto& go : ObjectPooling::THIS->objPools["PisoloUltimate"])
        if (go && go->activeSelf()) beam = go.Get();
    ASSERT_NE(beam, nullptr);
    player->EnterHit();
    EXPECT_TRUE(beam->activeSelf());
}

// A Pisolo template whose ultimate object carries another beam is reported
// at load rather than fired.
TEST(SingleShotTemplates, PisoloNeedsItsOwnBeamComponent) {
    FightRegistry::RegisterAll();
    auto rows = FighterTemplates::LoadAuthored();
    auto data = DataCharacter::LoadAuthored();
    auto effects = EffectTemplates::LoadAuthored();
    ASSERT_TRUE(rows && data && effects);
    // Spoilt in a copy, so the authored effects stay intact for the comparison below.
    std::vector<EffectTemplateRow> spoilt = effects.Value();
    for (auto& r : spoilt)
        if (r.key == "PisoloUltimate") r.component = "SkillKame";
    for (const auto& row : rows.Value())
        if (row.key == "Player/38") {
            const auto list = FighterTemplates::EffectListOf(row, data.Value());
            // The same row must pass with the authored effects first; the one problem found next
            // then comes from the swapped component alone.
            EXPECT_TRUE(FighterTemplates::Validate(row, list, effects.Value()).empty());
            const auto problems = FighterTemplates::Validate(row, list, spoilt);
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find("needs a UltimatePisolo"), std::string::npos) << problems[0];
        }
}

}  // namespace
