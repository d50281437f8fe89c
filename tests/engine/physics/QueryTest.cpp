#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsFixture.h"
#include "engine/core/Layers.h"

using namespace engine;
using namespace physics_test;

namespace {

class QueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        Layers::Define(10, "Shoot");
        Layers::Define(11, "Player");
        shoot = Layers::GetMask({"Shoot"});
        player = Layers::GetMask({"Player"});
        // Two shots in reach of a fighter standing at the origin, one far away.
        fighter = Make("Fighter", {0, 0}, RigidbodyType2D::Kinematic);
        fighter->SetLayer("Player");
        Capsule(fighter, {0.3f, 1.7f}, false);
        ofPlayer = Shot("OfPlayer", {2, 0});
        ofEnemy = Shot("OfEnemy", {1, 0});
        far = Shot("Far", {10, 0});
    }
    GameObject* Shot(const char* name, Vector2 pos) {
        GameObject* go = Make(name, pos, RigidbodyType2D::Kinematic);
        go->SetLayer("Shoot");
        Circle(go, 0.2f, true);
        return go;
    }
    static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (Collider2D* c : cs) out.push_back(c->gameObject().name());
        return out;
    }
    static const char* NameOf(Collider2D* c) { return c ? c->gameObject().name().c_str() : "none"; }

    int shoot = 0, player = 0;
    GameObject *fighter = nullptr, *ofPlayer = nullptr, *ofEnemy = nullptr, *far = nullptr;
};

}  // namespace

TEST_F(QueryTest, OverlapCircleByLayerMaskGivesTheNearestFirstAndAllInOrder) {
    EXPECT_STREQ(NameOf(Physics2D::OverlapCircle({0, 0}, 3, shoot)), "OfEnemy");
    EXPECT_STREQ(NameOf(Physics2D::OverlapCircle({0, 0}, 3, player)), "Fighter");
    EXPECT_STREQ(NameOf(Physics2D::OverlapCircle({0, 0}, 0.5f, shoot)), "none");
    EXPECT_STREQ(NameOf(Physics2D::OverlapCircle({5, 5}, 1, Physics2D::AllLayers)), "none");
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 3, shoot)), (Lines{"OfEnemy", "OfPlayer"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 3, shoot | player)), (Lines{"Fighter", "OfEnemy", "OfPlayer"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 3)), (Lines{"Fighter", "OfEnemy", "OfPlayer"}));

    // Equal distances (both contain the centre) fall back to creation order.
    GameObject* late = Shot("Late", {1.05f, 0});
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.02f, 0}, 0.01f, shoot)), (Lines{"OfEnemy", "Late"}));

    // Switched-off colliders, inactive objects and the "Ignore Raycast" layer
    // (under the default mask) are not found.
    ofEnemy->GetComponent<Collider2D>()->SetEnabled(false);
    late->SetActive(false);
    EXPECT_STREQ(NameOf(Physics2D::OverlapCircle({0, 0}, 3, shoot)), "OfPlayer");
    ofPlayer->SetLayer(2);
    EXPECT_STREQ(NameOf(Physics2D::OverlapCircle({0, 0}, 3, shoot | (1 << 2))), "OfPlayer");
    EXPECT_STREQ(NameOf(Physics2D::OverlapCircle({0, 0}, 3)), "Fighter");
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 3)), (Lines{"Fighter"}));
    ofPlayer->SetLayer("Shoot");
    ofEnemy->GetComponent<Collider2D>()->SetEnabled(true);

    // Triggers can be left out of queries.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_STREQ(NameOf(Physics2D::OverlapCircle({0, 0}, 3, shoot)), "none");
    EXPECT_STREQ(NameOf(Physics2D::OverlapCircle({0, 0}, 3, player)), "Fighter");
    Physics2D::SetQueriesHitTriggers(true);

    // The buffer form reuses the caller's vector.
    std::vector<Collider2D*> buffer{nullptr, nullptr, nullptr, nullptr};
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 3, buffer, shoot), 2);
    EXPECT_EQ(Names(buffer), (Lines{"OfEnemy", "OfPlayer"}));
}

TEST_F(QueryTest, OverlapBoxHonoursItsAngle) {
    // A thin box turned upright reaches (0, 0.9) but not (0.9, 0).
    GameObject* top = Shot("Top", {0, 0.9f});
    GameObject* side = Shot("Side", {0.9f, 0});
    top->transform().SetPosition({0, 0.9f + 0.25f, 0});   // its circle's edge at 0.95
    side->transform().SetPosition({0.9f + 0.25f, 0, 0});  // likewise on x
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {2, 0.2f}, 90, shoot)), (Lines{"Top"}));
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {2, 0.2f}, 0, shoot)), (Lines{"OfEnemy", "Side"}));
    EXPECT_STREQ(NameOf(Physics2D::OverlapBox({0, 0}, {2, 0.2f}, 0, player)), "Fighter");
}

