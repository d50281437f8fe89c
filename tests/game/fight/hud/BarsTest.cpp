// The bar panels: texts and fills, the red damage trail's timing, the
// full-mana effect on both sides, and the computer side's combo counter.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/fight/hud/NpcUIInfor.h"
#include "game/fight/fighter/PlayerController.h"
#include "game/fight/hud/PlayerUIInfor.h"
#include "game/fight/manager/TimeScaleOwner.h"

namespace {

// Drives the fight's two bar panels and checks what they display. The first two tests call static
// helpers for the mana text and the fill and need no engine. The others use a fixture that builds
// both panels by hand in a fresh runtime. There a test changes a value or reports a hit, steps the
// runtime, and reads images, texts and alpha back. Time passes only through those steps, so the
// trail and combo timings are really counts of frames.
TEST(BarText, BothNumbersRoundHalfAwayFromZero) {
    struct Case { float value, max; const char* text; };
    // 2.5 must give 3, where rounding half to even would give 2, and -400.5 must give -401. A
    // small negative such as -0.4 prints 0 without a sign. The huge pair prints the exact values
    // of the nearest floats, and NaN and infinity both print as 0.
    for (Case c : {Case{399.6f, 400, "400/400"}, Case{0.5f, 400, "1/400"}, Case{2.5f, 400, "3/400"},
                   Case{1.49f, 10.5f, "1/11"}, Case{200, 475, "200/475"}, Case{0, 0, "0/0"},
                   Case{-0.4f, 400, "0/400"}, Case{-2.5f, -400.5f, "-3/-401"},
                   Case{1e15f, 9e18f, "999999986991104/9000000202358128640"},
                   Case{std::nanf(""), -INFINITY, "0/0"}}) {
        EXPECT_EQ(InforBaseController::ManaText(c.value, c.max), c.text) << c.value << "/" << c.max;
        // The buffered form writes the same text and only into its buffer.
        struct Guarded {
            InforBaseController::ManaTextBuffer buffer;
            // Sits behind the buffer, so a write that runs past the end would replace the '#'.
            char after = '#';
        } g;
        EXPECT_EQ(InforBaseController::ManaText(c.value, c.max, g.buffer), c.text) << c.value << "/" << c.max;
        EXPECT_EQ(g.after, '#');
    }
}

TEST(BarText, FillIsZeroWithoutAMaximum) {
    EXPECT_FLOAT_EQ(InforBaseController::FillOf(50, 200), 0.25f);
    EXPECT_FLOAT_EQ(InforBaseController::FillOf(50, 0), 0.0f);
    // A negative maximum counts as no maximum and gives an empty bar, not a negative fill.
    EXPECT_FLOAT_EQ(InforBaseController::FillOf(50, -1), 0.0f);
    // 300 of 200 would be 1.5; the fill is capped at 1.
    EXPECT_FLOAT_EQ(InforBaseController::FillOf(300, 200), 1.0f);
    EXPECT_FALSE(std::isnan(InforBaseController::FillOf(0, 0)));
}

class BarsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        rt = std::make_unique<engine::Runtime>();
        npcBars = Panel<NpcUIInfor>("NpcInfor");
        auto* combo = engine::GameObject::Create("Combo", &npcBars->transform());
        npcBars->cgCombo = combo->AddComponent<engine::CanvasGroup>();
        // Starts invisible, so that an alpha of 1 later can only come from ShowCombo.
        npcBars->cgCombo->SetAlpha(0);
        npcBars->txtCombo = engine::GameObject::Create("ComboText", &combo->transform())->AddComponent<engine::Text>();
        playerBars = Panel<PlayerUIInfor>("PlayerInfor");
    }
    void TearDown() override {
        // The runtime goes first, while logging is still quiet. The raw panel pointers must not be
        // used after this.
        rt.reset();
        engine::Log::SetQuiet(false);
    }

    // Builds a panel with the images, text and effect object that would otherwise have to come
    // from a scene. T can be either side's panel, since both have the same member names.
    template <class T> T* Panel(const char* name) {
        auto* go = engine::GameObject::Create(name);
        T* panel = go->AddComponent<T>();
        auto image = [go](const char* n) {
            auto* img = engine::GameObject::Create(n, &go->transform())->AddComponent<engine::Image>();
            img->type = engine::Image::Type::Filled;
            return img;
        };
        panel->imgSliderHealth = image("Health");
        panel->imgSliderRed = image("Red");
        panel->imgSliderMana = image("Mana");
        panel->txtMana = engine::GameObject::Create("ManaText", &go->transform())->AddComponent<engine::Text>();
        panel->objEffectMana = engine::GameObject::Create("Effect", &go->transform());
        // Off at first, so that a test can see full mana switch it on.
        panel->objEffectMana->SetActive(false);
        // The maxima are 1000 health and 400 mana, so 600 health reads as a fill of 0.6 in the
        // tests.
        panel->StatValue(1000, 400);
        return panel;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt->Step(1.0f / 60.0f);
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.7 s is 42 frames even if the float
    // product lands just below 42.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    float Red() const { return npcBars->imgSliderRed->fillAmount(); }
    float Health() const { return npcBars->imgSliderHealth->fillAmount(); }

    std::unique_ptr<engine::Runtime> rt;
    NpcUIInfor* npcBars = nullptr;
    PlayerUIInfor* playerBars = nullptr;
};

