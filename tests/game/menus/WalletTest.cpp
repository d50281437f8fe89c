// The wallet: balances stored and saved before any animation, the counting
// steps, and the icon bursts that raise the shown number as they arrive.
#include <vector>

#include "HomeFixture.h"
#include "engine/storage/Json.h"
#include "game/menus/wallet/CoinGemController.h"
#include "engine/animation/ParticleSystem.h"
#include "game/menus/wallet/GoldCollect.h"
#include "game/menus/wallet/RoyalCollectingAnimation.h"

namespace {

// Starts each test from 1000 coins and 50 gems and compares three views of a balance: the live
// user record, the copy saved in Prefs, and the text in the top bar. The first two change at once,
// while the text catches up over later frames, so the order of a check and a Step decides what is
// tested.
class WalletTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        wallet = CoinGemController::THIS.Get();
        ASSERT_NE(wallet, nullptr);
        state->UserEmpty.golds = 1000;
        state->UserEmpty.gems = 50;
        // These calls come after the direct writes, so the top bar starts from 1000 and 50.
        wallet->Show_Coin_Gem(true);
        wallet->Show_Coin_Gem(false);
    }
    static std::string Coins() { return TextOf("TopBar/Coins/Value"); }
    static std::string Gems() { return TextOf("TopBar/Gems/Value"); }
    // Parses the saved text anew on each call. Unreadable text gives a default UserEmpty instead
    // of stopping the test.
    static UserEmpty Stored() {
        return engine::FromJsonText<UserEmpty>(engine::Prefs::GetString("UserEmpty")).ValueOr(UserEmpty{});
    }
    // The distinct coin numbers shown until the count settles.
    std::vector<std::string> ShownCoinsFor(int frames) {
        // Starts with the number shown now and adds one only when the text changes, so frames
        // without a change leave no entry. It always steps through the full frame count.
        std::vector<std::string> seen{Coins()};
        for (int i = 0; i < frames; ++i) {
            Step();
            if (Coins() != seen.back()) seen.push_back(Coins());
        }
        return seen;
    }
    static float Progress(TypeMission type, int id) { return DataMissionController::GetMission(id, type).progress; }

    CoinGemController* wallet = nullptr;
};

TEST_F(WalletTest, TheCountStepIsTenToTheDigitsOfTheRemainderLessOne) {
    // 250 has three digits, so its step is 100; 50 gives 10 and 7 gives 1. A negative remainder
    // counts by its size, so -300 also gives 100.
    const std::pair<float, float> cases[] = {{250, 100}, {50, 10}, {7, 1}, {1200, 1000}, {-300, 100}, {99999, 10000}};
    for (auto [remaining, step] : cases) EXPECT_EQ(CoinGemController::CountStep(remaining), step) << remaining;
}

TEST_F(WalletTest, ASpendIsSavedAtOnceFeedsTheMissionsAndCountsDownByHundreds) {
    wallet->Change_Coin(-300);
    // Stored and saved before the first frame of the count.
    EXPECT_EQ(state->UserEmpty.golds, 700);
    EXPECT_EQ(Stored().golds, 700);
    EXPECT_EQ(Progress(TypeMission::Quest, 7), 300);
    EXPECT_EQ(Progress(TypeMission::Achievement, 3), 300);
    // The remainder of 300 is covered in three steps of 100.
    EXPECT_EQ(ShownCoinsFor(30), (std::vector<std::string>{"1000", "900", "800", "700"}));

    // Gems spent feed achievement 4 only; a gain feeds nothing.
    wallet->Change_Gem(-20);
    // 1000 - 300 + 150 = 850, while the spending missions must stay at 300.
    wallet->Change_Coin(150);
    EXPECT_EQ(Progress(TypeMission::Achievement, 4), 20);
    EXPECT_EQ(Progress(TypeMission::Quest, 7), 300);
    EXPECT_EQ(Progress(TypeMission::Achievement, 3), 300);
    Step(40);
    EXPECT_EQ(Gems(), "30");
    EXPECT_EQ(Coins(), "850");
}

TEST_F(WalletTest, AGainOf250CountsInItsDigitSteps) {
    wallet->Change_Coin(250);
    // The step is chosen again from what remains: 250 and 150 each take 100, then the last 50 goes
    // in five steps of 10.
    EXPECT_EQ(ShownCoinsFor(40),
              (std::vector<std::string>{"1000", "1100", "1200", "1210", "1220", "1230", "1240", "1250"}));
}

TEST_F(WalletTest, ASecondChangeStopsTheCountAndNoChangeIsLost) {
    wallet->Change_Coin(250);
    // Stops partway through the first count, so the second change must build on the stored 1250
    // and not on the number shown: 1250 - 100 = 1150.
    Step(3);
    wallet->Change_Coin(-100);
    EXPECT_EQ(Stored().golds, 1150);
    Step(40);
    EXPECT_EQ(Coins(), "1150");
}