TEST_F(QueryTest, RaycastFindsTheFirstHitWithDistancePointAndNormal) {
    // Along +x from the left: the fighter's capsule (radius 0.15) comes first.
    RaycastHit2D hit = Physics2D::Raycast({-5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_STREQ(NameOf(hit.collider), "Fighter");
    EXPECT_NEAR(hit.distance, 4.85f, 1e-4f);
    EXPECT_NEAR(hit.point.x, -0.15f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

    // From below the capsule's lower cap (segment end at -0.7, radius 0.15).
    hit = Physics2D::Raycast({0, -5}, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 4.15f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-4f);

    // Masks, lengths and the nearest-first rule, from the right.
    hit = Physics2D::Raycast({20, 0}, {-1, 0}, 100, shoot);
    EXPECT_STREQ(NameOf(hit.collider), "Far");
    EXPECT_NEAR(hit.point.x, 10.2f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({20, 0}, {-1, 0}, 9.7f, shoot));
    hit = Physics2D::Raycast({5, 0}, {-2, 0}, 100, shoot | player);
    EXPECT_STREQ(NameOf(hit.collider), "OfPlayer");
    EXPECT_NEAR(hit.distance, 2.8f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 2.8f / 100.0f, 1e-6f);

    // A ray that starts inside a collider hits it at once.
    hit = Physics2D::Raycast({1, 0}, {0, 1}, 10, shoot);
    EXPECT_STREQ(NameOf(hit.collider), "OfEnemy");
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-6f);

    // Boxes, and a ray with no direction.
    GameObject* wall = Make("Wall", {0, 3});
    Box(wall, {2, 1}, false);
    hit = Physics2D::Raycast({0.5f, 10}, {0, -1});
    EXPECT_STREQ(NameOf(hit.collider), "Wall");
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
}

// Queries answer from the last step's boxes while nothing they hold has
// changed. Each change below, made after a step and before the query, must
// show in the answer at once: the answer equals the one given after the
// boxes are built again, and shows what the change should.
TEST_F(QueryTest, QueriesSeeEveryChangeMadeSinceTheLastStep) {
    GameObject* holder = Make("Holder", {0, 0});
    GameObject* added = nullptr;
    struct Case {
        const char* change;
        std::function<void()> apply;
        Lines expected;  // OverlapCircleAll({0, 0}, 3, shoot | player)
    };
    const Case cases[] = {
        {"nothing", [] {}, {"Fighter", "OfEnemy", "OfPlayer"}},
        {"a shot moves in", [&] { far->transform().SetPosition({0.5f, 0, 0}); }, {"Fighter", "Far", "OfEnemy", "OfPlayer"}},
        {"a shot moves out", [&] { far->transform().SetPosition({10, 0, 0}); }, {"Fighter", "OfEnemy", "OfPlayer"}},
        {"a parent moves its child in", [&] {
             far->transform().SetParent(&holder->transform());
             holder->transform().SetPosition({-9.5f, 0, 0});
         }, {"Fighter", "Far", "OfEnemy", "OfPlayer"}},
        {"the parent is scaled", [&] { holder->transform().SetLocalScale({0.1f, 0.1f, 1}); }, {"Fighter", "OfEnemy", "OfPlayer"}},
        {"and back", [&] { holder->transform().SetLocalScale({1, 1, 1}); }, {"Fighter", "Far", "OfEnemy", "OfPlayer"}},
        {"the child is let go where it is", [&] { far->transform().SetParent(nullptr, false); }, {"Fighter", "OfEnemy", "OfPlayer"}},
        {"a shot grows", [&] { far->GetComponent<CircleCollider2D>()->SetRadius(7.5f); }, {"Fighter", "OfEnemy", "OfPlayer", "Far"}},
        {"a shot changes layer", [&] { far->SetLayer(0); }, {"Fighter", "OfEnemy", "OfPlayer"}},
        {"and back", [&] { far->SetLayer("Shoot"); }, {"Fighter", "OfEnemy", "OfPlayer", "Far"}},
        {"a shot's body stops being simulated", [&] { far->GetComponent<Rigidbody2D>()->SetSimulated(false); },
         {"Fighter", "OfEnemy", "OfPlayer"}},
        {"its body is switched off", [&] { far->GetComponent<Rigidbody2D>()->SetEnabled(false); },
         {"Fighter", "OfEnemy", "OfPlayer", "Far"}},
        {"and on, still not simulated", [&] { far->GetComponent<Rigidbody2D>()->SetEnabled(true); },
         {"Fighter", "OfEnemy", "OfPlayer"}},
        {"and simulated", [&] { far->GetComponent<Rigidbody2D>()->SetSimulated(true); },
         {"Fighter", "OfEnemy", "OfPlayer", "Far"}},
        {"a shot is switched off", [&] { ofEnemy->SetActive(false); }, {"Fighter", "OfPlayer", "Far"}},
        {"and on", [&] { ofEnemy->SetActive(true); }, {"Fighter", "OfEnemy", "OfPlayer", "Far"}},
        {"a new shot appears", [&] { added = Shot("New", {0, 0.5f}); },
         {"Fighter", "New", "OfEnemy", "OfPlayer", "Far"}},
        {"the fighter's capsule moves off", [&] { fighter->GetComponent<Collider2D>()->SetOffset({0, 5}); },
         {"New", "OfEnemy", "OfPlayer", "Far"}},
        {"a shot is switched off, moved out and on again", [&] {
             ofEnemy->SetActive(false);
             ofEnemy->transform().SetPosition({-10, 0, 0});
             ofEnemy->SetActive(true);
         }, {"New", "OfPlayer", "Far"}},
        // The boxes put in a new order by a query: the one switched off
        // after it must be the one that goes.
        {"two shots move past the others, are asked about, and a third is switched off", [&] {
             far->transform().SetPosition({-2.5f, 0, 0});
             ofPlayer->transform().SetPosition({-1.5f, 0, 0});
             Physics2D::OverlapCircleAll({0, 0}, 3, shoot | player);
             added->SetActive(false);
         }, {"Far", "OfPlayer"}},
        {"and it is switched on again", [&] { added->SetActive(true); }, {"Far", "New", "OfPlayer"}},
    };
    for (const Case& c : cases) {
        Steps(1);
        c.apply();
        const Lines seen = Names(Physics2D::OverlapCircleAll({0, 0}, 3, shoot | player));
        Transform::NoteChange();  // the boxes are built again
        EXPECT_EQ(seen, Names(Physics2D::OverlapCircleAll({0, 0}, 3, shoot | player))) << c.change;
        EXPECT_EQ(seen, c.expected) << c.change;
    }
}

// A query brings up to date only the boxes of the layers it asks for: a
// later query of another layer still sees every change made since the
// step, whether made before or after the first query, and a collider that
// changed layer in between is found on its new one only.
TEST_F(QueryTest, AQueryOfOneLayerLeavesNoChangeUnseenByTheOthers) {
    struct Case {
        const char* change;
        std::function<void()> before;  // then the layers of firstMask are asked about
        int firstMask;
        std::function<void()> after;
        Lines shots, fighters;  // OverlapCircleAll({0, 0}, 3) of shoot, then of player
    };
    const auto none = [] {};
    const Case cases[] = {
        {"a shot moves in while only the fighter's layer is asked about",
         [&] { far->transform().SetPosition({0.5f, 0, 0}); }, player, none, {"Far", "OfEnemy", "OfPlayer"},
         {"Fighter"}},
        {"the fighter moves, a shot moves out after it is asked about",
         [&] { fighter->transform().SetPosition({0.2f, 0, 0}); }, player,
         [&] { far->transform().SetPosition({10, 0, 0}); }, {"OfEnemy", "OfPlayer"}, {"Fighter"}},
        {"a shot joins the fighter's layer after it is asked about",
         [&] { fighter->transform().SetPosition({0, 0, 0}); }, player, [&] { ofEnemy->SetLayer("Player"); },
         {"OfPlayer"}, {"Fighter", "OfEnemy"}},
        {"a shot moves, the fighter's layer is asked about, another shot comes back",
         [&] { ofPlayer->transform().SetPosition({2.5f, 0, 0}); }, player, [&] { ofEnemy->SetLayer("Shoot"); },
         {"OfEnemy", "OfPlayer"}, {"Fighter"}},
        {"a shot moves in and is switched off after the fighter's layer is asked about",
         [&] { far->transform().SetPosition({0.5f, 0, 0}); }, player, [&] { far->SetActive(false); },
         {"OfEnemy", "OfPlayer"}, {"Fighter"}},
        {"and on again", none, player, [&] { far->SetActive(true); }, {"Far", "OfEnemy", "OfPlayer"}, {"Fighter"}},
        {"the fighter moves out while only the shots' layer is asked about",
         [&] { fighter->transform().SetPosition({0, 5, 0}); }, shoot, none, {"Far", "OfEnemy", "OfPlayer"}, {}},
        {"a shot moves after its layer is asked about, the fighter before",
         [&] { fighter->transform().SetPosition({0, 0, 0}); }, shoot,
         [&] { far->transform().SetPosition({-2.9f, 0, 0}); }, {"OfEnemy", "OfPlayer", "Far"}, {"Fighter"}},
    };
    for (const Case& c : cases) {
        Steps(1);
        c.before();
        Physics2D::OverlapCircleAll({0, 0}, 3, c.firstMask);
        c.after();
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 3, shoot)), c.shots) << c.change;
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 3, player)), c.fighters) << c.change;
        Steps(1);  // every box laid out again; nothing moves
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 3, shoot)), c.shots) << c.change;
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 3, player)), c.fighters) << c.change;
    }
}

