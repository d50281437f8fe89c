#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Templates.h"

using namespace engine;
using namespace physics_test;

namespace {

struct LastCollision : Component {
    Collision2D last;
    int enters = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        last = c;
        ++enters;
    }
};

class BodyTest : public PhysicsTest {};

}  // namespace

TEST_F(BodyTest, KnockedOutFighterTurnsDynamicFallsWithXFrozenAndLandsOnTheGround) {
    GameObject* ground = Make("Ground", {0, -3});
    ground->SetTag("Ground");
    Box(ground, {20, 1}, false);  // top at y = -2.5
    GameObject* fighter = Make("Fighter", {0, 0}, RigidbodyType2D::Kinematic);
    auto* rb = fighter->GetComponent<Rigidbody2D>();
    CapsuleCollider2D* capsule = Capsule(fighter, {0.3f, 1.7f}, true);
    Listen(fighter);
    auto* seen = fighter->AddComponent<LastCollision>();

    Steps(5);  // standing: kinematic, no gravity
    EXPECT_EQ(rb->position(), Vector2(0, 0));
    EXPECT_TRUE(Take().empty());

    // The knock-out: solid, smaller, dynamic, x frozen, thrown up and sideways.
    capsule->SetIsTrigger(false);
    capsule->SetSize({0.3f, 0.5f});
    capsule->SetOffset({0, -0.8f});
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    rb->SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    rb->SetVelocity({3, 2});

    // Free flight follows v += g dt, y += v dt; x never moves.
    float vy = 2, y = 0;
    int landedAt = -1;
    for (int k = 1; k <= 200 && landedAt < 0; ++k) {
        Steps(1);
        Lines got = Take();
        ASSERT_EQ(rb->position().x, 0.0f) << "step " << k;
        ASSERT_EQ(rb->velocity().x, 0.0f) << "step " << k;
        if (!got.empty()) {
            EXPECT_EQ(got, (Lines{"Fighter collision-enter Ground"}));
            landedAt = k;
            break;
        }
        vy += -9.81f * kStep;
        y += vy * kStep;
        ASSERT_NEAR(rb->position().y, y, 1e-4f) << "step " << k;
        ASSERT_NEAR(rb->velocity().y, vy, 1e-4f) << "step " << k;
    }
    ASSERT_GT(landedAt, 0);

    // It rests with the capsule's bottom (y - 0.8 - 0.25) on the ground's top.
    Steps(3);
    Take();
    for (int k = 0; k < 100; ++k) {
        Steps(1);
        ASSERT_EQ(Take(), (Lines{"Fighter collision-stay Ground"})) << "resting step " << k;
        ASSERT_NEAR(rb->position().y, -1.45f, 1e-3f);
        ASSERT_EQ(rb->position().x, 0.0f);
    }
    EXPECT_LE(std::fabs(rb->velocity().y), 9.81f * kStep + 1e-4f);

    ASSERT_EQ(seen->enters, 1);
    const Collision2D& c = seen->last;
    EXPECT_EQ(c.collider, ground->GetComponent<Collider2D>());
    EXPECT_TRUE(c.gameObject().CompareTag("Ground"));
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.ownCollider, capsule);
    EXPECT_EQ(c.ownRigidbody, rb);
    EXPECT_NEAR(c.normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-4f);  // from the ground toward the fighter
    EXPECT_NEAR(c.contactPoint.y, -2.5f, 0.1f);
    EXPECT_GT(c.relativeVelocity.y, 0.0f);  // the ground's velocity minus the falling body's

    // Back to kinematic (a revive): it stays where it is and the solid
    // kinematic-static pair no longer touches.
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    rb->SetVelocity({0, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Fighter collision-exit Ground"}));
}

TEST_F(BodyTest, BodiesMoveByTypeVelocityAndSettings) {
    GameObject* k = Make("Kinematic", {0, 0}, RigidbodyType2D::Kinematic);
    GameObject* d = Make("Dynamic", {10, 0}, RigidbodyType2D::Dynamic);
    GameObject* s = Make("Static", {20, 0}, RigidbodyType2D::Static);
    auto* kb = k->GetComponent<Rigidbody2D>();
    auto* db = d->GetComponent<Rigidbody2D>();
    auto* sb = s->GetComponent<Rigidbody2D>();
    kb->SetVelocity({1, 2});
    db->SetGravityScale(0.5f);
    sb->SetVelocity({5, 5});  // ignored
    EXPECT_EQ(sb->velocity(), Vector2(0, 0));

    Steps(10);
    EXPECT_NEAR(kb->position().x, 0.2f, 1e-5f);
    EXPECT_NEAR(kb->position().y, 0.4f, 1e-5f);
    EXPECT_EQ(kb->velocity(), Vector2(1, 2));  // no gravity on kinematic bodies
    EXPECT_NEAR(db->velocity().y, -9.81f * 0.5f * 0.2f, 1e-4f);
    EXPECT_EQ(sb->position(), Vector2(20, 0));

    // Gravity is a world setting.
    Physics2D::SetGravity({0, -20});
    db->SetVelocity({0, 0});
    db->SetConstraints(RigidbodyConstraints2D::FreezePositionY);
    Vector2 before = db->position();
    Steps(1);
    EXPECT_EQ(db->position(), before);
    EXPECT_EQ(db->velocity(), Vector2(0, 0));
    db->SetConstraints(RigidbodyConstraints2D::None);
    Steps(1);
    EXPECT_NEAR(db->velocity().y, -20.0f * 0.5f * kStep, 1e-5f);

    // Teleports count at once; MovePosition at the next step, velocity kept.
    kb->SetPosition({5, 5});
    EXPECT_EQ(k->transform().position(), Vector3(5, 5, 0));
    kb->SetRotation(90);
    EXPECT_NEAR(kb->rotation(), 90.0f, 1e-3f);
    kb->MovePosition({7, 1});
    EXPECT_EQ(kb->position(), Vector2(5, 5));
    Steps(1);
    EXPECT_EQ(kb->position(), Vector2(7, 1));
    EXPECT_EQ(kb->velocity(), Vector2(1, 2));

    // Turning static stops a body; a body that is not simulated stays put.
    db->SetBodyType(RigidbodyType2D::Static);
    EXPECT_EQ(db->velocity(), Vector2(0, 0));
    kb->SetSimulated(false);
    Vector2 parked = kb->position();
    Steps(3);
    EXPECT_EQ(kb->position(), parked);
}

// Bodies of both moving types side by side: each step's gravity reaches
// exactly the dynamic ones, bit for bit (a kinematic body keeps -0 and its
// velocity whatever its gravity scale, even one that would make NaN).
TEST_F(BodyTest, GravityReachesOnlyDynamicBodiesOfAMixedListBitForBit) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        RigidbodyType2D type;
        Vector2 velocity;
        float gravityScale;
    };
    const Case cases[] = {
        {RigidbodyType2D::Dynamic, {-0.0f, -0.0f}, 1},   {RigidbodyType2D::Kinematic, {-0.0f, -0.0f}, 1},
        {RigidbodyType2D::Kinematic, {1, 2}, kNaN},      {RigidbodyType2D::Dynamic, {3, -1}, 0.5f},
        {RigidbodyType2D::Kinematic, {-0.0f, 4}, kInf},  {RigidbodyType2D::Dynamic, {0, 0}, 0},
        {RigidbodyType2D::Kinematic, {0, -0.0f}, -2},    {RigidbodyType2D::Dynamic, {-0.0f, 1}, -0.0f},
    };
    const auto bits = [](Vector2 v) { return std::bit_cast<uint64_t>(v); };
    std::vector<Rigidbody2D*> bodies;
    for (const Case& c : cases) {
        auto* b = Make("b" + std::to_string(bodies.size()), {static_cast<float>(bodies.size()), 0}, c.type)
                      ->GetComponent<Rigidbody2D>();
        b->SetVelocity(c.velocity);
        b->SetGravityScale(c.gravityScale);
        bodies.push_back(b);
    }
    const Vector2 g = Physics2D::gravity();
    for (int step = 0; step < 3; ++step) {
        std::vector<Vector2> expected;
        for (size_t i = 0; i < bodies.size(); ++i) {
            Vector2 v = bodies[i]->velocity();
            if (cases[i].type == RigidbodyType2D::Dynamic) v += g * (cases[i].gravityScale * kStep);
            expected.push_back(v);
        }
        Steps(1);
        for (size_t i = 0; i < bodies.size(); ++i)
            EXPECT_EQ(bits(bodies[i]->velocity()), bits(expected[i])) << "body " << i << " step " << step;
    }
}

