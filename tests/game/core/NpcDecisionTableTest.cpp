// The decision tables: row lookup, the bounded decision step, the checks of
// an authored set and the choice of a set for a difficulty.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Json.h"
#include "game/core/DataAssets.h"
#include "game/core/DataCharacter.h"
#include "game/core/NpcDecisionTable.h"

namespace {

using S = NPCState;

// A row lists the state, a second field that stays 0 in these tests, then minPercent and
// maxPercent. The order of rows matters, because the first match wins.
MakeDecision Rows(std::initializer_list<ConditionDecision> rows) { return MakeDecision{rows}; }

// The table lands at index 0, which is the index the tests then ask for; any other index is a
// missing table.
DecisionData OneTable(MakeDecision table) {
    DecisionData data;
    data.listMakeDecision.push_back(std::move(table));
    return data;
}

TEST(NpcDecisionTable, RowForTakesTheFirstMatchingRowWithHalfOpenBounds) {
    // Overlapping rows: the first one wins; maxPercent is excluded.
    const DecisionData data = OneTable(Rows({{S::Shoot, 0, 0, 10}, {S::Def, 0, 5, 50}, {S::Thinking, 0, 50, 100}}));
    EXPECT_EQ(NpcDecisionTable::RowFor(data, 0, 0), S::Shoot);
    // Roll 9 lies in both the first row, 0 to 10, and the second, 5 to 50, and goes to the first.
    // Roll 10 is past the excluded upper bound and falls to the second.
    EXPECT_EQ(NpcDecisionTable::RowFor(data, 0, 9), S::Shoot);
    EXPECT_EQ(NpcDecisionTable::RowFor(data, 0, 10), S::Def);
    EXPECT_EQ(NpcDecisionTable::RowFor(data, 0, 49), S::Def);
    EXPECT_EQ(NpcDecisionTable::RowFor(data, 0, 50), S::Thinking);
    EXPECT_EQ(NpcDecisionTable::RowFor(data, 0, 99), S::Thinking);
}

TEST(NpcDecisionTable, MissingTablesAndRowsMatchNothing) {
    const DecisionData data = OneTable(Rows({{S::Def, 0, 0, 40}}));
    EXPECT_FALSE(NpcDecisionTable::RowFor(data, 0, 40));   // a gap
    EXPECT_FALSE(NpcDecisionTable::RowFor(data, 1, 10));   // no such table
    EXPECT_FALSE(NpcDecisionTable::RowFor(data, -1, 10));
    // An index beyond the list, a negative one and a table without rows give the same empty result
    // as a gap, so callers have one case to handle.
    EXPECT_FALSE(NpcDecisionTable::RowFor(DecisionData{}, 8, 10));
    EXPECT_FALSE(NpcDecisionTable::RowFor(OneTable(MakeDecision{}), 0, 10));
}

TEST(NpcDecisionTable, OneSureRowIsAlwaysPicked) {
    // Every other row is refused: whatever the rolls, the sure row comes out.
    const DecisionData data = OneTable(Rows({{S::Ultimate, 0, 0, 45}, {S::Dash, 0, 45, 90}, {S::MoveDodge, 0, 90, 100}}));
    // Only the ten rolls from 90 to 99 reach MoveDodge. It comes out although the callback refuses
    // everything, because a state that is always accepted does not depend on the callback.
    for (uint64_t seed = 0; seed < 300; ++seed) {
        engine::Random::InitState(seed);
        EXPECT_EQ(NpcDecisionTable::Decide(data, 0, [](S) { return false; }), S::MoveDodge) << "seed " << seed;
    }
}

TEST(NpcDecisionTable, ATableWhoseRowsAreAllRefusedChangesNothing) {
    // Rolled without end by the original rule; here the step ends with no change.
    const DecisionData data = OneTable(Rows({{S::Shoot, 0, 0, 60}, {S::PowerUp, 0, 60, 100}, {S::Shoot, 0, 0, 100}}));
    engine::Random::InitState(7);
    std::map<S, int> offers;
    EXPECT_FALSE(NpcDecisionTable::Decide(data, 0, [&](S s) { ++offers[s]; return false; }));
    // The third row repeats Shoot but adds no second question. The callback is therefore asked at
    // most once for an action in one step, however many rows or rolls lead to it.
    EXPECT_EQ(offers, (std::map<S, int>{{S::Shoot, 1}, {S::PowerUp, 1}}));  // asked once per action
}

TEST(NpcDecisionTable, AGapEndsTheStepAsOftenAsRepeatedRollsWould) {
    // 20 refused, 30 unmatched, 50 accepted: no change 30/80 of the time.
    const DecisionData data = OneTable(Rows({{S::Ultimate, 0, 0, 20}, {S::Def, 0, 50, 100}}));
    engine::Random::InitState(5);
    int none = 0;
    const int n = 16000;
    for (int i = 0; i < n; ++i)
        if (!NpcDecisionTable::Decide(data, 0, [](S) { return false; })) ++none;
    // The seed is fixed, so the result repeats from run to run; the margin is about four standard
    // deviations for 16000 steps.
    EXPECT_NEAR(none / double(n), 30.0 / 80.0, 0.015);
}

TEST(NpcDecisionTable, AcceptedActionsFollowTheirShares) {
    const DecisionData data =
        OneTable(Rows({{S::AttackCombo, 0, 0, 20}, {S::Shoot, 0, 20, 50}, {S::MoveFollow, 0, 50, 100}}));
    engine::Random::InitState(2024);
    std::map<S, int> counts;
    const int n = 20000;
    // The result is dereferenced unchecked, which holds only because the rows cover 0 to 99 and
    // every action is accepted. A gap in this table would make it undefined behaviour.
    for (int i = 0; i < n; ++i) ++counts[*NpcDecisionTable::Decide(data, 0, [](S) { return true; })];
    EXPECT_NEAR(counts[S::AttackCombo] / double(n), 0.20, 0.015);
    EXPECT_NEAR(counts[S::Shoot] / double(n), 0.30, 0.015);
    EXPECT_NEAR(counts[S::MoveFollow] / double(n), 0.50, 0.015);
}

TEST(NpcDecisionTable, RefusedRowsHandTheirShareToTheRest) {
    // Shoot refused: the re-roll gives the others in proportion (1:3).
    const DecisionData data = OneTable(Rows({{S::Shoot, 0, 0, 60}, {S::Def, 0, 60, 70}, {S::Thinking, 0, 70, 100}}));
    engine::Random::InitState(99);
    int def = 0, thinking = 0;
    for (int i = 0; i < 8000; ++i) {
        auto s = NpcDecisionTable::Decide(data, 0, [](S s) { return s != S::Shoot; });
        ASSERT_TRUE(s);
        (*s == S::Def ? def : thinking)++;
    }
    // With Shoot's 60 rolls gone, Def keeps 10 and Thinking 30 of the remaining 40, so Def's share
    // is 0.25.
    EXPECT_NEAR(def / double(def + thinking), 0.25, 0.02);
}

TEST(NpcDecisionTable, AlwaysAcceptedKinds) {
    for (S s : {S::None, S::Thinking, S::MoveFollow, S::MoveDodge, S::MoveFarAway, S::AttackCombo, S::Def})
        EXPECT_TRUE(NpcDecisionTable::IsAlwaysAccepted(s)) << static_cast<int>(s);
    for (S s : {S::Shoot, S::Ultimate, S::OtherSkill, S::PowerUp, S::TranformMode, S::Dash})
        EXPECT_FALSE(NpcDecisionTable::IsAlwaysAccepted(s)) << static_cast<int>(s);
    // States outside the enum (from data) are refusable like any skill.
    for (int v : {-2, 12, 31, 32, 1 << 30, INT32_MIN, INT32_MAX})
        EXPECT_FALSE(NpcDecisionTable::IsAlwaysAccepted(static_cast<S>(v))) << v;
}

// The decision step as RowFor defines it, roll by roll: Decide must match it
// draw for draw, whatever the bounds.
std::optional<S> DecideRollByRoll(const DecisionData& data, int index, bool (*accept)(S), std::vector<S>& asked) {
    // A missing table returns before any number is drawn, and Decide must leave the random source
    // equally untouched.
    if (index < 0 || index >= static_cast<int>(data.listMakeDecision.size())) return std::nullopt;
    std::map<S, bool> answers;
    std::vector<int> ending;
    for (int roll = 0; roll < 100; ++roll) {
        const std::optional<S> state = NpcDecisionTable::RowFor(data, index, roll);
        if (state && !NpcDecisionTable::IsAlwaysAccepted(*state)) {
            // The first answer is kept for the whole step, so asked holds each refusable action
            // once, in the order in which rolls 0 to 99 first reach it.
            auto [it, fresh] = answers.try_emplace(*state, false);
            if (fresh) {
                it->second = accept(*state);
                asked.push_back(*state);
            }
            if (!it->second) continue;
        }
        // Unmatched rolls are kept too: drawing one later makes RowFor return nothing, which is
        // how a gap ends the step with no change.
        ending.push_back(roll);
    }
    // Everything was refused, so there is nothing to draw from and the random source is not used.
    if (ending.empty()) return std::nullopt;
    return NpcDecisionTable::RowFor(data, index, ending[static_cast<size_t>(
                                                    engine::Random::Range(0, static_cast<int>(ending.size())))]);
}

TEST(NpcDecisionTable, DecideMatchesTheRollByRollRuleOnOddBounds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        MakeDecision table;
    };
    // Rolls are whole numbers, so bounds of 0.5 and 10.5 take rolls 1 to 10, and -3 to 2 takes
    // only 0 and 1. A row from 70 to 30 takes none. Ordered comparisons with NaN are false, so
    // those rows show whether Decide compares in the same way as RowFor.
    const Case cases[] = {
        {"fractional bounds", Rows({{S::Shoot, 0, 0.5f, 10.5f}, {S::Def, 0, 10.5f, 60.01f}, {S::Thinking, 0, 60.01f, 99.9f}})},
        {"overlaps: the first row wins", Rows({{S::Dash, 0, 20, 80}, {S::MoveDodge, 0, 0, 100}, {S::Shoot, 0, 10, 30}})},
        {"NaN and infinite bounds",
         Rows({{S::Shoot, 0, nan, 50}, {S::Def, 0, 10, nan}, {S::PowerUp, 0, -inf, 5}, {S::Thinking, 0, 90, inf}})},
        {"outside 0..100", Rows({{S::Ultimate, 0, -50, -1}, {S::Def, 0, -3, 2}, {S::Dash, 0, 99, 250}, {S::Shoot, 0, 100, 200}})},
        {"empty and reversed rows", Rows({{S::Shoot, 0, 40, 40}, {S::Def, 0, 70, 30}, {S::MoveFollow, 0, 40, 41}})},
        {"a state outside the enum", Rows({{static_cast<S>(42), 0, 0, 50}, {S::Def, 0, 50, 100}})},
        {"no rows", MakeDecision{}},
    };
    // Accept all, refuse all, and refuse two chosen actions. The lambdas capture nothing, so they
    // convert to plain function pointers that both sides can share.
    bool (*const accepts[])(S) = {[](S) { return true; }, [](S) { return false; },
                                  [](S s) { return s != S::Shoot && s != S::Dash; }};
    for (const Case& c : cases) {
        const DecisionData data = OneTable(c.table);
        for (auto accept : accepts)
            for (uint64_t seed = 1; seed <= 40; ++seed) {
                std::vector<S> askedRef, asked;
                engine::Random::InitState(seed);
                const std::optional<S> expected = DecideRollByRoll(data, 0, accept, askedRef);
                // The number that follows reveals how many were drawn: the seed is the same for
                // both sides, so one draw more or less in Decide would change it.
                const uint32_t after = engine::Random::NextU32();
                engine::Random::InitState(seed);
                const std::optional<S> got = NpcDecisionTable::Decide(data, 0, [&](S s) {
                    asked.push_back(s);
                    return accept(s);
                });
                EXPECT_EQ(got, expected) << c.what << ", seed " << seed;
                EXPECT_EQ(asked, askedRef) << c.what << ": the same questions in the same order";
                EXPECT_EQ(engine::Random::NextU32(), after) << c.what << ": the same draws";
            }
    }
}


