// The pre-fight boost panel and the boost holder: each advertisement marks
// only its own boost, in both panel layouts.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/core/ObjectPooling.h"
#include "game/core/PowerBoostController.h"
#include "game/fight/hud/PowerBoostUI.h"

namespace {

// Checks that a boost earned in the pre-fight panel marks its own slot and no other, and that a
// second boost holder gives way to the first. ShowAdPowerBoost stores the chosen index, and
// RewardAdsComplete then applies that index to the markers of both layouts and to a flag in the
// holder, so the two calls must come in this order. The flags belong to the holder, while the
// panel only shows them.
class BoostPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        rt = std::make_unique<engine::Runtime>();
        holder = engine::GameObject::Create("PowerBoostController")->AddComponent<PowerBoostController>();
        auto* go = engine::GameObject::Create("PowerBoost");
        panel = go->AddComponent<PowerBoostUI>();
        for (auto* markers : {&panel->objWatchs, &panel->objWatchStory, &panel->objUseds, &panel->objUsedStory})
            for (auto& marker : *markers) marker = engine::GameObject::Create("Marker", &go->transform());
        // The starting look is a visible watch marker and a hidden used marker in every slot.
        for (auto& m : panel->objUseds) m->SetActive(false);
        for (auto& m : panel->objUsedStory) m->SetActive(false);
        rt->Step(1.0f / 60);
    }
    void TearDown() override {
        rt.reset();
        engine::Log::SetQuiet(false);
    }

    std::unique_ptr<engine::Runtime> rt;
    PowerBoostController* holder = nullptr;
    PowerBoostUI* panel = nullptr;
};

TEST_F(BoostPanelTest, EachBoostMarksOnlyItsOwnSlot) {
    // The holder must be the registered one, or the flags checked below would be read from the
    // wrong object.
    ASSERT_EQ(ObjectPooling::PowerBoost.Get(), holder);
    for (int index = 0; index < PowerBoostUI::BoostCount; ++index) {
        SCOPED_TRACE(index);
        // Flags and markers are put back for every index; otherwise the boost of round 0 would
        // still be set in round 1 and fail its check.
        holder->ResetBoost();
        for (int i = 0; i < 3; ++i) {
            panel->objWatchs[i]->SetActive(true);
            panel->objWatchStory[i]->SetActive(true);
            panel->objUseds[i]->SetActive(false);
            panel->objUsedStory[i]->SetActive(false);
        }
        panel->ShowAdPowerBoost(index);
        EXPECT_EQ(panel->indexShowAds, index);
        panel->RewardAdsComplete();  // what the advertisement service calls for AdBooster
        for (int i = 0; i < 3; ++i) {
            // For index 1, the watch markers 0 and 2 stay, and only used marker 1 appears.
            const bool mine = i == index;
            EXPECT_EQ(panel->objWatchs[i]->activeSelf(), !mine) << i;
            EXPECT_EQ(panel->objWatchStory[i]->activeSelf(), !mine) << i;
            EXPECT_EQ(panel->objUseds[i]->activeSelf(), mine) << i;
            EXPECT_EQ(panel->objUsedStory[i]->activeSelf(), mine) << i;
        }
        EXPECT_EQ(holder->IsBoostAtk(), index == 0);
        EXPECT_EQ(holder->IsBoostHp(), index == 1);
        EXPECT_EQ(holder->IsBoostMp(), index == 2);
    }
    holder->ResetBoost();
    EXPECT_FALSE(holder->IsBoostAtk() || holder->IsBoostHp() || holder->IsBoostMp());
}

TEST_F(BoostPanelTest, ASecondHolderDestroysItselfAndTheFirstKeepsTheFlags) {
    // Set before the second holder exists, so the last check shows that its arrival did not clear
    // the flag.
    holder->IsBoostHp(true);
    auto* second = engine::GameObject::Create("PowerBoostController2");
    second->AddComponent<PowerBoostController>();
    // The weak reference turns false once the object is destroyed, where a raw pointer could not
    // be tested.
    engine::Weak<engine::GameObject> weak = second;
    // Two frames give the second holder time to start up and be removed.
    rt->Step(1.0f / 60);
    rt->Step(1.0f / 60);
    EXPECT_FALSE(weak);
    EXPECT_EQ(ObjectPooling::PowerBoost.Get(), holder);
    EXPECT_TRUE(holder->IsBoostHp());
}

}  // namespace
