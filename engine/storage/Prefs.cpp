/*
 * Chooses which store the static Prefs calls reach, and counts each switch as a change for cached
 * reads.
 */
#include "engine/storage/Prefs.h"

namespace engine {

namespace {
PrefStore& MemoryStore() {
    static PrefStore store;
    return store;
}
PrefStore* current = nullptr;
}  // namespace

void Prefs::Use(PrefStore* store) {
    current = store;
    PrefStore::NoteChange();
}

PrefStore& Prefs::Current() { return current ? *current : MemoryStore(); }

}  // namespace engine
