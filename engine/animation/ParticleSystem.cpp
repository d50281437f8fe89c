#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/animation/ParticleSimulation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
// The systems of one tree, for ForTree (grown before main, not in a fight).
std::vector<ParticleSystem*> g_tree = [] {
    std::vector<ParticleSystem*> v;
    v.reserve(64);
    return v;
}();
// Collide's particle centres and hit counts (one system collides at a time;
// room for a big burst made before main).
template <class T> std::vector<T> Reserved(size_t n) {
    std::vector<T> v;
    v.reserve(n);
    return v;
}
std::vector<Vector2> g_centers = Reserved<Vector2>(1024);
std::vector<GameObject*> g_hits = Reserved<GameObject*>(1024);
std::vector<uint32_t> g_hitCounts = Reserved<uint32_t>(1024);

// std::floor to int, without the library call for the usual x >= 0 (there
// truncation is the floor; no rounding instruction at the build's base ISA).
int FloorToInt(float x) { return x >= 0 ? static_cast<int>(x) : static_cast<int>(std::floor(x)); }

// The generator's state moves by kGolden a draw, by kParticleStride a particle (three draws).
constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;
constexpr uint64_t kParticleStride = 3 * kGolden;
// Odd numbers have an inverse modulo 2^64 (Newton's steps double the bits that hold).
constexpr uint64_t InverseOf(uint64_t odd) {
    uint64_t x = odd;
    for (int i = 0; i < 5; ++i) x *= 2 - odd * x;
    return x;
}
constexpr uint64_t kParticleStrideInverse = InverseOf(kParticleStride);
static_assert(kParticleStride * kParticleStrideInverse == 1);

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += kGolden);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Components of an active object receive a report; a receiver may add
// components or switch objects off while it runs.
void Report(GameObject& target, GameObject& other) {
    const auto targetLife = target.LifeToken();
    const auto otherLife = other.LifeToken();
    const auto& list = target.components();
    for (size_t i = 0; i < list.size(); ++i) {
        if (!target.activeInHierarchy()) return;
        Component* c = list[i].get();
        if (c && !c->IsDestroying()) c->OnParticleCollision(other);
        if (!targetLife->alive || !otherLife->alive) return;
    }
}
}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      duration(other.duration),
      looping(other.looping),
      playOnAwake(other.playOnAwake),
      startLifetimeMin(other.startLifetimeMin),
      startLifetimeMax(other.startLifetimeMax),
      startSpeedMin(other.startSpeedMin),
      startSpeedMax(other.startSpeedMax),
      startSize(other.startSize),
      maxParticles(other.maxParticles),
      simulationSpace(other.simulationSpace),
      useUnscaledTime(this, other.useUnscaledTime),
      randomSeed(other.randomSeed),
      rateOverTime(other.rateOverTime),
      bursts(other.bursts),
      spreadAngle(other.spreadAngle),
      collisionEnabled(other.collisionEnabled),
      collidesWith(other.collidesWith),
      collisionRadius(other.collisionRadius),
      killOnCollision(other.killOnCollision) {}

ParticleSystem::~ParticleSystem() { Unregister(); }

std::unique_ptr<Component> ParticleSystem::Clone() const { return std::make_unique<ParticleSystem>(*this); }

void ParticleSystem::Awake() {
    if (simulation_) return;
    // Room for the particles now (while the scene loads), not on the first Play in a fight.
    if (maxParticles > 0) particles_.reserve(static_cast<size_t>(maxParticles));
    draws_.reserve(kKeptDraws);
    simulation_ = &Runtime::Current().Get<ParticleSimulation>();
    simulation_->Add(this);
}

void ParticleSystem::OnEnable() {
    if (simulation_) simulation_->NoteSwitchedOn(this, true);
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    state_ = State::Stopped;
    emitting_ = false;
    particles_.clear();
    if (simulation_) simulation_->NoteSwitchedOn(this, false);
}

void ParticleSystem::MarkBusy() {
    if (simulation_) simulation_->NoteBusy(this, true);
}

void ParticleSystem::RealTimeChanged() {
    if (simulation_) simulation_->NoteRealTime(this);
}

void ParticleSystem::OnDestroy() { Unregister(); }