// A fight's layers hold one box each: a box alone in its group must still
// follow its collider (switched off, moved, joining another lone box's
// layer and leaving it, freed), in the query right after the change and
// after the next step.
TEST_F(QueryTest, BoxesAloneOnTheirLayersFollowTheirColliders) {
    Layers::Define(12, "Guard");
    Layers::Define(13, "Weapon");
    const int lone = player | Layers::GetMask({"Guard", "Weapon"});
    GameObject* guard = Make("Guard", {0.5f, 0}, RigidbodyType2D::Kinematic);
    guard->SetLayer("Guard");
    Circle(guard, 0.2f, true);
    GameObject* weapon = Make("Weapon", {1.5f, 0});
    weapon->SetLayer("Weapon");
    Box(weapon, {0.4f, 0.4f}, true);
    struct Case {
        const char* change;
        std::function<void()> apply;
        Lines expected;  // OverlapCircleAll({0, 0}, 3, lone)
    };
    const Case cases[] = {
        {"nothing", [] {}, {"Fighter", "Guard", "Weapon"}},
        {"the guard is switched off", [&] { guard->SetActive(false); }, {"Fighter", "Weapon"}},
        {"and on", [&] { guard->SetActive(true); }, {"Fighter", "Guard", "Weapon"}},
        {"the weapon moves out", [&] { weapon->transform().SetPosition({5, 0, 0}); }, {"Fighter", "Guard"}},
        {"and back nearer than the guard", [&] { weapon->transform().SetPosition({0.3f, 0, 0}); },
         {"Fighter", "Weapon", "Guard"}},
        {"the guard joins the weapon's layer", [&] { guard->SetLayer("Weapon"); }, {"Fighter", "Weapon", "Guard"}},
        {"the weapon, sharing it, is switched off", [&] { weapon->SetActive(false); }, {"Fighter", "Guard"}},
        {"the guard goes back to its layer, the weapon comes on", [&] {
             guard->SetLayer("Guard");
             weapon->SetActive(true);
         }, {"Fighter", "Weapon", "Guard"}},
        {"the fighter's collider is switched off", [&] { fighter->GetComponent<Collider2D>()->SetEnabled(false); },
         {"Weapon", "Guard"}},
        {"the guard is freed", [&] { DestroyImmediate(guard); }, {"Weapon"}},
    };
    for (const Case& c : cases) {
        Steps(1);
        c.apply();
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 3, lone)), c.expected) << c.change;
        Steps(1);
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 3, lone)), c.expected) << c.change << ", after a step";
    }
}