TEST_F(BarsTest, TrailStandsTwoSecondsThenRunsDownInAFifth) {
    npcBars->ChangeValueHP(600);
    EXPECT_FLOAT_EQ(Health(), 0.6f);
    EXPECT_FLOAT_EQ(Red(), 1.0f);
    // 117 frames, three short of the two-second wait.
    Seconds(1.95f);
    EXPECT_FLOAT_EQ(Red(), 1.0f);
    // Now at 2.05 s: the catch-up began at 2 s and takes 0.2 s, so the trail is caught between 1
    // and 0.6.
    Seconds(0.1f);
    EXPECT_GT(Red(), 0.6f);
    EXPECT_LT(Red(), 1.0f);
    EXPECT_TRUE(npcBars->isDoFillHp);
    // At 2.25 s the catch-up is over and the flag has dropped.
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Red(), 0.6f);
    EXPECT_FALSE(npcBars->isDoFillHp);
}

TEST_F(BarsTest, ARunOfHitsHoldsTheTrailUntilTwoSecondsAfterTheLast) {
    npcBars->ChangeValueHP(800);
    Seconds(1);
    npcBars->ChangeValueHP(700);
    Seconds(1);
    npcBars->ChangeValueHP(500);
    // This is 3.9 s after the first hit but only 1.9 s after the last, so a full trail proves that
    // each hit restarts the wait.
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(Red(), 1.0f);
    // 2.3 s after the last hit, past the wait and the 0.2 s run, the trail goes straight to the
    // newest health.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Red(), 0.5f);
}

TEST_F(BarsTest, TrailWaitsWhileTheFightIsFrozen) {
    npcBars->ChangeValueHP(600);
    TimeScaleOwner::Set(TimeScaleWriter::Charge, 0);
    // Five seconds of frames at scale 0 must not use up any of the wait.
    Seconds(5);
    EXPECT_FLOAT_EQ(Red(), 1.0f);
    TimeScaleOwner::Release(TimeScaleWriter::Charge);
    // Had the frozen time counted, the trail would have moved long ago; it still has 0.1 s to
    // wait.
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(Red(), 1.0f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Red(), 0.6f);
}

TEST_F(BarsTest, ATrailCatchUpStopsLevelWithANewHit) {
    npcBars->ChangeValueHP(600);
    // Stops in the middle of the catch-up, which the assertion below makes sure of, because the
    // new hit has to interrupt a running one.
    Seconds(2.05f);
    ASSERT_TRUE(npcBars->isDoFillHp);
    npcBars->ChangeValueHP(400);
    // The trail drops to the new health at once instead of starting another wait from where it
    // stood.
    EXPECT_FLOAT_EQ(Red(), 0.4f);
    // The old catch-up does not lift the trail back toward 0.6.
    Seconds(1);
    EXPECT_FLOAT_EQ(Red(), 0.4f);
    // 2.5 s after the second hit, a fresh wait and run would also have ended, and the trail still
    // has not moved.
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(Red(), 0.4f);
}

TEST_F(BarsTest, ManaBarTextAndEffect) {
    // The text rounds to the maximum while the fill and the effect use the raw value: 399.6 / 400
    // is 0.999.
    npcBars->ChangeValueMP(399.6f);
    EXPECT_EQ(npcBars->txtMana->text(), "400/400");
    EXPECT_NEAR(npcBars->imgSliderMana->fillAmount(), 0.999f, 1e-4f);
    EXPECT_FALSE(npcBars->objEffectMana->activeSelf());  // the value is below the maximum
    npcBars->ChangeValueMP(400);
    EXPECT_TRUE(npcBars->objEffectMana->activeSelf());
    npcBars->ChangeValueMP(10);
    EXPECT_FALSE(npcBars->objEffectMana->activeSelf());
    // Without maxima the bars stay empty, never NaN.
    npcBars->StatValue(0, 0);
    npcBars->ChangeValueHP(100);
    npcBars->ChangeValueMP(50);
    EXPECT_FLOAT_EQ(Health(), 0.0f);
    EXPECT_FLOAT_EQ(npcBars->imgSliderMana->fillAmount(), 0.0f);
}