void ParticleSystem::Unregister() {
    if (!simulation_) return;
    simulation_->Remove(this);
    simulation_ = nullptr;
}

template <class F> void ParticleSystem::ForTree(bool withChildren, F&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    // One list for every system (fn never walks a tree itself), made with the program.
    std::vector<ParticleSystem*>& tree = g_tree;
    tree.clear();
    gameObject().GetComponentsInChildren<ParticleSystem>(tree, false);
    if (std::find(tree.begin(), tree.end(), this) == tree.end()) tree.insert(tree.begin(), this);
    for (size_t i = 0; i < tree.size(); ++i) fn(*tree[i]);
}

float ParticleSystem::Next01() { return static_cast<float>(SplitMix(rng_) >> 40) / static_cast<float>(1u << 24); }

void ParticleSystem::Restart() {
    time_ = 0;
    emitAccumulator_ = 0;
    rng_ = randomSeed;
    drawsOutOfReach_ = false;
    emitting_ = true;
    if (simulation_) simulation_->Unpark(this);  // its clock is written
    realTimeAccumulator_ = 0;
    if (maxParticles > 0 && particles_.capacity() < static_cast<size_t>(maxParticles))
        particles_.reserve(static_cast<size_t>(maxParticles));
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        if (s.state_ == State::Playing) return;
        if (s.state_ == State::Stopped) s.Restart();
        s.state_ = State::Playing;
        s.MarkBusy();
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& s) {
        s.state_ = State::Stopped;
        s.emitting_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) s.particles_.clear();
        s.MarkBusy();  // paused with particles before: they go on now
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        if (s.state_ == State::Playing) s.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    const float step = Runtime::Current().time().fixedDeltaTime;
    ForTree(withChildren, [t, restart, step](ParticleSystem& s) {
        if (restart) {
            s.particles_.clear();
            s.Restart();
        }
        s.state_ = State::Playing;
        float left = t;
        if (step > 0)
            while (left > 1e-6f) {
                float d = std::min(step, left);
                s.Step(d, false);
                left -= d;
            }
        s.state_ = State::Paused;
    });
}

inline ParticleSystem::Draw ParticleSystem::NewDraw() {
    Draw d;
    d.startLifetime = startLifetimeMin + (startLifetimeMax - startLifetimeMin) * Next01();
    d.speed = startSpeedMin + (startSpeedMax - startSpeedMin) * Next01();
    const float angle = (Next01() - 0.5f) * spreadAngle * Mathf::Deg2Rad;
    // No spread (most systems) gives +-0, whose cos and sin are exactly 1 and the angle itself.
    if (angle == 0) {
        d.cos = 1;
        d.sin = angle;
    } else {
        d.cos = std::cos(angle);
        d.sin = std::sin(angle);
    }
    return d;
}

ParticleSystem::DrawSettings ParticleSystem::CurrentDrawSettings() const {
    return {std::bit_cast<uint32_t>(startLifetimeMin), std::bit_cast<uint32_t>(startLifetimeMax),
            std::bit_cast<uint32_t>(startSpeedMin), std::bit_cast<uint32_t>(startSpeedMax),
            std::bit_cast<uint32_t>(spreadAngle)};
}

inline Vector3 ParticleSystem::StartVelocity(const Draw& d, bool local, Quaternion q) {
    const Vector3 dir{d.cos, d.sin, 0};
    return local ? dir * d.speed : q * dir * d.speed;
}

