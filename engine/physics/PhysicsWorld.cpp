#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

// Triggers and queries count shapes that touch (the tolerance of b2TestOverlap).
constexpr float kTouchMargin = 10.0f * FLT_EPSILON;
// Rays given as endless are cut at this length.
constexpr float kLongestRay = 1.0e5f;

bool KeyLess(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) { return a1 < a2 || (a1 == a2 && b1 < b2); }

bool IsStatic(const Rigidbody2D* body) { return !body || body->isStatic(); }

bool ValidLayer(int l) { return l >= 0 && l < Layers::kCount; }

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime_(runtime) {
    std::fill(std::begin(layerMasks_), std::end(layerMasks_), ~0u);
    // Room for a busy fight's pairs up front, so steps do not grow the buffers.
    for (auto* v : {&candidates_, &fresh_, &merged_}) v->reserve(512);
    hook_ = runtime_.AddHook(Phase::Physics, [this] { Step(runtime_.time().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
    runtime_.RemoveHook(hook_);
    for (Collider2D* c : colliders_) {
        c->world_ = nullptr;
        c->proxy_ = -1;
        c->body_ = nullptr;
    }
    for (Rigidbody2D* b : bodies_) b->world_ = nullptr;
}

// ---------------------------------------------------------------- settings

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Log::Warn("layer collision setting ignored: layers {} and {} must be 0 to {}", layerA, layerB,
                  Layers::kCount - 1);
        return;
    }
    if (ignore) {
        layerMasks_[layerA] &= ~(1u << layerB);
        layerMasks_[layerB] &= ~(1u << layerA);
    } else {
        layerMasks_[layerA] |= 1u << layerB;
        layerMasks_[layerB] |= 1u << layerA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (layerMasks_[layerA] & (1u << layerB)) == 0;
}

bool PhysicsWorld::LayersMeet(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return true;
    return (layerMasks_[a] & (1u << b)) != 0;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::AddCollider(Collider2D* c) {
    if (c->world_) return;
    auto pos = std::lower_bound(colliders_.begin(), colliders_.end(), c, [](const Collider2D* x, const Collider2D* y) {
        return x->GetInstanceID() < y->GetInstanceID();
    });
    colliders_.insert(pos, c);
    c->world_ = this;
    c->body_ = nullptr;
    c->active_ = false;  // joins the contacts at the next step
    c->shape_ = c->WorldGeometry();
    c->proxy_ = broadPhase_.CreateProxy(c->shape_.Aabb(), c);
}

void PhysicsWorld::RemoveCollider(Collider2D* c, bool report) {
    if (c->world_ != this) return;
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), c, [](const Collider2D* x, const Collider2D* y) {
        return x->GetInstanceID() < y->GetInstanceID();
    });
    if (it != colliders_.end() && *it == c) colliders_.erase(it);
    if (c->proxy_ >= 0) broadPhase_.DestroyProxy(c->proxy_);
    c->proxy_ = -1;
    c->world_ = nullptr;
    c->body_ = nullptr;
    c->active_ = false;
    candidates_.erase(std::remove_if(candidates_.begin(), candidates_.end(),
                                     [c](const Candidate& k) { return k.a == c || k.b == c; }),
                      candidates_.end());

    // Its contacts end now; those already announced get their exit.
    size_t keep = 0;
    for (size_t i = 0; i < touching_.size(); ++i) {
        Pair& p = touching_[i];
        if (p.a == c || p.b == c) {
            if (report && p.announced) pending_.push_back(MakeEvent(p, EventType::Exit));
            continue;
        }
        if (keep != i) touching_[keep] = touching_[i];
        ++keep;
    }
    touching_.resize(keep);
    // Inside a callback the exits wait until that callback's event is delivered.
    if (!delivering_) DrainPending();
}

void PhysicsWorld::DrainPending() {
    for (size_t i = 0; i < pending_.size(); ++i) {
        Event e = pending_[i];  // delivery may append to the list
        Deliver(e);
    }
    pending_.clear();
}

void PhysicsWorld::AddBody(Rigidbody2D* b) {
    if (b->world_) return;
    auto pos = std::lower_bound(bodies_.begin(), bodies_.end(), b, [](const Rigidbody2D* x, const Rigidbody2D* y) {
        return x->GetInstanceID() < y->GetInstanceID();
    });
    bodies_.insert(pos, b);
    b->world_ = this;
    ++bodyEpoch_;
    const GameObject* go = &b->gameObject();
    auto at = std::lower_bound(bodyByObject_.begin(), bodyByObject_.end(), go,
                               [](const auto& entry, const GameObject* g) { return entry.first < g; });
    if (at != bodyByObject_.end() && at->first == go) {
        Log::Warn("object '{}' has more than one 2D body; the first one is used", go->name());
        return;
    }
    bodyByObject_.insert(at, {go, b});
}

void PhysicsWorld::RemoveBody(Rigidbody2D* b) {
    if (b->world_ != this) return;
    auto pos = std::lower_bound(bodies_.begin(), bodies_.end(), b, [](const Rigidbody2D* x, const Rigidbody2D* y) {
        return x->GetInstanceID() < y->GetInstanceID();
    });
    if (pos != bodies_.end() && *pos == b) bodies_.erase(pos);
    b->world_ = nullptr;
    ++bodyEpoch_;
    auto at = std::find_if(bodyByObject_.begin(), bodyByObject_.end(),
                           [b](const auto& entry) { return entry.second == b; });
    if (at != bodyByObject_.end()) bodyByObject_.erase(at);
    for (Collider2D* c : colliders_)
        if (c->body_ == b) c->body_ = nullptr;
}

Rigidbody2D* PhysicsWorld::BodyOf(const Collider2D& c) const {
    // A body on the collider's own object stays valid until the body list
    // changes; one found on a parent is looked up again (reparenting).
    if (c.world_ == this && c.bodyEpoch_ == bodyEpoch_ && c.body_ && &c.body_->gameObject() == &c.gameObject())
        return c.body_;
    return FindBody(c);
}

Rigidbody2D* PhysicsWorld::FindBody(const Collider2D& c) const {
    if (bodyByObject_.empty()) return nullptr;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        const GameObject* go = &t->gameObject();
        auto at = std::lower_bound(bodyByObject_.begin(), bodyByObject_.end(), go,
                                   [](const auto& entry, const GameObject* g) { return entry.first < g; });
        if (at != bodyByObject_.end() && at->first == go) return at->second;
    }
    return nullptr;
}

