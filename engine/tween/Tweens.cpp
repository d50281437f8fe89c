/*
 * Turns each request into a call on the TweenSystem of the current runtime and keeps no state of
 * its own. The numeric tweens flatten their end value into one, three or four floats and pass it
 * with a TweenTarget and the object to animate. The To overloads instead wrap a typed getter and
 * setter in lambdas that read and write a float array. Kills and queries go straight through, and
 * their results come straight back.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

using detail::TweenTarget;

namespace {
// Looked up afresh on each call, so a tween is created in, or killed from, whichever runtime is
// current at that moment.
TweenSystem& Sys() { return Runtime::Current().Get<TweenSystem>(); }

// `to` must hold `dims` floats. It points into a local or parameter of the caller, so it is valid
// only while the caller is still running.
Tween Make(TweenTarget target, int dims, Object* link, const float* to, float duration) {
    return Sys().CreateValue(target, dims, link, to, duration);
}
Tween Make1(TweenTarget target, Object* link, float end, float duration) { return Make(target, 1, link, &end, duration); }
Tween Make3(TweenTarget target, Object* link, Vector3 end, float duration) {
    float v[3] = {end.x, end.y, end.z};
    return Make(target, 3, link, v, duration);
}
Tween Make4(TweenTarget target, Object* link, Color end, float duration) {
    // Alpha is the fourth component, so a colour tween drives it too: to keep the opacity, pass an
    // end colour with the present alpha.
    float v[4] = {end.r, end.g, end.b, end.a};
    return Make(target, 4, link, v, duration);
}
}  // namespace

// The lambdas own the moved callbacks, and no linked object is passed, so whatever the callbacks
// capture must stay valid while the tween can run. An empty getter gives a start of 0 and an empty
// setter drops the writes, because calling an empty std::function would throw.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Sys().CreateCustom(
        1, &end, duration, [g = std::move(getter)](float* v) { v[0] = g ? g() : 0.0f; },
        [s = std::move(setter)](const float* v) { if (s) s(v[0]); });
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
    // The end array, the getter and the setter must agree on the order x, y, as the system sees
    // only indexed floats.
    float e[2] = {end.x, end.y};
    return Sys().CreateCustom(
        2, e, duration,
        [g = std::move(getter)](float* v) {
            Vector2 x = g ? g() : Vector2{};
            v[0] = x.x, v[1] = x.y;
        },
        [s = std::move(setter)](const float* v) { if (s) s({v[0], v[1]}); });
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
    float e[3] = {end.x, end.y, end.z};
    return Sys().CreateCustom(
        3, e, duration,
        [g = std::move(getter)](float* v) {
            Vector3 x = g ? g() : Vector3{};
            v[0] = x.x, v[1] = x.y, v[2] = x.z;
        },
        [s = std::move(setter)](const float* v) { if (s) s({v[0], v[1], v[2]}); });
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    float e[4] = {end.r, end.g, end.b, end.a};
    return Sys().CreateCustom(
        4, e, duration,
        [g = std::move(getter)](float* v) {
            // Without a getter the start is a default-constructed Color.
            Color x = g ? g() : Color{};
            v[0] = x.r, v[1] = x.g, v[2] = x.b, v[3] = x.a;
        },
        [s = std::move(setter)](const float* v) { if (s) s({v[0], v[1], v[2], v[3]}); });
}

Tween Tweens::Fade(Image* image, float alpha, float duration) { return Make1(TweenTarget::ImageAlpha, image, alpha, duration); }
Tween Tweens::Fade(Text* text, float alpha, float duration) { return Make1(TweenTarget::TextAlpha, text, alpha, duration); }
Tween Tweens::Fade(CanvasGroup* group, float alpha, float duration) {
    return Make1(TweenTarget::GroupAlpha, group, alpha, duration);
}
Tween Tweens::ColorTo(Image* image, Color color, float duration) {
    return Make4(TweenTarget::ImageColor, image, color, duration);
}
Tween Tweens::ColorTo(Text* text, Color color, float duration) { return Make4(TweenTarget::TextColor, text, color, duration); }
Tween Tweens::FillAmount(Image* image, float fill, float duration) {
    return Make1(TweenTarget::FillAmount, image, fill, duration);
}
Tween Tweens::Move(Transform& t, Vector3 position, float duration) {
    // The link is the game object that owns the Transform, not the Transform itself; the other
    // transform tweens do the same.
    return Make3(TweenTarget::Position, &t.gameObject(), position, duration);
}
Tween Tweens::LocalMove(Transform& t, Vector3 localPosition, float duration) {
    return Make3(TweenTarget::LocalPosition, &t.gameObject(), localPosition, duration);
}
Tween Tweens::Scale(Transform& t, Vector3 localScale, float duration) {
    return Make3(TweenTarget::LocalScale, &t.gameObject(), localScale, duration);
}
Tween Tweens::Scale(Transform& t, float localScale, float duration) {
    return Scale(t, Vector3{localScale, localScale, localScale}, duration);
}
Tween Tweens::Typewriter(Text* text, std::string endText, float duration, bool richText) {
    // The end value is a string, not floats, so this bypasses Make and has its own creation call.
    return Sys().CreateTypewriter(text, endText, duration, richText);
}

Tween Tweens::Sequence() { return Sys().CreateSequence(); }

int Tweens::Kill(int id, bool complete) { return Sys().Kill(id, complete); }
int Tweens::Kill(std::string_view id, bool complete) { return Sys().Kill(id, complete); }
int Tweens::KillTarget(const Object* target, bool complete) { return Sys().KillTarget(target, complete); }
void Tweens::KillAll(bool complete) { Sys().KillAll(complete); }
bool Tweens::IsTweening(int id) { return Sys().IsTweening(id); }
bool Tweens::IsTweening(std::string_view id) { return Sys().IsTweening(id); }
int Tweens::ActiveCount() { return Sys().activeCount(); }

}  // namespace engine
