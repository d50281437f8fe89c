#pragma once
// The computer twins whose special moves are each one release fired by one
// event: Skill2 the ultimate's, Skill3 the other skill's. A twin derives from
// SingleShotTwin<Itself> and gives its rows:
//
//     static constexpr FighterRows Rows{...};
//     static constexpr ReleaseDef UltimateRelease{...}, OtherRelease{...};
//
// A release row with a fixed key fires it; one without fires the key its
// template set in skill2Tag / skill3Tag.
#include <string>
#include <vector>

#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

// The effect template kind a release needs.
constexpr const char* TemplateKind(ReleaseKind kind) {
    switch (kind) {
    case ReleaseKind::Beam: return "Beam";
    case ReleaseKind::Burst: return "Burst";
    case ReleaseKind::Bullet: return "Bullet";
    case ReleaseKind::Projectile:
    case ReleaseKind::Stationary: return "Projectile";
    }
    return "";
}

template <class Derived>
class SingleShotTwin : public KitFighter<Derived, NPCController> {
public:
    EffectEnum skill2Tag{};  // template: the ultimate's key (rows without a fixed key)
    EffectEnum skill3Tag{};  // template: the other skill's key (rows without a fixed key)

    void Skill2() override { MoveKit::Release(*this, Derived::UltimateRelease, EffectEnumName(skill2Tag)); }
    void Skill3() override { MoveKit::Release(*this, Derived::OtherRelease, EffectEnumName(skill3Tag)); }

protected:
    // The class as the templates know it, from the rows: the key fields of
    // the releases without a fixed key, the fixed keys with their kinds.
    static FighterClass ClassOf(std::string name) {
        std::vector<KeyField> fields;
        std::vector<FiredKey> fixed{{Derived::Rows.shot, "Shot"}};
        auto add = [&](const ReleaseDef& r, KeyField field) {
            if (r.key) fixed.push_back({r.key, TemplateKind(r.kind)});
            else fields.push_back(field);
        };
        add(Derived::UltimateRelease,
            {"skill2Tag", &FieldOf<SingleShotTwin, &SingleShotTwin::skill2Tag>, TemplateKind(Derived::UltimateRelease.kind)});
        add(Derived::OtherRelease,
            {"skill3Tag", &FieldOf<SingleShotTwin, &SingleShotTwin::skill3Tag>, TemplateKind(Derived::OtherRelease.kind)});
        return FighterClass::Of<Derived>(std::move(name), false, nullptr, std::move(fields), std::move(fixed),
                                         {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
    }
};
