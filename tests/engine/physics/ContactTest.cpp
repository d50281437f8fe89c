#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <thread>
#include <utility>

#include "PhysicsFixture.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/WorldShape.h"

using namespace engine;
using namespace physics_test;

namespace {

// Runs a callback from the contact hooks (tests that act during dispatch).
struct Reaction : Component {
    std::function<void(Collider2D&)> onEnter, onStay;
    void OnTriggerEnter2D(Collider2D& o) override {
        if (onEnter) onEnter(o);
    }
    void OnTriggerStay2D(Collider2D& o) override {
        if (onStay) onStay(o);
    }
};

// A kinematic trigger circle, made in the current runtime (tests that run
// one of their own on another thread).
GameObject* KinematicTriggerCircleAt(const std::string& name, Vector2 at, float radius) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition({at.x, at.y, 0});
    go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    circle->SetIsTrigger(true);
    return go;
}

// The same of radius 0.5 at (x, 0).
GameObject* KinematicTriggerCircle(const char* name, float x) { return KinematicTriggerCircleAt(name, {x, 0}, 0.5f); }

// Keeps what every collision enter tells its side.
struct ContactKeeper : Component {
    std::vector<Collision2D>* kept;
    explicit ContactKeeper(std::vector<Collision2D>* k) : kept(k) {}
    void OnCollisionEnter2D(const Collision2D& c) override { kept->push_back(c); }
};

class ContactTest : public PhysicsTest {
protected:
    // A kinematic trigger circle that logs what it hears.
    GameObject* HeardCircle(const std::string& name, Vector2 at, float radius) {
        GameObject* go = Make(name, at, RigidbodyType2D::Kinematic);
        Circle(go, radius, true);
        Listen(go);
        return go;
    }
    enum class Shape { Circle, Box, Capsule };  // radius 0.5; 1 x 1; 0.5 x 2 upright
    struct ShapePair {
        const char* what;
        Shape first, second;
        Vector2 offset;  // of the second from the first
        bool touch;
    };
    void Give(GameObject* go, Shape shape, bool trigger) {
        if (shape == Shape::Circle) Circle(go, 0.5f, trigger);
        if (shape == Shape::Box) Box(go, {1, 1}, trigger);
        if (shape == Shape::Capsule) Capsule(go, {0.5f, 2}, trigger);
    }
};

}  // namespace

TEST_F(ContactTest, KinematicTriggerEntersStaysAndExitsOnBothSidesAndTheBodyObject) {
    // A shot flies through a standing fighter whose capsule sits on a child.
    GameObject* shot = Make("Shot", {-2, 0}, RigidbodyType2D::Kinematic);
    Circle(shot, 0.5f, true);
    shot->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    Listen(shot);
    GameObject* fighter = Make("Fighter", {0, 0}, RigidbodyType2D::Kinematic);
    Listen(fighter);
    GameObject* body = GameObject::Create("Body", &fighter->transform());
    Capsule(body, {0.3f, 1.7f}, false);
    Listen(body);

    // The shot's edge reaches the capsule (radius 0.15) at x = -0.65, i.e. after
    // step 14 (x = -0.6), and leaves it after step 27 (x = 0.7).
    for (int k = 1; k <= 30; ++k) {
        Steps(1);
        Lines got = Take();
        if (k < 14 || k > 27) {
            EXPECT_TRUE(got.empty()) << "step " << k << ": " << (got.empty() ? "" : got[0]);
        } else if (k == 14) {
            EXPECT_EQ(got, (Lines{"Shot trigger-enter Body", "Body trigger-enter Shot", "Fighter trigger-enter Shot"}));
        } else if (k < 27) {
            EXPECT_EQ(got, (Lines{"Shot trigger-stay Body", "Body trigger-stay Shot", "Fighter trigger-stay Shot"}))
                << "step " << k;
        } else {
            EXPECT_EQ(got, (Lines{"Shot trigger-exit Body", "Body trigger-exit Shot", "Fighter trigger-exit Shot"}));
        }
    }
}

TEST_F(ContactTest, PairsReportByBodyTypesAndTriggers) {
    using T = RigidbodyType2D;
    struct Case {
        std::optional<T> bodyA;
        bool triggerA;
        std::optional<T> bodyB;
        bool triggerB;
        const char* expect;  // "" when the pair stays silent
    };
    const Case cases[] = {
        {T::Kinematic, true, T::Kinematic, false, "trigger"},
        {T::Kinematic, true, T::Kinematic, true, "trigger"},
        {T::Kinematic, false, T::Kinematic, false, ""},
        {T::Kinematic, false, std::nullopt, false, ""},
        {T::Kinematic, false, std::nullopt, true, "trigger"},
        {T::Static, true, T::Kinematic, false, "trigger"},
        {T::Dynamic, true, std::nullopt, false, "trigger"},
        {T::Dynamic, false, std::nullopt, false, "collision"},
        {T::Dynamic, false, T::Kinematic, false, "collision"},
        {T::Dynamic, false, T::Dynamic, false, "collision"},
        {std::nullopt, true, std::nullopt, false, ""},
        {T::Static, false, std::nullopt, true, ""},
    };
    Physics2D::SetGravity({0, 0});
    // All the cases in one step (many boxes: the sweep filters them by
    // mask), then each in a step of its own (a few boxes: pair by pair).
    const int n = static_cast<int>(std::size(cases));
    for (const bool together : {true, false}) {
        SCOPED_TRACE(together ? "together" : "one by one");
        std::vector<GameObject*> made;
        Lines got;
        for (int i = 0; i < n; ++i) {
            const Case& c = cases[i];
            float x = 10.0f * static_cast<float>(i);
            GameObject* a = Make("A" + std::to_string(i), {x, 0}, c.bodyA);
            Circle(a, 0.5f, c.triggerA);
            Listen(a);
            GameObject* b = Make("B" + std::to_string(i), {x + 0.6f, 0}, c.bodyB);
            Circle(b, 0.5f, c.triggerB);
            made.insert(made.end(), {a, b});
            if (together) continue;
            Steps(1);
            for (const std::string& l : Take()) got.push_back(l);
            for (GameObject* go : made) DestroyImmediate(go);
            made.clear();
        }
        Steps(1);
        for (const std::string& l : Take()) got.push_back(l);
        for (int i = 0; i < n; ++i) {
            std::string expect = cases[i].expect;
            std::string line;
            for (const std::string& l : got)  // its first (a case one by one exits as it goes)
                if (line.empty() && l.rfind("A" + std::to_string(i) + " ", 0) == 0) line = l;
            if (expect.empty())
                EXPECT_EQ(line, "") << "case " << i;
            else
                EXPECT_EQ(line, "A" + std::to_string(i) + " " + expect + "-enter B" + std::to_string(i)) << "case " << i;
        }
        for (GameObject* go : made) DestroyImmediate(go);
        Take();
    }
}

TEST_F(ContactTest, LayerMatrixFiltersPairsAndChangesTakeEffectNextStep) {
    Layers::Define(8, "SkillPlayer");
    Layers::Define(9, "SkillEnemy");
    const int player = Layers::NameToLayer("SkillPlayer"), enemy = Layers::NameToLayer("SkillEnemy");
    Physics2D::IgnoreLayerCollision(player, player);  // own skills pass through each other

    GameObject* p1 = Make("P1", {0, 0}, RigidbodyType2D::Kinematic);
    GameObject* p2 = Make("P2", {0.3f, 0}, RigidbodyType2D::Kinematic);
    GameObject* e = Make("E", {0.6f, 0}, RigidbodyType2D::Kinematic);
    for (GameObject* go : {p1, p2, e}) Circle(go, 0.5f, true);
    p1->SetLayer("SkillPlayer");
    p2->SetLayer("SkillPlayer");
    e->SetLayer("SkillEnemy");
    Listen(e);

    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(player, player));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(player, enemy));
    Log::SetQuiet(true);
    Physics2D::IgnoreLayerCollision(player, 40);  // out of range: refused
    Log::SetQuiet(false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(player, 40));

    Steps(1);
    EXPECT_EQ(Take(), (Lines{"E trigger-enter P1", "E trigger-enter P2"}));
    EXPECT_EQ(Physics2D::world().stats().touchingPairs, 2);  // P1-P2 is filtered out

    Physics2D::IgnoreLayerCollision(enemy, player, true);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(player, enemy));
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"E trigger-exit P1", "E trigger-exit P2"}));
    Steps(1);
    EXPECT_TRUE(Take().empty());

    Physics2D::IgnoreLayerCollision(player, enemy, false);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"E trigger-enter P1", "E trigger-enter P2"}));

    // Moving an object to an ignored layer ends its contacts too.
    e->SetLayer("SkillPlayer");
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"E trigger-exit P1", "E trigger-exit P2"}));
}

TEST_F(ContactTest, SwitchedOffColliderExitsAtOnceAndEntersAgainWhenSwitchedOn) {
    struct Way {
        const char* name;
        std::function<void(GameObject*, bool)> set;
        bool ownSideHearsExit;
    };
    const Way ways[] = {
        {"collider", [](GameObject* go, bool on) { go->GetComponent<Collider2D>()->SetEnabled(on); }, true},
        {"object", [](GameObject* go, bool on) { go->SetActive(on); }, false},
    };
    int n = 0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        float x = 10.0f * static_cast<float>(n++);
        GameObject* target = Make("Target", {x, 0}, RigidbodyType2D::Kinematic);
        Capsule(target, {0.3f, 1.7f}, false);
        Listen(target);
        GameObject* hitBox = Make("HitBox", {x + 0.3f, 0}, RigidbodyType2D::Kinematic);
        Box(hitBox, {0.5f, 0.5f}, true);
        Listen(hitBox);

        Steps(2);
        EXPECT_EQ(Take(), (Lines{"Target trigger-enter HitBox", "HitBox trigger-enter Target", "Target trigger-stay HitBox",
                               "HitBox trigger-stay Target"}));

        way.set(hitBox, false);  // exit at once, without a step
        Lines expectExit{"Target trigger-exit HitBox"};
        if (way.ownSideHearsExit) expectExit.push_back("HitBox trigger-exit Target");
        EXPECT_EQ(Take(), expectExit);
        Steps(2);
        EXPECT_TRUE(Take().empty());

        way.set(hitBox, true);
        EXPECT_TRUE(Take().empty());
        Steps(1);
        EXPECT_EQ(Take(), (Lines{"Target trigger-enter HitBox", "HitBox trigger-enter Target"}));

        // Off and on again between two steps: an exit, then a new enter.
        way.set(hitBox, false);
        way.set(hitBox, true);
        Steps(1);
        Lines got = Take();
        ASSERT_GE(got.size(), 3u);
        EXPECT_EQ(got.front(), "Target trigger-exit HitBox");
        EXPECT_EQ(got[got.size() - 2], "Target trigger-enter HitBox");
        EXPECT_EQ(got.back(), "HitBox trigger-enter Target");

        // Destruction at the end of a frame ends the contact the same way; an
        // object whose destruction is pending hears nothing more itself.
        Destroy(hitBox);
        Steps(1);
        EXPECT_EQ(Take(), (Lines{"Target trigger-stay HitBox", "Target trigger-exit HitBox"}));
        Steps(1);
        EXPECT_TRUE(Take().empty());
        Destroy(target);
        Steps(1);
    }
}

TEST_F(ContactTest, ResizedBoxCountsInTheVeryNextStepAndInQueriesAtOnce) {
    // A beam's box grows from its firing point toward a fighter at x = 5.
    GameObject* beam = Make("Beam", {0, 0}, RigidbodyType2D::Kinematic);
    BoxCollider2D* box = Box(beam, {0, 1}, true);
    Listen(beam);
    GameObject* fighter = Make("Fighter", {5, 0}, RigidbodyType2D::Kinematic);
    Capsule(fighter, {0.3f, 1.7f}, true);
    auto grow = [&](float length) {
        box->SetSize({length, 1});
        box->SetOffset({length * 0.5f, 0});
    };

    Steps(1);
    grow(4.8f);  // ends at 4.8; the capsule starts at 4.85
    Steps(1);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Physics2D::OverlapCircle({4.9f, 0}, 0.01f), fighter->GetComponent<Collider2D>());

    grow(4.9f);
    EXPECT_EQ(Physics2D::OverlapCircle({4.84f, 0}, 0.005f), box);  // the query sees it before any step
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Beam trigger-enter Fighter"}));

    grow(30.0f);  // far beyond the broad phase's margin
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Beam trigger-stay Fighter"}));
    grow(1.0f);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Beam trigger-exit Fighter"}));
    EXPECT_NEAR(box->bounds().max().x, 1.0f, 1e-5f);
}