// ---------------------------------------------------------------- step

void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    Integrate(dt);
    Sync(dt);
    FindPairs();
    Resolve();
    Diff();
    Dispatch();
}

void PhysicsWorld::Integrate(float dt) {
    for (Rigidbody2D* b : bodies_) {
        if (!b->simulated_ || b->bodyType_ == RigidbodyType2D::Static) continue;
        bool freezeX = HasConstraint(b->constraints_, RigidbodyConstraints2D::FreezePositionX);
        bool freezeY = HasConstraint(b->constraints_, RigidbodyConstraints2D::FreezePositionY);
        Vector3 pos = b->transform().position();
        Vector2 next{pos.x, pos.y};
        if (b->hasMoveTarget_) {
            b->hasMoveTarget_ = false;
            next = b->moveTarget_;
        } else {
            if (b->bodyType_ == RigidbodyType2D::Dynamic) b->velocity_ += gravity_ * (b->gravityScale_ * dt);
            next += b->velocity_ * dt;
        }
        if (freezeX) {
            b->velocity_.x = 0;
            next.x = pos.x;
        }
        if (freezeY) {
            b->velocity_.y = 0;
            next.y = pos.y;
        }
        if (next.x != pos.x || next.y != pos.y) b->transform().SetPosition({next.x, next.y, pos.z});
    }
}

void PhysicsWorld::Sync(float dt) {
    for (Collider2D* c : colliders_) {
        c->body_ = BodyOf(*c);
        c->bodyEpoch_ = bodyEpoch_;
        c->active_ = !c->body_ || c->body_->simulated_;
        c->shape_ = c->WorldGeometry();
        // The expected motion of the next step widens the proxy ahead of the body.
        Vector2 ahead = c->body_ ? c->body_->velocity_ * dt : Vector2{};
        broadPhase_.MoveProxy(c->proxy_, c->shape_.Aabb(), {ahead.x, ahead.y});
    }
    stats_.colliders = static_cast<int>(colliders_.size());
    stats_.bodies = static_cast<int>(bodies_.size());
}

void PhysicsWorld::AddPair(void* userA, void* userB) {
    auto* a = static_cast<Collider2D*>(userA);
    auto* b = static_cast<Collider2D*>(userB);
    if (b->GetInstanceID() < a->GetInstanceID()) std::swap(a, b);
    fresh_.push_back({a->GetInstanceID(), b->GetInstanceID(), a, b});
}

