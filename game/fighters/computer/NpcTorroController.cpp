/*
 * Builds the class record for a fighter whose moves are strikes, not releases: two events for the
 * small hits, four effect fields and the fixed keys.
 */
#include "game/fighters/computer/NpcTorroController.h"

#include "game/core/ObjTag.h"

FighterClass NpcTorroController::Class() {
    using C = NpcTorroController;
    return FighterClass::Of<C>(
        "NpcTorroController", false,
        [] {
            RegisterStrikeEvents();  // DmgToTarget: this class's
            // The other skill's small hits need their own event, because they use OtherStrike and
            // skill3Small where DmgToTarget uses Strike and skill2Small.
            engine::AnimationEvents::Register<C>("DmgToTarget2", &C::DmgToTarget2);
        },
        {{"skill2Small", &FieldOf<C, &C::skill2Small>, ""},
         {"skill2Final", &FieldOf<C, &C::skill2Final>, ""},
         {"skill3Small", &FieldOf<C, &C::skill3Small>, ""},
         {"skill3Final", &FieldOf<C, &C::skill3Final>, ""}},
        {{ObjTag::ShootKiBlast, "Shot"}, {ObjTag::BlinkEffect, ""}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
}
