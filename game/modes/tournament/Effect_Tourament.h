#pragma once
// The bracket's animated header: grey for half a second, then the particles
// and the start animation, then its loop. Each bracket open restarts it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
class SkeletonGraphic;
}  // namespace engine

class Effect_Tourament : public engine::Component {
public:
    static constexpr float GrayWait = 0.5f;

    engine::SkeletonGraphic* skeletonGraphic = nullptr;
    std::string animStart = "start";
    std::string animLoop = "loop";
    std::string animGray = "gray";
    engine::ParticleSystem* particleSystem_Win = nullptr;

    void Start_Effect();

private:
    engine::Routine Delay_Effect();
    engine::RoutineHandle running_;
};
