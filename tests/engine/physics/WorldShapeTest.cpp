#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "engine/physics/WorldShape.h"

using namespace engine;

namespace {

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
    const WorldShape box = WorldShape::Box(f, {}, {2, 2});
    EXPECT_FLOAT_EQ(box.DistanceTo({4, 5}), 5.0f);  // from the corner (1, 1)
    EXPECT_FLOAT_EQ(box.DistanceTo({0, 3}), 2.0f);
}
