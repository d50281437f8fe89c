#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Components die with their object; mark them dead first so weak slots clear.
    for (auto& c : components_) c->MarkDead();
    transform_.MarkDead();
    MarkDead();
}

GameObject* GameObject::Create(std::string name) {
    Scene* scene = Runtime::Current().scenes().creationScene();
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    raw->scene_ = scene;
    scene->objects_.push_back(std::move(go));
    return raw;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* go = Create(std::move(name));
    if (parent) go->transform_.SetParent(parent, false);
    return go;
}

void GameObject::SetLayer(std::string_view layerName) {
    int l = Layers::NameToLayer(layerName);
    if (l >= 0) SetLayer(l);
}

void GameObject::RecomputeActive() {
    const Transform* p = transform_.parent();
    activeInHierarchy_ = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    for (Transform* ch : transform_.children_) ch->gameObject().RecomputeActive();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy_;
    activeSelf_ = active;
    RecomputeActive();
    if (was != activeInHierarchy_) PropagateActive(activeInHierarchy_);
}

void GameObject::PropagateActive(bool nowActive) {
    Runtime& rt = Runtime::Current();
    // A callback may switch this object again: stop once the state differs.
    // Each step below takes component i, false past the last or once the
    // state differs. The first kOwnSites components are stepped from call
    // sites of their own: objects switched by the hundred share a few
    // layouts (a body, then a collider, then the behaviour), so each site's
    // OnEnable or OnDisable mostly calls the class it called last, where one
    // site for all switches class at every call.
    constexpr size_t kOwnSites = 3;
    if (nowActive) {
        auto on = [&](size_t i) __attribute__((always_inline)) {
            if (i >= components_.size() || !activeInHierarchy_) return false;
            Component* c = components_[i].get();
            if (c->IsDestroying()) return true;
            // Switched on again (awoken and started before, no construction
            // open): what AwakeOrDefer would do comes down to OnEnable and the
            // update lists, done here without the call. Not destroying, the
            // component is alive (components die only after being marked
            // destroying, or with their object), and its object is this one,
            // active as the loop's test says.
            if (c->awoken_ & c->started_ & (rt.constructionDepth_ == 0)) {
                if (c->enabled_ & !c->enabledCalled_) {
                    c->enabledCalled_ = true;
                    if (c->frameHooks_ != 0) rt.SyncLive(c);  // never listed without one
                    if (c->switchHooks_ & Component::kOnEnable) c->OnEnable();
                }
                return true;
            }
            rt.AwakeOrDefer(c);
            return true;
        };
        static_assert(kOwnSites == 3);
        if (on(0) && on(1) && on(2))
            for (size_t i = kOwnSites; on(i); ++i) {
            }
    } else {
        auto off = [&](size_t i) __attribute__((always_inline)) {
            if (i >= components_.size() || activeInHierarchy_) return false;
            Component* c = components_[i].get();
            // The runtime is asked only where it holds something of the
            // component: running sequences, a place in the update lists.
            if (c->firstRoutine_) rt.StopRoutinesOf(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                if (c->inLive_) rt.SyncLive(c);
                if (c->switchHooks_ & Component::kOnDisable) c->OnDisable();
            }
            return true;
        };
        if (off(0) && off(1) && off(2))
            for (size_t i = kOwnSites; off(i); ++i) {
            }
    }
    // Children whose own flag is off do not change.
    for (size_t i = 0; i < transform_.children_.size(); ++i) {
        GameObject& ch = transform_.children_[i]->gameObject();
        if (ch.activeSelf_ && !ch.IsDestroying() && ch.activeInHierarchy_ == nowActive) ch.PropagateActive(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    contactHooks_ |= raw->contactHooks_;
    threadContactHooks_ |= raw->contactHooks_;
    if (raw->contactHooks_) Component::NoteContactChange();
    // Most objects carry two to four components: room for four at once
    // spares them the regrowths from one.
    if (components_.capacity() == 0) components_.reserve(4);
    components_.push_back(std::move(c));
    ++componentsVersion_;
    WakeLateUpdates();
    Runtime& rt = Runtime::Current();
    rt.RegisterComponent(raw);
    if (activeInHierarchy()) rt.AwakeOrDefer(raw);
}

void GameObject::WakeLateUpdates() {
    for (auto& c : components_) c->WakeLateUpdate();
}

void GameObject::MoveToScene(Scene* target) {
    if (!target || target == scene_) return;
    Scene* from = scene_;
    if (from) {
        auto it = std::find_if(from->objects_.begin(), from->objects_.end(),
                               [this](const std::unique_ptr<GameObject>& p) { return p.get() == this; });
        if (it != from->objects_.end()) {
            std::unique_ptr<GameObject> self = std::move(*it);
            from->objects_.erase(it);
            target->objects_.push_back(std::move(self));
        }
    }
    scene_ = target;
    for (Transform* ch : transform_.children_) ch->gameObject().MoveToScene(target);
}

static GameObject* FindInScene(Scene* s, std::string_view name) {
    if (!s) return nullptr;
    for (auto& go : s->objects())
        if (go->name() == name && go->activeInHierarchy() && !go->IsDestroying()) return go.get();
    return nullptr;
}

static GameObject* FindPath(Scene* s, std::string_view path) {
    if (!s) return nullptr;
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& go : s->objects()) {
        if (go->transform().parent() || go->name() != rootName || go->IsDestroying()) continue;
        Transform* t = slash == std::string_view::npos ? &go->transform() : go->transform().Find(path.substr(slash + 1));
        if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    SceneManager& sm = Runtime::Current().scenes();
    bool absolute = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (absolute) nameOrPath.remove_prefix(1);
    if (absolute || nameOrPath.find('/') != std::string_view::npos) {
        if (auto* g = FindPath(sm.GetActiveScene(), nameOrPath)) return g;
        return FindPath(sm.persistentScene(), nameOrPath);
    }
    if (auto* g = FindInScene(sm.GetActiveScene(), nameOrPath)) return g;
    return FindInScene(sm.persistentScene(), nameOrPath);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    SceneManager& sm = Runtime::Current().scenes();
    for (Scene* s : {sm.GetActiveScene(), sm.persistentScene()}) {
        if (!s) continue;
        for (auto& go : s->objects())
            if (go->tag() == tag && go->activeInHierarchy() && !go->IsDestroying()) out.push_back(go.get());
    }
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    SceneManager& sm = Runtime::Current().scenes();
    for (Scene* s : {sm.GetActiveScene(), sm.persistentScene()}) {
        if (!s) continue;
        for (auto& go : s->objects())
            if (go->tag() == tag && go->activeInHierarchy() && !go->IsDestroying()) return go.get();
    }
    return nullptr;
}

void Destroy(GameObject* go, float delay) {
    if (go) Runtime::Current().RequestDestroy(go, delay);
}
void Destroy(Component* c, float delay) {
    if (c) Runtime::Current().RequestDestroy(c, delay);
}
void DestroyImmediate(GameObject* go) {
    if (go) Runtime::Current().DestroyNow(go);
}
void DestroyImmediate(Component* c) {
    if (c) Runtime::Current().DestroyNow(c);
}
void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    Transform* root = go->transform().root();
    root->gameObject().MoveToScene(Runtime::Current().scenes().persistentScene());
}

}  // namespace engine
