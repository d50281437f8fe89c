#pragma once
// Developer aids that only write the contacts they get to the debug log:
// TestCollision (solid and particle contacts), TestCollisionPar and TestRd
// (particle contacts), CheckCollision (trigger contacts). One mechanism; the
// classes differ by the contacts they log.
#include <string_view>

#include "engine/core/Component.h"

class ContactLogger : public engine::Component {
public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnParticleCollision(engine::GameObject& other) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    struct Logs {
        bool solid, particle, trigger;
    };
    explicit ContactLogger(Logs logs) : logs_(logs) {}

private:
    void Write(std::string_view kind, const engine::GameObject& other) const;
    Logs logs_;
};
