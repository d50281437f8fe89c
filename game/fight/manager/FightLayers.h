#pragma once
// The fight's physics layers (project settings): the two fighters' layers,
// the ground, the shots, each side's skill objects and each side's combo hit
// box. Defining them is idempotent; every fight scene and test calls it.
#include <string_view>

class FightLayers {
public:
    static constexpr int Player = 8;
    static constexpr int Enemy = 9;
    static constexpr int Ground = 10;
    static constexpr int Shoot = 11;
    static constexpr int SkillPlayer = 12;
    static constexpr int SkillEnemy = 13;
    static constexpr int AtkBoxPlayer = 14;
    static constexpr int AtkBoxEnemy = 15;

    // Names the layers above.
    static void Define();
    static constexpr int Mask(int layer) { return 1 << layer; }
    // The masks the computer's fighter senses danger with: the shots, the
    // player's skill objects and the player's combo hit box.
    static constexpr int NpcLayerShoot = 1 << Shoot;
    static constexpr int NpcLayerSkill = 1 << SkillPlayer;
    static constexpr int NpcLayerBoxAtk = 1 << AtkBoxPlayer;
    // Whether an object's layer has that name.
    static bool IsOnLayer(int objectLayer, std::string_view layerName);
};
