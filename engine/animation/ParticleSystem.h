#pragma once
// A particle emitter. Simulation runs in fixed steps of the runtime's fixed
// time step: on the physics step for scaled systems (so it stands still at
// time scale 0), or, with useUnscaledTime, in steps of real time during the
// animation phase. Each step ages and moves the particles, emits (rate and
// bursts), then tests collisions.
//
// Collision reports: with collisionEnabled, every particle is tested as a
// circle of collisionRadius against the colliders of the layers in
// collidesWith, through the runtime's ParticleCollisionSource. Per step the
// touched objects are gathered, and each touched object is reported once, in
// the order first touched: OnParticleCollision(other) to every component of
// the emitter's object, then OnParticleCollision(emitter object) to every
// component of the touched object. So one report per touched object per step,
// however many particles touch it.
//
// Busy marks (see ParticleSimulation): switching a system on, and every call
// that may give an idle one work (Play, Stop, Emit, SetParticles), marks it
// busy; a step that finds it idle (paused, or stopped with no particles)
// clears the mark. Any new way out of idle must mark it too, and anything
// new that writes the real-time clock must unpark the system first.
//
// Draws come from a seeded local generator (randomSeed), reseeded whenever the
// system starts from time 0, so a restart repeats itself exactly. A system
// keeps its first draws from the seed (up to kKeptDraws particles' worth,
// made while the scene loads): a pooled effect fired again and again makes
// each particle's draws once, and takes them back bit for bit.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/animation/Particle.h"
#include "engine/core/Component.h"

namespace engine {

class ParticleSimulation;

class ParticleSystem : public Component {
public:
    // useUnscaledTime reads and writes as a bool; a write that changes it
    // tells the system at once, so the frame's walk over real-time systems
    // (see ParticleSimulation) meets it from that moment on.
    class RealTimeFlag {
    public:
        RealTimeFlag(ParticleSystem* owner, bool on) : owner_(owner), on_(on) {}
        RealTimeFlag(const RealTimeFlag&) = delete;  // a copy belongs to another system
        RealTimeFlag& operator=(const RealTimeFlag& other) { return *this = other.on_; }
        RealTimeFlag& operator=(bool on) {
            if (on != on_) {
                on_ = on;
                owner_->RealTimeChanged();
            }
            return *this;
        }
        operator bool() const { return on_; }

    private:
        ParticleSystem* owner_;
        bool on_;
    };

    enum class SimulationSpace { Local, World };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    // Main settings.
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;  // plays each time the object is switched on
    float startLifetimeMin = 1, startLifetimeMax = 1;
    float startSpeedMin = 5, startSpeedMax = 5;
    float startSize = 1;
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    RealTimeFlag useUnscaledTime{this, false};
    uint32_t randomSeed = 1;
    // Emission.
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
    // Shape: particles leave the origin along the local x axis, spread evenly
    // over +-spreadAngle / 2 degrees about the view axis.
    float spreadAngle = 0;
    // Collision.
    bool collisionEnabled = false;
    int collidesWith = ~0;  // layer mask
    float collisionRadius = 0.1f;
    bool killOnCollision = false;

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;
    std::unique_ptr<Component> Clone() const override;

    // withChildren: also every particle system on the object's active descendants.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Fast-forwards by t seconds (after a reset to time 0 when restart is set)
    // and leaves the system paused; Play() goes on from there. No collision
    // reports are made while fast-forwarding.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    // Emits count particles now (within maxParticles).
    void Emit(int count);
    void SetCollidesWith(int layerMask) { collidesWith = layerMask; }

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return emitting_ && state_ == State::Playing; }
    float time() const { return time_; }  // seconds into the current cycle
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Copies up to out.size() live particles; returns how many.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles (at most maxParticles).
    void SetParticles(std::span<const Particle> in);
    const std::vector<Particle>& particles() const { return particles_; }

    // One simulation step of dt seconds (ParticleSimulation calls it).
    void Step(float dt, bool collide);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ParticleSimulation;
    enum class State { Stopped, Playing, Paused };

    // A step would do nothing.
    bool Idle() const { return state_ == State::Paused || (state_ == State::Stopped && particles_.empty()); }
    void MarkBusy();
    void RealTimeChanged();

    template <class F> void ForTree(bool withChildren, F&& fn);
    void Restart();
    void EmitMany(int count);  // up to count particles, within maxParticles
    void EmitBursts(float from, float to);
    void Collide();
    void RemoveDead();
    float Next01();
    void Unregister();

    // One particle's draws: its start life, speed and the cos and sin of its
    // angle; and its start velocity for the turn turnFor_ (while kept below turned_).
    struct Draw {
        float startLifetime, speed, cos, sin;
        Vector3 velocity;
    };
    Draw NewDraw();  // the next particle's from the generator
    // The settings the draws are made from, as bits (a change of any of them,
    // -0 for 0 or another NaN included, makes the kept draws stale).
    using DrawSettings = std::array<uint32_t, 5>;
    DrawSettings CurrentDrawSettings() const;
    // What a start velocity is turned by: local space (none), or the
    // emitter's rotation, as bits.
    using Turn = std::array<uint32_t, 5>;
    static Vector3 StartVelocity(const Draw& d, bool local, Quaternion q);

    std::vector<Particle> particles_;
    std::vector<Weak<GameObject>> touched_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    float time_ = 0;
    float emitAccumulator_ = 0;
    uint64_t rng_ = 0;
    // draws_[k]: the draws at generator state drawsSeed_ + k particles'
    // draws on, for the settings drawsFor_ (capacity reserved in Awake).
    static constexpr size_t kKeptDraws = 64;
    std::vector<Draw> draws_;
    uint64_t drawsSeed_ = 0;
    DrawSettings drawsFor_{};
    Turn turnFor_{};
    bool drawsOutOfReach_ = false;  // rng_ is past the kept draws (until reseeded)
    size_t turned_ = 0;  // the first kept draws whose velocity is for turnFor_
    ParticleSimulation* simulation_ = nullptr;
    uint8_t marks_ = 0;  // its marks in the simulation's list (kept by ParticleSimulation)
    uint32_t place_ = 0;  // its last known place in that list
    // Real time waiting for the next unscaled step (kept by ParticleSimulation
    // while parked, see there).
    float realTimeAccumulator_ = 0;
    static constexpr uint32_t kNotParked = ~uint32_t{0};
    uint32_t parkedAt_ = kNotParked;  // its place among the parked clocks
};

}  // namespace engine