TEST_F(ContactTest, CallbacksMaySwitchOffOrDestroyObjectsWhileContactsAreDelivered) {
    // X touches A, B and C (created in that order); they do not touch each other.
    GameObject* x = HeardCircle("X", {0, 0}, 0.6f);
    auto* xr = x->AddComponent<Reaction>();
    GameObject* a = HeardCircle("A", {-1, 0}, 0.5f);
    GameObject* b = HeardCircle("B", {1, 0}, 0.5f);
    GameObject* c = HeardCircle("C", {0, 1}, 0.5f);
    auto* ar = a->AddComponent<Reaction>();

    // X's first enter switches B off and destroys C outright: their enters,
    // collected in the same step, are dropped and nothing else reaches them.
    xr->onEnter = [&](Collider2D& other) {
        if (&other.gameObject() != a) return;
        b->SetActive(false);
        DestroyImmediate(c);
    };
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"X trigger-enter A", "A trigger-enter X"}));
    xr->onEnter = nullptr;
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"X trigger-stay A", "A trigger-stay X"}));

    // B comes back; A switches itself off in its own enter with B. X's enter
    // with B, delivered later in the step, is unaffected.
    GameObject* d = Make("D", {-1.4f, 0}, RigidbodyType2D::Kinematic);  // touches A only
    Circle(d, 0.1f, true);
    Listen(d);
    b->transform().SetPosition({-0.8f, 0.5f, 0});  // now touches X and A
    b->SetActive(true);
    ar->onEnter = [&](Collider2D& other) {
        if (&other.gameObject() == b) a->SetActive(false);
    };
    Steps(1);
    EXPECT_EQ(Take(), (Lines{
                          "X trigger-stay A", "A trigger-stay X",  // (X, A)
                          "X trigger-enter B", "B trigger-enter X",  // (X, B)
                          "A trigger-enter B", "B trigger-enter A",  // A switches off here...
                          "X trigger-exit A", "B trigger-exit A",    // ...its contacts end after that event
                          // (A, D) was never announced: it ends silently
                      }));

    // A stay callback that destroys the other side at once: no crash, no further report.
    ar->onEnter = nullptr;
    xr->onStay = [&](Collider2D& other) {
        if (&other.gameObject() == b) DestroyImmediate(b);
    };
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"X trigger-stay B"}));
    Steps(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTest, AQueryInACallbackAfterOthersLeftAndJoinedSeesExactlyThoseOn) {
    // A row of circles; X's enter switches every other one off, a newcomer
    // on and the last one to another layer (the boxes are all laid out again
    // for the query, inside the step), then asks what lies on the row. The
    // query, the step's later events and the next step see the row as the
    // callback left it.
    std::vector<GameObject*> row;
    for (int i = 0; i < 9; ++i) {
        GameObject* go = Make("R" + std::to_string(i), {static_cast<float>(i), 5}, RigidbodyType2D::Kinematic);
        Circle(go, 0.2f, true);
        row.push_back(go);
    }
    GameObject* x = HeardCircle("X", {0, 0}, 0.5f);
    HeardCircle("Y", {0.5f, 0}, 0.5f);
    GameObject* newcomer = Make("New", {4.5f, 5}, RigidbodyType2D::Kinematic);
    Circle(newcomer, 0.2f, true);
    newcomer->SetActive(false);
    Lines seen;
    x->AddComponent<Reaction>()->onEnter = [&](Collider2D&) {
        for (size_t i = 0; i < row.size(); i += 2) row[i]->SetActive(false);
        newcomer->SetActive(true);
        row[7]->SetLayer(3);
        std::vector<Collider2D*> found;
        Physics2D::OverlapCircleAll({4, 5}, 5, found, 1);  // layer 0 only
        for (Collider2D* c : found) seen.push_back(c->gameObject().name());
    };
    Steps(1);
    EXPECT_EQ(seen, (Lines{"New", "R3", "R5", "R1"}));  // nearest first
    EXPECT_EQ(Take(), (Lines{"X trigger-enter Y", "Y trigger-enter X"}));
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"X trigger-stay Y", "Y trigger-stay X"}));
    EXPECT_EQ(Physics2D::world().stats().colliders, 2 + 4 + 1);
}

TEST_F(ContactTest, ExitsWaitingForTheEventUnderWayAreDroppedWhenTheirSideIsFreedMeanwhile) {
    // X touches A and B. X's stay with A switches B off (its exits wait for
    // the event under way), frees it and makes another object in its place
    // (its memory may be reused): the waiting exits go nowhere, and the
    // newcomer only enters on the next step.
    GameObject* x = HeardCircle("X", {0, 0}, 0.6f);
    auto* xr = x->AddComponent<Reaction>();
    GameObject* a = HeardCircle("A", {-1, 0}, 0.5f);
    GameObject* b = HeardCircle("B", {1, 0}, 0.5f);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"X trigger-enter A", "A trigger-enter X", "X trigger-enter B", "B trigger-enter X"}));
    GameObject* made = nullptr;
    xr->onStay = [&](Collider2D& other) {
        if (&other.gameObject() != a || made) return;
        b->SetActive(false);
        DestroyImmediate(b);
        made = HeardCircle("N", {1, 0}, 0.5f);
    };
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"X trigger-stay A", "A trigger-stay X"}));
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"X trigger-stay A", "A trigger-stay X", "X trigger-enter N", "N trigger-enter X"}));
}

// On a thread where no component overriding an exit hook was attached yet,
// exits have no one to go to; one attached before an exit is delivered
// hears it all the same: while a callback runs (the exits of a collider it
// switches off wait for the event under way), not after (those of a
// collider switched off outside callbacks were delivered to no one).
TEST(ContactExitTest, AListenerAttachedBeforeAnExitIsDeliveredHearsItOnAThreadWithoutOneBefore) {
    struct Case {
        const char* name;
        bool inCallback;
        Lines heard;
    };
    const Case cases[] = {
        {"switched off in a callback", true, {"X trigger-exit B", "X trigger-stay A"}},
        {"switched off between steps", false, {"X trigger-stay A", "X trigger-enter B", "X trigger-exit B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines log;
        std::thread([&] {
            Runtime rt;
            const auto circle = KinematicTriggerCircle;
            // X touches A and B, which do not touch; A reacts to its contacts, no one hears exits.
            GameObject* x = circle("X", 0);
            GameObject* a = circle("A", -0.8f);
            GameObject* b = circle("B", 0.8f);
            auto* reaction = a->AddComponent<Reaction>();
            const float step = 0.02f;
            rt.Step(step);  // every contact announced
            const auto leaveAndListen = [&] {
                b->SetActive(false);
                x->AddComponent<ContactLog>(&log, "X");
            };
            if (c.inCallback) {
                reaction->onStay = [&](Collider2D& other) {
                    if (&other.gameObject() == x && b->activeSelf()) leaveAndListen();
                };
                rt.Step(step);
                rt.Step(step);
            } else {
                leaveAndListen();
                b->SetActive(true);
                rt.Step(step);
                b->SetActive(false);
            }
        }).join();
        EXPECT_EQ(log, c.heard);
    }
}

TEST_F(ContactTest, ACrowdKeepsItsContactsInPairOrderWhileMembersLeave) {
    // Five overlapping triggers, heard by the first; members leave between steps and come back.
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 5; ++i) {
        GameObject* go = Make("C" + std::to_string(i), {0.1f * static_cast<float>(4 - i), 0}, RigidbodyType2D::Kinematic);
        Circle(go, 0.5f, true);
        crowd.push_back(go);
    }
    Listen(crowd[0]);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"C0 trigger-enter C1", "C0 trigger-enter C2", "C0 trigger-enter C3", "C0 trigger-enter C4"}));
    EXPECT_EQ(Physics2D::world().stats().touchingPairs, 10);

    crowd[3]->SetActive(false);
    crowd[1]->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"C0 trigger-exit C3", "C0 trigger-exit C1"}));
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"C0 trigger-stay C2", "C0 trigger-stay C4"}));
    EXPECT_EQ(Physics2D::world().stats().touchingPairs, 3);

    // The listener itself leaving ends its remaining contacts, in pair order.
    crowd[0]->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"C0 trigger-exit C2", "C0 trigger-exit C4"}));
    crowd[0]->GetComponent<Collider2D>()->SetEnabled(true);
    crowd[1]->SetActive(true);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"C0 trigger-enter C1", "C0 trigger-enter C2", "C0 trigger-enter C4"}));
    EXPECT_EQ(Physics2D::world().stats().touchingPairs, 6);
}

TEST_F(ContactTest, CrowdsJoiningInAnyOrderMeetEveryNeighbourWhateverTheirPlaces) {
    // Circles that join a layer at once are put in order among themselves,
    // then among those there since the last step: crowds of every size,
    // shuffled along x, some sharing their places, must lose no pair, first
    // all joining, then a third of them coming back in reverse order while
    // the rest stay.
    struct Crowd {
        int size;
        bool shared;  // every place given twice
    };
    const Crowd crowds[] = {{2, false}, {5, true}, {17, false}, {40, true}, {64, true}, {65, false}, {101, true}};
    for (const Crowd& crowd : crowds) {
        SCOPED_TRACE(std::to_string(crowd.size) + (crowd.shared ? " shared" : ""));
        std::vector<GameObject*> made;
        std::vector<float> xs;
        for (int i = 0; i < crowd.size; ++i) {
            // 37 is prime to every size: a shuffle of the places. Neighbours 0.9 apart touch, 1.8 apart not.
            const int place = i * 37 % crowd.size;
            const float x = 0.9f * static_cast<float>(crowd.shared ? place / 2 : place);
            GameObject* go = Make("C" + std::to_string(i), {x, 0}, RigidbodyType2D::Kinematic);
            Circle(go, 0.5f, true);
            made.push_back(go);
            xs.push_back(x);
        }
        int meeting = 0;
        for (size_t i = 0; i < xs.size(); ++i)
            for (size_t j = i + 1; j < xs.size(); ++j) meeting += std::fabs(xs[i] - xs[j]) < 1.0f;
        const PhysicsWorld::Stats& stats = Physics2D::world().stats();
        Steps(1);
        EXPECT_EQ(stats.candidatePairs, meeting);
        EXPECT_EQ(stats.touchingPairs, meeting);
        for (size_t i = 0; i < made.size(); i += 3) made[i]->SetActive(false);
        for (size_t i = (made.size() - 1) / 3 * 3 + 3; i >= 3; i -= 3) made[i - 3]->SetActive(true);
        Steps(1);
        EXPECT_EQ(stats.candidatePairs, meeting);
        EXPECT_EQ(stats.touchingPairs, meeting);
        for (GameObject* go : made) DestroyImmediate(go);
    }
}