// However a body came to be (added while its object was off, copied from
// another, under a parent), each step moves its own object, and the others
// not at all.
TEST_F(BodyTest, EachBodyMovesItsOwnObjectHoweverItJoined) {
    const auto kinematic = [this](const std::string& name, Vector2 at) {
        GameObject* go = Make(name, at, RigidbodyType2D::Kinematic);
        go->GetComponent<Rigidbody2D>()->SetVelocity({0, 5});
        return go;
    };
    GameObject* original = kinematic("Original", {0, 0});
    GameObject* copy = Instantiate(*original);
    copy->transform().SetPosition({3, 0, 0});
    GameObject* late = Make("Late", {6, 0});
    late->SetActive(false);
    late->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    late->GetComponent<Rigidbody2D>()->SetVelocity({0, 5});
    GameObject* parent = Make("Parent", {9, 1});
    GameObject* child = kinematic("Child", {9, 0});
    child->transform().SetParent(&parent->transform());

    struct Case {
        GameObject* go;
        Vector2 afterOne, afterTwo;  // late joins between the two steps
    };
    const Case cases[] = {{original, {0, 0.1f}, {0, 0.2f}},
                          {copy, {3, 0.1f}, {3, 0.2f}},
                          {late, {6, 0}, {6, 0.1f}},
                          {child, {9, 0.1f}, {9, 0.2f}},
                          {parent, {9, 1}, {9, 1}}};
    Steps(1);
    late->SetActive(true);
    for (const Case& c : cases) {
        EXPECT_NEAR(c.go->transform().position().x, c.afterOne.x, 1e-5f) << c.go->name();
        EXPECT_NEAR(c.go->transform().position().y, c.afterOne.y, 1e-5f) << c.go->name();
    }
    DestroyImmediate(original);  // the copy goes on by itself
    Steps(1);
    for (const Case& c : cases) {
        if (c.go == original) continue;
        EXPECT_NEAR(c.go->transform().position().x, c.afterTwo.x, 1e-5f) << c.go->name();
        EXPECT_NEAR(c.go->transform().position().y, c.afterTwo.y, 1e-5f) << c.go->name();
    }
}