// A query right after a step sees what moved since the step laid its boxes
// out: the step's own pushes, shots written several times, parents with no
// collider moving the shots below them, many writes, a moved shot freed: the
// answer is the one the next step's boxes give.
TEST_F(QueryTest, QueriesAfterAStepSeeWhatMovedSinceHoweverManyWritesThereWere) {
    // Two solid shots the step pushes apart, and a holder with shots below it.
    GameObject* left = Make("Left", {-1.05f, 2}, RigidbodyType2D::Dynamic);
    GameObject* right = Make("Right", {-0.75f, 2}, RigidbodyType2D::Dynamic);
    for (GameObject* go : {left, right}) {
        go->SetLayer("Shoot");
        go->GetComponent<Rigidbody2D>()->SetGravityScale(0);
        Circle(go, 0.2f, false);
    }
    GameObject* holder = Make("Holder", {20, 0});
    GameObject* inner = Shot("Inner", {20, 1});
    GameObject* innermost = Shot("Innermost", {20, 2});
    inner->transform().SetParent(&holder->transform());
    innermost->transform().SetParent(&inner->transform());
    GameObject* doomed = Shot("Doomed", {30, 0});
    const Vector2 centre{0, 1};
    struct Case {
        const char* change;
        std::function<void()> apply;
        Lines expected;  // OverlapCircleAll(centre, 1.5, shoot)
    };
    const Case cases[] = {
        {"only the step's pushes", [] {}, {"Right", "OfEnemy", "Left"}},
        {"a shot moved in, then further, then out", [&] {
             far->transform().SetPosition({0, 1, 0});
             far->transform().SetPosition({0, 1.5f, 0});
             far->transform().SetPosition({10, 0, 0});
         }, {"Right", "OfEnemy", "Left"}},
        {"a holder with no collider brings two shots below it in", [&] {
             holder->transform().SetPosition({0.5f, -0.5f, 0});
         }, {"Inner", "Innermost", "Right", "OfEnemy", "Left"}},
        {"the middle one moves, then the holder", [&] {
             inner->transform().SetLocalPosition({-0.5f, 1, 0});
             holder->transform().SetPosition({0.5f, -1, 0});
         }, {"Innermost", "Inner", "Right", "OfEnemy", "Left"}},
        {"a shot written hundreds of times", [&] {
             for (int i = 0; i < 400; ++i) far->transform().SetPosition({static_cast<float>(i % 7), 9, 0});
             far->transform().SetPosition({0.5f, 1.5f, 0});
         }, {"Innermost", "Far", "Inner", "Right", "OfEnemy", "Left"}},
        {"a shot moved in and freed, another moved out", [&] {
             doomed->transform().SetPosition({0, 0.5f, 0});
             DestroyImmediate(doomed);
             far->transform().SetPosition({10, 0, 0});
         }, {"Innermost", "Inner", "Right", "OfEnemy", "Left"}},
        {"the holder lets the middle one go where it is", [&] {
             inner->transform().SetParent(nullptr, false);
         }, {"Inner", "Innermost", "Right", "OfEnemy", "Left"}},
    };
    for (const Case& c : cases) {
        Steps(1);
        c.apply();
        const Lines seen = Names(Physics2D::OverlapCircleAll(centre, 1.5f, shoot));
        EXPECT_EQ(rt.Get<PhysicsWorld>().stats().queryBuilds, 1) << c.change;
        Steps(1);  // every box laid out again; nothing moves
        EXPECT_EQ(seen, Names(Physics2D::OverlapCircleAll(centre, 1.5f, shoot))) << c.change;
        EXPECT_EQ(seen, c.expected) << c.change;
    }
    EXPECT_GT(right->transform().position().x - left->transform().position().x, 0.39f);
}

