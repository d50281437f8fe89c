#pragma once
// A banner of the fight scene (the start animation, the knock-out banner): an
// interface skeleton whose "animation" carries "banner" events. Each event's
// text shows until the next one; the text clears when the animation completes,
// and the object stays on as the scene left it.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SkeletonAnimation;
class SkeletonData;
class Text;
}  // namespace engine

class FightBanner : public engine::Component {
public:
    static constexpr const char* Animation = "animation";
    static constexpr const char* TextEvent = "banner";

    engine::Weak<engine::SkeletonAnimation> skeleton;
    engine::Weak<engine::Text> text;

    // Switches the banner's object on and plays its animation once on track 0.
    void Play();
    // Play() on the object's banner; an object without one is only switched on.
    static void PlayOn(engine::GameObject* go);

    // The banner skeleton skeleton/NAME.json, which must hold "animation";
    // null, with the reason logged, when it does not load.
    static std::shared_ptr<const engine::SkeletonData> Load(const std::string& name);

    // Hooks the skeleton's events to the text, once (Play does it too; the
    // scene does it when it builds the banner, so a first banner in the
    // middle of a fight allocates nothing).
    void Bind();

private:
    void Show(const std::string& value);
    bool bound_ = false;
};