// Returns a fresh copy by value, so each test can spoil its set without touching the built-in one.
ParamForModeNpc ValidSet() { return NpcDecisionTable::BuiltInDefault(); }

TEST(NpcDecisionTable, ValidateFindsEachFault) {
    EXPECT_TRUE(NpcDecisionTable::Validate(ValidSet(), "set").empty());

    // Each case breaks one thing in a valid set. The expected text is a fragment, so the spoiled
    // set may report further errors beside it.
    struct Case {
        const char* what;
        void (*spoil)(ParamForModeNpc&);
        const char* expect;
    };
    // Raising the first row's lower bound to 5 leaves rolls 0 to 4 unmatched, hence five rolls and
    // the first one 0. In the last case equal ranges already count as an error, since the danger
    // range must be strictly smaller.
    const Case cases[] = {
        {"eight tables", [](ParamForModeNpc& p) { p.decisionData.listMakeDecision.pop_back(); }, "8 decision tables"},
        {"a gap", [](ParamForModeNpc& p) { p.decisionData.listMakeDecision[3].listCondition[0].minPercent = 5; },
         "table 3 matches no row for 5 roll(s), first 0"},
        {"only refusable rows",
         [](ParamForModeNpc& p) { p.decisionData.listMakeDecision[6] = Rows({{S::Shoot, 0, 0, 50}, {S::Dash, 0, 50, 100}}); },
         "table 6 has no reachable row that is always accepted"},
        {"a sure row hidden behind an earlier one",
         [](ParamForModeNpc& p) {
             // Ultimate takes all hundred rolls, so Def's row from 20 to 40 is present but can
             // never be chosen.
             p.decisionData.listMakeDecision[0] = Rows({{S::Ultimate, 0, 0, 100}, {S::Def, 0, 20, 40}});
         },
         "table 0 has no reachable row"},
        {"a sure row only above 99",
         [](ParamForModeNpc& p) {
             // The highest roll is 99, which is below 99.5 and goes to Shoot. No whole roll lies
             // between 99.5 and 100.
             p.decisionData.listMakeDecision[1] = Rows({{S::Shoot, 0, 0, 99.5f}, {S::Def, 0, 99.5f, 100}});
         },
         "table 1 has no reachable row"},
        {"a follow that stops short", [](ParamForModeNpc& p) { p.rangeDangerComboAtk = p.rangeAttack; },
         "rangeDangerComboAtk (2) must be below rangeAttack (2)"},
    };
    for (const Case& c : cases) {
        ParamForModeNpc p = ValidSet();
        c.spoil(p);
        auto errors = NpcDecisionTable::Validate(p, "set");
        // Stops before errors.front() below, which would be undefined on an empty list.
        ASSERT_FALSE(errors.empty()) << c.what;
        bool found = false;
        for (const auto& e : errors) found = found || e.find(c.expect) != std::string::npos;
        EXPECT_TRUE(found) << c.what << ": " << errors.front();
    }
}

