#pragma once
// Fighters whose two special moves each end in one release: the class names
// its rows (`Rows`, `UltimateRelease`, `OtherRelease`) and, when a row has no
// pool key, the template field that holds it (`skill2Tag` for the ultimate,
// `skill3Tag` for the other skill). Skill2 and Skill3 fire the rows, and
// ClassOf builds the registration from them: the key fields with the kind
// each row needs, the fixed keys (the shot's and the rows') and the parts read.
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

// The effect-template kind a release of this kind needs.
constexpr const char* TemplateKindOf(ReleaseKind kind) {
    switch (kind) {
    case ReleaseKind::Projectile:
    case ReleaseKind::Stationary: return "Projectile";
    case ReleaseKind::Beam: return "Beam";
    case ReleaseKind::Burst: return "Burst";
    case ReleaseKind::Bullet: return "Bullet";
    case ReleaseKind::OneHitBeam: return "BeamOneHit";
    }
    return "";
}

template <class Derived, class Base>
class ReleaseFighter : public KitFighter<Derived, Base> {
public:
    void Skill2() override { MoveKit::Release(*this, Derived::UltimateRelease, FieldKey<true>()); }
    void Skill3() override { MoveKit::Release(*this, Derived::OtherRelease, FieldKey<false>()); }

    static FighterClass ClassOf(std::string name, std::vector<std::string> parts = {"shootPoint", "parTuluc",
                                                                                  "parTuLucAnotherSkill"}) {
        std::vector<KeyField> fields;
        std::vector<FiredKey> fixed{{Derived::Rows.shot, "Shot"}};
        auto add = [&](const ReleaseDef& def, const char* field, EffectEnum* (*of)(BaseController&)) {
            if (def.key) fixed.push_back({def.key, TemplateKindOf(def.kind)});
            else fields.push_back({field, of, TemplateKindOf(def.kind)});
        };
        if constexpr (kTagged) {
            add(Derived::UltimateRelease, "skill2Tag", &FieldOf<Derived, &Derived::skill2Tag>);
            add(Derived::OtherRelease, "skill3Tag", &FieldOf<Derived, &Derived::skill3Tag>);
        } else {
            add(Derived::UltimateRelease, nullptr, nullptr);
            add(Derived::OtherRelease, nullptr, nullptr);
        }
        return FighterClass::Of<Derived>(std::move(name), std::is_same_v<Base, PlayerController>, nullptr,
                                         std::move(fields), std::move(fixed), std::move(parts));
    }

protected:
    // The pool key of a row without one: the template field of its move.
    template <bool Ultimate>
    std::string_view FieldKey() {
        if constexpr (kTagged) {
            const Derived& d = static_cast<const Derived&>(*this);
            return EffectEnumName(Ultimate ? d.skill2Tag : d.skill3Tag);
        } else {
            return {};
        }
    }

private:
    static constexpr bool kTagged = requires(Derived& d) {
        d.skill2Tag;
        d.skill3Tag;
    };
};