// Members switched off and back on in any order, between steps or twice
// before one, with newcomers among them: contacts stay in creation order.
TEST_F(ContactTest, MembersComingBackInAnyOrderKeepTheirPlaceInPairOrder) {
    std::vector<GameObject*> crowd;
    auto join = [&](int i) {
        GameObject* go = Make("C" + std::to_string(i), {0.05f * static_cast<float>(i % 5), 0}, RigidbodyType2D::Kinematic);
        Circle(go, 0.5f, true);
        crowd.push_back(go);
    };
    for (int i = 0; i < 6; ++i) join(i);
    Listen(crowd[0]);
    Steps(1);
    Take();
    struct Round {
        std::vector<int> off, on;
        bool newcomer;
        Lines heard;  // the step's enters and stays, after the exits
    };
    const Round rounds[] = {
        {{4, 1, 3}, {}, false, {"C0 trigger-stay C2", "C0 trigger-stay C5"}},
        {{}, {3, 1}, true, {"C0 trigger-enter C1", "C0 trigger-stay C2", "C0 trigger-enter C3", "C0 trigger-stay C5",
                            "C0 trigger-enter C6"}},
        {{2, 5}, {5, 4, 2}, false, {"C0 trigger-stay C1", "C0 trigger-enter C2", "C0 trigger-stay C3",
                                    "C0 trigger-enter C4", "C0 trigger-enter C5", "C0 trigger-stay C6"}},
    };
    for (const Round& r : rounds) {
        for (int i : r.off) crowd[static_cast<size_t>(i)]->SetActive(false);
        for (int i : r.on) crowd[static_cast<size_t>(i)]->SetActive(true);
        if (r.newcomer) join(static_cast<int>(crowd.size()));
        Take();
        Steps(1);
        EXPECT_EQ(Take(), r.heard);
    }
    // Many leave at once, so the lists are closed up while C2 is away: it
    // comes back after a newcomer and still goes first.
    std::vector<GameObject*> passing;
    for (int i = 0; i < 80; ++i) passing.push_back(Make("P" + std::to_string(i), {0, 20}, RigidbodyType2D::Kinematic));
    for (GameObject* go : passing) Circle(go, 0.1f, true);
    Steps(1);
    crowd[2]->SetActive(false);
    for (GameObject* go : passing) go->SetActive(false);
    join(7);
    crowd[2]->SetActive(true);
    Take();
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"C0 trigger-stay C1", "C0 trigger-enter C2", "C0 trigger-stay C3", "C0 trigger-stay C4",
                             "C0 trigger-stay C5", "C0 trigger-stay C6", "C0 trigger-enter C7"}));
}

// A listener made first touches every member (members touch no other):
// what it hears each step must be the members on, in creation order,
// however they left and came back. Members back into their own place,
// into another's (theirs closed up while away), after newcomers, among
// fillers that leave most of the world's colliders off or destroyed.
TEST_F(ContactTest, MembersHeardInCreationOrderWhereverTheyCameBackIn) {
    GameObject* listener = Make("L", {0, 0}, RigidbodyType2D::Kinematic);
    Circle(listener, 1000, true);
    Listen(listener);
    std::vector<GameObject*> members;  // in creation order
    std::vector<bool> gone;            // destroyed
    const auto join = [&] {
        GameObject* go = Make("M" + std::to_string(members.size()), {1.5f * static_cast<float>(members.size()), 0},
                              RigidbodyType2D::Kinematic);
        Circle(go, 0.5f, true);
        members.push_back(go);
        gone.push_back(false);
    };
    std::vector<GameObject*> fillers;  // far from the listener
    const auto fill = [&](int n) {
        for (int i = 0; i < n; ++i) {
            fillers.push_back(Make("F" + std::to_string(fillers.size()), {0, 5000}, RigidbodyType2D::Kinematic));
            Circle(fillers.back(), 0.5f, true);
        }
    };
    const auto stepAndCheck = [&](const std::string& when) {
        Take();
        Steps(1);
        Lines expected;
        for (size_t i = 0; i < members.size(); ++i)
            if (!gone[i] && members[i]->activeSelf() && members[i]->GetComponent<Collider2D>()->enabled())
                expected.push_back(members[i]->name());
        Lines heard;
        for (const std::string& line : Take()) heard.push_back(line.substr(line.rfind(' ') + 1));
        EXPECT_EQ(heard, expected) << when;
    };
    const auto set = [&](std::initializer_list<int> which, bool on) {
        for (int i : which) members[static_cast<size_t>(i)]->SetActive(on);
    };
    for (int i = 0; i < 6; ++i) join();
    fill(100);
    stepAndCheck("start");
    set({2}, false);  // M2 away while the list is closed up (fillers off, a newcomer joins)
    for (GameObject* f : fillers) f->SetActive(false);
    join();
    stepAndCheck("closed up");
    set({3}, false);
    set({2}, true);  // into M3's place
    stepAndCheck("M2 in M3's place");
    set({3}, true);  // M2 holds its place: at the end, put in order
    stepAndCheck("M3 back after M2");
    set({6}, false);
    join();  // into M6's place, the last
    set({6}, true);
    stepAndCheck("newcomer in M6's place");
    set({1, 4}, false);
    set({4, 1}, true);  // own places, the other way round
    join();
    set({7}, false);  // a newcomer away and back before its first step
    set({7}, true);
    stepAndCheck("own places");

    // Then at random: members off for a step or many, destroyed, newcomers,
    // and fillers coming and going, at times most of the world off.
    uint64_t state = 99;
    const auto next = [&state](uint32_t n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33) % n;
    };
    for (int i = 0; i < 60; ++i) join();
    for (int round = 0; round < 120; ++round) {
        for (GameObject* f : fillers)
            if (round % 15 == 0 ? f->activeSelf() : next(3) == 0) f->SetActive(!f->activeSelf());
        for (size_t i = 0; i < members.size(); ++i) {
            if (gone[i]) continue;
            switch (next(12)) {
                case 0:
                case 1:
                    members[i]->SetActive(!members[i]->activeSelf());
                    break;
                case 2:  // away and back before the step
                    members[i]->SetActive(false);
                    members[i]->SetActive(true);
                    break;
                case 3: {
                    Collider2D* c = members[i]->GetComponent<Collider2D>();
                    c->SetEnabled(!c->enabled());
                    break;
                }
                case 4:
                    if (next(8) == 0) {
                        DestroyImmediate(members[i]);
                        gone[i] = true;
                    }
                    break;
                default:
                    break;
            }
        }
        for (uint32_t n = next(4); n > 0; --n) join();
        if (round % 20 == 10) fill(80);
        stepAndCheck("round " + std::to_string(round));
    }
}

TEST_F(ContactTest, PairsTheLayerMatrixIgnoresAreNeverCandidates) {
    Layers::Define(8, "SkillPlayer");
    const int skills = Layers::NameToLayer("SkillPlayer");
    Physics2D::IgnoreLayerCollision(skills, skills);
    for (int i = 0; i < 40; ++i) {  // all on top of each other
        GameObject* go = Make("Shot", {0.01f * static_cast<float>(i), 0}, RigidbodyType2D::Kinematic);
        Circle(go, 0.5f, true);
        go->SetLayer(skills);
    }
    GameObject* enemy = Make("Enemy", {0, 0}, RigidbodyType2D::Kinematic);
    Capsule(enemy, {0.3f, 1.7f}, true);
    Steps(1);
    const PhysicsWorld::Stats& stats = Physics2D::world().stats();
    EXPECT_EQ(stats.candidatePairs, 40);  // only the enemy against each shot
    EXPECT_EQ(stats.touchingPairs, 40);
}

namespace {

// Components that override one contact hook each, next to a full listener:
// the world passes over the hooks a class keeps empty, never one it overrides.
struct HearsTriggerExit : Component {
    std::vector<std::string>* log = nullptr;
    void OnTriggerExit2D(Collider2D& o) override { log->push_back("exit-only trigger-exit " + o.gameObject().name()); }
};
struct HearsCollisionEnter : Component {
    std::vector<std::string>* log = nullptr;
    void OnCollisionEnter2D(const Collision2D& c) override {
        log->push_back("enter-only collision-enter " + c.gameObject().name());
    }
};
struct HearsCollisionStay : Component {
    std::vector<std::string>* log = nullptr;
    void OnCollisionStay2D(const Collision2D& c) override {
        log->push_back("stay-only collision-stay " + c.gameObject().name());
    }
};

}  // namespace

TEST_F(ContactTest, ComponentsHearTheHooksTheyOverrideInComponentOrder) {
    // A shot passes a standing target: trigger hooks.
    GameObject* shot = Make("Shot", {-1, 0}, RigidbodyType2D::Kinematic);
    Circle(shot, 0.5f, true);
    shot->GetComponent<Rigidbody2D>()->SetVelocity({25, 0});
    shot->AddComponent<HearsTriggerExit>()->log = &log;
    Listen(shot);
    GameObject* target = Make("Target", {0, 0});
    Box(target, {0.5f, 0.5f}, false);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Shot trigger-enter Target"}));
    Steps(2);
    EXPECT_EQ(Take(), (Lines{"Shot trigger-stay Target", "Shot trigger-stay Target"}));
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"exit-only trigger-exit Target", "Shot trigger-exit Target"}));

    // A falling box lands on a floor: collision hooks, on the body's object
    // too; a component attached without its type counts as hearing all.
    GameObject* floor = Make("Floor", {20, -1});
    Box(floor, {4, 1}, false);
    GameObject* crate = Make("Crate", {20, -0.26f}, RigidbodyType2D::Dynamic);
    GameObject* side = GameObject::Create("Side", &crate->transform());
    Box(side, {0.5f, 0.5f}, false);
    auto stay = std::make_unique<HearsCollisionStay>();
    stay->log = &log;
    crate->AttachComponent(std::move(stay));  // its hooks are not known
    crate->AddComponent<HearsCollisionEnter>()->log = &log;
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"enter-only collision-enter Floor"}));
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"stay-only collision-stay Floor"}));
}

namespace {

// A log whose contact filter the test sets.
struct FilteredLog : ContactLog {
    using ContactLog::ContactLog;
    void Filter(uint32_t layers) { SetContactLayers(layers); }
};

}  // namespace

TEST_F(ContactTest, ContactFiltersPassOverUntaggedObjectsOutsideTheirLayers) {
    // A probe with, in this order: a reaction, a filtered log, a full log.
    GameObject* probe = Make("Probe", {0, 0}, RigidbodyType2D::Kinematic);
    Circle(probe, 3, true);
    auto* reaction = probe->AddComponent<Reaction>();
    auto* filtered = probe->AddComponent<FilteredLog>(&log, "Filtered");
    Listen(probe);
    filtered->Filter(1u << 3);
    struct Other {
        const char* name;
        int layer;
        const char* tag;
    };
    std::vector<GameObject*> others;
    for (const Other& o : {Other{"L3", 3, nullptr}, Other{"L4", 4, nullptr}, Other{"L4Tagged", 4, "Ground"},
                           Other{"L40", 40, nullptr}}) {
        GameObject* go = Make(o.name, {0, 0});
        go->SetLayer(o.layer);
        if (o.tag) go->SetTag(o.tag);
        Box(go, {0.5f, 0.5f}, false);
        others.push_back(go);
    }
    // Its layer, a tag, or a layer outside 0..31 let a contact through.
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Filtered trigger-enter L3", "Probe trigger-enter L3", "Probe trigger-enter L4",
                             "Filtered trigger-enter L4Tagged", "Probe trigger-enter L4Tagged",
                             "Filtered trigger-enter L40", "Probe trigger-enter L40"}));
    // A filter changed counts at once, as does the other's tag.
    filtered->Filter(Component::kAllLayers);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Filtered trigger-stay L3", "Probe trigger-stay L3", "Filtered trigger-stay L4",
                             "Probe trigger-stay L4", "Filtered trigger-stay L4Tagged", "Probe trigger-stay L4Tagged",
                             "Filtered trigger-stay L40", "Probe trigger-stay L40"}));
    filtered->Filter(0);
    others[2]->SetTag(std::string(GameObject::kUntagged));
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Probe trigger-stay L3", "Probe trigger-stay L4", "Probe trigger-stay L4Tagged",
                             "Filtered trigger-stay L40", "Probe trigger-stay L40"}));
    // Widened by a component before it in the same event, it hears that event.
    reaction->onStay = [&](Collider2D& o) {
        if (&o.gameObject() == others[1]) filtered->Filter(1u << 4);
    };
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Probe trigger-stay L3", "Filtered trigger-stay L4", "Probe trigger-stay L4",
                             "Filtered trigger-stay L4Tagged", "Probe trigger-stay L4Tagged",
                             "Filtered trigger-stay L40", "Probe trigger-stay L40"}));
}