void PhysicsWorld::UpdateCandidates() {
    // New proxy pairs of the colliders that moved, merged into the kept ones.
    fresh_.clear();
    broadPhase_.UpdatePairs(this);
    if (!fresh_.empty()) {
        auto less = [](const Candidate& x, const Candidate& y) { return KeyLess(x.keyA, x.keyB, y.keyA, y.keyB); };
        std::sort(fresh_.begin(), fresh_.end(), less);
        merged_.clear();
        size_t i = 0, j = 0;
        while (i < candidates_.size() || j < fresh_.size()) {
            const Candidate* next;
            if (j == fresh_.size() || (i < candidates_.size() && !less(fresh_[j], candidates_[i])))
                next = &candidates_[i++];
            else
                next = &fresh_[j++];
            if (merged_.empty() || merged_.back().keyA != next->keyA || merged_.back().keyB != next->keyB)
                merged_.push_back(*next);
        }
        candidates_.swap(merged_);
    }
}

void PhysicsWorld::FindPairs() {
    UpdateCandidates();
    current_.clear();
    stats_.testedPairs = 0;
    size_t keep = 0;
    for (size_t i = 0; i < candidates_.size(); ++i) {
        const Candidate cand = candidates_[i];
        if (!broadPhase_.TestOverlap(cand.a->proxy_, cand.b->proxy_)) continue;  // drifted apart
        candidates_[keep++] = cand;
        Collider2D* a = cand.a;
        Collider2D* b = cand.b;
        if (!a->active_ || !b->active_) continue;
        bool staticA = IsStatic(a->body_), staticB = IsStatic(b->body_);
        if (staticA && staticB) continue;
        if (a->body_ && a->body_ == b->body_) continue;
        if (!LayersMeet(a->gameObject().layer(), b->gameObject().layer())) continue;
        Kind kind;
        if (a->isTrigger_ || b->isTrigger_)
            kind = Kind::Trigger;
        else if ((a->body_ && a->body_->isDynamic()) || (b->body_ && b->body_->isDynamic()))
            kind = Kind::Collision;
        else
            continue;
        ++stats_.testedPairs;
        WorldShape::Contact contact;
        if (!WorldShape::Touch(a->shape_, b->shape_, kind == Kind::Trigger ? kTouchMargin : contactOffset_, contact))
            continue;
        Pair p;
        p.keyA = cand.keyA;
        p.keyB = cand.keyB;
        p.a = a;
        p.b = b;
        p.kind = kind;
        p.point = contact.point;
        p.normal = contact.normal;
        p.relative = VelocityOf(*b) - VelocityOf(*a);
        current_.push_back(p);  // in key order, as the candidates are
    }
    candidates_.resize(keep);
    stats_.candidatePairs = static_cast<int>(candidates_.size());
}

Vector2 PhysicsWorld::VelocityOf(const Collider2D& c) const {
    return (c.body_ && c.body_->simulated_) ? c.body_->velocity_ : Vector2{};
}

void PhysicsWorld::MoveBody(Rigidbody2D& b, Vector2 delta) {
    if (HasConstraint(b.constraints_, RigidbodyConstraints2D::FreezePositionX)) delta.x = 0;
    if (HasConstraint(b.constraints_, RigidbodyConstraints2D::FreezePositionY)) delta.y = 0;
    if (delta.x == 0 && delta.y == 0) return;
    Vector3 p = b.transform().position();
    b.transform().SetPosition({p.x + delta.x, p.y + delta.y, p.z});
}

void PhysicsWorld::Resolve() {
    for (const Pair& p : current_) {
        if (p.kind != Kind::Collision) continue;
        Rigidbody2D* ba = p.a->body_;
        Rigidbody2D* bb = p.b->body_;
        bool dynA = ba && ba->isDynamic();
        bool dynB = bb && bb->isDynamic();
        if (!dynA && !dynB) continue;
        // Earlier pushes may have moved either side: measure again.
        WorldShape::Contact c;
        if (!WorldShape::Touch(p.a->WorldGeometry(), p.b->WorldGeometry(), 0.0f, c)) continue;
        float depth = -c.separation;
        Vector2 n = c.normal;
        float shareA = dynA ? (dynB ? 0.5f : 1.0f) : 0.0f;
        float shareB = dynB ? (dynA ? 0.5f : 1.0f) : 0.0f;
        if (dynA) MoveBody(*ba, n * (-depth * shareA));
        if (dynB) MoveBody(*bb, n * (depth * shareB));
        Vector2 va = VelocityOf(*p.a), vb = VelocityOf(*p.b);
        float approach = Vector2::Dot(vb - va, n);
        if (approach < 0) {
            if (dynA) ba->velocity_ += n * (approach * shareA);
            if (dynB) bb->velocity_ -= n * (approach * shareB);
        }
        for (Rigidbody2D* body : {dynA ? ba : nullptr, dynB ? bb : nullptr}) {
            if (!body) continue;
            if (HasConstraint(body->constraints_, RigidbodyConstraints2D::FreezePositionX)) body->velocity_.x = 0;
            if (HasConstraint(body->constraints_, RigidbodyConstraints2D::FreezePositionY)) body->velocity_.y = 0;
        }
    }
}

