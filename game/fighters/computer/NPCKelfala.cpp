/*
 * Registers the twin's class with one animation event for each ball of the ultimate and two
 * template fields for the pool keys. Those pools are declared with their fields, so the fixed list
 * names just the shot.
 */
#include "game/fighters/computer/NPCKelfala.h"

#include "game/core/ObjTag.h"

FighterClass NPCKelfala::Class() {
    return FighterClass::Of<NPCKelfala>(
        "NPCKelfala", false,
        [] {
            using engine::AnimationEvents;
            // The numbers run against the ball indices: Skill2_1 fires ball 1, Skill2_2 ball 0.
            AnimationEvents::Register<NPCKelfala>("Skill2_1", &NPCKelfala::Skill2_1);
            AnimationEvents::Register<NPCKelfala>("Skill2_2", &NPCKelfala::Skill2_2);
        },
        {{"skill2Tag", &FieldOf<NPCKelfala, &NPCKelfala::skill2Tag>, "Projectile"},
         {"skill3Tag", &FieldOf<NPCKelfala, &NPCKelfala::skill3Tag>, "Projectile"}},
        {{ObjTag::ShootKiBlast, "Shot"}},
        {"shootPoint", "parTuluc", "parTuLucAnotherSkill", "trnBalls"});
}