TEST_F(ContactTest, AComponentTakenAwayLeavesItToTheFiltersOfThoseLeftWhoHears) {
    // A probe with a log filtered to layer 3 and a log that hears all; an
    // untagged L3 touches it from the start, an untagged L4 comes later.
    GameObject* probe = Make("Probe", {0, 0}, RigidbodyType2D::Kinematic);
    Circle(probe, 1, true);
    probe->AddComponent<FilteredLog>(&log, "Filtered")->Filter(1u << 3);
    ContactLog* all = Listen(probe);
    GameObject* l3 = Make("L3", {0.5f, 0});
    l3->SetLayer(3);
    Box(l3, {0.5f, 0.5f}, false);
    GameObject* l4 = Make("L4", {20, 0});
    l4->SetLayer(4);
    Box(l4, {0.5f, 0.5f}, false);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Filtered trigger-enter L3", "Probe trigger-enter L3"}));
    // What the probe's side was worked out to hear still names every layer;
    // the filtered log, now alone, passes L4's enter over.
    DestroyImmediate(all);
    l4->transform().SetPosition({0.5f, 0.5f, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Filtered trigger-stay L3"}));
}

TEST_F(ContactTest, TheSecondSideHearsWhatTheFirstSideChangedOfItsFiltersAndComponents) {
    // Neither log hears the other's layer: nothing is delivered.
    GameObject* a = Make("A", {0, 0}, RigidbodyType2D::Kinematic);
    Circle(a, 1, true);
    GameObject* b = Make("B", {0.5f, 0}, RigidbodyType2D::Kinematic);
    Circle(b, 1, true);
    a->AddComponent<FilteredLog>(&log, "A")->Filter(1u << 5);
    auto* logB = b->AddComponent<FilteredLog>(&log, "B");
    logB->Filter(1u << 5);
    Steps(2);
    EXPECT_TRUE(Take().empty());
    // The first side's reaction widens the second side's filter, or gives
    // it a component that hears all, while the event is under way.
    auto* reaction = a->AddComponent<Reaction>();
    reaction->onStay = [&](Collider2D&) { logB->Filter(Component::kAllLayers); };
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"B trigger-stay A"}));
    logB->Filter(1u << 5);
    bool added = false;
    reaction->onStay = [&](Collider2D&) {
        if (!added) b->AddComponent<ContactLog>(&log, "B2");
        added = true;
    };
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"B2 trigger-stay A"}));
}

TEST_F(ContactTest, ASideThatHeardNothingAsTheEventBeganHearsWhatTheFirstSideMadeItHear) {
    // Only A hears as the enter begins: B's log passes over A (untagged, on
    // layer 0). A's reaction, ahead of its log, changes one thing that
    // decides whether B hears that same enter.
    struct Case {
        const char* name;
        std::function<void(GameObject* a, FilteredLog* logB)> change;
        Lines heard;
    };
    const Lines both{"A trigger-enter B", "B trigger-enter A"};
    const Case cases[] = {
        {"nothing changes", [](GameObject*, FilteredLog*) {}, {"A trigger-enter B"}},
        {"A moves to the filter's layer", [](GameObject* a, FilteredLog*) { a->SetLayer(5); }, both},
        {"A is tagged", [](GameObject* a, FilteredLog*) { a->SetTag("Ground"); }, both},
        {"B's filter widens", [](GameObject*, FilteredLog* logB) { logB->Filter(Component::kAllLayers); }, both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* a = Make("A", {0, 0}, RigidbodyType2D::Kinematic);
        Circle(a, 0.5f, true);
        auto* reaction = a->AddComponent<Reaction>();
        Listen(a);
        GameObject* b = Make("B", {0.5f, 0}, RigidbodyType2D::Kinematic);
        Circle(b, 0.5f, true);
        auto* logB = b->AddComponent<FilteredLog>(&log, "B");
        logB->Filter(1u << 5);
        reaction->onEnter = [&](Collider2D&) { c.change(a, logB); };
        Steps(1);
        EXPECT_EQ(Take(), c.heard);
        for (GameObject* go : {a, b}) DestroyImmediate(go);
        Take();
    }
}

TEST_F(ContactTest, WhatACallbackChangesOfWhoHearsCountsForTheLaterEventsOfItsStep) {
    // Caller's enter comes first in pair order; its reaction makes one
    // change that decides whether the later enter of Hearer (its log filtered
    // to layer 5) and Target (untagged, on layer 4, heard by no one) is
    // delivered in the same step.
    struct Scene {
        GameObject* hearer;
        FilteredLog* filtered;
        GameObject* target;
        GameObject* holder;  // far off, with a body and a log
    };
    struct Case {
        const char* name;
        std::function<void(const Scene&)> change;
        Lines heard;
    };
    const Case cases[] = {
        {"nothing changes", [](const Scene&) {}, {}},
        {"the filter widens", [](const Scene& s) { s.filtered->Filter(Component::kAllLayers); },
         {"Hearer trigger-enter Target"}},
        {"the other moves to the filter's layer", [](const Scene& s) { s.target->SetLayer(5); },
         {"Hearer trigger-enter Target"}},
        {"the other is tagged", [](const Scene& s) { s.target->SetTag("Ground"); }, {"Hearer trigger-enter Target"}},
        {"the other gets a listener", [this](const Scene& s) { Listen(s.target); }, {"Target trigger-enter Hearer"}},
        {"the other moves under an object whose body hears",
         [](const Scene& s) { s.target->transform().SetParent(&s.holder->transform(), true); },
         {"Holder trigger-enter Hearer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* caller = Make("Caller", {0, 0}, RigidbodyType2D::Kinematic);
        Circle(caller, 0.5f, true);
        auto* reaction = caller->AddComponent<Reaction>();
        GameObject* bump = Make("Bump", {0.5f, 0});
        Box(bump, {0.5f, 0.5f}, false);
        GameObject* hearer = Make("Hearer", {10, 0}, RigidbodyType2D::Kinematic);
        Circle(hearer, 0.5f, true);
        auto* filtered = hearer->AddComponent<FilteredLog>(&log, "Hearer");
        filtered->Filter(1u << 5);
        GameObject* target = Make("Target", {10.5f, 0});
        target->SetLayer(4);
        Box(target, {0.5f, 0.5f}, false);
        GameObject* holder = Make("Holder", {50, 0}, RigidbodyType2D::Kinematic);
        Listen(holder);
        const Scene scene{hearer, filtered, target, holder};
        reaction->onEnter = [&](Collider2D&) { c.change(scene); };
        Steps(1);
        EXPECT_EQ(Take(), c.heard);
        for (GameObject* go : {caller, bump, target, hearer, holder}) DestroyImmediate(go);
        Take();
    }
}

TEST_F(ContactTest, ListenersFreedByAnEarlierCallbackOfTheStepHearNothingMore) {
    // Caller's enter comes first in pair order. Target touches a child
    // collider whose body and log are its parent's, and a root with a log.
    GameObject* caller = Make("Caller", {0, 0}, RigidbodyType2D::Kinematic);
    Circle(caller, 0.5f, true);
    auto* reaction = caller->AddComponent<Reaction>();
    GameObject* bump = Make("Bump", {0.5f, 0});
    Box(bump, {0.5f, 0.5f}, false);
    GameObject* holder = Make("Holder", {10, 0}, RigidbodyType2D::Kinematic);
    Circle(GameObject::Create("Part", &holder->transform()), 0.5f, true);
    ContactLog* holderLog = Listen(holder);
    GameObject* root = HeardCircle("Root", {10.5f, 0}, 0.5f);
    GameObject* target = Make("Target", {10.25f, 0.25f});
    Box(target, {0.5f, 0.5f}, false);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"Holder trigger-enter Root", "Root trigger-enter Part", "Holder trigger-enter Target",
                             "Root trigger-enter Target"}));
    // Apart, then back, the logs freed by the first enter of that step.
    caller->transform().SetPosition({-50, 0, 0});
    target->transform().SetPosition({50, 0, 0});
    Steps(1);
    Take();
    reaction->onEnter = [&](Collider2D&) {
        DestroyImmediate(holderLog);
        DestroyImmediate(root->GetComponent<ContactLog>());
    };
    caller->transform().SetPosition({0, 0, 0});
    target->transform().SetPosition({10.25f, 0.25f, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Lines{}));
    EXPECT_EQ(Physics2D::world().stats().events, 4);  // Caller-Bump's and Target's two enters, Part-Root's stay
}

namespace {

// Hears trigger enters only (a thread with it alone has no stay listener).
struct EnterReaction : Component {
    std::function<void()> onEnter;
    void OnTriggerEnter2D(Collider2D&) override {
        if (onEnter) onEnter();
    }
};

}  // namespace

TEST(ContactStayTest, AStayListenerAttachedByAnEarlierCallbackOfTheStepHearsOnAThreadWithoutOne) {
    Lines log;
    std::thread([&] {
        Runtime rt;
        const auto circle = KinematicTriggerCircle;
        // Caller's pairs come first; Hearer and Target touch from the first step on.
        GameObject* caller = circle("Caller", 0);
        GameObject* hearer = circle("Hearer", 10);
        circle("Target", 10.5f);
        caller->AddComponent<EnterReaction>()->onEnter = [&] { hearer->AddComponent<ContactLog>(&log, "Hearer"); };
        const float step = 0.02f;
        rt.Step(step);
        circle("Bump", 0.5f);
        rt.Step(step);  // Caller and Bump enter, then Hearer and Target stay
    }).join();
    EXPECT_EQ(log, (Lines{"Hearer trigger-stay Target"}));
}

TEST(ContactStayTest, StaysAndExitsNoOneCouldHearReachAListenerAttachedMidStepInPairOrder) {
    // A thread of its own, where no component that hears stays or exits was
    // ever attached: the step still counts them among its events.
    Lines log;
    std::vector<int> events;
    std::thread([&] {
        Runtime rt;
        const auto circle = KinematicTriggerCircle;
        const float step = 0.02f;
        const auto stepAndCount = [&] {
            rt.Step(step);
            events.push_back(rt.Get<PhysicsWorld>().stats().events);
        };
        // Caller's pairs come first; X touches A, B and C.
        GameObject* caller = circle("Caller", 0);
        GameObject* x = circle("X", 10);
        circle("A", 10.5f);
        GameObject* b = circle("B", 9.4f);
        circle("C", 10.25f);
        caller->AddComponent<EnterReaction>()->onEnter = [&] { x->AddComponent<ContactLog>(&log, "X"); };
        stepAndCount();  // X-A, X-B, X-C, A-C, B-C enter
        stepAndCount();  // and stay
        b->transform().SetPosition({20, 0, 0});
        circle("Bump", 0.5f);
        circle("D", 10.75f);  // touches X, A and C
        // Caller and Bump enter, X-A stays, X-B exits, X-C stays, X-D enters...
        stepAndCount();
    }).join();
    EXPECT_EQ(log, (Lines{"X trigger-stay A", "X trigger-exit B", "X trigger-stay C", "X trigger-enter D"}));
    // ... as do A-C (stay), A-D and C-D (enter), B-C (exit).
    EXPECT_EQ(events, (std::vector<int>{5, 5, 9}));
}