PhysicsWorld::Event PhysicsWorld::MakeEvent(const Pair& p, EventType type) {
    Event e;
    e.keyA = p.keyA;
    e.keyB = p.keyB;
    e.a = p.a;
    e.b = p.b;
    e.kind = p.kind;
    e.type = type;
    e.point = p.point;
    e.normal = p.normal;
    e.relative = p.relative;
    return e;
}

void PhysicsWorld::Diff() {
    events_.clear();
    size_t i = 0, j = 0;
    while (i < touching_.size() || j < current_.size()) {
        if (j == current_.size() ||
            (i < touching_.size() && KeyLess(touching_[i].keyA, touching_[i].keyB, current_[j].keyA, current_[j].keyB))) {
            if (touching_[i].announced) events_.push_back(MakeEvent(touching_[i], EventType::Exit));
            ++i;
        } else if (i == touching_.size() ||
                   KeyLess(current_[j].keyA, current_[j].keyB, touching_[i].keyA, touching_[i].keyB)) {
            events_.push_back(MakeEvent(current_[j], EventType::Enter));
            ++j;
        } else {
            const Pair& before = touching_[i];
            Pair& now = current_[j];
            if (before.kind == now.kind && before.announced) {
                now.announced = true;
                events_.push_back(MakeEvent(now, EventType::Stay));
            } else {
                if (before.announced) events_.push_back(MakeEvent(before, EventType::Exit));
                events_.push_back(MakeEvent(now, EventType::Enter));
            }
            ++i;
            ++j;
        }
    }
    touching_.swap(current_);
    stats_.touchingPairs = static_cast<int>(touching_.size());
    stats_.events = static_cast<int>(events_.size());
}

PhysicsWorld::Pair* PhysicsWorld::FindPair(uint64_t keyA, uint64_t keyB) {
    auto it = std::lower_bound(touching_.begin(), touching_.end(), std::make_pair(keyA, keyB),
                               [](const Pair& p, const std::pair<uint64_t, uint64_t>& k) {
                                   return KeyLess(p.keyA, p.keyB, k.first, k.second);
                               });
    if (it == touching_.end() || it->keyA != keyA || it->keyB != keyB) return nullptr;
    return &*it;
}

void PhysicsWorld::Dispatch() {
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event& e = events_[i];
        if (!e.a || !e.b) continue;
        if (e.type != EventType::Exit) {
            Pair* p = FindPair(e.keyA, e.keyB);
            if (!p || p->kind != e.kind) continue;  // ended by an earlier callback
            if (e.type == EventType::Enter) p->announced = true;
        }
        Deliver(e);
        DrainPending();
    }
}

void PhysicsWorld::Deliver(const Event& e) {
    bool was = delivering_;
    delivering_ = true;
    DeliverToSide(e, true);
    DeliverToSide(e, false);
    delivering_ = was;
}

