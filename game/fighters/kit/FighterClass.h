#pragma once
// What the fighter templates and their checks know of one fighter class: its
// name, its side, how it is added to a fighter object, its animation events,
// the effect-key fields a template sets, the pool keys it fires by name and
// the template parts it reads. Each family file lists its classes in one
// registration list (the game is a static library: nothing registers itself).
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "game/core/EffectEnum.h"

class BaseController;

// An effect-key field set by the template, and the kind of effect template
// its release needs ("Beam", "Projectile"...; empty: any).
struct KeyField {
    const char* name;
    EffectEnum* (*of)(BaseController&);
    const char* kind = "";
};

// A boolean field set by the template ("flags"). It may choose the kind of
// one key field's release: `kindOn` when the flag is set, else `kindOff`.
struct FlagField {
    const char* name;
    bool* (*of)(BaseController&);
    bool byDefault = false;
    const char* keyField = nullptr;
    const char* kindOn = "";
    const char* kindOff = "";
};

// A pool key the class fires by name, with the kind its release needs.
struct FiredKey {
    std::string key;
    std::string kind;
    std::string component = {};  // the skill component its template must carry (empty: the kind's)
};

struct FighterClass {
    std::string name;
    bool player = true;
    BaseController* (*add)(engine::GameObject&) = nullptr;
    engine::AnimationEvents::ClassRef ref;
    void (*registerEvents)() = nullptr;
    std::vector<KeyField> keyFields;
    std::vector<FiredKey> fixedKeys;     // pool keys fired by name
    std::vector<std::string> parts;      // template parts read
    // Events that end a teleport's invulnerability (a clip that starts one
    // must also fire one of these, or StopTele when the list is empty).
    std::vector<std::string> invulnerabilityEnds;
    std::vector<FlagField> flagFields;  // set after Of() by a class that has any

    // The key field of that name, or null.
    const KeyField* Field(std::string_view field) const {
        for (const KeyField& f : keyFields)
            if (field == f.name) return &f;
        return nullptr;
    }
    const FlagField* Flag(std::string_view flag) const {
        for (const FlagField& f : flagFields)
            if (flag == f.name) return &f;
        return nullptr;
    }

    template <class T>
    static FighterClass Of(std::string name, bool player, void (*registerEvents)(), std::vector<KeyField> keyFields,
                           std::vector<FiredKey> fixedKeys, std::vector<std::string> parts,
                           std::vector<std::string> invulnerabilityEnds = {}) {
        FighterClass c;
        c.ref = engine::AnimationEvents::ClassRef::Of<T>(name);
        c.name = std::move(name);
        c.player = player;
        c.add = [](engine::GameObject& go) -> BaseController* { return go.AddComponent<T>(); };
        c.registerEvents = registerEvents;
        c.keyFields = std::move(keyFields);
        c.fixedKeys = std::move(fixedKeys);
        c.parts = std::move(parts);
        c.invulnerabilityEnds = std::move(invulnerabilityEnds);
        return c;
    }

    // A computer twin firing the same keys and reading the same parts as its
    // player class. Key fields hold accessors of their own class, so a twin
    // names its own.
    template <class T>
    static FighterClass TwinOf(const FighterClass& player, std::string name, void (*registerEvents)(),
                               std::vector<KeyField> keyFields = {}) {
        return Of<T>(std::move(name), false, registerEvents, std::move(keyFields), player.fixedKeys, player.parts,
                     player.invulnerabilityEnds);
    }
};

// The field accessor of a class's boolean member.
template <class C, bool C::*M>
bool* FlagOf(BaseController& f) {
    return &(static_cast<C&>(f).*M);
}

// The field accessor of a class's EffectEnum member.
template <class C, EffectEnum C::*M>
EffectEnum* FieldOf(BaseController& f) {
    return &(static_cast<C&>(f).*M);
}
