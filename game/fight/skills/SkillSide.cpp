#include "game/fight/skills/SkillSide.h"

#include "engine/core/GameObject.h"

SkillSide SkillSide::Of(std::string_view tag) {
    if (tag == "Enemy") return {"SkillPlayer", "SkillEnemy", "OfPlayer"};
    return {"SkillEnemy", "SkillPlayer", "OfEnemy"};
}

bool SkillSide::IsSideTag(std::string_view tag) { return tag == "Enemy" || tag == "Player"; }

uint32_t SkillSide::ContactLayers(std::string_view tagTarget, std::initializer_list<int> layers) {
    if (tagTarget == engine::GameObject::kUntagged) return engine::Component::kAllLayers;
    uint32_t mask = 0;
    for (const int layer : layers)
        if (layer >= 0 && layer < 32) mask |= 1u << layer;
    return mask;
}