TEST_F(BodyTest, NonSimulatedBodyLeavesContactsAndQueries) {
    GameObject* a = Make("A", {0, 0}, RigidbodyType2D::Kinematic);
    Circle(a, 0.5f, true);
    Listen(a);
    GameObject* b = Make("B", {0.5f, 0}, RigidbodyType2D::Kinematic);
    Circle(b, 0.5f, false);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"A trigger-enter B"}));

    b->GetComponent<Rigidbody2D>()->SetSimulated(false);
    EXPECT_EQ(Physics2D::OverlapCircle({0.9f, 0}, 0.05f), nullptr);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"A trigger-exit B"}));
    b->GetComponent<Rigidbody2D>()->SetSimulated(true);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"A trigger-enter B"}));
}

TEST_F(BodyTest, DynamicBodyIsPushedOutOfAKinematicOneAndCarriedByIt) {
    // A lift rising under a resting crate carries it; the crate never sinks in.
    GameObject* lift = Make("Lift", {0, 0}, RigidbodyType2D::Kinematic);
    Box(lift, {4, 1}, false);  // top at 0.5
    lift->GetComponent<Rigidbody2D>()->SetVelocity({0, 1});
    GameObject* crate = Make("Crate", {0, 1.0f}, RigidbodyType2D::Dynamic);
    Box(crate, {1, 1}, false);
    auto* cb = crate->GetComponent<Rigidbody2D>();
    for (int k = 0; k < 50; ++k) Steps(1);
    float liftTop = lift->transform().position().y + 0.5f;
    float crateBottom = crate->transform().position().y - 0.5f;
    EXPECT_NEAR(crateBottom, liftTop, 0.01f);
    EXPECT_NEAR(cb->velocity().y, 1.0f, 0.25f);
}

