/*
 * Maps linear progress to eased progress with one closed formula per curve and keeps nothing
 * between calls. Evaluate first replaces non-positive parameters with the defaults, then picks the
 * formula. The bounce and elastic helpers hold one direction each; the others come from mirroring,
 * as 1 - f(1 - t) turns an in curve into an out curve, and from two half-size copies joined at t =
 * 0.5.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {
constexpr float kPi = Mathf::PI;

float OutBounce(float t) {
    // n equals d * d, so the first arc reaches 1 at t = 1 / d. The later arcs bottom out at 0.75,
    // 0.9375 and 0.984375 and meet 1 at their borders: at t = 2 / d the second gives 0.25 + 0.75.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Decaying sine of the elastic curves for t in [0, 1]: 0 at t = 0, 1 at t = 1.
float InElastic(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // The shift s makes the sine term worth 1 at t = 1, whatever the amplitude. asin(1 / a) needs
    // a >= 1, so smaller amplitudes take p / 4 and are raised to 1.
    float s = a <= 1 ? p / 4 : p / (2 * kPi) * std::asin(1 / a);
    if (a < 1) a = 1;
    float u = t - 1;
    return -(a * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / p));
}
}  // namespace

float Easing::Evaluate(Ease ease, float t, float param1, float period) {
    float c1 = param1 > 0 ? param1 : kDefaultOvershoot;
    float amp = param1 > 0 ? param1 : kDefaultAmplitude;
    float p = period > 0 ? period : kDefaultPeriod;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = 1 - t; return 1 - u * u * u; }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = -2 * t + 2;
            return 1 - u * u * u / 2;
        }
        case Ease::InBack: return (c1 + 1) * t * t * t - c1 * t * t;
        case Ease::OutBack: { float u = t - 1; return 1 + (c1 + 1) * u * u * u + c1 * u * u; }
        case Ease::InOutBack: {
            float c2 = c1 * 1.525f;
            if (t < 0.5f) return (2 * t) * (2 * t) * ((c2 + 1) * 2 * t - c2) / 2;
            float u = 2 * t - 2;
            return (u * u * ((c2 + 1) * u + c2) + 2) / 2;
        }
        case Ease::InElastic: return InElastic(t, amp, p);
        case Ease::OutElastic: return 1 - InElastic(1 - t, amp, p);
        case Ease::InOutElastic:
            return t < 0.5f ? InElastic(2 * t, amp, p * 1.5f) / 2 : 1 - InElastic(2 - 2 * t, amp, p * 1.5f) / 2;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace engine