void PhysicsWorld::DeliverToSide(const Event& e, bool sideA) {
    const Weak<Collider2D>& ownRef = sideA ? e.a : e.b;
    const Weak<Collider2D>& otherRef = sideA ? e.b : e.a;
    Collider2D* own = ownRef.Get();
    if (!own || !otherRef) return;
    Rigidbody2D* ownBody = BodyOf(*own);
    Weak<GameObject> objects[2] = {&own->gameObject(), nullptr};
    if (ownBody && &ownBody->gameObject() != &own->gameObject()) objects[1] = &ownBody->gameObject();

    for (Weak<GameObject>& target : objects) {
        for (size_t i = 0;; ++i) {
            // Every call may have switched or destroyed anything.
            Collider2D* mine = ownRef.Get();
            Collider2D* other = otherRef.Get();
            GameObject* go = target.Get();
            if (!mine || !other) return;
            if (!go || i >= go->components().size()) break;
            if (!go->activeInHierarchy() || go->IsDestroying()) break;
            Component* comp = go->components()[i].get();
            if (comp->IsDestroying()) continue;
            if (e.kind == Kind::Trigger) {
                switch (e.type) {
                    case EventType::Enter: comp->OnTriggerEnter2D(*other); break;
                    case EventType::Stay: comp->OnTriggerStay2D(*other); break;
                    case EventType::Exit: comp->OnTriggerExit2D(*other); break;
                }
            } else {
                Collision2D col;
                col.collider = other;
                col.rigidbody = BodyOf(*other);
                col.ownCollider = mine;
                col.ownRigidbody = BodyOf(*mine);
                col.contactPoint = e.point;
                col.normal = sideA ? -e.normal : e.normal;
                col.relativeVelocity = sideA ? e.relative : -e.relative;
                switch (e.type) {
                    case EventType::Enter: comp->OnCollisionEnter2D(col); break;
                    case EventType::Stay: comp->OnCollisionStay2D(col); break;
                    case EventType::Exit: comp->OnCollisionExit2D(col); break;
                }
            }
        }
    }
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::QueryEligible(const Collider2D& c, int layerMask) const {
    if (!queriesHitTriggers_ && c.isTrigger_) return false;
    int layer = c.gameObject().layer();
    if (!ValidLayer(layer) || (static_cast<uint32_t>(layerMask) & (1u << layer)) == 0) return false;
    const Rigidbody2D* body = BodyOf(c);
    return !body || body->simulated_;
}

int PhysicsWorld::Overlap(const WorldShape& query, Vector2 centre, int layerMask) {
    hits_.clear();
    for (Collider2D* c : colliders_) {
        if (!QueryEligible(*c, layerMask)) continue;
        WorldShape s = c->WorldGeometry();
        WorldShape::Contact contact;
        if (!WorldShape::Touch(query, s, kTouchMargin, contact)) continue;
        hits_.push_back({s.DistanceTo(centre), c->GetInstanceID(), c});
    }
    std::sort(hits_.begin(), hits_.end(), [](const Hit& x, const Hit& y) {
        return x.distance < y.distance || (x.distance == y.distance && x.id < y.id);
    });
    return static_cast<int>(hits_.size());
}

Collider2D* PhysicsWorld::OverlapCircle(Vector2 point, float radius, int layerMask) {
    ShapeFrame f;
    f.origin = point;
    return Overlap(WorldShape::Circle(f, {}, radius), point, layerMask) ? hits_.front().collider : nullptr;
}

int PhysicsWorld::OverlapCircleAll(Vector2 point, float radius, std::vector<Collider2D*>& out, int layerMask) {
    ShapeFrame f;
    f.origin = point;
    out.clear();
    Overlap(WorldShape::Circle(f, {}, radius), point, layerMask);
    for (const Hit& h : hits_) out.push_back(h.collider);
    return static_cast<int>(out.size());
}

static ShapeFrame BoxFrame(Vector2 point, float angle) {
    ShapeFrame f;
    float r = angle * Mathf::Deg2Rad;
    f.origin = point;
    f.axisX = {std::cos(r), std::sin(r)};
    f.axisY = {-std::sin(r), std::cos(r)};
    return f;
}

Collider2D* PhysicsWorld::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    return Overlap(WorldShape::Box(BoxFrame(point, angle), {}, size), point, layerMask) ? hits_.front().collider
                                                                                        : nullptr;
}

int PhysicsWorld::OverlapBoxAll(Vector2 point, Vector2 size, float angle, std::vector<Collider2D*>& out,
                                int layerMask) {
    out.clear();
    Overlap(WorldShape::Box(BoxFrame(point, angle), {}, size), point, layerMask);
    for (const Hit& h : hits_) out.push_back(h.collider);
    return static_cast<int>(out.size());
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D best;
    Vector2 dir = direction.Normalized();
    if (dir.x == 0 && dir.y == 0) return best;
    if (!(distance >= 0)) return best;  // negative or NaN
    float length = std::min(distance, kLongestRay);
    Vector2 end = origin + dir * length;
    uint64_t bestId = 0;
    for (Collider2D* c : colliders_) {
        if (!QueryEligible(*c, layerMask)) continue;
        WorldShape s = c->WorldGeometry();
        float fraction;
        Vector2 normal;
        if (s.DistanceTo(origin) <= 0.0f) {
            fraction = 0;
            normal = -dir;
        } else if (length <= 0 || !s.RayCast(origin, end, fraction, normal)) {
            continue;
        }
        uint64_t id = c->GetInstanceID();
        if (best.collider && (fraction > best.fraction || (fraction == best.fraction && id > bestId))) continue;
        best.collider = c;
        best.fraction = fraction;
        best.distance = fraction * length;
        best.point = origin + dir * best.distance;
        best.normal = normal;
        bestId = id;
    }
    return best;
}

}  // namespace engine