TEST_F(WalletTest, BurstsCreditAtOnceAndSplitTheAmountOverTheirIcons) {
    struct Case {
        float amount;
        bool coin;
        int icons;
        int each;
    };
    // 7 coins fly as 7 icons worth 1. 100 coins over 15 icons give 6 each, which adds up to 90,
    // and 20 gems over 8 icons give 2 each, or 16. The missing rest must not be lost from the
    // shown balance.
    const Case cases[] = {{7, true, 7, 1}, {100, true, 15, 6}, {20, false, 8, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const float before = c.coin ? state->UserEmpty.golds : state->UserEmpty.gems;
        if (c.coin) wallet->Effect_Coin(c.amount, true);
        else wallet->Effect_Gem(c.amount, false);
        const float after = c.coin ? Stored().golds : Stored().gems;
        EXPECT_EQ(after, before + c.amount);  // saved before any icon flies
        auto* burst = c.coin ? wallet->royalCollectingController_Coin : wallet->royalCollectingController_Gem;
        Step(1);
        // Tracks the highest number of icons in flight at once; -1 cannot be mistaken for a real
        // share if none is ever seen.
        int flying = 0, worth = -1;
        for (int i = 0; i < 400; ++i) {
            int now = 0;
            for (auto& w : burst->_itemList)
                if (auto* icon = w.Get(); icon && icon->_animationRunning) {
                    ++now;
                    worth = icon->valueExtend;
                    EXPECT_EQ(icon->quantity, c.icons);
                }
            flying = std::max(flying, now);
            Step();
        }
        EXPECT_GT(flying, 0);
        EXPECT_EQ(worth, c.each);
        // The last arrival shows the stored balance exactly, despite the truncated shares.
        EXPECT_EQ(c.coin ? Coins() : Gems(), engine::FloatText(after));
    }
}

TEST_F(WalletTest, NothingFliesOrIsCreditedForZeroOrLess) {
    wallet->Effect_Coin(0, true);
    wallet->Effect_Gem(-5, true);
    Step(30);
    EXPECT_EQ(state->UserEmpty.golds, 1000);
    EXPECT_EQ(state->UserEmpty.gems, 50);
    // No icons may even be created for a zero amount.
    EXPECT_TRUE(wallet->royalCollectingController_Coin->_itemList.empty());
}

TEST_F(WalletTest, AnUnreadableShownNumberBumpsFromTheStoredBalance) {
    // This text cannot be read as a number, so the bump starts from the stored 1000 and gives
    // 1005.
    Part<engine::Text>("TopBar/Coins/Value")->SetText("1e+0x");
    wallet->ChangeText_Coin(5);
    EXPECT_EQ(Coins(), "1005");
    // Exponent text reads back.
    Part<engine::Text>("TopBar/Coins/Value")->SetText("1e+07");
    // Readable text is itself the base, so the result is 1e7 + 5 and not the stored 1000 + 5.
    wallet->ChangeText_Coin(5);
    EXPECT_EQ(Coins(), engine::FloatText(1e7f + 5));
}

TEST_F(WalletTest, TheCoinEffectDrawsItsParticlesInFromTwiceItsEndPoint) {
    auto* end = engine::GameObject::Create("End");
    // An end point at x = 1 puts the target at x = 2, which tells the doubled point from the plain
    // one.
    end->transform().SetPosition({1, 0, 0});
    auto* effect = engine::GameObject::Create("Coins");
    // Kept inactive while its components are added, so playOnAwake and the end point are set
    // before the object becomes active.
    effect->SetActive(false);
    auto* ps = effect->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    auto* attract = effect->AddComponent<GoldCollect>();
    attract->_endPosition = &end->transform();
    effect->SetActive(true);
    const engine::Particle p{.position = {0, 4, 0}, .remainingLifetime = 0.9f, .startLifetime = 1.2f};
    ps->SetParticles(std::span(&p, 1));
    Step(6);  // before 0.2 s nothing is moved
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_EQ(ps->particles()[0].position.y, 4);
    // Each frame from then on it moves along the line towards (2, 0), by its remaining share of life.
    float last = 1;
    for (int i = 0; i < 3; ++i) {
        // The first pass ends 14 steps in, about 0.23 s, just past the 0.2 s wait.
        Step(8);
        const engine::Vector3 at = ps->particles()[0].position;
        // On the line from (0, 4) to (2, 0), y / 4 is the part still to go. At y = 2 the share is
        // 0.5 and x must be 2 - 2 * 0.5 = 1.
        const float share = at.y / 4;  // of the way from (2, 0) to (0, 4)
        EXPECT_NEAR(at.x, 2 - 2 * share, 1e-4f);
        EXPECT_LT(share, last);
        EXPECT_GT(share, 0);
        last = share;
    }
}

}  // namespace