TEST_F(QueryTest, ShotsMovedPastTheirNeighboursSinceTheStepAreFoundWhereTheyAre) {
    // A row laid out by the step, then a few shots moved (the boxes are
    // brought up to date for the query, not laid out again): whether a move
    // passes no neighbour, one, many, or trades places with one, every shot
    // is found at its place, and only there.
    std::vector<GameObject*> row;
    for (int i = 0; i < 10; ++i) row.push_back(Shot(("R" + std::to_string(i)).c_str(), {static_cast<float>(i), 5}));
    struct Move {
        int shot;
        float x;
    };
    struct Case {
        const char* change;
        std::vector<Move> moves;
    };
    const Case cases[] = {
        {"a move that passes no neighbour", {{3, 3.3f}}},
        {"one past its right neighbour", {{3, 4.5f}}},
        {"one past many on its left", {{8, 0.5f}}},
        {"two neighbours trade places", {{4, 5}, {5, 4}}},
        {"the first past the last", {{0, 9.5f}}},
        {"two pass each other from afar", {{2, 6.5f}, {6, 1.5f}}},
        {"all but one move one place right", {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        for (int i = 0; i < 10; ++i) row[static_cast<size_t>(i)]->transform().SetPosition({static_cast<float>(i), 5, 0});
        Steps(1);
        for (const Move& m : c.moves) row[static_cast<size_t>(m.shot)]->transform().SetPosition({m.x, 5, 0});
        for (GameObject* go : row) {
            const Vector3 at = go->transform().position();
            EXPECT_EQ(Names(Physics2D::OverlapCircleAll({at.x, at.y}, 0.05f, shoot)), (Lines{go->name()}));
        }
        EXPECT_EQ(rt.Get<PhysicsWorld>().stats().queryBuilds, 1);
    }
}

// A write that leaves a transform as it was (bit for bit) keeps the boxes
// queries answer from; any other write, -0 over 0 included, builds them again.
TEST_F(QueryTest, OnlyWritesThatChangeATransformRebuildTheQueryBoxes) {
    Transform& t = ofPlayer->transform();
    struct Case {
        const char* write;
        std::function<void()> apply;
        int builds;
    };
    const Case cases[] = {
        {"the position it has", [&] { t.SetPosition(t.position()); }, 0},
        {"the local position it has", [&] { t.SetLocalPosition(t.localPosition()); }, 0},
        {"the rotation it has", [&] { t.SetRotation(t.rotation()); }, 0},
        {"the local rotation it has", [&] { t.SetLocalRotation(t.localRotation()); }, 0},
        {"the scale it has", [&] { t.SetLocalScale(t.localScale()); }, 0},
        {"a new position", [&] { t.SetPosition({2.5f, 0, 0}); }, 1},
        {"a new rotation", [&] { t.SetLocalEulerAngles({0, 0, 90}); }, 1},
        {"a new scale", [&] { t.SetLocalScale({2, 1, 1}); }, 1},
        {"-0 over 0", [&] { t.SetLocalPosition({t.localPosition().x, -0.0f, 0}); }, 1},
    };
    for (const Case& c : cases) {
        Steps(1);
        c.apply();
        Physics2D::OverlapCircleAll({0, 0}, 3, shoot | player);
        EXPECT_EQ(rt.Get<PhysicsWorld>().stats().queryBuilds, c.builds) << c.write;
    }
}

// Rays test every collider's current shape: each change since the last step
// shows at once, the collider's own and its parents'.
TEST_F(QueryTest, RaysSeeEveryMoveAndReshapeSinceTheLastStep) {
    GameObject* holder = Make("Holder", {0, 0});
    GameObject* wall = Make("Wall", {0, 3});
    wall->transform().SetParent(&holder->transform());
    BoxCollider2D* box = Box(wall, {2, 1}, false);
    struct Case {
        const char* change;
        std::function<void()> apply;
        float top;  // where a ray from above meets the wall
    };
    const Case cases[] = {
        {"nothing", [] {}, 3.5f},
        {"the parent moves", [&] { holder->transform().SetPosition({0, 1, 0}); }, 4.5f},
        {"the wall is scaled", [&] { wall->transform().SetLocalScale({1, 2, 1}); }, 5},
        {"the box grows", [&] { box->SetSize({2, 3}); }, 7},
        {"switched off, its parent moved, on again", [&] {
             wall->SetActive(false);
             holder->transform().SetPosition({0, -2, 0});
             wall->SetActive(true);
         }, 4},
        {"the wall leaves its parent where it is", [&] { wall->transform().SetParent(nullptr, false); }, 6},
    };
    for (const Case& c : cases) {
        Steps(1);
        c.apply();
        const RaycastHit2D hit = Physics2D::Raycast({0.5f, 10}, {0, -1});
        EXPECT_STREQ(NameOf(hit.collider), "Wall") << c.change;
        EXPECT_NEAR(hit.point.y, c.top, 1e-4f) << c.change;
    }
}

// Many circles asked at once get, circle by circle, what each would get
// alone, and what they get once a step has laid every box out again: a
// field of circles over every shot (many boxes in reach), bursts by one
// shot, across the row and away from all (a few boxes in reach, or none),
// clusters over two shots each circle meets, nearer one or the other (a
// few hits, and many, to be put circle by circle and nearest first),
// asked right after a step, after a few shots moved since and after a
// crowd of shots turned round (the boxes far out of order); with a
// collider joined since the step, triggers on and off, and masks with and
// without the fighter.
TEST_F(QueryTest, CirclesAskedTogetherGetWhatEachGetsAlone) {
    std::vector<GameObject*> row, crowd;
    for (int i = 0; i < 12; ++i)
        row.push_back(Shot("Row", {-3.0f + 0.5f * static_cast<float>(i), 0.3f * static_cast<float>(i % 3)}));
    for (int i = 0; i < 60; ++i) crowd.push_back(Shot("Crowd", {6.0f + 0.1f * static_cast<float>(i), 1.7f}));
    Shot("Left", {-6, -2});
    Shot("Right", {-5.5f, -2});
    struct Case {
        const char* circles;
        std::vector<Vector2> centres;
        size_t fewestHits;  // with triggers, over the shots
    };
    std::vector<Case> cases = {{"a field over every shot", {}, 50},       {"a burst by one shot", {}, 3},
                               {"a burst across the row", {}, 10},        {"a burst away from all", {}, 0},
                               {"a cluster over two shots", {}, 2 * 8},  {"a long cluster over two shots", {}, 2 * 20}};
    for (int x = -8; x <= 24; ++x)
        for (int y = -4; y <= 4; ++y)
            cases[0].centres.push_back({0.5f * static_cast<float>(x), 0.35f * static_cast<float>(y)});
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i);
        cases[1].centres.push_back({1.8f + 0.1f * t, 0.25f - 0.1f * t});
        cases[2].centres.push_back({-3.2f + 1.2f * t, 0.1f * t});
        cases[3].centres.push_back({4.0f + 0.3f * t, 3.0f});
    }
    for (int i = 0; i < 8; ++i) cases[4].centres.push_back({-5.95f + 0.05f * static_cast<float>(i), -2.0f});
    for (int i = 0; i < 20; ++i) cases[5].centres.push_back({-5.95f + 0.02f * static_cast<float>(i), -1.9f});
    enum class Since { Step, FewMoved, CrowdTurned };
    struct Answer {
        Lines names;
        std::vector<uint32_t> counts;
    };
    std::vector<Collider2D*> together, alone;
    std::vector<uint32_t> counts;
    // Every case's answer, in turn; with againstAlone each circle's is checked against its own query.
    const auto askAll = [&](bool againstAlone, const char* since) {
        std::vector<Answer> answers;
        for (const Case& c : cases)
            for (const bool triggers : {true, false})
                for (const int mask : {shoot, shoot | player, player}) {
                    SCOPED_TRACE(testing::Message() << c.circles << ", " << since << ", triggers " << triggers
                                                    << ", mask " << mask);
                    rt.Get<PhysicsWorld>().SetQueriesHitTriggers(triggers);
                    rt.Get<PhysicsWorld>().OverlapCirclesAll(c.centres, 0.4f, mask, together, counts);
                    answers.push_back({Names(together), counts});
                    if (!againstAlone) continue;
                    EXPECT_EQ(counts.size(), c.centres.size());
                    size_t next = 0, hits = 0;
                    for (size_t i = 0; i < c.centres.size() && i < counts.size(); ++i) {
                        Physics2D::OverlapCircleAll(c.centres[i], 0.4f, alone, mask);
                        const std::vector<Collider2D*> mine(
                            together.begin() + static_cast<std::ptrdiff_t>(next),
                            together.begin() + static_cast<std::ptrdiff_t>(next + counts[i]));
                        EXPECT_EQ(Names(mine), Names(alone)) << "circle " << i;
                        next += counts[i];
                        hits += alone.size();
                    }
                    EXPECT_EQ(next, together.size());
                    if (triggers && mask != player) {
                        EXPECT_GE(hits, c.fewestHits);
                    }
                }
        rt.Get<PhysicsWorld>().SetQueriesHitTriggers(true);
        return answers;
    };
    for (const Since since : {Since::Step, Since::FewMoved, Since::CrowdTurned}) {
        const char* name = since == Since::Step ? "as stepped" : since == Since::FewMoved ? "a few moved" : "turned";
        Steps(1);
        if (since == Since::FewMoved)  // in a new order along x, as a step's reactions leave them
            for (size_t i = 0; i < row.size(); i += 3)
                row[i]->transform().SetPosition({2.6f - 0.5f * static_cast<float>(i), 0.2f, 0});
        if (since == Since::CrowdTurned)
            for (size_t i = 0; i < crowd.size(); ++i)
                crowd[i]->transform().SetPosition({11.9f - 0.1f * static_cast<float>(i), 1.7f - 0.01f, 0});
        GameObject* joined = Make("Joined", {0.5f, -0.5f}, RigidbodyType2D::Kinematic);
        joined->SetLayer("Shoot");
        joined->AddComponent<CircleCollider2D>();  // not in the step's boxes
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0.5f, -0.5f}, 0.1f, shoot)), Lines{"Joined"}) << name;
        EXPECT_EQ(rt.Get<PhysicsWorld>().stats().queryBuilds, since == Since::Step ? 0 : 1) << name;
        const std::vector<Answer> before = askAll(true, name);
        Steps(1);  // nothing moves: every box laid out again gives the same answers
        const std::vector<Answer> after = askAll(false, name);
        ASSERT_EQ(before.size(), after.size());
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(before[i].names, after[i].names) << name << ", answer " << i;
            EXPECT_EQ(before[i].counts, after[i].counts) << name << ", answer " << i;
        }
        joined->SetActive(false);
    }
}

