/*
 * Gives the fight's layer numbers their names in the engine's layer table, and compares an
 * object's layer by name.
 */
#include "game/fight/manager/FightLayers.h"

#include "engine/core/Layers.h"

void FightLayers::Define() {
    engine::Layers::Define(Player, "Player");
    engine::Layers::Define(Enemy, "Enemy");
    engine::Layers::Define(Ground, "Ground");
    engine::Layers::Define(Shoot, "Shoot");
    engine::Layers::Define(SkillPlayer, "SkillPlayer");
    engine::Layers::Define(SkillEnemy, "SkillEnemy");
    engine::Layers::Define(AtkBoxPlayer, "AtkBoxPlayer");
    engine::Layers::Define(AtkBoxEnemy, "AtkBoxEnemy");
}

bool FightLayers::IsOnLayer(int objectLayer, std::string_view layerName) {
    // An empty name matches no layer, even if LayerToName gives an empty string for an unnamed
    // one.
    return !layerName.empty() && engine::Layers::LayerToName(objectLayer) == layerName;
}
