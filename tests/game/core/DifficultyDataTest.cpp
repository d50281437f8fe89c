// The authored difficulty sets: one per difficulty, valid for the decision
// step, and each of Easy, Medium, Hard, Extreme plainly harder than the one
// before; the training partner never uses a special move.
#include <gtest/gtest.h>

#include <set>

#include "game/core/DataAssets.h"
#include "game/core/DataCharacter.h"
#include "game/core/NpcDecisionTable.h"

namespace {

using S = NPCState;

class DifficultyData : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = DataAssets::LoadAs<std::vector<ParamForModeNpc>>("DataModeNpc");
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        data.listDataModeNpc = std::move(loaded).Value();
    }
    const ParamForModeNpc& Set(ModeNpc m) const {
        const ParamForModeNpc* p = data.GetParamModeNpc(m);
        EXPECT_NE(p, nullptr);
        return p ? *p : NpcDecisionTable::BuiltInDefault();
    }
    // Share of the rolls 0..99 of table t whose action is in `states`.
    static int Share(const ParamForModeNpc& p, int t, std::set<S> states) {
        int n = 0;
        for (int roll = 0; roll < 100; ++roll) {
            auto s = NpcDecisionTable::RowFor(p.decisionData, t, roll);
            if (s && states.count(*s)) ++n;
        }
        return n;
    }
    DataCharacter data;
    static constexpr ModeNpc kLadder[] = {ModeNpc::Easy, ModeNpc::Medium, ModeNpc::Hard, ModeNpc::Extreme};
};

TEST_F(DifficultyData, OneValidSetPerDifficulty) {
    std::set<int> modes;
    for (const auto& set : data.listDataModeNpc) {
        const std::string where = "difficulty " + std::to_string(static_cast<int>(set.modeNpc));
        EXPECT_TRUE(modes.insert(static_cast<int>(set.modeNpc)).second) << where << " twice";
        auto errors = set.Validate(where);
        auto more = NpcDecisionTable::Validate(set, where);
        errors.insert(errors.end(), more.begin(), more.end());
        for (const auto& e : errors) ADD_FAILURE() << e;
    }
    EXPECT_EQ(modes, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(DifficultyData, EachStepUpIsHarder) {
    const std::set<S> idle{S::Thinking, S::None};
    const std::set<S> attacks{S::AttackCombo, S::Shoot, S::Ultimate, S::OtherSkill, S::Dash};
    const std::set<S> reactions{S::Def, S::MoveDodge, S::MoveFarAway, S::Dash, S::AttackCombo, S::Shoot};
    for (size_t i = 1; i < std::size(kLadder); ++i) {
        const ParamForModeNpc& easier = Set(kLadder[i - 1]);
        const ParamForModeNpc& harder = Set(kLadder[i]);
        SCOPED_TRACE("difficulty " + std::to_string(i));
        // Quicker to act, keeps shooting and guarding more, senses danger sooner.
        EXPECT_LT(harder.maxTimeThinking, easier.maxTimeThinking);
        EXPECT_GT(harder.percentCanNextShoot, easier.percentCanNextShoot);
        EXPECT_GT(harder.percentCanNextDef, easier.percentCanNextDef);
        EXPECT_GT(harder.rangeDangerShoot, easier.rangeDangerShoot);
        EXPECT_GT(harder.rangeDangerSkill, easier.rangeDangerSkill);
        EXPECT_GE(harder.rangeAttack, easier.rangeAttack);
        EXPECT_GT(harder.maxTimeMoveFollow, easier.maxTimeMoveFollow);
        int attackEasier = 0, attackHarder = 0;
        for (int t = 0; t < 6; ++t) {
            // Less standing about in every ordinary situation, more attacking overall.
            EXPECT_LT(Share(harder, t, idle), Share(easier, t, idle)) << "table " << t;
            attackEasier += Share(easier, t, attacks);
            attackHarder += Share(harder, t, attacks);
        }
        EXPECT_GT(attackHarder, attackEasier);
        for (int t = 6; t < 9; ++t)  // reacts to danger more often
            EXPECT_GT(Share(harder, t, reactions), Share(easier, t, reactions)) << "table " << t;
    }
}

TEST_F(DifficultyData, TrainingPartnerUsesNoSpecialMoves) {
    const ParamForModeNpc& training = Set(ModeNpc::Training);
    for (int t = 0; t < 9; ++t)
        EXPECT_EQ(Share(training, t, {S::Ultimate, S::OtherSkill, S::TranformMode, S::Dash}), 0) << "table " << t;
    EXPECT_LE(training.percentCanNextShoot, Set(ModeNpc::Easy).percentCanNextShoot);
}

}  // namespace
