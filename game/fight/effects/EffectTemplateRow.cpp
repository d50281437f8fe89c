/*
 * Checks a template row against the rules of its kind and gathers the problems as text instead of
 * stopping at the first. A static table says which component classes each kind may carry; the
 * later tests cover numbers, some of them for certain kinds only. An unknown kind ends the check
 * early, since its component cannot be judged.
 */
#include "game/fight/effects/EffectTemplateRow.h"

#include <fmt/format.h>

#include "game/core/EffectEnum.h"

namespace {

struct KindRule {
    const char* kind;
    std::vector<const char*> components;
};

const std::vector<KindRule>& Rules() {
    // Built on the first call and unchanged after that, so the rule pointer Validate takes into it
    // stays valid.
    static const std::vector<KindRule> rules = {
        {"Shot", {"ShootController"}},
        {"Projectile", {"SkillShoot", "GokiAnotherSkill", "AnotherSkillPisolo", "BulletUltimateSarute"}},
        {"Bullet", {"AnotherBulletTaruno"}},
        {"UltimateBullet", {"UltimateBulletTaruno"}},
        {"Beam", {"SkillKame", "AnotherSkillAndread16", "AnotherSkillAndread21", "AnotherSkillSarute", "GokiUltimate",
                  "UltimatePisolo"}},
        {"BeamOneHit", {"UlitmateAndread21"}},
        {"Burst", {"SkillParticle", "SkillParMigra"}},
        {"Effect", {"DisableWithTime", "EffectAnotherSkill", "PlaySpineSkill", "SpineEffect", "ParticleToTarget"}},
    };
    return rules;
}

}  // namespace

std::vector<std::string> EffectTemplateRow::Validate(const std::string& where) const {
    std::vector<std::string> errors;
    auto fail = [&](const std::string& what) { errors.push_back(where + ": " + what); };
    if (!EffectEnumFromName(key)) fail(fmt::format("\"{}\" is no effect key", key));
    const KindRule* rule = nullptr;
    for (const auto& r : Rules())
        if (kind == r.kind) rule = &r;
    if (!rule) {
        fail(fmt::format("unknown kind \"{}\"", kind));
        return errors;
    }
    bool known = false;
    for (const char* c : rule->components) known = known || component == c;
    if (!known) fail(fmt::format("a {} cannot carry \"{}\"", kind, component));
    if (!hitEffect.empty() && !EffectEnumFromName(hitEffect)) fail(fmt::format("hit effect \"{}\" is no effect key", hitEffect));

    // Divisors of the hit tables.
    if (kind == "Projectile" && !(numberTakeHit >= 1)) fail(fmt::format("numberTakeHit {} must be 1 or more", numberTakeHit));
    // The float tests are negated comparisons so that NaN fails too: !(NaN >= 2) is true, while
    // NaN < 2 would be false. The whole-number members can be compared directly.
    if (kind == "Bullet" && !(numberTakeHit >= 2)) fail(fmt::format("numberTakeHit {} must be 2 or more", numberTakeHit));
    if (kind == "Burst" && maxCollisionNumber < 1) fail(fmt::format("maxCollisionNumber {} must be 1 or more", maxCollisionNumber));
    if ((kind == "Beam" || kind == "BeamOneHit") && !(startSizePar > 0)) fail("startSizePar must be above 0");
    if ((kind == "Beam" || kind == "BeamOneHit") && !(lenghtSkill > 0)) fail("lenghtSkill must be above 0");
    if ((kind == "BeamOneHit" || kind == "Shot" || kind == "Projectile" || kind == "Bullet" ||
         kind == "UltimateBullet" || kind == "Beam") && !(speed > 0))
        fail("speed must be above 0");
    // Zero is allowed for all three times, whatever the kind.
    if (!(time >= 0) || !(timeLock >= 0) || !(timeDisableEffect >= 0)) fail("times must not be negative");
    // Applies only when waitTimeDestroy is set: a timeLock of 0.5 passes and 0.4 is reported.
    if (kind == "UltimateBullet" && waitTimeDestroy && !(timeLock >= 0.5f))
        fail("a held bullet needs timeLock of at least 0.5 s");
    // Tested for every kind, including those built without a circle collider; a row that leaves
    // radius out passes with 0.25.
    if (!(radius > 0)) fail("radius must be above 0");
    if (particles < 0) fail("particles must not be negative");
    return errors;
}
