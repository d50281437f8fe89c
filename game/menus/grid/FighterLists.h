#pragma once
// The home scene's fighter lists (the collection screen and the two
// choosers) as an unlock reaches them: after the reveal's confirm and the
// spin's fighter claim every live list refreshes from the sorted collection.
#include <functional>

namespace engine {
class Component;
}

class FighterLists {
public:
    // `unlockNewCharacter` runs while `owner` lives.
    static void Add(engine::Component* owner, std::function<void()> unlockNewCharacter);
    static void Remove(const engine::Component* owner);
    static void UnlockNewCharacter();
};
