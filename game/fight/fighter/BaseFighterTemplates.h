#pragma once
// Fighter templates that use only the base moves: a player or computer
// fighter on the generic state machines, for every fighter id that no fighter
// class has registered a template for yet ("Player/<id>", "NPC/<id>").
#include <string>

namespace engine {
class GameObject;
}

class BaseFighterTemplates {
public:
    // The clip set the generic fighters play.
    static constexpr const char* ClipSet = "Goki";

    // Builds one fighter object of `id` (its creation runs when it wakes).
    static engine::GameObject* Build(bool isPlayer, int id);
    // Registers the templates still missing: playable ids for both sides,
    // story creep and elite ids for the computer's side.
    static void RegisterMissing();
};
