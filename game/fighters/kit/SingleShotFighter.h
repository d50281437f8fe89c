#pragma once
// A fighter whose special moves are each one release from its charge
// effect: Skill2 fires the ultimate's row, Skill3 the other skill's. Beside
// its Rows the class declares `UltimateRelease` and `OtherRelease`
// (ReleaseDefs) and, for a release whose pool key is a template field,
// `UltimateKey` / `OtherKey` (its EffectEnum member; null: the row's key).
// `Describe` then builds its FighterClass from the same rows.
#include <string>
#include <string_view>
#include <vector>

#include "game/core/EffectEnum.h"
#include "game/fighters/kit/FighterClass.h"
#include "game/fighters/kit/KitFighter.h"

// The kind of effect template a release needs.
constexpr const char* TemplateKindOf(ReleaseKind kind) {
    switch (kind) {
    case ReleaseKind::Projectile:
    case ReleaseKind::Stationary: return "Projectile";
    case ReleaseKind::Beam: return "Beam";
    case ReleaseKind::Burst: return "Burst";
    case ReleaseKind::Bullet: return "Bullet";
    }
    return "";
}

template <class Derived, class Base>
class SingleShotFighter : public KitFighter<Derived, Base> {
public:
    static constexpr EffectEnum Derived::*UltimateKey = nullptr;
    static constexpr EffectEnum Derived::*OtherKey = nullptr;

    void Skill2() override { Fire(Derived::UltimateRelease, Derived::UltimateKey); }
    void Skill3() override { Fire(Derived::OtherRelease, Derived::OtherKey); }

    // The class as the templates know it: the shot and the fixed keys from
    // the rows, the key fields under the names given (null where the row has
    // a fixed key), and the three points every such fighter reads.
    static FighterClass Describe(std::string name, const char* ultimateField = nullptr,
                                 const char* otherField = nullptr) {
        std::vector<KeyField> fields;
        std::vector<FiredKey> fixed{{Derived::Rows.shot, "Shot"}};
        Add<Derived::UltimateKey>(Derived::UltimateRelease, ultimateField, fields, fixed);
        Add<Derived::OtherKey>(Derived::OtherRelease, otherField, fields, fixed);
        return FighterClass::Of<Derived>(std::move(name), std::is_same_v<Base, PlayerController>, nullptr,
                                         std::move(fields), std::move(fixed),
                                         {"shootPoint", "parTuluc", "parTuLucAnotherSkill"});
    }

protected:
    engine::GameObject* Fire(const ReleaseDef& def, EffectEnum Derived::*field) {
        Derived& self = static_cast<Derived&>(*this);
        return MoveKit::Release(self, def, field ? EffectEnumName(self.*field) : std::string_view{});
    }

private:
    template <EffectEnum Derived::*M>
    static void Add(const ReleaseDef& def, const char* field, std::vector<KeyField>& fields,
                    std::vector<FiredKey>& fixed) {
        if constexpr (M != nullptr) fields.push_back({field, &FieldOf<Derived, M>, TemplateKindOf(def.kind)});
        if (def.key) fixed.push_back({def.key, TemplateKindOf(def.kind)});
    }
};
