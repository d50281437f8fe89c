#pragma once
// The pooled record behind a Tween handle (internal to the tween module).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/InlineFunction.h"
#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;

enum class LoopType { Restart, Yoyo };

namespace detail {

enum class TweenKind : uint8_t { Value, Sequence };

// What a value tween drives: a custom setter or one of the ready-made targets.
enum class TweenTarget : uint8_t {
    Custom, ImageAlpha, TextAlpha, GroupAlpha, Position, LocalPosition, LocalScale,
    FillAmount, ImageColor, TextColor, Typewriter,
};

struct TweenState;

struct SequenceItem {
    TweenState* tween = nullptr;     // null for a callback
    InlineFunction<void()> callback;
    float at = 0;
    bool fired = false;
};

struct TweenState {
    uint32_t generation = 1;
    TweenKind kind = TweenKind::Value;
    TweenTarget target = TweenTarget::Custom;
    int dims = 1;
    float from[4] = {}, to[4] = {};
    InlineFunction<void(float*)> getter;
    InlineFunction<void(const float*)> setter;
    Weak<Object> link;
    bool linked = false;
    std::string text;     // typewriter: the end text
    std::string scratch;  // typewriter: the text shown
    int shownChars = -1;
    bool richText = true;

    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1 endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float easeParam = 0, easePeriod = 0;
    bool realTime = false;
    bool autoKill = true;
    bool playing = true;

    bool started = false;        // start values taken
    bool completeFired = false;
    bool killed = false;
    TweenState* parent = nullptr;  // the sequence it belongs to
    float position = 0;          // time since it began, its delay included
    int currentLoop = 0;

    bool hasIntId = false;
    int intId = 0;
    std::string stringId;  // empty: none

    InlineFunction<void()> onComplete;

    std::vector<SequenceItem> items;  // sequences
    float lastInsertAt = 0;
    bool sorted = false;
};

}  // namespace detail
}  // namespace engine
