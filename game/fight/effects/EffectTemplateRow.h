#pragma once
// One row of the effect template table: the effect key (an EffectEnum name,
// at its value's position), the kind of object its template builds, the
// component class it carries, and that component's template values. Absent
// members take the kind's defaults from the table's "defaults" section.
#include <string>
#include <vector>

#include "engine/storage/Json.h"

struct EffectTemplateRow {
    std::string key;
    std::string kind;       // Shot, Projectile, Bullet, UltimateBullet, Beam, BeamOneHit, Burst, Effect
    std::string component;  // the class the object carries (a kind may allow several)
    std::string hitEffect;  // key of its hit effect ("" none)
    std::string audio;      // launch or effect sound
    float speed = 0;
    float radius = 0.25f;   // collider radius of shots and projectiles
    float timeLock = 0;
    float numberTakeHit = 4;
    bool isPush = false;
    float speedMoveAfterCollison = 1.3f;
    bool ignoreCollisionWithGround = false;
    bool ignoreDef = false;
    bool isShowEffect = true;
    bool isShowEffectPush = true;
    bool autoDisable = true;
    bool notShowExplosionCollisionWithOtherSkill = false;
    bool waitTimeDestroy = false;
    float startSizePar = 1;
    float lenghtSkill = 10;
    float timeDisableEffect = 0.3f;
    int maxCollisionNumber = 3;
    int particles = 0;       // particles emitted at once (bursts, visible effects)
    float lifetime = 1;      // particle life
    float particleSpeed = 8;
    float spreadAngle = 30;
    float time = 1;          // life of effects
    std::string anim;        // clip of skeletal effects

    // Problems of the row, each starting with `where`.
    std::vector<std::string> Validate(const std::string& where) const;
};
OMBRELUX_JSON_RECORD(EffectTemplateRow, key, kind, component, hitEffect, audio, speed, radius, timeLock, numberTakeHit,
                     isPush, speedMoveAfterCollison, ignoreCollisionWithGround, ignoreDef, isShowEffect,
                     isShowEffectPush, autoDisable, notShowExplosionCollisionWithOtherSkill, waitTimeDestroy,
                     startSizePar, lenghtSkill, timeDisableEffect, maxCollisionNumber, particles, lifetime,
                     particleSpeed, spreadAngle, time, anim)