void ParticleSystem::EmitMany(int count) {
    // As many as there is room for; one that finds no room draws nothing.
    const int n = std::min(count, maxParticles - static_cast<int>(particles_.size()));
    if (n <= 0) return;
    // A world-space system starts its particles where the emitter is, along
    // its rotation: read once for the run (nothing moves it meanwhile).
    const bool local = simulationSpace == SimulationSpace::Local;
    Vector3 origin{};
    Quaternion q{};
    if (!local) {
        origin = transform().position();
        q = transform().rotation();
    }
    // The draws are a function of the generator's state: this run's first is
    // kept draw `at` when the state is `at` particles past drawsSeed_. A run
    // out of their reach (a steady rate long after its start) just draws.
    // Once out of reach, the state stays out of reach until the generator is
    // reseeded (it only moves on): marked so, a steady rate asks nothing more.
    uint64_t at = 0;
    if (!drawsOutOfReach_) {
        at = (rng_ - drawsSeed_) * kParticleStrideInverse;
        drawsOutOfReach_ = at > draws_.size() && rng_ != uint64_t{randomSeed} && !draws_.empty();
    }
    if (drawsOutOfReach_) {
        for (int i = 0; i < n; ++i) {
            const Draw d = NewDraw();
            Particle p;
            p.startLifetime = d.startLifetime;
            p.remainingLifetime = p.startLifetime;
            p.startSize = startSize;
            p.position = origin;
            p.velocity = StartVelocity(d, local, q);
            particles_.push_back(p);
        }
        return;
    }
    // Kept anew from here when the settings changed, or when the generator
    // was reseeded; past the kept ones, new draws are kept while there is room.
    const DrawSettings settings = CurrentDrawSettings();
    if (settings != drawsFor_ || draws_.empty() || at > draws_.size()) {
        draws_.clear();
        turned_ = 0;
        drawsSeed_ = rng_;
        drawsFor_ = settings;
        at = 0;
    }
    // The kept start velocities hold for one turn (most effects never turn).
    const Turn turn = local ? Turn{1, 0, 0, 0, 0}
                            : Turn{0, std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y),
                                   std::bit_cast<uint32_t>(q.z), std::bit_cast<uint32_t>(q.w)};
    if (turn != turnFor_) {
        turnFor_ = turn;
        turned_ = 0;
    }
    // Each particle made in place, whole (a resize would write each first).
    const float size = startSize;
    const auto put = [this, origin, size](const Draw& d) {
        particles_.push_back(Particle{origin, d.velocity, d.startLifetime, d.startLifetime, size});
    };
    // Kept draws first (their velocities turned again from turned_ on), then new ones.
    const int keptRun = static_cast<int>(std::min<uint64_t>(static_cast<uint64_t>(n), draws_.size() - at));
    Draw* const kept = draws_.data() + at;
    for (int i = 0; i < keptRun; ++i) {
        Draw& d = kept[i];
        if (at + static_cast<size_t>(i) >= turned_) d.velocity = StartVelocity(d, local, q);
        put(d);
    }
    if (at <= turned_) turned_ = std::max<size_t>(turned_, at + static_cast<size_t>(keptRun));
    rng_ += kParticleStride * static_cast<uint64_t>(keptRun);
    for (int i = keptRun; i < n; ++i) {
        Draw d = NewDraw();
        d.velocity = StartVelocity(d, local, q);
        if (draws_.size() < draws_.capacity()) {
            if (turned_ == draws_.size()) ++turned_;
            draws_.push_back(d);
        }
        put(d);
    }
}

void ParticleSystem::Emit(int count) {
    if (maxParticles > 0 && particles_.capacity() < static_cast<size_t>(maxParticles))
        particles_.reserve(static_cast<size_t>(maxParticles));
    EmitMany(count);
    MarkBusy();
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const auto& b : bursts)
        if (b.time >= from && b.time < to) EmitMany(b.count);
}

void ParticleSystem::RemoveDead() {
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return !(p.remainingLifetime > 0); }),
                     particles_.end());
}

