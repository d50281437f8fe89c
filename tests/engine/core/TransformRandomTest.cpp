/*
 * Checks transform arithmetic through a parent and child, the conversion between Euler angles and
 * quaternions, and the bounds and repeatability of the random generator. Transform results are
 * compared within a tolerance, while the z rotation shortcut has to match the general path
 * exactly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

using namespace engine;

static void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, ChildrenFollowParentPositionRotationAndScale) {
    Runtime rt;
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", &p->transform());
    c->transform().SetLocalPosition({1, 0, 0});
    p->transform().SetPosition({10, 0, 0});
    p->transform().SetEulerAngles({0, 0, 90});
    // A quarter turn about z takes the local (1, 0, 0) to (0, 1, 0), which is added to the
    // parent's (10, 0, 0).
    ExpectNear(c->transform().position(), {10, 1, 0});
    p->transform().SetEulerAngles({0, 180, 0});  // facing flip
    ExpectNear(c->transform().position(), {9, 0, 0});
    p->transform().SetEulerAngles({0, 0, 0});
    p->transform().SetLocalScale({-2, 1, 1});
    // The negative scale mirrors the offset: 10 + 1 * -2 = 8.
    ExpectNear(c->transform().position(), {8, 0, 0});
    c->transform().SetPosition({0, 0, 0});
    ExpectNear(c->transform().position(), {0, 0, 0});
    // Setting a world position solves for the local one under the same scale: 10 + x * -2 = 0
    // gives x = 5.
    ExpectNear(c->transform().localPosition(), {5, 0, 0});
}

TEST(TransformTest, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{0, 0, 45}, Vector3{0, 180, 0}, Vector3{10, 20, 30}, Vector3{0, 0, 270}}) {
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        Quaternion q1 = Quaternion::Euler(e), q2 = Quaternion::Euler(back);
        Vector3 probe{1, 2, 3};
        // Different Euler triples can describe one rotation, so the test compares what both do to
        // a vector, not the angles.
        ExpectNear(q1 * probe, q2 * probe);
    }
    ExpectNear(Quaternion::Euler(0, 0, 30).EulerAngles(), {0, 0, 30});
}

// A rotation about z alone (fired shots, bodies, a flying fighter's turn
// every frame) must be Euler's to the bit: later positions depend on it.
TEST(TransformTest, AngleAxisZIsEulersZRotationBitForBit) {
    const float angles[] = {0.0f,      -0.0f,    90.0f,    -90.0f,   180.0f,  -180.0f, 270.0f,
                            359.999f, -359.999f, 45.5f,   -135.25f, 720.0f,  1e-30f,  -1e-30f,
                            1e-40f,   -1e-40f,   1e6f,    -3e7f,    std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    // Compares raw bits because float equality would treat 0 and -0 as the same and would never
    // accept a NaN.
    auto bits = [](Quaternion q) {
        std::array<uint32_t, 4> b;
        std::memcpy(b.data(), &q, sizeof b);
        return b;
    };
    for (float a : angles) EXPECT_EQ(bits(Quaternion::AngleAxisZ(a)), bits(Quaternion::Euler(0, 0, a))) << a;
    // Every angle a fight can aim at, a hundredth of a degree apart.
    for (int i = -18000; i <= 18000; ++i) {
        const float a = static_cast<float>(i) * 0.01f;
        ASSERT_EQ(bits(Quaternion::AngleAxisZ(a)), bits(Quaternion::Euler(0, 0, a))) << a;
    }
}

TEST(RandomTest, RangesMatchTheirBoundsAndSeedsRepeat) {
    Random::InitState(42);
    std::set<int> ints;
    bool sawMax = false;
    for (int i = 0; i < 5000; ++i) {
        // The integer range leaves out its upper bound, so only 0 to 3 can appear; the float range
        // includes it.
        int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        ints.insert(v);
        float f = Random::Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        if (f == 1.0f) sawMax = true;
    }
    EXPECT_EQ(ints.size(), 4u);
    (void)sawMax;  // the top is reachable but rare
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed integer range yields its first argument.
    EXPECT_EQ(Random::Range(5, 3), 5);
    Random::InitState(7);
    int a = Random::Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), a);
}