TEST_F(BodyTest, CopiesKeepTheirSettingsAndTakePartOnTheirOwn) {
    GameObject* shot = Make("Shot", {0, 0}, RigidbodyType2D::Kinematic);
    shot->GetComponent<Rigidbody2D>()->SetVelocity({0, 5});
    shot->GetComponent<Rigidbody2D>()->SetGravityScale(0.25f);
    CircleCollider2D* circle = Circle(shot, 0.4f, true);
    circle->SetOffset({0.1f, 0});
    GameObject* box = Make("Box", {3, 0});
    Box(box, {1, 1}, false);
    Listen(box);

    GameObject* copy = Instantiate(*shot);
    copy->SetName("Copy");
    copy->transform().SetPosition({3, 0, 0});
    auto* rb = copy->GetComponent<Rigidbody2D>();
    auto* cc = copy->GetComponent<CircleCollider2D>();
    ASSERT_NE(rb, nullptr);
    ASSERT_NE(cc, nullptr);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->velocity(), Vector2(0, 5));
    EXPECT_EQ(rb->gravityScale(), 0.25f);
    EXPECT_TRUE(cc->isTrigger());
    EXPECT_EQ(cc->radius(), 0.4f);
    EXPECT_EQ(cc->offset(), Vector2(0.1f, 0));
    EXPECT_EQ(cc->attachedRigidbody(), rb);

    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Box trigger-enter Copy"}));
    DestroyImmediate(shot);  // the copy stays in the world
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Box trigger-stay Copy"}));
    EXPECT_EQ(Physics2D::world().stats().colliders, 2);
}

// Bodies switched off and on many times (shots fired again and again) stay
// found for their colliders, as do bodies that never left, through every
// rebuild of the body lookup.
TEST_F(BodyTest, BodiesSwitchedOffAndOnManyTimesStayFoundForTheirColliders) {
    std::vector<GameObject*> shots, fixed;
    for (int i = 0; i < 40; ++i) {
        GameObject* shot = Make("shot" + std::to_string(i), {static_cast<float>(i), 0}, RigidbodyType2D::Kinematic);
        Circle(shot, 0.2f, true);
        shots.push_back(shot);
        GameObject* still = Make("still" + std::to_string(i), {static_cast<float>(i), 5}, RigidbodyType2D::Kinematic);
        Circle(still, 0.2f, true);
        fixed.push_back(still);
    }
    for (int round = 0; round < 300; ++round) {
        for (GameObject* s : shots) s->SetActive(false);
        rt.Step(kStep);
        for (GameObject* s : shots) s->SetActive(true);
        rt.Step(kStep);
    }
    for (auto* list : {&shots, &fixed})
        for (GameObject* go : *list) {
            auto* c = go->GetComponent<CircleCollider2D>();
            EXPECT_EQ(c->attachedRigidbody(), go->GetComponent<Rigidbody2D>()) << go->name();
        }
}