TEST(NpcDecisionTable, ResolveFallsBackToMediumThenTheFirstThenTheBuiltInSet) {
    DataCharacter data;
    ParamForModeNpc easy = ValidSet(), medium = ValidSet();
    easy.modeNpc = ModeNpc::Easy;
    // The differing attack ranges serve as marks that show which set Resolve picked.
    easy.rangeAttack = 1.5f;
    medium.modeNpc = ModeNpc::Medium;
    medium.rangeAttack = 2.5f;
    data.listDataModeNpc = {easy, medium};
    engine::Log::SetQuiet(true);  // the fallback is logged

    EXPECT_EQ(NpcDecisionTable::Resolve(&data, ModeNpc::Easy).rangeAttack, 1.5f);
    EXPECT_EQ(NpcDecisionTable::Resolve(&data, ModeNpc::Extreme).rangeAttack, 2.5f);
    // With neither Hard nor Medium in the list, the first entry is used.
    data.listDataModeNpc = {easy};
    EXPECT_EQ(NpcDecisionTable::Resolve(&data, ModeNpc::Hard).rangeAttack, 1.5f);
    data.listDataModeNpc.clear();
    const ParamForModeNpc builtIn = NpcDecisionTable::Resolve(&data, ModeNpc::Hard);
    // Comparing the JSON text covers the serialized fields in one go, where the earlier checks
    // look at a single mark.
    EXPECT_EQ(engine::ToJsonText(builtIn), engine::ToJsonText(NpcDecisionTable::BuiltInDefault()));
    EXPECT_EQ(engine::ToJsonText(NpcDecisionTable::Resolve(nullptr, ModeNpc::Easy)), engine::ToJsonText(builtIn));
    EXPECT_TRUE(builtIn.Validate("built-in").empty());
    // The checks above are all EXPECT, which carry on after a failure, so logging is switched on
    // again for the tests that follow.
    engine::Log::SetQuiet(false);
}

}  // namespace
