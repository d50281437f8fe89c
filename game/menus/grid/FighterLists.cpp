/*
 * Keeps one shared registry of refresh callbacks, one per owner, and runs them on an unlock.
 * Entries of destroyed owners are dropped on each call.
 */
#include "game/menus/grid/FighterLists.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace {
struct Entry {
    engine::Weak<engine::Component> owner;
    // Used only for comparing addresses in Remove, never dereferenced.
    const engine::Component* key;
    std::function<void()> call;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
}  // namespace

void FighterLists::Add(engine::Component* owner, std::function<void()> unlockNewCharacter) {
    Remove(owner);
    Entries().push_back({engine::Weak<engine::Component>(owner), owner, std::move(unlockNewCharacter)});
}

void FighterLists::Remove(const engine::Component* owner) {
    std::erase_if(Entries(), [owner](const Entry& e) { return !e.owner || e.key == owner; });
}

void FighterLists::UnlockNewCharacter() {
    Remove(nullptr);
    // A list may add or remove entries while it refreshes.
    const std::vector<Entry> now = Entries();
    // The owner is tested again here because an earlier callback may have destroyed it.
    for (const Entry& e : now)
        if (e.owner) e.call();
}
