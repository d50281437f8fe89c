#pragma once
// The one owner of the engine's time scale. Each writer (charge cinematic,
// transformation, knock-out ramp, slow motion, hit-stop, pause) claims the
// scale with its own value and later releases only its own claim. The pause
// wins over every other writer; otherwise the latest claim still held counts;
// with no claim the scale is 1.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Runtime.h"

enum class TimeScaleWriter : int32_t {
    Pause = 0,
    Charge,
    Transformation,
    KnockOut,
    SlowMotion,
    HitStop,
    Count,
};

std::string_view TimeScaleWriterName(TimeScaleWriter writer);

class TimeScaleOwner : public engine::System {
public:
    explicit TimeScaleOwner(engine::Runtime& rt);

    // The owner of the current runtime. Inline, as Holds: the player's side
    // asks whether the pause holds every frame.
    static TimeScaleOwner& Get() { return engine::Runtime::Current().Get<TimeScaleOwner>(); }

    // Claims (or updates) the writer's value and applies the result.
    static void Set(TimeScaleWriter writer, float scale);
    // Drops the writer's claim; other writers' claims stay.
    static void Release(TimeScaleWriter writer);
    // Drops every claim (leaving a fight): the scale goes back to 1.
    static void ReleaseAll();
    static bool Holds(TimeScaleWriter writer) { return Get().HoldsClaim(writer); }
    // The scale the claims give (what the engine runs at).
    static float Effective();

    void SetClaim(TimeScaleWriter writer, float scale);
    void ReleaseClaim(TimeScaleWriter writer);
    void ReleaseAllClaims();
    bool HoldsClaim(TimeScaleWriter writer) const {
        const auto i = static_cast<size_t>(writer);
        return i < claims_.size() && claims_[i].held;
    }
    float EffectiveScale() const;

private:
    struct Claim {
        bool held = false;
        float value = 1;
        uint64_t order = 0;
    };
    void Apply(TimeScaleWriter writer, std::string_view action);

    std::array<Claim, static_cast<size_t>(TimeScaleWriter::Count)> claims_{};
    uint64_t nextOrder_ = 1;
};
