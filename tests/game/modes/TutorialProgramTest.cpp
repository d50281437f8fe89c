// A first start played headless from an empty data folder by a scripted
// player who follows the tutorial's prompts: every lesson in the script's
// order, the real fight, its claim and the home screen, with "Tutorial" and
// the coins stored; a second start goes straight home.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"

using namespace freshrun;

namespace {

namespace fs = std::filesystem;

TEST(TutorialProgram, AFirstStartFollowingThePromptsReachesTheClaimAndTheSecondStartGoesHome) {
    const fs::path dir = fs::temp_directory_path() / ("ombrelux_tutorial_program_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);

    const ProgramRun first = ProgramRun::Play(dir, TutorialPrompts(), 2640);
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.Of("tutorial_finish", "check"),
              (std::vector<std::string>{"\"ConditionKiBlast\"", "\"ConditionMove\"", "\"ConditionAttack\"",
                                        "\"ConditionBlock\"", "\"ConditionDash\"", "\"ConditionPowerUp1\"",
                                        "\"ConditionUltimate\"", "\"ConditionAnotherSkill\"", "\"ConditionPowerMax\"",
                                        "\"ConditionTransition\""}));
    EXPECT_EQ(first.Of("tutorial_line", "slot").size(), 12u);
    EXPECT_TRUE(first.Of("tutorial_skip", "slot").empty());
    EXPECT_EQ(first.Of("tutorial_fight", "").size(), 1u);
    EXPECT_EQ(first.Of("tutorial_result", "win"), std::vector<std::string>{"true"});
    EXPECT_EQ(first.Of("tutorial_claim", "coins"), std::vector<std::string>{"300"});
    EXPECT_EQ(first.Of("scene_loaded", "name"),
              (std::vector<std::string>{"\"StartScene\"", "\"HomeScene\"", "\"GamePlay\"", "\"HomeScene\""}));
    for (const char* event : {"TUTORIAL_START", "TUTORIAL_STEP_SKILL1_FINISH", "TUTORIAL_STEP_MOVE_FINISH",
                              "TUTORIAL_STEP_ATTACK_FINISH", "TUTORIAL_STEP_HOLD_FINISH", "TUTORIAL_STEP_DASH_FINISH",
                              "TUTORIAL_STEP_CHARGE_MANA_FINISH", "TUTORIAL_STEP_SKILL2_FINISH",
                              "TUTORIAL_STEP_SKILL3_FINISH", "TUTORIAL_STEP_TRANSFORM_MANA_FINISH",
                              "TUTORIAL_STEP_TRANSFORM", "TUTORIAL_REALFIGHT_WIN"})
        EXPECT_EQ(first.Count(std::string("\"") + event + "\""), 1) << event;

    EXPECT_EQ(first.entries["Tutorial"]["int"], 1);
    const auto wallet = first.Record("UserEmpty");
    EXPECT_EQ(wallet["golds"], 1000.0 + 300.0);  // the first start's coins and the tutorial's win
    EXPECT_EQ(wallet["characterSelect"], 0) << "the win clears the tutorial's fighter";

    // The second start: straight home, no tutorial.
    const ProgramRun second = ProgramRun::Play(dir, "", 300);
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(second.Of("scene_loaded", "name"), (std::vector<std::string>{"\"StartScene\"", "\"HomeScene\""}));
    EXPECT_TRUE(second.Of("tutorial_line", "slot").empty());
    EXPECT_EQ(second.Count("TUTORIAL_START"), 1);
    EXPECT_EQ(second.Record("UserEmpty")["golds"], 1300.0);
    fs::remove_all(dir);
}

}  // namespace
