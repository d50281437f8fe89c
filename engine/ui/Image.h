#pragma once
// A sprite drawn in its rectangle, tinted by its colour; a filled image shows
// only the fill amount of it (a bar or a radial wipe).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Cloneable<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Kind kind() const override { return Kind::Image; }

    const std::string& sprite() const { return sprite_; }
    // Copies into the held name (no allocation when it fits or is unchanged).
    void SetSprite(std::string_view name) {
        if (sprite_ != name) sprite_.assign(name);
    }

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: the start edge.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);

    // Material by name; empty is the normal look. "Gray" is the greyed look.
    static constexpr const char* kGray = "Gray";
    const std::string& material() const { return material_; }
    void SetMaterial(std::string name) { material_ = std::move(name); }
    bool isGray() const { return material_ == kGray; }
    void SetGray(bool gray) { material_ = gray ? kGray : ""; }

private:
    std::string sprite_;
    std::string material_;
    float fillAmount_ = 1;
};

}  // namespace engine
