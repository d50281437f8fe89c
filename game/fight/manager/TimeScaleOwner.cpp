/*
 * Settles which of several writers controls the global time scale. Each writer holds at most one
 * claim; the static calls forward to the shared instance, which changes the claim, works out the
 * winner again and passes it to engine::Time.
 */
#include "game/fight/manager/TimeScaleOwner.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"

std::string_view TimeScaleWriterName(TimeScaleWriter writer) {
    switch (writer) {
        case TimeScaleWriter::Pause: return "Pause";
        case TimeScaleWriter::Charge: return "Charge";
        case TimeScaleWriter::Transformation: return "Transformation";
        case TimeScaleWriter::KnockOut: return "KnockOut";
        case TimeScaleWriter::SlowMotion: return "SlowMotion";
        case TimeScaleWriter::HitStop: return "HitStop";
        case TimeScaleWriter::Count: break;
    }
    return "Unknown";
}

TimeScaleOwner::TimeScaleOwner(engine::Runtime&) {}

void TimeScaleOwner::Set(TimeScaleWriter writer, float scale) { Get().SetClaim(writer, scale); }
void TimeScaleOwner::Release(TimeScaleWriter writer) { Get().ReleaseClaim(writer); }
void TimeScaleOwner::ReleaseAll() { Get().ReleaseAllClaims(); }
float TimeScaleOwner::Effective() { return Get().EffectiveScale(); }

void TimeScaleOwner::SetClaim(TimeScaleWriter writer, float scale) {
    auto i = static_cast<size_t>(writer);
    if (i >= claims_.size()) return;
    // The negated comparison is also true for NaN, and isfinite catches infinity.
    if (!(scale >= 0) || !std::isfinite(scale)) scale = 0;  // NaN and negatives stop time rather than corrupt it
    Claim& c = claims_[i];
    // Updating a held claim keeps its place. If Charge claims 0.5 and SlowMotion then 0.2, Charge
    // changing to 0.8 leaves 0.2 in effect; Charge must release first to become the latest.
    if (!c.held) c.order = nextOrder_++;
    c.held = true;
    c.value = scale;
    Apply(writer, "set");
}

void TimeScaleOwner::ReleaseClaim(TimeScaleWriter writer) {
    auto i = static_cast<size_t>(writer);
    // Releasing a claim that isn't held does nothing, not even a trace.
    if (i >= claims_.size() || !claims_[i].held) return;
    claims_[i] = Claim{};
    Apply(writer, "release");
}

void TimeScaleOwner::ReleaseAllClaims() {
    for (auto& c : claims_) c = Claim{};
    // Count stands for no single writer here, so the trace names it "Unknown".
    Apply(TimeScaleWriter::Count, "release_all");
}

float TimeScaleOwner::EffectiveScale() const {
    // A held Pause gives 0 whatever value it was set with and however recent the other claims are.
    if (claims_[static_cast<size_t>(TimeScaleWriter::Pause)].held) return 0.0f;
    const Claim* latest = nullptr;
    for (const Claim& c : claims_)
        if (c.held && (!latest || c.order > latest->order)) latest = &c;
    // When the latest claim is released, the next latest takes over; with none left, time runs at
    // 1.
    return latest ? latest->value : 1.0f;
}

void TimeScaleOwner::Apply(TimeScaleWriter writer, std::string_view action) {
    float effective = EffectiveScale();
    ENGINE_TRACE("time_scale_claim", {"writer", TimeScaleWriterName(writer)}, {"action", action},
                 {"value", HoldsClaim(writer) ? claims_[static_cast<size_t>(writer)].value : 1.0f},
                 {"effective", effective});
    engine::Time::SetTimeScale(effective);
}