// A step lays out together the boxes of shots that stayed, moved, left, came
// back (some onto another's spot) and joined for the first time, on two
// layers: a query right after it, from those boxes, finds every shot that is
// on at its centre, and no shot that is off.
TEST_F(QueryTest, AfterEveryStepOfAChurningCrowdEachShotIsFoundWhereItIs) {
    Layers::Define(12, "Effect");
    const int layers = shoot | Layers::GetMask({"Effect"});
    std::vector<GameObject*> crowd;
    uint64_t state = 7;
    const auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(state >> 40) / static_cast<float>(1u << 24);
    };
    std::vector<Collider2D*> found;
    for (int step = 0; step < 40; ++step) {
        if (step % 10 == 0)  // newcomers, none of the Effect layer settled yet at the first
            for (int i = 0; i < 12; ++i) {
                GameObject* go = Shot("Crowd", {14 * next() - 7, next()});
                if (i % 3 == 0) go->SetLayer("Effect");
                crowd.push_back(go);
            }
        for (size_t i = 0; i < crowd.size(); ++i) {
            Transform& t = crowd[i]->transform();
            const float roll = next();
            if (roll < 0.2f) {
                crowd[i]->SetActive(!crowd[i]->activeSelf());
            } else if (roll < 0.45f) {
                t.SetPosition({14 * next() - 7, next(), 0});
            } else if (roll < 0.55f) {
                t.SetPosition(crowd[(i + 5) % crowd.size()]->transform().position());
            } else if (roll < 0.6f) {
                crowd[i]->SetActive(false);
                t.SetPosition({14 * next() - 7, next(), 0});
                crowd[i]->SetActive(true);
            }
        }
        Steps(1);
        for (GameObject* go : crowd) {
            const Vector3 p = go->transform().position();
            Physics2D::OverlapCircleAll({p.x, p.y}, 0.05f, found, layers);
            const bool itself = std::find(found.begin(), found.end(), go->GetComponent<Collider2D>()) != found.end();
            EXPECT_EQ(itself, go->activeSelf()) << "step " << step;
            for (Collider2D* c : found) EXPECT_TRUE(c->gameObject().activeSelf()) << "step " << step;
        }
        EXPECT_EQ(rt.Get<PhysicsWorld>().stats().queryBuilds, 0) << "step " << step;
    }
}

// Shots that join a row laid out at the last step are sorted and merged
// into its order wherever they land: before or after all, between, on a
// settled one, several on one place, none settled left, a crowd of them
// (fewer or more than sorted by counting), one at NaN among them. Each is
// found where it stands and the shots on one place touch, no other pair.
TEST_F(QueryTest, ShotsJoiningARowLaidOutBeforeAreMergedWhereverTheyLand) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* joiners;
        std::vector<float> joinersX;
        bool rowLeaves;  // the row switched off as they join
        int touching;    // pairs on one place (settled shots stand apart)
        int crowd = 0;   // besides, joiners a row above, apart, in shuffled order
    };
    const Case cases[] = {
        {"before all", {-5}, false, 0},
        {"after all", {10}, false, 0},
        {"between two", {1.5f}, false, 0},
        {"on a settled one", {1}, false, 1},
        {"all over, two on a settled one", {2.5f, -1, 1, 9, 0.5f, 1}, false, 3},
        {"with the row gone", {3, -2, 3}, true, 1},
        {"a crowd, on one place too", {2, 2, 2, -4}, false, 6, 40},
        {"a larger crowd", {0.5f, 0.5f}, false, 1, 90},
        {"one at NaN", {1, nan, -3, 1}, false, 3, 20},
    };
    for (const Case& c : cases) {
        std::vector<GameObject*> row, joined;
        for (int i = 0; i < 5; ++i) row.push_back(Shot("Row", {static_cast<float>(i), 3}));
        Steps(1);
        for (float x : c.joinersX) joined.push_back(Shot("Joiner", {x, 3}));
        for (int i = 0; i < c.crowd; ++i) joined.push_back(Shot("Crowd", {static_cast<float>(i * 37 % c.crowd), 4}));
        if (c.rowLeaves)
            for (GameObject* go : row) go->SetActive(false);
        Steps(1);
        EXPECT_EQ(Physics2D::world().stats().touchingPairs, c.touching) << c.joiners;
        std::vector<Collider2D*> found;
        for (const auto* list : {&row, &joined})
            for (GameObject* go : *list) {
                const Vector3 p = go->transform().position();
                if (std::isnan(p.x)) continue;  // meets nothing
                Physics2D::OverlapCircleAll({p.x, p.y}, 0.05f, found, shoot);
                const bool itself =
                    std::find(found.begin(), found.end(), go->GetComponent<Collider2D>()) != found.end();
                EXPECT_EQ(itself, go->activeSelf()) << c.joiners << " at " << p.x;
            }
        for (const auto* list : {&row, &joined})
            for (GameObject* go : *list) go->SetActive(false);
    }
}