// Hundreds of objects with bodies join while others switch off and on, so
// the body lookup fills past half and is rebuilt with some of them away:
// every collider finds its object's body while the object is on, and none
// while it is off.
TEST_F(BodyTest, BodiesSwitchedOffAndOnAcrossRebuildsOfTheLookupAreFoundOnlyWhileOn) {
    std::vector<GameObject*> all;
    for (int batch = 0; batch < 8; ++batch) {
        for (int i = 0; i < 100; ++i) {
            const auto n = static_cast<float>(all.size());
            GameObject* go = Make("b" + std::to_string(all.size()), {n, 0}, RigidbodyType2D::Kinematic);
            Circle(go, 0.2f, true);
            all.push_back(go);
        }
        // A third of them switch (off, or back on), once or twice between steps.
        for (size_t k = static_cast<size_t>(batch) % 3; k < all.size(); k += 3) {
            all[k]->SetActive(!all[k]->activeSelf());
            if (k % 2 == 0) {
                all[k]->SetActive(!all[k]->activeSelf());
                all[k]->SetActive(!all[k]->activeSelf());
            }
        }
        rt.Step(kStep);
        int wrong = 0;
        std::string first;
        for (GameObject* go : all) {
            Rigidbody2D* expected = go->activeSelf() ? go->GetComponent<Rigidbody2D>() : nullptr;
            if (go->GetComponent<CircleCollider2D>()->attachedRigidbody() == expected) continue;
            if (wrong++ == 0) first = go->name();
        }
        EXPECT_EQ(wrong, 0) << "batch " << batch << ", first " << first;
    }
}

// A collider that leaves and comes back finds its object's body as it is
// then: the one switched on in place of the other while it was away decides
// the pair (a solid kinematic circle on a static wall does not touch; a
// dynamic one does) and is the one the callbacks are given.
TEST_F(BodyTest, AColliderBackFromAwayUsesTheBodyItsObjectHasNow) {
    GameObject* wall = Make("Wall", {0, 0});
    Box(wall, {2, 2}, false);
    GameObject* mover = Make("Mover", {0, 0.5f}, RigidbodyType2D::Kinematic);
    auto* kinematic = mover->GetComponent<Rigidbody2D>();
    kinematic->SetEnabled(false);  // one body switched on at a time
    auto* dynamic = mover->AddComponent<Rigidbody2D>();
    dynamic->SetGravityScale(0);
    dynamic->SetEnabled(false);
    kinematic->SetEnabled(true);
    Collider2D* circle = Circle(mover, 0.5f, false);
    struct Bodies : Component {
        std::vector<Rigidbody2D*> seen;
        void OnCollisionEnter2D(const Collision2D& c) override { seen.push_back(c.ownRigidbody); }
    };
    auto* heard = mover->AddComponent<Bodies>();
    Steps(2);
    EXPECT_TRUE(heard->seen.empty());
    for (int round = 0; round < 4; ++round) {
        const bool solid = round % 2 == 0;
        circle->SetEnabled(false);
        (solid ? kinematic : dynamic)->SetEnabled(false);
        (solid ? dynamic : kinematic)->SetEnabled(true);
        circle->SetEnabled(true);
        heard->seen.clear();
        Steps(1);
        EXPECT_EQ(heard->seen, solid ? std::vector<Rigidbody2D*>{dynamic} : std::vector<Rigidbody2D*>{}) << round;
    }
}

