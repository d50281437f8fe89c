/*
 * Keeps factories in one shared map and builds object trees from them, or copies a live tree when
 * no template applies. Lookups go through Registry, which first runs a postponed registration, so
 * callers find its entries as if it had run at once. Each build sits between BeginConstruction and
 * EndConstruction of the current runtime. A root built by key is stamped with it, and the free
 * Instantiate reads that stamp to choose between a rebuild and CopyTree.
 */
#include "engine/core/Templates.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <unordered_map>
#include <utility>

namespace engine {

namespace {
// Hashed: a fight's first lookup registers well over a thousand keys, and
// nothing walks them in order.
using EntryMap = std::unordered_map<std::string, Templates::Factory>;
EntryMap& Entries() {
    static EntryMap r;
    return r;
}
std::function<void()>& Pending() {
    static std::function<void()> pending;
    return pending;
}
// The entries, once the pending registration (if any) has run. It is taken
// out before it runs, so the lookups and registrations it makes see none.
EntryMap& Registry() {
    if (Pending()) std::exchange(Pending(), nullptr)();
    return Entries();
}
}  // namespace

// A key given again replaces the earlier factory. Registry runs the pending registration first, so
// this one also wins over a postponed entry of the same key.
void Templates::Register(const std::string& key, Factory factory) { Registry()[key] = std::move(factory); }
void Templates::RegisterLater(std::function<void()> registration) {
    Registry();  // one pending at a time, in the order they were given
    Pending() = std::move(registration);
}
bool Templates::Has(const std::string& key) { return Registry().count(key) != 0; }
void Templates::Unregister(const std::string& key) { Registry().erase(key); }
void Templates::Clear() {
    // Goes past Registry, which would run the pending registration just to throw its entries away.
    Pending() = nullptr;
    Entries().clear();
}

GameObject* Templates::Instantiate(const std::string& key) {
    auto it = Registry().find(key);
    if (it == Registry().end() || !it->second) {
        Log::Error("no template named '{}'", key);
        return nullptr;
    }
    Runtime& rt = Runtime::Current();
    rt.BeginConstruction();
    GameObject* root = it->second();
    // Stamped while construction is still open, so the key is in place before the new components
    // wake.
    if (root) root->templateKey_ = key;
    rt.EndConstruction();
    return root;
}

GameObject* Templates::Instantiate(const std::string& key, Vector3 position, Quaternion rotation, Transform* parent) {
    auto it = Registry().find(key);
    if (it == Registry().end() || !it->second) {
        Log::Error("no template named '{}'", key);
        return nullptr;
    }
    Runtime& rt = Runtime::Current();
    rt.BeginConstruction();
    GameObject* root = it->second();
    if (root) {
        root->templateKey_ = key;
        // The parent comes first because the position and rotation are world values, converted
        // through it. Under an unrotated, unscaled parent at (10,0,0), position (12,0,0) is stored
        // as local (2,0,0).
        if (parent) root->transform().SetParent(parent, false);
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    }
    rt.EndConstruction();
    return root;
}

static GameObject* CopyTree(const GameObject& src, Transform* parent) {
    GameObject* go = GameObject::Create(src.name(), parent);
    go->SetTag(src.tag());
    go->SetLayer(src.layer());
    go->transform().SetLocalPosition(src.transform().localPosition());
    go->transform().SetLocalRotation(src.transform().localRotation());
    go->transform().SetLocalScale(src.transform().localScale());
    go->SetActive(src.activeSelf());
    for (auto& c : src.components()) {
        if (c->IsDestroying()) continue;
        // A component whose Clone gives null is left out of the copy.
        if (auto copy = c->Clone()) {
            copy->SetEnabled(c->enabled());
            go->AttachComponent(std::move(copy));
        }
    }
    for (Transform* ch : src.transform().children()) CopyTree(ch->gameObject(), &go->transform());
    return go;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    // A rebuild comes out as the factory makes it: only the local transform is taken from the
    // original, not later changes to its components or children. If the key has since been
    // unregistered, the tree is copied instead.
    if (!original.templateKey().empty() && Templates::Has(original.templateKey())) {
        GameObject* go = Templates::Instantiate(original.templateKey());
        if (go && parent) go->transform().SetParent(parent, false);
        if (go) {
            go->transform().SetLocalPosition(original.transform().localPosition());
            go->transform().SetLocalRotation(original.transform().localRotation());
            go->transform().SetLocalScale(original.transform().localScale());
        }
        return go;
    }
    Runtime& rt = Runtime::Current();
    rt.BeginConstruction();
    GameObject* go = CopyTree(original, parent);
    // CopyTree wrote the local position, which a root would take as its world position. A child at
    // local (1,0,0) under a plain parent at (5,0,0) is thus copied to (6,0,0).
    if (!parent) go->transform().SetPosition(original.transform().position());
    rt.EndConstruction();
    return go;
}

}  // namespace engine
