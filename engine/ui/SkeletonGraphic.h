#pragma once
// A skeleton shown in the interface: the SkeletonAnimation on the same object
// plays its tracks, and this graphic draws it in the object's rectangle
// (idle previews, tap effects, reveals). Without data or an animation on
// track 0 nothing is drawn. Whenever new data arrives and track 0 is empty,
// the starting animation (if any) is set on it.
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic : public Cloneable<SkeletonGraphic, Graphic> {
public:
    SkeletonGraphic() { raycastTarget = false; }
    Kind kind() const override { return Kind::Skeleton; }

    // The animation player (added to the object when missing).
    SkeletonAnimation& skeleton();
    const SkeletonAnimation* skeletonOrNull() const;
    // Whether something plays on track 0 (what a painter shows).
    bool IsShowing() const;

    std::string startingAnimation;
    bool startingLoop = true;

    void LateUpdate() override;

private:
    const SkeletonData* started_ = nullptr;
    // GetComponent<SkeletonAnimation>(), kept while the object's components
    // stay the same: a component can go only by its own removal, which changes
    // the version, or with the whole object, this graphic included, so the
    // kept pointer is valid while the version holds. Inline: ten of these in a
    // fight's interface call it every frame.
    SkeletonAnimation* KeptPlayer() {
        const GameObject& go = gameObject();
        if (playerOf_ == &go && playerVersion_ == go.componentsVersion() && !(player_ && player_->IsDestroying()))
            return player_;
        return FindPlayer();
    }
    SkeletonAnimation* FindPlayer();
    SkeletonAnimation* player_ = nullptr;
    const GameObject* playerOf_ = nullptr;
    uint32_t playerVersion_ = 0;
};

}  // namespace engine
