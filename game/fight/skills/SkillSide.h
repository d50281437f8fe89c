#pragma once
// The side rules of skill objects: a skill object is fired with the tag of
// the side it hits ("Enemy" by the player's fighter, "Player" by the
// computer's); from it come its own layer, the opposing skill layer whose
// objects stop it, and the name a shot takes.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct SkillSide {
    const char* ownLayer;     // "SkillPlayer" or "SkillEnemy"
    const char* targetLayer;  // the other one
    const char* shotName;     // "OfPlayer" or "OfEnemy"
    // The indices of the two layers (engine::Layers::NameToLayer: -1 when no
    // layer has the name), looked up again only when a layer was named since.
    int ownLayerIndex;
    int targetLayerIndex;

    // Any tag other than "Enemy" counts as the computer's side.
    static SkillSide Of(std::string_view tag);
    // The index of the shots' layer ("Shoot"), found the same way.
    static int ShotLayer();
    // True for the two side tags.
    static bool IsSideTag(std::string_view tag);
    // The contact filter (engine::Component::SetContactLayers) of a skill
    // object aimed at `tagTarget` whose hooks, of the untagged objects, act
    // only on those on `layers` (-1 for none): every layer when the target
    // tag is the untagged objects' own.
    static uint32_t ContactLayers(std::string_view tagTarget, std::initializer_list<int> layers);
};