TEST_F(BarsTest, PlayerSideEffectAndButtonsFollowWhatThePlayerCanPay) {
    rt->BeginConstruction();
    auto* go = engine::GameObject::Create("Player");
    go->SetActive(false);  // only its mana and the costs matter here
    auto* player = go->AddComponent<PlayerController>();
    rt->EndConstruction();
    // CheckSkillUI takes no argument, so the fighter has to be set here before it is called.
    PlayerController::THIS = player;
    player->MaxPower = 400;
    player->generalData.consumerMpShoot = 20;
    player->generalData.consumerMpDash = 30;
    player->generalData.consumerMpUltimate = 200;
    player->generalData.consumerMpAnotherSkill = 120;
    for (auto* img : {&playerBars->imgSkillShoot, &playerBars->imgDash, &playerBars->imgSkillUltimate,
                      &playerBars->imgSkillAnother, &playerBars->imgTranformer})
        *img = engine::GameObject::Create("Button", &playerBars->transform())->AddComponent<engine::Image>();

    // 120 pays for the shot (20), the dash (30) and exactly the other skill (120), but not the
    // ultimate (200) or the transform, which needs all 400. Sprite 1 is the payable picture and
    // sprite 0 the other.
    player->currentMana = 120;
    playerBars->ChangeValueMP(player->currentMana);
    playerBars->CheckSkillUI();
    EXPECT_EQ(playerBars->imgSkillShoot->sprite(), playerBars->sprShoot[1]);
    EXPECT_EQ(playerBars->imgDash->sprite(), playerBars->sprDash[1]);
    EXPECT_EQ(playerBars->imgSkillUltimate->sprite(), playerBars->sprUltimate[0]);
    EXPECT_EQ(playerBars->imgSkillAnother->sprite(), playerBars->sprAnother[1]);
    EXPECT_EQ(playerBars->imgTranformer->sprite(), playerBars->sprTranformer[0]);
    EXPECT_FALSE(playerBars->objEffectMana->activeSelf());

    // Full mana: the effect follows the transform availability on this side.
    player->currentMana = 400;
    playerBars->ChangeValueMP(player->currentMana);
    playerBars->CheckSkillUI();
    EXPECT_TRUE(playerBars->objEffectMana->activeSelf());
    EXPECT_EQ(playerBars->imgTranformer->sprite(), playerBars->sprTranformer[1]);
    // Reads as 400/400 but is still below the maximum, so the effect goes off again.
    player->currentMana = 399.6f;
    playerBars->ChangeValueMP(player->currentMana);
    playerBars->CheckSkillUI();
    EXPECT_EQ(playerBars->txtMana->text(), "400/400");
    EXPECT_FALSE(playerBars->objEffectMana->activeSelf());
}

TEST_F(BarsTest, ComboCounterCountsHitsWithinThreeSeconds) {
    // The counter begins at 2: the first call already shows that number.
    npcBars->ShowCombo();
    EXPECT_EQ(npcBars->txtCombo->text(), "2");
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(npcBars->cgCombo->alpha(), 1.0f);
    // Together with the 0.3 s above this makes a one-second gap, well inside the window, so the
    // count goes on.
    Seconds(0.7f);
    npcBars->ShowCombo();
    EXPECT_EQ(npcBars->txtCombo->text(), "3");
    Seconds(1);
    npcBars->ShowCombo();
    EXPECT_EQ(npcBars->txtCombo->text(), "4");
    // The text bumps from 0.7 back to 1.
    EXPECT_FLOAT_EQ(npcBars->txtCombo->transform().localScale().x, 0.7f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(npcBars->txtCombo->transform().localScale().x, 1.0f);
    // Three seconds after the last hit the counter fades out; the next hit shows 2.
    Seconds(3.1f);
    EXPECT_FALSE(npcBars->isValidCombo);
    EXPECT_FLOAT_EQ(npcBars->cgCombo->alpha(), 0.0f);
    npcBars->ShowCombo();
    EXPECT_EQ(npcBars->txtCombo->text(), "2");
}

}  // namespace
