#include "engine/animation/AnimationEvents.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct NameNode {
    std::deque<AnimationEvents::Entry> entries;  // stable while a receiver runs
    // Dynamic type of a receiver -> index of the entry it uses (-1: none).
    std::vector<std::pair<std::type_index, int>> resolved;
};

// Whether the class thrown by `thrower` is the entry's class or derives from
// it. Finding out throws and catches a pointer, so each pair of classes is
// asked once and the answer is shared by every event name: a class's events
// come from a handful of classes, while the validator asks about hundreds of
// names.
bool Derives(void (*thrower)(), const AnimationEvents::Entry& entry) {
    struct PairHash {
        std::size_t operator()(const std::pair<void (*)(), bool (*)(void (*)())>& p) const {
            return std::hash<const void*>{}(reinterpret_cast<const void*>(p.first)) * 31 +
                   std::hash<const void*>{}(reinterpret_cast<const void*>(p.second));
        }
    };
    static std::unordered_map<std::pair<void (*)(), bool (*)(void (*)())>, bool, PairHash> known;
    auto [it, fresh] = known.try_emplace({thrower, entry.catches}, false);
    if (fresh) it->second = entry.catches(thrower);
    return it->second;
}

std::map<std::string, NameNode, std::less<>>& Table() {
    static std::map<std::string, NameNode, std::less<>> table;
    return table;
}

NameNode* FindNode(std::string_view name) {
    auto& t = Table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

// Index of the most derived entry whose class the component is, or -1.
int Resolve(NameNode& node, const Component& c) {
    std::type_index type = typeid(c);
    for (auto& [t, index] : node.resolved)
        if (t == type) return index;
    int best = -1;
    for (int i = 0; i < static_cast<int>(node.entries.size()); ++i) {
        const auto& e = node.entries[i];
        if (!e.matches(c)) continue;
        // A candidate derived from the current best replaces it.
        if (best < 0 || Derives(e.thrower, node.entries[best])) best = i;
    }
    node.resolved.emplace_back(type, best);
    return best;
}
}  // namespace

void AnimationEvents::Add(std::string_view name, Entry entry) {
    auto& t = Table();
    auto it = t.find(name);
    if (it == t.end()) it = t.emplace(std::string(name), NameNode{}).first;
    NameNode& node = it->second;
    node.resolved.clear();
    node.resolved.reserve(16);  // room for the classes that will receive it, so dispatch does not grow it
    for (auto& e : node.entries)
        if (e.type == entry.type) {
            e = std::move(entry);
            return;
        }
    node.entries.push_back(std::move(entry));
}

int AnimationEvents::Dispatch(GameObject& target, const AnimationEvent& event) {
    NameNode* node = FindNode(event.functionName);
    if (!node) {
        Log::Debug("animation event '{}' on '{}' has no receiver", event.functionName, target.name());
        return 0;
    }
    int calls = 0;
    // Index loop: a receiver may add components while it runs.
    const auto& list = target.components();
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i].get();
        if (!c || c->IsDestroying() || !c->IsAlive()) continue;
        int index = Resolve(*node, *c);
        if (index < 0) continue;
        node->entries[index].invoke(*c, event);
        ++calls;
        if (!target.IsAlive()) break;
    }
    if (calls == 0) Log::Debug("animation event '{}' on '{}' has no receiver", event.functionName, target.name());
    return calls;
}

bool AnimationEvents::Receives(const Component& component, std::string_view name) {
    NameNode* node = FindNode(name);
    return node && Resolve(*node, component) >= 0;
}

bool AnimationEvents::ClassHas(const ClassRef& cls, std::string_view name) {
    NameNode* node = FindNode(name);
    if (!node || !cls.thrower) return false;
    return std::any_of(node->entries.begin(), node->entries.end(),
                       [&](const Entry& e) { return Derives(cls.thrower, e); });
}

bool AnimationEvents::IsRegistered(std::string_view name) { return FindNode(name) != nullptr; }

}  // namespace engine