TEST(ContactChangesTest, ChangesWithEveryChangeOfWhoMayHearAContactAndOnlyThen) {
    struct Tuned : Component {
        void Filter(uint32_t layers) { SetContactLayers(layers); }
        void OnTriggerEnter2D(Collider2D&) override {}
    };
    struct Silent : Component {};
    Runtime rt;
    GameObject* go = GameObject::Create("Go");
    GameObject* parent = GameObject::Create("Parent");
    go->SetLayer(3);
    auto* tuned = go->AddComponent<Tuned>();
    tuned->Filter(1u << 2);
    struct Case {
        const char* name;
        std::function<void()> change;
        bool changes;
    };
    const Case cases[] = {
        {"layer changed", [&] { go->SetLayer(4); }, true},
        {"layer set to the same", [&] { go->SetLayer(4); }, false},
        {"tag set", [&] { go->SetTag("Ground"); }, true},
        {"parent set", [&] { go->transform().SetParent(&parent->transform(), false); }, true},
        {"parent set to the same", [&] { go->transform().SetParent(&parent->transform(), false); }, false},
        {"parent taken away", [&] { go->transform().SetParent(nullptr, false); }, true},
        {"a component with contact hooks attached", [&] { go->AddComponent<Tuned>(); }, true},
        {"a component without attached", [&] { go->AddComponent<Silent>(); }, false},
        {"a filter changed", [&] { tuned->Filter(1u << 7); }, true},
        {"a filter set to the same", [&] { tuned->Filter(1u << 7); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint32_t before = Component::contactChanges();
        c.change();
        EXPECT_EQ(Component::contactChanges() != before, c.changes);
        EXPECT_NE(Component::contactChanges(), 0u);
    }
}

TEST_F(ContactTest, StillWorldsSeeChangesThatMoveNothing) {
    // Nothing moves (no gravity), so each change below is the only thing that
    // tells a step its pairs are not those of the last one.
    struct Case {
        const char* name;
        bool bTrigger;
        std::optional<RigidbodyType2D> aBody;
        float gap;  // between the two boxes, along y
        std::function<void(GameObject* a, GameObject* b)> change;
        Lines before, after;
    };
    using T = RigidbodyType2D;
    const Case cases[] = {
        {"kinematic turns dynamic", false, T::Kinematic, 0.0f,
         [](GameObject* a, GameObject*) { a->GetComponent<Rigidbody2D>()->SetBodyType(T::Dynamic); }, {},
         {"A collision-enter B", "B collision-enter A"}},
        {"dynamic turns static", false, T::Dynamic, 0.0f,
         [](GameObject* a, GameObject*) { a->GetComponent<Rigidbody2D>()->SetBodyType(T::Static); },
         {"A collision-enter B", "B collision-enter A"}, {"A collision-exit B", "B collision-exit A"}},
        {"contact offset grows past the gap", false, T::Dynamic, 0.05f,
         [](GameObject*, GameObject*) { Physics2D::world().SetContactOffset(0.1f); }, {},
         {"A collision-enter B", "B collision-enter A"}},
        {"the body is switched off", true, T::Kinematic, -0.2f,
         [](GameObject* a, GameObject*) { a->GetComponent<Rigidbody2D>()->SetEnabled(false); },
         {"A trigger-enter B", "B trigger-enter A"}, {"A trigger-exit B", "B trigger-exit A"}},
        {"a body is switched on", true, std::nullopt, -0.2f,
         [](GameObject* a, GameObject*) { a->AddComponent<Rigidbody2D>()->SetBodyType(T::Kinematic); }, {},
         {"A trigger-enter B", "B trigger-enter A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Physics2D::world().SetGravity({0, 0});
        Physics2D::world().SetContactOffset(0.01f);
        GameObject* a = Make("A", {0, 1 + c.gap}, c.aBody);
        Box(a, {1, 1}, false);
        Listen(a);
        GameObject* b = Make("B", {0, 0});
        Box(b, {1, 1}, c.bTrigger);
        Listen(b);
        Steps(1);
        EXPECT_EQ(Take(), c.before);
        Steps(1);  // the same world again: a stay at most
        for (const std::string& line : Take()) EXPECT_NE(line.find("stay"), std::string::npos) << line;
        c.change(a, b);
        Steps(1);
        EXPECT_EQ(Take(), c.after);
        DestroyImmediate(a);
        DestroyImmediate(b);
        Take();
    }
}

TEST_F(ContactTest, RowsOfAFewOrManyShotsMeetTheirNeighboursOnlyInPairOrder) {
    // A few boxes are tested pair by pair, many by sweeps: both find the same
    // pairs. Many touching pairs (80 shots: 39) are put in order by counting.
    for (const int n : {3, 8, 9, 20, 80}) {
        SCOPED_TRACE(n);
        std::vector<GameObject*> row;
        Lines expected;
        for (int i = 0; i < n; ++i) {
            // Out of order along x, so the sweeps' sort matters; neighbours 0.9 apart touch.
            const float x = 0.9f * static_cast<float>(i % 2 == 0 ? i : n + 1 - i);
            GameObject* go = Make("S" + std::to_string(i), {x, 0.1f * static_cast<float>(i % 3)},
                                  RigidbodyType2D::Kinematic);
            Circle(go, 0.5f, true);
            Listen(go);
            row.push_back(go);
        }
        std::vector<std::pair<int, int>> near;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (std::abs(row[i]->transform().position().x - row[j]->transform().position().x) < 1.0f)
                    near.push_back({i, j});
        for (auto [i, j] : near) {
            expected.push_back(row[i]->name() + " trigger-enter " + row[j]->name());
            expected.push_back(row[j]->name() + " trigger-enter " + row[i]->name());
        }
        Steps(1);
        EXPECT_EQ(Take(), expected);
        EXPECT_EQ(Physics2D::world().stats().touchingPairs, static_cast<int>(near.size()));
        for (GameObject* go : row) DestroyImmediate(go);
        Take();
    }
}

TEST_F(ContactTest, SweepsOfEveryLengthFindEveryOverlapOfTheirBoxesAndNoOther) {
    // Rows of trigger circles one apart along x, each box reaching the next
    // `reach` along x; every third one far up, so a box's scan passes boxes
    // it does not meet among those it does. Scans of every length end at
    // every place (a row's last boxes meet fewer), and some past the row's end.
    for (const int n : {9, 13, 30}) {
        for (const int reach : {0, 1, 2, 3, 4, 5, 7, 8, 11}) {
            SCOPED_TRACE(std::to_string(n) + " boxes reaching " + std::to_string(reach));
            const float radius = 0.5f * static_cast<float>(reach) + 0.25f;
            const auto up = [](int i) { return i % 3 == 2; };
            std::vector<GameObject*> row;
            for (int i = 0; i < n; ++i) {
                GameObject* go = Make("S" + std::to_string(i), {static_cast<float>(i), up(i) ? 100.0f : 0.0f},
                                      RigidbodyType2D::Kinematic);
                Circle(go, radius, true);
                row.push_back(go);
            }
            int meeting = 0;
            for (int i = 0; i < n; ++i)
                for (int k = i + 1; k < n && k - i <= reach; ++k) meeting += up(i) == up(k);
            Steps(1);
            const PhysicsWorld::Stats& stats = Physics2D::world().stats();
            EXPECT_EQ(stats.candidatePairs, meeting);
            EXPECT_EQ(stats.touchingPairs, meeting);
            for (GameObject* go : row) DestroyImmediate(go);
        }
    }
}

TEST_F(ContactTest, EverySolidPairAmongTriggerPairsIsToldItsOwnContact) {
    // Trigger pairs carry no contact, solid ones do: with the two kinds
    // interleaved in pair order, each solid pair must still be told the
    // contact of its own shapes and bodies, with a few pairs and with more
    // than the pair sort's short path takes.
    Physics2D::SetGravity({0, 0});
    for (const int places : {3, 20}) {
        SCOPED_TRACE(places);
        std::vector<GameObject*> made;
        std::vector<Collision2D> kept;
        Lines expected;
        for (int i = 0; i < places; ++i) {
            const float x = 10.0f * static_cast<float>(i);
            const std::string at = std::to_string(i);
            // A trigger pair, then a dynamic circle sinking at its own speed into a static one.
            GameObject* t = Make("T" + at, {x, 5}, RigidbodyType2D::Kinematic);
            Circle(t, 0.5f, true);
            Listen(t);
            GameObject* u = Make("U" + at, {x + 0.6f, 5}, RigidbodyType2D::Kinematic);
            Circle(u, 0.5f, true);
            GameObject* a = Make("A" + at, {x, 0}, RigidbodyType2D::Dynamic);
            Circle(a, 0.5f, false);
            a->GetComponent<Rigidbody2D>()->SetVelocity({0, -0.5f * static_cast<float>(i + 1)});
            a->AddComponent<ContactKeeper>(&kept);
            GameObject* b = Make("B" + at, {x + 0.9f, 0});
            Circle(b, 0.5f, false);
            made.insert(made.end(), {t, u, a, b});
            expected.push_back("T" + at + " trigger-enter U" + at);
        }
        Steps(1);
        EXPECT_EQ(Take(), expected);
        ASSERT_EQ(kept.size(), static_cast<size_t>(places));
        for (int i = 0; i < places; ++i) {
            const Collision2D& c = kept[static_cast<size_t>(i)];
            ASSERT_EQ(c.ownCollider->gameObject().name(), "A" + std::to_string(i));
            EXPECT_EQ(c.gameObject().name(), "B" + std::to_string(i));
            // The static side's velocity (none) minus its own, before the push.
            EXPECT_EQ(c.relativeVelocity.x, 0.0f);
            EXPECT_EQ(c.relativeVelocity.y, 0.5f * static_cast<float>(i + 1));
            // Midway between the surfaces (equal radii: between the centres),
            // the normal from the other side toward it; it sank one step.
            const Vector2 centre{10.0f * static_cast<float>(i), -0.5f * static_cast<float>(i + 1) * kStep};
            const Vector2 other{10.0f * static_cast<float>(i) + 0.9f, 0};
            const Vector2 point = (centre + other) * 0.5f, normal = (centre - other).Normalized();
            EXPECT_NEAR(c.contactPoint.x, point.x, 1e-4f);
            EXPECT_NEAR(c.contactPoint.y, point.y, 1e-4f);
            EXPECT_NEAR(c.normal.x, normal.x, 1e-4f);
            EXPECT_NEAR(c.normal.y, normal.y, 1e-4f);
        }
        for (GameObject* go : made) DestroyImmediate(go);
        Take();
    }
}

namespace {

// Keeps every collision callback's contact, and what kind it was.
struct ContactRecorder : Component {
    std::vector<std::pair<std::string, Collision2D>>* kept;
    explicit ContactRecorder(std::vector<std::pair<std::string, Collision2D>>* k) : kept(k) {}
    void OnCollisionEnter2D(const Collision2D& c) override { kept->emplace_back("enter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { kept->emplace_back("stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { kept->emplace_back("exit", c); }
};

// Runs `then` at each trigger stay it hears.
struct OnTriggerStay : Component {
    std::function<void()> then;
    void OnTriggerStay2D(Collider2D&) override { then(); }
};

}  // namespace

TEST_F(ContactTest, AnExitIsToldTheContactItsPairLastHad) {
    // Each solid pair sits behind a trigger pair in pair order, its circles
    // just short of touching (no push: the contact holds from step to step);
    // however it ends, its exit is told its own last contact, not that of
    // the pair before it or of another place.
    struct Case {
        const char* name;
        void (*end)(GameObject* a, GameObject* t);  // ends the contact of a with its static circle
    };
    const Case cases[] = {
        {"moved apart",
         [](GameObject* a, GameObject*) {
             const Vector3 p = a->transform().position();
             a->transform().SetPosition({p.x, p.y + 50, 0});
         }},
        {"switched off", [](GameObject* a, GameObject*) { a->GetComponent<Collider2D>()->SetEnabled(false); }},
        {"switched off in a callback",
         [](GameObject* a, GameObject* t) {
             t->AddComponent<OnTriggerStay>()->then = [a] { a->GetComponent<Collider2D>()->SetEnabled(false); };
         }},
    };
    Physics2D::SetGravity({0, 0});
    constexpr int kPlaces = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameObject*> made, solids, triggers;
        std::vector<std::pair<std::string, Collision2D>> kept;
        for (int i = 0; i < kPlaces; ++i) {
            const float x = 10.0f * static_cast<float>(i);
            GameObject* t = Make("T", {x, 5}, RigidbodyType2D::Kinematic);
            Circle(t, 0.5f, true);
            GameObject* u = Make("U", {x + 0.6f, 5}, RigidbodyType2D::Kinematic);
            Circle(u, 0.5f, true);
            GameObject* a = Make("A" + std::to_string(i), {x, 0.02f * static_cast<float>(i)}, RigidbodyType2D::Dynamic);
            Circle(a, 0.5f, false);
            a->AddComponent<ContactRecorder>(&kept);
            GameObject* b = Make("B", {x + 1.005f, 0});
            Circle(b, 0.5f, false);
            made.insert(made.end(), {t, u, a, b});
            solids.push_back(a);
            triggers.push_back(t);
        }
        Steps(3);
        ASSERT_EQ(kept.size(), static_cast<size_t>(3 * kPlaces));
        const std::vector<std::pair<std::string, Collision2D>> before(kept.end() - kPlaces, kept.end());
        kept.clear();
        for (int i = 0; i < kPlaces; ++i) c.end(solids[static_cast<size_t>(i)], triggers[static_cast<size_t>(i)]);
        Steps(1);
        std::vector<std::pair<std::string, Collision2D>> exits;
        for (const auto& k : kept)
            if (k.first == "exit") exits.push_back(k);
        ASSERT_EQ(exits.size(), static_cast<size_t>(kPlaces));
        for (int i = 0; i < kPlaces; ++i) {
            const Collision2D& last = before[static_cast<size_t>(i)].second;
            const Collision2D& exit = exits[static_cast<size_t>(i)].second;
            EXPECT_EQ(before[static_cast<size_t>(i)].first, "stay");
            ASSERT_EQ(exit.ownCollider->gameObject().name(), "A" + std::to_string(i));
            // Another place's contact lies 10 away, and lower or higher; a trigger pair's is all zero.
            EXPECT_NEAR(last.contactPoint.x, 10.0f * static_cast<float>(i) + 0.5f, 0.01f);
            EXPECT_EQ(exit.contactPoint.x, last.contactPoint.x);
            EXPECT_EQ(exit.contactPoint.y, last.contactPoint.y);
            EXPECT_EQ(exit.normal.x, last.normal.x);
            EXPECT_EQ(exit.normal.y, last.normal.y);
            EXPECT_EQ(exit.relativeVelocity.x, last.relativeVelocity.x);
            EXPECT_EQ(exit.relativeVelocity.y, last.relativeVelocity.y);
        }
        for (GameObject* go : made) DestroyImmediate(go);
    }
}

namespace {

// Hears trigger enters only (its class keeps the other hooks empty), then runs `then`.
struct HearsTriggerEnter : Component {
    std::vector<std::string>* log = nullptr;
    std::function<void(Collider2D&)> then;
    void OnTriggerEnter2D(Collider2D& o) override {
        log->push_back(gameObject().name() + " trigger-enter " + o.gameObject().name());
        if (then) then(o);
    }
};

}  // namespace

TEST(ContactExitTest, ExitsOfAThreadWithNoExitListenerReachOneAttachedBeforeTheyGoOut) {
    // A thread of its own: no component that hears exits was ever attached in it.
    static constexpr float kStep = 0.02f;  // one fixed step a frame
    std::thread([] {
        Runtime rt;
        std::vector<std::string> log;
        const auto take = [&log] { return std::exchange(log, {}); };
        const auto step = [&rt] { rt.Step(kStep); };
        const auto trigger = [&](const char* name, Vector2 at, float radius, bool hears) {
            GameObject* go = KinematicTriggerCircleAt(name, at, radius);
            HearsTriggerEnter* h = nullptr;
            if (hears) (h = go->AddComponent<HearsTriggerEnter>())->log = &log;
            return std::pair{go, h};
        };
        auto [a, aHears] = trigger("A", {0, 0}, 0.6f, true);
        auto [b, bHears] = trigger("B", {1, 0}, 0.5f, true);
        GameObject* c = trigger("C", {-1, 0}, 0.5f, false).first;
        EXPECT_TRUE(GameObject::AnyMayHear(Component::TriggerEnter));
        EXPECT_FALSE(GameObject::AnyMayHear(Component::TriggerExit));
        EXPECT_FALSE(GameObject::AnyMayHear(Component::CollisionExit));
        step();
        EXPECT_EQ(take(), (Lines{"A trigger-enter B", "B trigger-enter A", "A trigger-enter C"}));

        // Switched off outside a callback (its exits would go out at once, to
        // no one): the contact still ends, and enters anew when switched on.
        b->SetActive(false);
        b->SetActive(true);
        step();
        EXPECT_EQ(take(), (Lines{"A trigger-enter B", "B trigger-enter A"}));

        // Inside a callback the exits wait for the event under way: a log that
        // hears them, attached meanwhile (it hears the rest of that event too),
        // gets them, those from before it in order with those from after it.
        aHears->then = [&, a = a, b = b, c = c](Collider2D& other) {
            if (&other.gameObject() != b) return;
            b->SetActive(false);
            a->AddComponent<ContactLog>(&log, "A-log");
            c->SetActive(false);
        };
        b->SetActive(false);
        b->SetActive(true);
        step();
        EXPECT_EQ(take(), (Lines{"A trigger-enter B", "A-log trigger-enter B", "A-log trigger-exit B",
                                 "A-log trigger-exit C"}));
        EXPECT_TRUE(GameObject::AnyMayHear(Component::TriggerExit));
        EXPECT_TRUE(GameObject::AnyMayHear(Component::CollisionExit));

        // Once attached in the thread, exits go out as before, even after it is gone.
        aHears->then = nullptr;
        DestroyImmediate(a->GetComponent<ContactLog>());
        EXPECT_TRUE(GameObject::AnyMayHear(Component::TriggerExit));
        c->SetActive(true);
        step();
        EXPECT_EQ(take(), (Lines{"A trigger-enter C"}));
        c->AddComponent<ContactLog>(&log, "C-log");
        a->SetActive(false);
        EXPECT_EQ(take(), (Lines{"C-log trigger-exit A"}));
    }).join();
}

TEST(ContactExitTest, ManyOwedExitsAmongSilentEndsReachListenersAttachedBeforeTheyGoOutInPairOrder) {
    // A thread of its own, where nothing hears exits: a hub touching a grid
    // of members, every other one of which joins a step late, leaves in its
    // first stay. Its contacts alternate between announced (owed an exit,
    // more of them than the first room for owed exits) and found this step
    // (ended silently); members given a log in that callback hear exactly
    // the owed ones, in pair order.
    constexpr int kSide = 12;
    std::thread([] {
        Runtime rt;
        Lines log;
        const auto trigger = KinematicTriggerCircleAt;
        GameObject* hub = trigger("X", {0, 0}, 2);
        std::vector<GameObject*> members;
        for (int i = 0; i < kSide * kSide; ++i) {
            const Vector2 at{0.25f * static_cast<float>(i % kSide) - 1.375f, 0.25f * static_cast<float>(i / kSide) - 1.375f};
            members.push_back(trigger("m" + std::to_string(i), at, 0.1f));
            if (i % 2 == 1) members.back()->SetActive(false);
        }
        rt.Step(0.02f);  // the hub's contacts with the even members announced
        for (size_t i = 1; i < members.size(); i += 2) members[i]->SetActive(true);
        hub->AddComponent<Reaction>()->onStay = [&](Collider2D&) {
            if (!hub->activeSelf()) return;
            hub->SetActive(false);
            for (GameObject* m : members) m->AddComponent<ContactLog>(&log, m->name());
        };
        rt.Step(0.02f);
        Lines expected{"m0 trigger-stay X"};  // the event under way reaches its other side
        for (size_t i = 0; i < members.size(); i += 2) expected.push_back(members[i]->name() + " trigger-exit X");
        EXPECT_EQ(log, expected);
        log.clear();
        rt.Step(0.02f);
        EXPECT_TRUE(log.empty());
    }).join();
}

TEST_F(ContactTest, APairWhoseKindChangesExitsAndEntersAnewBetweenItsNeighbours) {
    // A still dynamic box touches three others (no gravity): A and C solid,
    // B a trigger and then solid and a trigger again, while A leaves.
    Physics2D::world().SetGravity({0, 0});
    GameObject* l = Make("L", {0, 0}, RigidbodyType2D::Dynamic);
    Box(l, {1, 1}, false);
    Listen(l);
    GameObject* a = Make("A", {0, 1});
    Box(a, {1, 1}, false);
    GameObject* b = Make("B", {1, 0});
    auto* bBox = Box(b, {1, 1}, true);
    GameObject* c = Make("C", {-1, 0});
    Box(c, {1, 1}, false);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"L collision-enter A", "L trigger-enter B", "L collision-enter C"}));
    bBox->SetIsTrigger(false);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"L collision-stay A", "L trigger-exit B", "L collision-enter B", "L collision-stay C"}));
    bBox->SetIsTrigger(true);
    a->transform().SetPosition({0, 5, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"L collision-exit A", "L collision-exit B", "L trigger-enter B", "L collision-stay C"}));
    EXPECT_EQ(Physics2D::world().stats().events, 4);
}

