/*
 * A test places objects with Make, shapes them with Circle, Box or Capsule, and attaches a
 * ContactLog through Listen. It then advances the runtime with Steps and reads what was heard with
 * Take. Listeners of one test append to the same vector, so lines from different objects stand in
 * the order their callbacks ran.
 */
#pragma once
// Shared set-up of the physics tests: a runtime, object builders and a
// component that writes every contact callback into a log.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

// Writes "<own> <event> <other>" for every callback it receives.
struct ContactLog : Component {
    // Not owned, and used by Note without a null check; Listen passes the fixture's own vector.
    std::vector<std::string>* log = nullptr;
    // Kept as a copy, so renaming the object after Listen does not change its lines.
    std::string own;
    ContactLog(std::vector<std::string>* l, std::string name) : log(l), own(std::move(name)) {}
    // A listener named A that meets B's trigger adds "A trigger-enter B"; tests that compare lines
    // depend on this exact spacing.
    void Note(const char* what, const GameObject& other) { log->push_back(own + " " + what + " " + other.name()); }
    void OnTriggerEnter2D(Collider2D& o) override { Note("trigger-enter", o.gameObject()); }
    void OnTriggerStay2D(Collider2D& o) override { Note("trigger-stay", o.gameObject()); }
    void OnTriggerExit2D(Collider2D& o) override { Note("trigger-exit", o.gameObject()); }
    void OnCollisionEnter2D(const Collision2D& c) override { Note("collision-enter", c.gameObject()); }
    void OnCollisionStay2D(const Collision2D& c) override { Note("collision-stay", c.gameObject()); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("collision-exit", c.gameObject()); }
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;  // one fixed step per frame

    // Without a body type the object gets no Rigidbody2D at all, rather than one of a default
    // type.
    GameObject* Make(const std::string& name, Vector2 pos, std::optional<RigidbodyType2D> body = std::nullopt) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({pos.x, pos.y, 0});
        if (body) go->AddComponent<Rigidbody2D>()->SetBodyType(*body);
        return go;
    }
    CircleCollider2D* Circle(GameObject* go, float radius, bool trigger) {
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return c;
    }
    BoxCollider2D* Box(GameObject* go, Vector2 size, bool trigger) {
        auto* c = go->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return c;
    }
    CapsuleCollider2D* Capsule(GameObject* go, Vector2 size, bool trigger) {
        auto* c = go->AddComponent<CapsuleCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return c;
    }
    ContactLog* Listen(GameObject* go) { return go->AddComponent<ContactLog>(&log, go->name()); }
    // Steps(5) runs five separate updates of 0.02, not one of 0.1.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Step(kStep);
    }
    // The swap empties the log, so the next call returns only lines written since this one. The
    // vector itself stays in place, which keeps the listeners' pointers valid.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    Runtime rt;
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

}  // namespace physics_test
