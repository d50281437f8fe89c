#pragma once
// Easing curves: progress in [0, 1] to eased progress (back and elastic
// curves leave [0, 1] on the way).
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    InCirc,
};

class Easing {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;  // back curves
    static constexpr float kDefaultAmplitude = 1.0f;      // elastic curves
    static constexpr float kDefaultPeriod = 0.3f;         // elastic curves, in units of the duration

    // `param1` is the overshoot of back curves or the amplitude of elastic
    // ones; `period` is the elastic period. Values <= 0 take the defaults.
    static float Evaluate(Ease ease, float t, float param1 = 0, float period = 0);
};

}  // namespace engine