// The circles' bounds are gathered two centres at a time, and their boxes
// tested four at a time: the circle that reaches a shot gets it wherever it
// stands (first or second of a pair, last of an odd count, any place of a
// four, alone or not after whole fours), with NaN and -0 coordinates among
// the others, and each circle gets what it gets alone; NaN circles alone
// meet nothing.
TEST_F(QueryTest, CirclesAskedTogetherReachAShotFromAnyPlaceInTheList) {
    Steps(1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector2 near{10.2f, 0.1f}, away{-30, -9}, halfNaN{nan, 0.1f}, zero{-0.0f, -0.0f};
    const std::vector<std::vector<Vector2>> lists = {
        {near},
        {away, near},
        {near, away},
        {away, away, near},
        {away, near, away},
        {away, away, away, away, away, near},
        {away, away, away, near},
        {away, away, near, away, away},
        {away, away, away, away, near},
        {away, away, away, away, away, away, away, near},
        {away, away, away, away, away, away, near, away, away},
        {halfNaN, {nan, nan}, zero, near, halfNaN},
        {{nan, nan}, near},
        {halfNaN, halfNaN, near},
        {{nan, nan}},
        {{nan, nan}, {nan, nan}, halfNaN},
        {zero, near, zero},
        {{-0.0f, 0.0f}, away},
    };
    std::vector<Collider2D*> together, alone;
    std::vector<uint32_t> counts;
    for (size_t l = 0; l < lists.size(); ++l) {
        SCOPED_TRACE(testing::Message() << "list " << l);
        const std::vector<Vector2>& centres = lists[l];
        rt.Get<PhysicsWorld>().OverlapCirclesAll(centres, 0.4f, shoot | player, together, counts);
        ASSERT_EQ(counts.size(), centres.size());
        size_t next = 0;
        bool nearMet = false;
        for (size_t i = 0; i < centres.size(); ++i) {
            Physics2D::OverlapCircleAll(centres[i], 0.4f, alone, shoot | player);
            const std::vector<Collider2D*> mine(together.begin() + static_cast<std::ptrdiff_t>(next),
                                                together.begin() + static_cast<std::ptrdiff_t>(next + counts[i]));
            EXPECT_EQ(Names(mine), Names(alone)) << "circle " << i;
            next += counts[i];
            if (centres[i].x == near.x && centres[i].y == near.y) {
                EXPECT_EQ(Names(mine), Lines{"Far"}) << "circle " << i;
                nearMet = true;
            }
        }
        EXPECT_EQ(next, together.size());
        EXPECT_EQ(nearMet, std::find_if(centres.begin(), centres.end(), [&](Vector2 c) {
                               return c.x == near.x && c.y == near.y;
                           }) != centres.end());
    }
}

// A collider's shape is kept while it only moves (a root's circle is moved,
// its radius kept): after every kind of change, a ray meets the collider
// exactly where it meets the shape its fields and transforms give
// (WorldGeometry), bit for bit.
TEST_F(QueryTest, RaysMeetTheShapeFieldsAndTransformsGiveAfterEveryChange) {
    GameObject* ball = Make("Ball", {0, 20});
    GameObject* crate = Make("Crate", {3, 20});
    GameObject* holder = Make("Holder", {0, 0});
    CircleCollider2D* circle = Circle(ball, 0.5f, true);
    BoxCollider2D* box = Box(crate, {1, 0.5f}, false);
    Transform& b = ball->transform();
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"moved", [&] { b.SetPosition({0.25f, 20.125f, 0}); }},
        {"moved again, and the crate too", [&] {
             b.SetPosition({-0.3f, 19.9f, 0});
             crate->transform().SetPosition({2.7f, 20.1f, 0});
         }},
        {"turned with an offset", [&] {
             circle->SetOffset({0.3f, 0.1f});
             b.SetLocalEulerAngles({0, 0, 30});
         }},
        {"turned and moved", [&] {
             b.SetLocalEulerAngles({0, 0, 75});
             b.SetPosition({0.1f, 20.2f, 0});
         }},
        {"scaled", [&] { b.SetLocalScale({2, 1, 1}); }},
        {"moved while scaled", [&] { b.SetPosition({0.4f, 20, 0}); }},
        {"the radius changes as it moves", [&] {
             circle->SetRadius(0.75f);
             b.SetPosition({0, 20.3f, 0});
         }},
        {"the offset changes as it moves", [&] {
             circle->SetOffset({-0.2f, 0.35f});
             b.SetPosition({0.15f, 20.1f, 0});
         }},
        {"switched off, resized, moved and on again", [&] {
             ball->SetActive(false);
             circle->SetRadius(0.25f);
             b.SetPosition({0.2f, 19.8f, 0});
             ball->SetActive(true);
         }},
        {"switched off, moved and on again", [&] {
             ball->SetActive(false);
             b.SetPosition({-0.2f, 20.05f, 0});
             ball->SetActive(true);
         }},
        {"put under a moved, scaled parent", [&] {
             holder->transform().SetPosition({0.5f, 1, 0});
             holder->transform().SetLocalScale({1.5f, 1.5f, 1});
             b.SetParent(&holder->transform());
         }},
        {"the parent moves", [&] { holder->transform().SetPosition({0.1f, 0.6f, 0}); }},
        {"let go where it is, then moved", [&] {
             b.SetParent(nullptr, false);
             b.SetPosition({0, 20, 0});
         }},
        {"-0 over 0", [&] { b.SetPosition({-0.0f, 20, 0}); }},
        {"the crate turns and moves", [&] {
             crate->transform().SetLocalEulerAngles({0, 0, 20});
             crate->transform().SetPosition({3.2f, 20, 0});
         }},
        {"the crate grows", [&] { box->SetSize({1.5f, 1}); }},
    };
    const int layer0 = 1 << 0;
    for (const Case& c : cases) {
        c.apply();
        Steps(1);
        for (Collider2D* collider : {static_cast<Collider2D*>(circle), static_cast<Collider2D*>(box)}) {
            const Vector2 from{collider->bounds().center.x + 0.05f, 30};
            const RaycastHit2D hit = Physics2D::Raycast(from, {0, -1}, 20, layer0);
            float fraction = 0;
            Vector2 normal;
            ASSERT_TRUE(collider->WorldGeometry().RayCast(from, from + Vector2{0, -20}, fraction, normal)) << c.change;
            EXPECT_EQ(hit.collider, collider) << c.change;
            EXPECT_EQ(hit.fraction, fraction) << c.change << " " << collider->gameObject().name();
            EXPECT_EQ(hit.normal.x, normal.x) << c.change << " " << collider->gameObject().name();
        }
    }
}