void ParticleSystem::Step(float dt, bool collide) {
    if (Idle()) {
        if (simulation_) simulation_->NoteBusy(this, false);
        return;
    }
    // Age and move. Up to the first death nothing is copied; from there on
    // the living close up over the dead in the same pass (they keep their order).
    Particle* const first = particles_.data();
    Particle* const end = first + particles_.size();
#if defined(__SSE2__)
    // The position moved in one go: lanes x, y, z (and velocity.x, dropped)
    // of position + velocity * dt, each rounded as the scalar sum is. Both
    // read before the lifetime is written (a wide read of a just-written
    // float would wait for the write).
    static_assert(offsetof(Particle, velocity) == 3 * sizeof(float) &&
                  offsetof(Particle, remainingLifetime) == 6 * sizeof(float));
    const __m128 step = _mm_set1_ps(dt);
    const auto advance = [dt, step](Particle& q) {  // true while it lives
        float* const f = &q.position.x;
        const __m128 moved = _mm_add_ps(_mm_mul_ps(_mm_loadu_ps(f + 3), step), _mm_loadu_ps(f));
        q.remainingLifetime -= dt;
        _mm_storel_pi(reinterpret_cast<__m64*>(f), moved);
        _mm_store_ss(f + 2, _mm_movehl_ps(moved, moved));
        return q.remainingLifetime > 0;
    };
#else
    const auto advance = [dt](Particle& q) {  // true while it lives
        q.remainingLifetime -= dt;
        q.position += q.velocity * dt;
        return q.remainingLifetime > 0;
    };
#endif
    Particle* p = first;
    while (p != end && advance(*p)) ++p;
    if (p != end) {
        Particle* kept = p;
        for (++p; p != end; ++p)
            if (advance(*p)) *kept++ = *p;
        particles_.resize(static_cast<size_t>(kept - first));
    }
    if (state_ == State::Playing && emitting_) {
        const float from = time_;
        float to = time_ + dt;
        emitAccumulator_ += rateOverTime * dt;
        const int n = FloorToInt(emitAccumulator_);
        emitAccumulator_ -= static_cast<float>(n);
        if (n > 0) EmitMany(n);  // most steps of a steady rate emit none
        // Most systems have no bursts: their windows are not even looked at.
        const bool anyBursts = !bursts.empty();
        if (to >= duration && duration > 0) {
            if (anyBursts) EmitBursts(from, duration);
            if (looping) {
                to -= duration;
                if (anyBursts) EmitBursts(0, to);
                time_ = to;
            } else {
                time_ = duration;
                emitting_ = false;
            }
        } else {
            if (anyBursts) EmitBursts(from, to);
            time_ = to;
        }
    }
    if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;
    if (collide && collisionEnabled && !particles_.empty()) Collide();
}

void ParticleSystem::Collide() {
    ParticleCollisionSource* source = simulation_ ? simulation_->collisionSource() : nullptr;
    if (!source) return;
    touched_.clear();
    bool killed = false;
    const Transform& tf = transform();
    // All particles asked at once (nothing runs between them); then, particle
    // by particle, the objects each touched.
    std::vector<Vector2>& centers = g_centers;
    centers.resize(particles_.size());
    if (simulationSpace == SimulationSpace::Local) {
        for (size_t i = 0; i < particles_.size(); ++i) {
            const Vector3 world = tf.TransformPoint(particles_[i].position);
            centers[i] = {world.x, world.y};
        }
    } else {
        for (size_t i = 0; i < particles_.size(); ++i) {
            const Vector3& at = particles_[i].position;
            centers[i] = {at.x, at.y};
        }
    }
    source->OverlapCircles(centers, collisionRadius, collidesWith, g_hits, g_hitCounts);
    if (g_hits.empty()) return;  // nothing touched: none killed, none to report
    // The hits come particle after particle: in their order, each object
    // the first time it is met. A particle with any hit dies, if set so.
    for (GameObject* h : g_hits) {
        if (!h) continue;
        bool seen = false;
        for (const auto& t : touched_)
            if (t.Get() == h) {
                seen = true;
                break;
            }
        if (!seen) touched_.emplace_back(h);
    }
    if (killOnCollision) {
        for (size_t i = 0; i < particles_.size(); ++i)
            if (g_hitCounts[i] != 0) {
                particles_[i].remainingLifetime = 0;
                killed = true;
            }
        if (killed) RemoveDead();
    }
    if (touched_.empty()) return;
    const auto life = LifeToken();
    GameObject& self = gameObject();
    // touched_ is not reused until the next step, so the walk stays valid.
    for (size_t i = 0; i < touched_.size(); ++i) {
        if (GameObject* other = touched_[i].Get()) Report(self, *other);
        if (!life->alive) return;
        if (GameObject* other = touched_[i].Get()) Report(*other, self);
        if (!life->alive) return;
    }
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> in) {
    const size_t n = std::min(in.size(), static_cast<size_t>(std::max(0, maxParticles)));
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
    MarkBusy();
}

}  // namespace engine
