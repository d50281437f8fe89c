/*
 * Checks the shortcuts of WorldShape against slower or hand-worked answers. Circles built straight
 * from a centre are compared with circles built through a frame, point distances with worked
 * numbers, and the yes-or-no touch test with the one that also fills in a contact. Each test walks
 * a local table of cases with EXPECT macros, so one failing case does not hide the later ones. The
 * tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "engine/physics/WorldShape.h"

using namespace engine;

namespace {

// Compares bytes because == is too loose and too strict here: it calls -0.0f and 0.0f equal, and
// calls a NaN unequal to itself.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(WorldShapeTest, AQueryCircleIsTheCircleOfTheIdentityFrameBitForBit) {
    // Queries build their circles directly; hits and their order must not change.
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        Vector2 centre;
        float radius;
    } cases[] = {
        {{0, 0}, 0.5f},        {{-0.0f, -0.0f}, 0.25f},   {{1e-30f, -1e-30f}, -2},
        {{-7.125f, 3.5f}, 0},  {{1e30f, -1e30f}, 1e-20f}, {{inf, -inf}, 1},
    };
    for (const auto& c : cases) {
        ShapeFrame f;
        // Only the origin is set, and the local offset passed below is zero, so the centre is the
        // one thing that should place the circle.
        f.origin = c.centre;
        const WorldShape framed = WorldShape::Circle(f, {}, c.radius);
        const WorldShape placed = WorldShape::CircleAt(c.centre, c.radius);
        EXPECT_EQ(placed.count(), framed.count());
        EXPECT_TRUE(SameBits(placed.radius(), framed.radius())) << c.radius;
        EXPECT_TRUE(SameBits(placed.vertices()[0].x, framed.vertices()[0].x)) << c.centre.x;
        EXPECT_TRUE(SameBits(placed.vertices()[0].y, framed.vertices()[0].y)) << c.centre.y;
    }
}

TEST(WorldShapeTest, DistanceFromAPointToACircleIsToItsRimAndZeroInside) {
    const WorldShape circle = WorldShape::CircleAt({1, 2}, 0.5f);
    // The expected value is the length to the centre less the radius, but not below zero: (4, 6)
    // is (3, 4) away, so 5 - 0.5 = 4.5, while (1.2, 2.1) is about 0.22 away and gives 0, not
    // -0.28.
    const struct {
        Vector2 point;
        float distance;
    } cases[] = {
        {{4, 6}, 4.5f},     // 5 from the centre
        {{1, -1}, 2.5f},    // straight below
        {{1.5f, 2}, 0},     // on the rim
        {{1.2f, 2.1f}, 0},  // inside
        {{1, 2}, 0},        // the centre itself
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(circle.DistanceTo(c.point), c.distance) << c.point.x << "," << c.point.y;
    // A box's distance still comes from its corners and edges.
    ShapeFrame f;
    // The size is the full width and height, so the corners lie at 1 and -1 on each axis.
    const WorldShape box = WorldShape::Box(f, {}, {2, 2});
    EXPECT_FLOAT_EQ(box.DistanceTo({4, 5}), 5.0f);  // from the corner (1, 1)
    // The nearest point is (0, 1), inside the top edge; measuring to corners alone would give
    // about 2.24.
    EXPECT_FLOAT_EQ(box.DistanceTo({0, 3}), 2.0f);
}

TEST(WorldShapeTest, WhetherShapesTouchIsDecidedAsTheFullTestDecidesIt) {
    // Trigger pairs ask only whether they touch; the answer must be the full
    // test's at every boundary, or a pair would enter or exit a step early.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float margin = 10.0f * std::numeric_limits<float>::epsilon();
    ShapeFrame f;
    const WorldShape box = WorldShape::Box(f, {}, {2, 2});
    const WorldShape capsule = WorldShape::Capsule(f, {0.5f, 0}, {1, 3}, WorldShape::Axis::Vertical);
    // No expected answer is stored, since only agreement matters. That suits cases where rounding
    // decides, such as 2.01f against a 0.01f margin, and NaN, where d > limit and d <= limit are
    // both false, so a reworded comparison could flip the result.
    const struct {
        WorldShape a, b;
        float margin;
        const char* what;
    } cases[] = {
        {WorldShape::CircleAt({0, 0}, 1), WorldShape::CircleAt({3, 0}, 1), margin, "circles apart"},
        {WorldShape::CircleAt({0, 0}, 1), WorldShape::CircleAt({2, 0}, 1), margin, "circles that just touch"},
        {WorldShape::CircleAt({0, 0}, 1), WorldShape::CircleAt({2.0f + 2 * margin, 0}, 1), margin, "within the margin"},
        {WorldShape::CircleAt({0, 0}, 1), WorldShape::CircleAt({2.01f, 0}, 1), 0.01f, "at a solid pair's offset"},
        {WorldShape::CircleAt({0, 0}, 1), WorldShape::CircleAt({2.02f, 0}, 1), 0.01f, "past a solid pair's offset"},
        {WorldShape::CircleAt({0, 0}, 1), WorldShape::CircleAt({0.5f, 0.5f}, 1), margin, "overlapping circles"},
        {WorldShape::CircleAt({1, 1}, 1), WorldShape::CircleAt({1, 1}, 0.5f), margin, "one centre"},
        {WorldShape::CircleAt({0, 0}, 0), WorldShape::CircleAt({1e-7f, 0}, 0), margin, "two points almost one"},
        {WorldShape::CircleAt({0, 0}, 1), WorldShape::CircleAt({nan, 0}, 1), margin, "a centre that is NaN"},
        {WorldShape::CircleAt({0, 0}, nan), WorldShape::CircleAt({5, 0}, 1), margin, "a radius that is NaN"},
        {WorldShape::CircleAt({0, 0}, 1), WorldShape::CircleAt({inf, 0}, 1), margin, "a centre at infinity"},
        {WorldShape::CircleAt({2.5f, 0}, 1), box, margin, "a circle beside a box"},
        {WorldShape::CircleAt({3.5f, 0}, 1), box, margin, "a circle off a box"},
        {box, capsule, margin, "a box over a capsule"},
        {capsule, WorldShape::CircleAt({0.5f, 3}, 1), margin, "a capsule's end on a circle"},
    };
    for (const auto& c : cases) {
        WorldShape::Contact contact;
        EXPECT_EQ(WorldShape::Touches(c.a, c.b, c.margin), WorldShape::Touch(c.a, c.b, c.margin, contact)) << c.what;
        // The swapped order is checked too, as a pair may arrive either way round and mixed kinds,
        // such as circle and box, may be handled differently by position.
        EXPECT_EQ(WorldShape::Touches(c.b, c.a, c.margin), WorldShape::Touch(c.b, c.a, c.margin, contact)) << c.what;
    }
}
