/*
 * Keeps one process-wide map from behaviour name to factory; Create looks a name up and has its
 * factory build a new behaviour from the state's fields.
 */
#include "engine/animation/StateBehaviourRegistry.h"

#include <map>

namespace engine {

namespace {
// Built on first use, so a registration made during another file's static initialisation still
// finds a constructed map.
std::map<std::string, StateBehaviourRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateBehaviourRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void StateBehaviourRegistry::Register(std::string_view name, Factory factory) {
    Factories()[std::string(name)] = std::move(factory);
}

void StateBehaviourRegistry::Unregister(std::string_view name) {
    auto& f = Factories();
    if (auto it = f.find(name); it != f.end()) f.erase(it);
}

bool StateBehaviourRegistry::Has(std::string_view name) {
    auto& f = Factories();
    auto it = f.find(name);
    // An entry holding an empty function counts as unknown, matching Create, which must not call
    // one.
    return it != f.end() && it->second;
}

std::unique_ptr<StateMachineBehaviour> StateBehaviourRegistry::Create(std::string_view name,
                                                                      const BehaviourFields& fields) {
    auto& f = Factories();
    auto it = f.find(name);
    if (it == f.end() || !it->second) return nullptr;
    return it->second(fields);
}

}  // namespace engine
