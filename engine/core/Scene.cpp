/*
 * Loads a scene by running its registered builder against a fresh Scene, at the end of the frame
 * rather than at the call. A request only stores a name or queues an operation. Tick counts the
 * queued operations down, and ActivatePending later turns at most one request into a call of
 * Activate. That destroys the old scene's roots, builds the new scene between BeginConstruction
 * and EndConstruction, and then tells the sceneLoaded listeners.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& go : objects_)
        if (!go->transform().parent() && !go->IsDestroying()) out.push_back(go.get());
    return out;
}

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("scene '{}' is not registered", name);
        return false;
    }
    pendingSync_ = name;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("scene '{}' is not registered", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    op->framesLeft_ = op->totalFrames_ = asyncFrames_;
    async_.push_back(op);
    return op;
}

void SceneManager::Tick() {
    for (auto& op : async_) {
        if (op->isDone_ || op->framesLeft_ <= 0) continue;
        --op->framesLeft_;
        // With 5 frames in total, progress goes 0.18, 0.36, 0.54, 0.72, 0.9. The last step is the
        // literal itself, so rounding cannot leave it under the 0.9f that ActivatePending tests
        // for.
        op->progress_ = op->framesLeft_ == 0 ? 0.9f
                                             : 0.9f * static_cast<float>(op->totalFrames_ - op->framesLeft_) /
                                                   static_cast<float>(op->totalFrames_);
    }
}

void SceneManager::ActivatePending() {
    if (!pendingSync_.empty()) {
        std::string name;
        // Emptied before Activate, so a LoadScene made by a builder or listener stays pending for
        // the next call.
        name.swap(pendingSync_);
        Activate(name);
        return;
    }
    for (size_t i = 0; i < async_.size(); ++i) {
        auto op = async_[i];
        // A held operation is passed over, not waited for: a later one that is ready can activate
        // first.
        if (op->framesLeft_ > 0 || op->progress_ < 0.9f || !op->allowSceneActivation) continue;
        async_.erase(async_.begin() + static_cast<long>(i));
        Activate(op->sceneName_);
        // Set after Activate, so sceneLoaded listeners still see the operation unfinished, while
        // its completed callback sees it done.
        op->progress_ = 1.0f;
        op->isDone_ = true;
        if (op->completed) op->completed(*op);
        return;  // one activation per frame
    }
}

Scene* SceneManager::creationScene() const { return building_ ? building_ : active_.get(); }

void SceneManager::Activate(const std::string& name) {
    Runtime& rt = Runtime::Current();
    if (active_) {
        // Weak handles, so a root that goes away while an earlier one is destroyed is skipped.
        std::vector<Weak<GameObject>> roots;
        for (GameObject* go : active_->GetRootGameObjects()) roots.emplace_back(go);
        for (auto& w : roots)
            if (GameObject* go = w.Get()) rt.DestroyNow(go);
    }
    active_ = std::make_unique<Scene>(name);
    building_ = active_.get();
    rt.BeginConstruction();
    auto it = builders_.find(name);
    if (it != builders_.end() && it->second) it->second(*active_);
    building_ = nullptr;
    rt.EndConstruction();
    active_->loaded_ = true;
    ENGINE_TRACE("scene_loaded", {"name", name});
    for (size_t i = 0; i < sceneLoaded.size(); ++i)
        if (sceneLoaded[i]) sceneLoaded[i](*active_);
}

void SceneManager::UnloadUnusedAssets() {
    for (auto& fn : unloadUnusedAssets)
        if (fn) fn();
}

}  // namespace engine
