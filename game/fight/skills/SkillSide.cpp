/*
 * Turns the tag a skill object is aimed at into layer names, layer indices and a contact mask. Of
 * and ShotLayer read one shared cache of three indices, which CurrentLayers refills when the
 * engine's naming counter has changed. ContactLayers builds its mask only from the indices its
 * caller passes in.
 */
#include "game/fight/skills/SkillSide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"

namespace {

// The layers skill objects compare with, found by name while no layer was named since.
struct SkillLayers {
    uint32_t names = 0;  // engine::Layers::names() when found (0: never)
    int skillPlayer = -1, skillEnemy = -1, shoot = -1;
};

const SkillLayers& CurrentLayers() {
    static SkillLayers layers;
    if (layers.names != engine::Layers::names())
        layers = {engine::Layers::names(), engine::Layers::NameToLayer("SkillPlayer"),
                  engine::Layers::NameToLayer("SkillEnemy"), engine::Layers::NameToLayer("Shoot")};
    return layers;
}

}  // namespace

SkillSide SkillSide::Of(std::string_view tag) {
    const SkillLayers& layers = CurrentLayers();
    if (tag == "Enemy") return {"SkillPlayer", "SkillEnemy", "OfPlayer", layers.skillPlayer, layers.skillEnemy};
    return {"SkillEnemy", "SkillPlayer", "OfEnemy", layers.skillEnemy, layers.skillPlayer};
}

int SkillSide::ShotLayer() { return CurrentLayers().shoot; }

bool SkillSide::IsSideTag(std::string_view tag) { return tag == "Enemy" || tag == "Player"; }

uint32_t SkillSide::ContactLayers(std::string_view tagTarget, std::initializer_list<int> layers) {
    if (tagTarget == engine::GameObject::kUntagged) return engine::Component::kAllLayers;
    uint32_t mask = 0;
    for (const int layer : layers)
        if (layer >= 0 && layer < 32) mask |= 1u << layer;
    return mask;
}
