#pragma once
// Fighter templates that use only the base moves: a player or computer
// fighter on the generic state machines, for every fighter id that no fighter
// class has registered a template for yet ("Player/<id>", "NPC/<id>").
#include <string>

namespace engine {
class GameObject;
}
class BaseController;

class BaseFighterTemplates {
public:
    // The clip set the generic fighters play.
    static constexpr const char* ClipSet = "Goki";

    // Builds one fighter object of `id` (its creation runs when it wakes).
    static engine::GameObject* Build(bool isPlayer, int id);
    // The body every fighter template shares: physics, own sound source, melee
    // hit box, skeleton with after-image trail, and the side's state machine
    // with a clip set. The fighter component is the caller's.
    static engine::GameObject* BuildBody(bool isPlayer, int id, const std::string& clipSet);
    // Side, id, and the computer's danger masks, on a fighter just added.
    static void Finish(BaseController& fighter, bool isPlayer, int id);
    // Registers the templates still missing: playable ids for both sides,
    // story creep and elite ids for the computer's side.
    static void RegisterMissing();
};
