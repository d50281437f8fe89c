#pragma once
// Ready-made tweens on the current runtime, and kills by id or target.
// Every tween here eases with the library default (OutQuad) unless told
// otherwise and is tied to its target: it stops silently when the target is
// destroyed.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Image;
class Object;
class Text;
class Transform;

class Tweens {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    // Any value through a getter (read when the tween starts) and a setter.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

    static Tween Fade(Image* image, float alpha, float duration);
    static Tween Fade(Text* text, float alpha, float duration);
    static Tween Fade(CanvasGroup* group, float alpha, float duration);
    static Tween ColorTo(Image* image, Color color, float duration);
    static Tween ColorTo(Text* text, Color color, float duration);
    static Tween FillAmount(Image* image, float fill, float duration);
    static Tween Move(Transform& t, Vector3 position, float duration);
    static Tween LocalMove(Transform& t, Vector3 localPosition, float duration);
    static Tween Scale(Transform& t, Vector3 localScale, float duration);
    static Tween Scale(Transform& t, float localScale, float duration);
    // Reveals `text` character by character (tags whole, see Text) over `duration`.
    static Tween Typewriter(Text* text, std::string endText, float duration, bool richText = true);

    // An empty sequence (linear), to fill with Append/Join/Insert before it starts.
    static Tween Sequence();

    // Tweens with this id or target; `complete` jumps them to their end first.
    static int Kill(int id, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
    static int KillTarget(const Object* target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(int id);
    static bool IsTweening(std::string_view id);
    static int ActiveCount();
};

}  // namespace engine