namespace {

// Runs `then` on each trigger enter it hears.
struct OnTriggerEnter : Component {
    std::function<void(Collider2D&)> then;
    void OnTriggerEnter2D(Collider2D& o) override { then(o); }
};

}  // namespace

// A ray builds again the shape of every collider it looks at, boxes or not:
// overlap queries after it still find each shot where its shape is, on the
// layer asked for first and on the others, and the next step's boxes agree.
TEST_F(QueryTest, OverlapsAfterARayFindEachShotWhereItsShapeIs) {
    const auto ray = [] { Physics2D::Raycast({-5, 0.1f}, {1, 0}, 20, Physics2D::AllLayers); };
    struct Case {
        const char* change;
        std::function<void()> apply;
        Lines near, away;  // within 3 of (0, 0) and of (10, 0), shots and fighter
    };
    const Case cases[] = {
        {"a shot moves in before the ray", [&] {
             far->transform().SetPosition({0.5f, 0, 0});
             ray();
         }, {"Fighter", "Far", "OfEnemy", "OfPlayer"}, {}},
        {"a shot moves out after the ray", [&] {
             ray();
             far->transform().SetPosition({10, 0, 0});
         }, {"Fighter", "OfEnemy", "OfPlayer"}, {"Far"}},
        {"a shot grows before the ray, the fighter moves after it", [&] {
             far->GetComponent<CircleCollider2D>()->SetRadius(9.5f);
             ray();
             fighter->transform().SetPosition({0, 5, 0});
         }, {"Far", "OfEnemy", "OfPlayer"}, {"Far"}},
        {"the shots' layer asked between two rays and two moves", [&] {
             far->GetComponent<CircleCollider2D>()->SetRadius(0.2f);
             fighter->transform().SetPosition({0, 0, 0});
             ray();
             Physics2D::OverlapCircleAll({0, 0}, 3, shoot);
             ofPlayer->transform().SetPosition({9, 0, 0});
             ray();
         }, {"Fighter", "OfEnemy"}, {"Far", "OfPlayer"}},
    };
    const std::vector<Vector2> centres{{0, 0}, {10, 0}};
    std::vector<Collider2D*> together;
    std::vector<uint32_t> counts;
    const auto check = [&](const Case& c) {
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 3, shoot | player)), c.near);
        EXPECT_EQ(Names(Physics2D::OverlapCircleAll({10, 0}, 3, shoot | player)), c.away);
        rt.Get<PhysicsWorld>().OverlapCirclesAll(centres, 3, shoot | player, together, counts);
        Lines both = c.near;
        both.insert(both.end(), c.away.begin(), c.away.end());
        EXPECT_EQ(Names(together), both);
        EXPECT_EQ(counts, (std::vector<uint32_t>{static_cast<uint32_t>(c.near.size()),
                                                 static_cast<uint32_t>(c.away.size())}));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Steps(1);
        c.apply();
        check(c);
        Steps(1);  // every box laid out again; nothing moves
        check(c);
    }
}

// A shot freed inside a contact callback leaves its box in the step's
// boxes, its shape gone with it: queries made next in that callback, one
// circle or many, pass it over and find the others.
TEST_F(QueryTest, QueriesInACallbackPassOverAShotFreedInIt) {
    GameObject* doomed = Shot("Doomed", {0, 0.5f});
    Shot("Beside", {0.5f, 0.5f});
    std::vector<Collider2D*> together;
    std::vector<uint32_t> counts;
    Lines alone;
    int enters = 0;
    fighter->AddComponent<OnTriggerEnter>()->then = [&](Collider2D& other) {
        if (&other.gameObject() != doomed) return;
        ++enters;
        DestroyImmediate(doomed);
        alone = Names(Physics2D::OverlapCircleAll({0, 0.5f}, 0.6f, shoot));
        const std::vector<Vector2> centres{{0, 0.5f}, {0.5f, 0.5f}};
        rt.Get<PhysicsWorld>().OverlapCirclesAll(centres, 0.1f, shoot, together, counts);
    };
    Steps(1);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(alone, Lines{"Beside"});
    EXPECT_EQ(Names(together), Lines{"Beside"});
    EXPECT_EQ(counts, (std::vector<uint32_t>{0, 1}));
}
