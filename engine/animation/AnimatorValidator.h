#pragma once
// Load-time checks of a controller and the clips it uses (from its clip set
// or its own default clips). Returns one clear message per fault; an empty
// list means the pair is sound.
//
// Checked: duplicate parameter and state names; the default state; transition
// targets; conditions on unknown parameters, with an operator or value that
// does not fit the parameter's type; any-state transitions with neither
// conditions nor exit time (they would fire every update); states with no
// transition out that are not marked "terminal"; resetOnEntry names;
// unregistered behaviour names; states whose clip is missing; clip lengths;
// event times outside the clip; events naming a method that none of the
// target classes has (or, with no targets given, that no class registered);
// clip-set overrides of unknown states.
#include <string>
#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipSet.h"

namespace engine {

class AnimatorValidator {
public:
    struct Options {
        // Classes of the animator's object whose event methods clips may call.
        std::vector<AnimationEvents::ClassRef> eventTargets;
        bool checkBehaviours = true;
        bool checkEvents = true;
    };

    static std::vector<std::string> Validate(const AnimatorController& controller, const ClipSet* clips,
                                             const Options& options);
    static std::vector<std::string> Validate(const AnimatorController& controller, const ClipSet* clips = nullptr) {
        return Validate(controller, clips, Options{});
    }
};

}  // namespace engine