TEST_F(ContactTest, AStepWithFarFewerPairsThanTheLastReportsOnlyItsOwnInPairOrder) {
    // A heap of 40 overlapping triggers (780 pairs, more than the pair lists
    // start with room for), then all but a few scattered in one step: every
    // pair of the big step that is gone must exit, none be taken again on
    // the steps after, and the listener's exits, stays and enters come
    // mixed, in pair order.
    GameObject* listener = HeardCircle("L", {0, 0}, 0.5f);
    std::vector<GameObject*> heap;
    for (int i = 0; i < 40; ++i) {
        const bool comesLater = i == 5;
        GameObject* go = Make("H" + std::to_string(i), {comesLater ? -50.0f : 0.01f * static_cast<float>(i), 0},
                              RigidbodyType2D::Kinematic);
        Circle(go, 0.5f, true);
        heap.push_back(go);
    }
    const auto kept = [](int i) { return i == 1 || i == 3; };
    Steps(1);
    EXPECT_EQ(Physics2D::world().stats().touchingPairs, 40 * 39 / 2);
    EXPECT_EQ(Take().size(), 39u);

    Lines expected;
    for (int i = 0; i < 40; ++i) {
        GameObject* go = heap[static_cast<size_t>(i)];
        if (i == 5) {
            go->transform().SetPosition({0, 0.2f, 0});
            expected.push_back("L trigger-enter H5");
        } else if (kept(i)) {
            expected.push_back("L trigger-stay " + go->name());
        } else {
            go->transform().SetPosition({100.0f * static_cast<float>(i + 1), 0, 0});
            expected.push_back("L trigger-exit " + go->name());
        }
    }
    Steps(1);
    EXPECT_EQ(Take(), expected);
    // L, H1, H3 and H5 all touch: 3 pairs stay, 3 enter, the other 777 exit.
    EXPECT_EQ(Physics2D::world().stats().touchingPairs, 6);
    EXPECT_EQ(Physics2D::world().stats().events, 777 + 3 + 3);

    // Nothing moves, then H3 leaves: only the few pairs left are heard of.
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"L trigger-stay H1", "L trigger-stay H3", "L trigger-stay H5"}));
    EXPECT_EQ(Physics2D::world().stats().events, 6);
    heap[3]->transform().SetPosition({-100, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Lines{"L trigger-stay H1", "L trigger-exit H3", "L trigger-stay H5"}));
    EXPECT_EQ(Physics2D::world().stats().touchingPairs, 3);
    EXPECT_EQ(Physics2D::world().stats().events, 6);
    // Its remaining contacts are found through the lists as they now stand.
    heap[5]->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"L trigger-exit H5"}));
    listener->SetActive(false);
    heap[1]->SetActive(false);
    Steps(1);
    EXPECT_EQ(Take(), (Lines{}));
    EXPECT_EQ(Physics2D::world().stats().touchingPairs, 0);
}