// Bodies move in creation order however they left and came back: a child's
// body sent to a MovePosition target ends there only when its parent's body
// moved first (moved before it, the parent carries it off). Parents and
// children switch off and on in either order, some staying away for steps,
// among fillers that leave holes in the body list, at times most of it.
TEST_F(BodyTest, BodiesMoveInCreationOrderHoweverTheyLeftAndCameBack) {
    struct Family {
        Rigidbody2D* parent;
        Rigidbody2D* child;
    };
    std::vector<Family> families;
    std::vector<Rigidbody2D*> fillers;
    for (int i = 0; i < 60; ++i) {
        const auto x = static_cast<float>(i);
        GameObject* parent = Make("p" + std::to_string(i), {x, 0}, RigidbodyType2D::Kinematic);
        GameObject* child = Make("c" + std::to_string(i), {x, 1}, RigidbodyType2D::Kinematic);
        child->transform().SetParent(&parent->transform());
        families.push_back({parent->GetComponent<Rigidbody2D>(), child->GetComponent<Rigidbody2D>()});
        families.back().parent->SetVelocity({0, 5});
        for (int k = 0; k < 8; ++k)  // all of them off fill most of the list with holes
            fillers.push_back(Make("f" + std::to_string(fillers.size()), {x, -5}, RigidbodyType2D::Kinematic)
                                  ->GetComponent<Rigidbody2D>());
    }
    uint64_t state = 12345;
    const auto next = [&state](uint32_t n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33) % n;
    };
    int checked = 0;
    for (int round = 0; round < 80; ++round) {
        for (Rigidbody2D* f : fillers)
            if (round % 10 == 0 ? f->enabled() : next(2) == 0) f->SetEnabled(!f->enabled());
        for (Family& f : families) {
            switch (next(5)) {
                case 1:  // both away and back, the child first
                    f.parent->SetEnabled(false);
                    f.child->SetEnabled(false);
                    f.child->SetEnabled(true);
                    f.parent->SetEnabled(true);
                    break;
                case 2:  // one of them away for a step or more, or back
                    f.child->SetEnabled(!f.child->enabled());
                    break;
                case 3:
                    f.parent->SetEnabled(!f.parent->enabled());
                    break;
                case 4:  // both back, the child first
                    f.child->SetEnabled(true);
                    f.parent->SetEnabled(true);
                    break;
                default:
                    break;
            }
        }
        std::vector<Vector2> targets;
        for (Family& f : families) {
            targets.push_back(Vector2{static_cast<float>(round), 0} + f.parent->position());
            f.child->MovePosition(targets.back());
        }
        rt.Step(kStep);
        for (size_t i = 0; i < families.size(); ++i) {
            if (!families[i].parent->enabled() || !families[i].child->enabled()) continue;
            ++checked;
            const Vector2 at = families[i].child->position();
            EXPECT_NEAR(at.x, targets[i].x, 1e-4f) << "round " << round << ", family " << i;
            EXPECT_NEAR(at.y, targets[i].y, 1e-4f) << "round " << round << ", family " << i;
        }
    }
    EXPECT_GT(checked, 1000);  // most families were whole at most steps
}

// Each step moves every body that is in exactly once and no body that is
// away, whatever holes the list has: bodies leave and come back (within one
// step too), new ones join, some are destroyed, and at times most are away,
// so the holes are closed up now and then.
TEST_F(BodyTest, EachStepMovesEveryBodyInOnceAndNoneAway) {
    std::vector<GameObject*> objects;
    const auto add = [&] {
        const auto i = static_cast<float>(objects.size());
        GameObject* go = Make("b" + std::to_string(objects.size()), {i, 0}, RigidbodyType2D::Kinematic);
        go->GetComponent<Rigidbody2D>()->SetVelocity({0, 1 + i / 8});
        objects.push_back(go);
    };
    for (int i = 0; i < 150; ++i) add();
    uint64_t state = 99;
    const auto next = [&state](uint32_t n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33) % n;
    };
    const auto in = [](GameObject* go) {
        return go && go->activeInHierarchy() && go->GetComponent<Rigidbody2D>()->enabled();
    };
    for (int round = 0; round < 120; ++round) {
        const bool mostAway = round % 30 >= 20;
        for (GameObject*& go : objects) {
            if (!go) continue;
            auto* body = go->GetComponent<Rigidbody2D>();
            switch (next(8)) {
                case 0: go->SetActive(!go->activeSelf()); break;
                case 1: body->SetEnabled(!body->enabled()); break;
                case 2:  // away and back before the step
                    go->SetActive(false);
                    go->SetActive(true);
                    break;
                case 3:
                    if (next(20) == 0) {
                        DestroyImmediate(go);
                        go = nullptr;
                    }
                    break;
                default: break;
            }
            if (go && mostAway && next(10) != 0) go->SetActive(false);
        }
        if (round % 7 == 0) add();
        std::vector<Vector3> before;
        for (GameObject* go : objects) before.push_back(go ? go->transform().position() : Vector3{});
        rt.Step(kStep);
        for (size_t i = 0; i < objects.size(); ++i) {
            GameObject* go = objects[i];
            if (!go) continue;
            const float moved = go->transform().position().y - before[i].y;
            const float expected = in(go) ? go->GetComponent<Rigidbody2D>()->velocity().y * kStep : 0.0f;
            EXPECT_NEAR(moved, expected, 1e-4f) << "round " << round << ", " << go->name();
        }
    }
}
