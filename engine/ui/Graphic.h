#pragma once
// Base of everything an interface draws: a colour and whether the pointer
// can hit it. The rectangle comes from the object's RectTransform.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    enum class Kind { Image, Text, Line, Skeleton, Particles };
    virtual Kind kind() const = 0;

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    // Whether the pointer stops on this graphic.
    bool raycastTarget = true;

    // The object's RectTransform, added when missing.
    RectTransform& rectTransform();
    const RectTransform* rectTransformOrNull() const;

    void Awake() override;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
    Color color_ = Color::white();
};

}  // namespace engine