TEST_F(ContactTest, CollidersOfOneBodyAndStaticOnesNeverMeetEachOtherInCrowdsOfAnySize) {
    // Bodies of two trigger circles each (one on a child object), all on
    // top of each other and of two static grounds and of a circle whose
    // centre is NaN: every pair overlaps but those of one body, the two
    // grounds and the NaN circle's, and reports in pair order. A few boxes
    // are tested pair by pair, many by the sweep, the most past the pair
    // lists' first room.
    Physics2D::SetGravity({0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const int bodies : {2, 4, 20}) {
        SCOPED_TRACE(bodies);
        struct Made {
            std::string name;
            std::string hearer;  // the body's object, which hears the collider's contacts
            int body;            // -1: none (static)
        };
        std::vector<Made> colliders;  // in creation order
        std::vector<GameObject*> made;
        for (int i = 0; i < bodies; ++i) {
            const std::string at = std::to_string(i);
            GameObject* body = Make("Body" + at, {0.01f * static_cast<float>(i), 0}, RigidbodyType2D::Kinematic);
            Circle(body, 1, true);
            GameObject* part = Make("Part" + at, {0, 0.01f * static_cast<float>(i)});
            part->transform().SetParent(&body->transform(), false);
            Circle(part, 1, true);
            Listen(body);
            made.push_back(body);  // its part goes with it
            colliders.push_back({body->name(), body->name(), i});
            colliders.push_back({part->name(), body->name(), i});
        }
        for (const char* name : {"GroundA", "GroundB"}) {
            GameObject* ground = Make(name, {0, 0});
            Box(ground, {4, 1}, false);
            made.push_back(ground);
            colliders.push_back({name, "", -1});
        }
        GameObject* lost = Make("Lost", {0, nan}, RigidbodyType2D::Kinematic);
        Circle(lost, 1, true);
        Listen(lost);
        made.push_back(lost);
        Lines expected;
        for (size_t x = 0; x < colliders.size(); ++x)
            for (size_t y = x + 1; y < colliders.size(); ++y) {
                const Made& a = colliders[x];
                const Made& b = colliders[y];
                if (a.body == b.body) continue;
                if (!a.hearer.empty()) expected.push_back(a.hearer + " trigger-enter " + b.name);
                if (!b.hearer.empty()) expected.push_back(b.hearer + " trigger-enter " + a.name);
            }
        Steps(1);
        EXPECT_EQ(Take(), expected);
        const int triggers = 2 * bodies;
        const int meeting = triggers * (triggers - 1) / 2 - bodies + 2 * triggers;
        const PhysicsWorld::Stats& stats = Physics2D::world().stats();
        EXPECT_EQ(stats.candidatePairs, (triggers + 2) * (triggers + 1) / 2);  // none with the NaN circle
        EXPECT_EQ(stats.testedPairs, meeting);
        EXPECT_EQ(stats.touchingPairs, meeting);
        for (GameObject* go : made) DestroyImmediate(go);
        Take();
    }
}

// Boxes much wider than the others (grounds, beams) against the rest,
// through the sweep: every pair whose boxes overlap meets once, in pair
// order, whichever of its boxes is the wide one, at a wide box's very
// ends, with several wide boxes, wide boxes meeting each other and
// objects at NaN among them.
TEST_F(ContactTest, WideBoxesMeetEveryBoxTheyOverlapOnceInPairOrder) {
    Physics2D::SetGravity({0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    enum class Kind { Trigger, Static, Dynamic };  // a kinematic trigger, a static solid, a dynamic solid
    struct Rect {
        std::string name;
        Vector2 at, size;
        Kind kind;
    };
    // A 20 x 1 ground at height y, 1 x 1 boxes overlapping each of its ends
    // by 0.05 and two 0.3 past them, and two on top.
    const auto ground = [](const std::string& name, float y, Kind kind) {
        return std::vector<Rect>{{name, {0, y}, {20, 1}, kind},
                                 {name + "-left", {-10.45f, y}, {1, 1}, Kind::Trigger},
                                 {name + "-right", {10.45f, y}, {1, 1}, Kind::Trigger},
                                 {name + "-pastLeft", {-10.8f, y}, {1, 1}, Kind::Trigger},
                                 {name + "-pastRight", {10.8f, y}, {1, 1}, Kind::Trigger},
                                 {name + "-onTop", {-5, y + 0.9f}, {1, 1}, Kind::Trigger},
                                 {name + "-onTopToo", {5, y + 0.9f}, {1, 1}, Kind::Trigger}};
    };
    const auto join = [](std::vector<std::vector<Rect>> parts) {
        std::vector<Rect> all;
        for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const std::vector<Rect> others = {{"A", {0, 3}, {1, 1}, Kind::Trigger},
                                      {"B", {0.9f, 3}, {1, 1}, Kind::Trigger},
                                      {"C", {-3, 3}, {1, 1}, Kind::Trigger}};
    const struct {
        const char* what;
        std::vector<Rect> rects;  // in creation order
    } cases[] = {
        {"a ground", join({ground("G", 0, Kind::Trigger), others})},
        {"a ground made last", join({others, ground("G", 0, Kind::Trigger)})},
        {"a ground and boxes at NaN",
         join({ground("G", 0, Kind::Trigger), others,
               {{"LostX", {nan, 0}, {1, 1}, Kind::Trigger}, {"LostY", {0, nan}, {1, 1}, Kind::Trigger}}})},
        {"more grounds than are taken out",
         join({ground("G1", -12, Kind::Trigger), ground("G2", -6, Kind::Trigger), ground("G3", 0, Kind::Trigger),
               ground("G4", 6, Kind::Trigger), ground("G5", 12, Kind::Trigger)})},
        {"wide boxes meeting each other",
         join({ground("G", 0, Kind::Trigger),
               {{"Beam", {3, 0.5f}, {20, 1}, Kind::Trigger},
                {"Slab", {-3, 0.9f}, {20, 1}, Kind::Trigger},
                {"Roof", {0, 5}, {20, 1}, Kind::Trigger}},
               others})},
        {"a wide trigger on a wide solid",
         join({ground("Floor", 0, Kind::Static),
               {{"Beam", {1, 0.5f}, {20, 1}, Kind::Trigger},
                {"Under", {-1, -0.7f}, {20, 1}, Kind::Static},
                {"Crate", {-8, 0.9f}, {1, 1}, Kind::Dynamic}},
               others})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<GameObject*> made;
        for (const Rect& r : c.rects) {
            GameObject* go = r.kind == Kind::Static ? Make(r.name, r.at)
                                                    : Make(r.name, r.at,
                                                           r.kind == Kind::Dynamic ? RigidbodyType2D::Dynamic
                                                                                   : RigidbodyType2D::Kinematic);
            Box(go, r.size, r.kind == Kind::Trigger);
            Listen(go);
            made.push_back(go);
        }
        Lines expected;
        int overlapping = 0;
        for (size_t x = 0; x < c.rects.size(); ++x)
            for (size_t y = x + 1; y < c.rects.size(); ++y) {
                const Rect& a = c.rects[x];
                const Rect& b = c.rects[y];
                if (!(std::abs(a.at.x - b.at.x) < (a.size.x + b.size.x) / 2 &&
                      std::abs(a.at.y - b.at.y) < (a.size.y + b.size.y) / 2))
                    continue;
                ++overlapping;
                const bool trigger = a.kind == Kind::Trigger || b.kind == Kind::Trigger;
                if (a.kind == Kind::Static && b.kind == Kind::Static) continue;
                if (!trigger && a.kind != Kind::Dynamic && b.kind != Kind::Dynamic) continue;
                const std::string enter = trigger ? " trigger-enter " : " collision-enter ";
                expected.push_back(a.name + enter + b.name);
                expected.push_back(b.name + enter + a.name);
            }
        Steps(1);
        EXPECT_EQ(Take(), expected);
        EXPECT_EQ(Physics2D::world().stats().candidatePairs, overlapping);
        for (GameObject* go : made) DestroyImmediate(go);
        Take();
    }
}

// Both sides of a contact leave, one after the other, before a step: the
// first one's leaving ends the contact (the exits go out then), the second
// one's finds it ended and sends nothing; back on, they enter once anew.
TEST_F(ContactTest, AContactBothOfWhoseSidesLeaveExitsOnlyOnce) {
    const struct {
        const char* what;
        bool firstIsA;     // A (made first, the pair's first side) leaves first
        bool colliderOff;  // the colliders switched off, not their objects
        Lines exits;       // what the first leaving sends
    } cases[] = {
        {"A's collider first", true, true, {"A trigger-exit B", "B trigger-exit A"}},
        {"A's object first", true, false, {"B trigger-exit A"}},
        {"B's collider first", false, true, {"A trigger-exit B", "B trigger-exit A"}},
        {"B's object first", false, false, {"A trigger-exit B"}},
    };
    float x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* a = HeardCircle("A", {x, 0}, 0.5f);
        GameObject* b = HeardCircle("B", {x + 0.5f, 0}, 0.5f);
        x += 10;
        auto set = [&](GameObject* go, bool on) {
            if (c.colliderOff) go->GetComponent<Collider2D>()->SetEnabled(on);
            else go->SetActive(on);
        };
        Steps(1);
        EXPECT_EQ(Take(), (Lines{"A trigger-enter B", "B trigger-enter A"}));
        set(c.firstIsA ? a : b, false);
        EXPECT_EQ(Take(), c.exits);
        set(c.firstIsA ? b : a, false);
        EXPECT_TRUE(Take().empty());
        Steps(1);
        EXPECT_TRUE(Take().empty());
        set(a, true);
        set(b, true);
        Steps(1);
        EXPECT_EQ(Take(), (Lines{"A trigger-enter B", "B trigger-enter A"}));
        DestroyImmediate(a);
        DestroyImmediate(b);
        Take();
    }
}

TEST_F(ContactTest, ContactsEndedBeforeTheirEnterEndSilentlyInPlacesAnnouncedContactsHeld) {
    // X meets R0..R5 for two steps (both pair lists hold announced contacts
    // in their first places), then they leave and F, N0..N5 take those
    // places. X's enter with F makes the N leave before their own enters:
    // those end silently and never enter, while the event under way still
    // reaches F; back on, they enter on the next step.
    enum class Leave { ColliderOff, ObjectOff, Destroyed };
    const struct {
        const char* what;
        Leave leave;
    } cases[] = {
        {"colliders switched off", Leave::ColliderOff},
        {"objects switched off", Leave::ObjectOff},
        {"objects freed", Leave::Destroyed},
    };
    constexpr int kRow = 6;
    float y = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* x = HeardCircle("X", {0, y}, 0.6f);
        std::vector<GameObject*> leavers, newcomers;
        for (int i = 0; i < kRow; ++i) leavers.push_back(HeardCircle("R" + std::to_string(i), {0.5f, y}, 0.5f));
        GameObject* f = HeardCircle("F", {-0.6f, y}, 0.5f);  // clear of the row
        f->SetActive(false);
        for (int i = 0; i < kRow; ++i) {
            newcomers.push_back(HeardCircle("N" + std::to_string(i), {0.5f, y}, 0.5f));
            newcomers.back()->SetActive(false);
        }
        y += 10;
        Steps(2);
        Take();
        for (GameObject* r : leavers) DestroyImmediate(r);
        f->SetActive(true);
        for (GameObject* n : newcomers) n->SetActive(true);
        Take();
        bool left = false;
        x->AddComponent<Reaction>()->onEnter = [&](Collider2D& other) {
            if (&other.gameObject() != f || left) return;
            left = true;
            for (GameObject* n : newcomers) {
                switch (c.leave) {
                    case Leave::ColliderOff: n->GetComponent<Collider2D>()->SetEnabled(false); break;
                    case Leave::ObjectOff: n->SetActive(false); break;
                    case Leave::Destroyed: DestroyImmediate(n); break;
                }
            }
        };
        Steps(1);
        EXPECT_EQ(Take(), (Lines{"X trigger-enter F", "F trigger-enter X"}));
        Steps(1);
        EXPECT_EQ(Take(), (Lines{"X trigger-stay F", "F trigger-stay X"}));
        if (c.leave != Leave::Destroyed) {
            for (GameObject* n : newcomers) {
                if (c.leave == Leave::ColliderOff) n->GetComponent<Collider2D>()->SetEnabled(true);
                else n->SetActive(true);
            }
            Steps(1);
            Lines expected{"X trigger-stay F", "F trigger-stay X"};
            for (int i = 0; i < kRow; ++i) {
                const std::string n = "N" + std::to_string(i);
                expected.push_back("X trigger-enter " + n);
                expected.push_back(n + " trigger-enter X");
            }
            for (int i = 0; i < kRow; ++i)
                for (int j = i + 1; j < kRow; ++j) {
                    const std::string ni = "N" + std::to_string(i), nj = "N" + std::to_string(j);
                    expected.push_back(ni + " trigger-enter " + nj);
                    expected.push_back(nj + " trigger-enter " + ni);
                }
            EXPECT_EQ(Take(), expected);
            for (GameObject* n : newcomers) DestroyImmediate(n);
        }
        DestroyImmediate(x);
        DestroyImmediate(f);
        Take();
    }
}

TEST_F(ContactTest, TriggerPairsOfEveryShapeTouchExactlyWhenTheirShapesDo) {
    // Pairs whose boxes overlap, far from one another, in runs of every
    // length: those of two circles apart are decided four at a time, the
    // others (shapes that are no circle, circles whose centres meet) one by
    // one, in any lane and in the run's tail; each touches as its shapes do,
    // circles at exactly their radii's distance too.
    const ShapePair cases[] = {
        {"circles overlapping", Shape::Circle, Shape::Circle, {0.6f, 0}, true},
        {"circles apart across their boxes' corners", Shape::Circle, Shape::Circle, {0.8f, 0.8f}, false},
        {"circles at their radii's distance", Shape::Circle, Shape::Circle, {1, 0}, true},
        {"circles on one centre", Shape::Circle, Shape::Circle, {0, 0}, true},
        {"a box and a circle off its corner", Shape::Box, Shape::Circle, {0.9f, 0.9f}, false},
        {"a box and a circle overlapping", Shape::Box, Shape::Circle, {0.7f, 0}, true},
        {"a capsule and a circle off its end", Shape::Capsule, Shape::Circle, {0.7f, 1.1f}, false},
    };
    const auto give = [this](GameObject* go, Shape shape) { Give(go, shape, true); };
    for (const int pairs : {1, 4, 5, 7, 13}) {
        SCOPED_TRACE(pairs);
        std::vector<GameObject*> made;
        Lines expected;
        int touching = 0;
        for (int i = 0; i < pairs; ++i) {
            const auto& c = cases[static_cast<size_t>(i + pairs) % std::size(cases)];
            const std::string at = std::to_string(i);
            const Vector2 place{10.0f * static_cast<float>(i), 0};
            // Every other pair's second side made first: the pair's lower side is the later in the sweep.
            GameObject* b = i % 2 ? Make("B" + at, place + c.offset, RigidbodyType2D::Kinematic) : nullptr;
            GameObject* a = Make("A" + at, place, RigidbodyType2D::Kinematic);
            if (!b) b = Make("B" + at, place + c.offset, RigidbodyType2D::Kinematic);
            give(a, c.first);
            give(b, c.second);
            Listen(a);
            made.insert(made.end(), {a, b});
            if (c.touch) {
                expected.push_back("A" + at + " trigger-enter B" + at);
                ++touching;
            }
        }
        Steps(1);
        EXPECT_EQ(Take(), expected);
        const PhysicsWorld::Stats& stats = Physics2D::world().stats();
        EXPECT_EQ(stats.candidatePairs, pairs);
        EXPECT_EQ(stats.touchingPairs, touching);
        for (GameObject* go : made) DestroyImmediate(go);
        Take();
    }
}

TEST_F(ContactTest, SolidPairsOfEveryShapeAreToldTheContactTheirShapesHaveBitForBit) {
    // Solid pairs far from one another, in runs of every length: those of
    // two circles apart are measured four at a time, the others (shapes
    // that are no circle, circles on one centre) one by one, in any lane
    // and in the run's tail. Each must be told, to the bit, the contact
    // WorldShape::Touch gives its shapes and its bodies' velocities. The
    // bodies are held in place (MovePosition keeps their velocities).
    Physics2D::SetGravity({0, 0});
    const ShapePair cases[] = {
        {"circles overlapping", Shape::Circle, Shape::Circle, {0.6f, 0.1f}, true},
        {"circles at their radii's distance", Shape::Circle, Shape::Circle, {-1, 0}, true},
        // One above the other: the normal's x is +0 on one side, -0 on the other.
        {"circles within the contact offset", Shape::Circle, Shape::Circle, {0, 1.005f}, true},
        {"circles apart across their boxes' corners", Shape::Circle, Shape::Circle, {0.8f, -0.8f}, false},
        {"circles on one centre", Shape::Circle, Shape::Circle, {0, 0}, true},
        {"a box and a circle overlapping", Shape::Box, Shape::Circle, {0.7f, 0.2f}, true},
        {"a circle and a box off its corner", Shape::Circle, Shape::Box, {0.9f, 0.9f}, false},
        {"a capsule and a circle beside it", Shape::Capsule, Shape::Circle, {0.7f, 0.3f}, true},
    };
    const auto give = [this](GameObject* go, Shape shape) { Give(go, shape, false); };
    const auto shapeOf = [](Shape shape, Vector2 at) {
        const ShapeFrame frame{at};
        if (shape == Shape::Circle) return WorldShape::Circle(frame, {}, 0.5f);
        if (shape == Shape::Box) return WorldShape::Box(frame, {}, {1, 1});
        return WorldShape::Capsule(frame, {}, {0.5f, 2}, WorldShape::Axis::Vertical);
    };
    const auto bits = [](Vector2 v) { return std::bit_cast<uint64_t>(v); };
    for (const int pairs : {1, 4, 5, 7, 8, 13}) {
        SCOPED_TRACE(pairs);
        std::vector<GameObject*> made;
        std::vector<Collision2D> kept;
        struct Expected {
            const char* what;
            WorldShape::Contact contact;
            Vector2 relative;
            bool aFirst;
        };
        std::vector<Expected> expected;
        for (int i = 0; i < pairs; ++i) {
            const auto& c = cases[static_cast<size_t>(i + pairs) % std::size(cases)];
            const std::string at = std::to_string(i);
            const Vector2 place{20.0f * static_cast<float>(i) + 0.375f, -3.0f * static_cast<float>(i)};
            // A dynamic side and a kinematic one, each at its own speed; every
            // other pair's second collider made first (the lower rank is then b's).
            const bool aFirst = i % 2 == 0;
            GameObject* a = Make("A" + at, place, RigidbodyType2D::Dynamic);
            GameObject* b = Make("B" + at, place + c.offset, RigidbodyType2D::Kinematic);
            if (aFirst) give(a, c.first);
            give(b, c.second);
            if (!aFirst) give(a, c.first);
            const Vector2 va{0.25f * static_cast<float>(i), -0.5f}, vb{-0.125f, 0.75f * static_cast<float>(i) - 1};
            a->GetComponent<Rigidbody2D>()->SetVelocity(va);
            b->GetComponent<Rigidbody2D>()->SetVelocity(vb);
            a->GetComponent<Rigidbody2D>()->MovePosition(place);
            b->GetComponent<Rigidbody2D>()->MovePosition(place + c.offset);
            a->AddComponent<ContactKeeper>(&kept);
            made.insert(made.end(), {a, b});
            if (!c.touch) continue;
            // The pair's sides in rank order: the contact from the lower toward the upper.
            const WorldShape sa = shapeOf(c.first, place), sb = shapeOf(c.second, place + c.offset);
            WorldShape::Contact contact;
            ASSERT_TRUE(aFirst ? WorldShape::Touch(sa, sb, Physics2D::world().contactOffset(), contact)
                               : WorldShape::Touch(sb, sa, Physics2D::world().contactOffset(), contact))
                << c.what;
            expected.push_back({c.what, contact, aFirst ? vb - va : va - vb, aFirst});
        }
        Steps(1);
        ASSERT_EQ(kept.size(), expected.size());
        for (size_t k = 0; k < kept.size(); ++k) {
            const Collision2D& got = kept[k];
            const Expected& e = expected[k];
            SCOPED_TRACE(e.what);
            // A's side: the normal toward it, the other's velocity minus its own.
            EXPECT_EQ(bits(got.contactPoint), bits(e.contact.point));
            EXPECT_EQ(bits(got.normal), bits(e.aFirst ? -e.contact.normal : e.contact.normal));
            EXPECT_EQ(bits(got.relativeVelocity), bits(e.aFirst ? e.relative : -e.relative));
        }
        for (GameObject* go : made) DestroyImmediate(go);
        Take();
    }
}

TEST_F(ContactTest, RowsAcrossLayersMeetTheirNeighboursAsRowsOnOneLayerDo) {
    // Each layer's boxes in order by x, merged into one sweep: twins at one
    // place on two layers (equal minX across the lists) and neighbours 0.9
    // apart, spread over a few layers or many, meet exactly as they would on
    // one layer, in pair order.
    for (const int layers : {1, 2, 3, 7}) {
        SCOPED_TRACE(layers);
        std::vector<GameObject*> row;
        for (int i = 0; i < 30; ++i) {
            const float x = 0.9f * static_cast<float>(i / 2);
            GameObject* go = Make("S" + std::to_string(i), {x, 0}, RigidbodyType2D::Kinematic);
            Circle(go, 0.5f, true);
            go->SetLayer((i * 5) % layers);
            Listen(go);
            row.push_back(go);
        }
        Lines expected;
        for (size_t i = 0; i < row.size(); ++i)
            for (size_t j = i + 1; j < row.size(); ++j)
                if (std::abs(row[i]->transform().position().x - row[j]->transform().position().x) < 1.0f) {
                    expected.push_back(row[i]->name() + " trigger-enter " + row[j]->name());
                    expected.push_back(row[j]->name() + " trigger-enter " + row[i]->name());
                }
        Steps(1);
        EXPECT_EQ(Take(), expected);
        for (GameObject* go : row) DestroyImmediate(go);
        Take();
    }
}

TEST_F(ContactTest, RowsPassingThroughEachOtherMeetByTheirShapesOfEachStep) {
    // Two rows of trigger circles on two layers cross each other, so every
    // step's order along x differs from the last; radii change on the way,
    // and a query between steps puts the query boxes in order first. Each
    // step reports exactly the pairs whose circles touch then (enter, stay,
    // exit), in pair order.
    constexpr int kPerRow = 12;
    constexpr float kSpeed = 0.3517f, kBorder = 1e-5f;  // well past the touch margin
    struct Member {
        GameObject* go;
        CircleCollider2D* circle;
        float x0, y, direction;
    };
    std::vector<Member> members;  // in creation order
    for (int i = 0; i < 2 * kPerRow; ++i) {
        const bool left = i % 2 == 0;
        const float x0 = left ? -7.0317f + 0.9131f * static_cast<float>(i / 2) : 7.0f - 1.1273f * static_cast<float>(i / 2);
        const float y = 0.0713f * static_cast<float>(i % 5) + 0.0117f * static_cast<float>(i);
        GameObject* go = Make("S" + std::to_string(i), {x0, y}, RigidbodyType2D::Kinematic);
        go->SetLayer(i % 3 == 0 ? 1 : 0);
        members.push_back({go, Circle(go, 0.3f + 0.1037f * static_cast<float>(i % 3), true), x0, y, left ? 1.0f : -1.0f});
        Listen(go);
    }
    std::vector<std::vector<bool>> touched(members.size(), std::vector<bool>(members.size(), false));
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(step);
        for (size_t i = 0; i < members.size(); ++i) {
            Member& m = members[i];
            m.go->transform().SetPosition({m.x0 + m.direction * kSpeed * static_cast<float>(step), m.y, 0});
            if (step % 7 == 3) m.circle->SetRadius(0.25f + 0.0931f * static_cast<float>((i + static_cast<size_t>(step)) % 4));
        }
        if (step % 3 == 1) Physics2D::OverlapCircle({0, 0}, 1);
        Lines expected;
        for (size_t i = 0; i < members.size(); ++i)
            for (size_t j = i + 1; j < members.size(); ++j) {
                const Vector3 a = members[i].go->transform().position(), b = members[j].go->transform().position();
                const float gap = std::hypot(a.x - b.x, a.y - b.y) - members[i].circle->radius() -
                                  members[j].circle->radius();
                ASSERT_GT(std::abs(gap), kBorder) << "S" << i << " and S" << j << " nearly touch";
                const bool touch = gap < 0;
                const char* what = touch ? (touched[i][j] ? "stay" : "enter") : (touched[i][j] ? "exit" : nullptr);
                touched[i][j] = touch;
                if (!what) continue;
                expected.push_back(members[i].go->name() + " trigger-" + what + " " + members[j].go->name());
                expected.push_back(members[j].go->name() + " trigger-" + what + " " + members[i].go->name());
            }
        Steps(1);
        ASSERT_EQ(Take(), expected);
    }
}
