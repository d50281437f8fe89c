// The creep ids: the range test, and the group, position and member number
// of an id, checked against the enumeration's own names.
#include <gtest/gtest.h>

#include "game/core/CharacterName.h"
#include "game/core/CreepId.h"

namespace {

// Checks the arithmetic that splits a creep id into a group, a position and a running number, and
// the way back from group and position to the id. The first test fixes which ids take part, the
// second ties chosen ids to enumerators, and the third walks the whole grid, so a slip between the
// chosen ids shows up too.
TEST(CreepId, TheRangeTestTakesEveryIdFrom99To999) {
    struct Case { int id; bool creep; bool grouped; };
    const Case cases[] = {
        {0, false, false},   {97, false, false},  {98, false, false}, {99, true, true},   {386, true, true},
        {387, true, false},  {999, true, false},  {1000, false, false}, {1022, false, false}, {-99, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsCreepId(c.id), c.creep) << c.id;
        EXPECT_EQ(HasCreepGroup(c.id), c.grouped) << c.id;
        // Ids 387 and 999 pass the range test but have no group, so IsCreepId alone does not make
        // the group, position or number usable.
        if (!c.grouped) {
            EXPECT_EQ(CreepGroupOf(c.id), -1) << c.id;
            EXPECT_EQ(CreepPositionOf(c.id), -1) << c.id;
            EXPECT_EQ(CreepNumberOf(c.id), -1) << c.id;
            EXPECT_FALSE(IsEliteId(c.id)) << c.id;
        }
    }
}

TEST(CreepId, GroupPositionAndNumberFollowTheNames) {
    struct Case { int id; CharacterName name; int group, position, number; bool elite; };
    // Groups start at id 99 and are 16 ids wide. Id 238 lies 139 past the start, and 139 = 8 * 16
    // + 11: group 8, position 11. Elites at positions 2, 5 and 10 come before it, which leaves it
    // the ninth creep.
    const Case cases[] = {
        {99, CharacterName::GyruForceCreep1, 0, 0, 1, false},
        {101, CharacterName::GyruForceElite1, 0, 2, 1, true},
        {114, CharacterName::GyruForceCreep12, 0, 15, 12, false},
        {115, CharacterName::AndreadCreep1, 1, 0, 1, false},
        {227, CharacterName::Sayadian1, 8, 0, 1, false},
        {229, CharacterName::SayadianElite1, 8, 2, 1, true},
        {232, CharacterName::SayadianElite2, 8, 5, 2, true},
        {233, CharacterName::Sayadian5, 8, 6, 5, false},
        {237, CharacterName::SayadianElite3, 8, 10, 3, true},
        {238, CharacterName::Sayadian9, 8, 11, 9, false},
        {240, CharacterName::SayadianElite4, 8, 13, 4, true},
        {241, CharacterName::Sayadian11, 8, 14, 11, false},
        {384, CharacterName::MigraElite4, 17, 13, 4, true},
        {386, CharacterName::MigraCreep12, 17, 15, 12, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.name), c.id);
        EXPECT_EQ(CreepGroupOf(c.id), c.group) << c.id;
        EXPECT_EQ(CreepPositionOf(c.id), c.position) << c.id;
        EXPECT_EQ(CreepNumberOf(c.id), c.number) << c.id;
        EXPECT_EQ(IsEliteId(c.id), c.elite) << c.id;
        EXPECT_EQ(CreepIdAt(c.group, c.position), c.id);
    }
}

TEST(CreepId, EachGroupHasTwelveCreepsAndFourElitesNumberedInOrder) {
    for (int g = 0; g < kCreepGroups; ++g) {
        int creeps = 0, elites = 0;
        for (int p = 0; p < kCreepGroupSize; ++p) {
            const int id = CreepIdAt(g, p);
            ASSERT_EQ(CreepGroupOf(id), g);
            ASSERT_EQ(CreepPositionOf(id), p);
            // Creeps and elites are numbered separately from 1; one of the two counters moves per
            // id.
            EXPECT_EQ(CreepNumberOf(id), IsEliteId(id) ? ++elites : ++creeps) << id;
        }
        EXPECT_EQ(creeps, 12);
        EXPECT_EQ(elites, 4);
    }
    // One step past each edge of the grid must give -1, not an id from a neighbouring group.
    for (auto [g, p] : {std::pair{-1, 0}, {18, 0}, {0, -1}, {0, 16}}) EXPECT_EQ(CreepIdAt(g, p), -1) << g << "," << p;
}

}  // namespace
