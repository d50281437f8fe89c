#pragma once
// Scenes: registered by name as builder functions; loaded at the end of a
// frame, optionally asynchronously with held activation.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Runtime;
    std::string name_;
    bool loaded_ = false;
    // Every object of the scene, in creation order (hierarchy is in Transform).
    std::vector<std::unique_ptr<GameObject>> objects_;
};

// Progress of an asynchronous load. Progress climbs to 0.9 and holds there
// until allowSceneActivation is set; activation then happens at the end of
// that frame, progress becomes 1 and isDone true.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return sceneName_; }
    std::function<void(AsyncOperation&)> completed;

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool isDone_ = false;
    int framesLeft_ = 0;
    int totalFrames_ = 0;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    void RegisterScene(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }

    // Replaces the active scene at the end of this frame. Returns false for an
    // unknown name (nothing changes).
    bool LoadScene(const std::string& name);
    // Loads over `loadFrames` frames (see AsyncOperation). Null for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Frames an asynchronous load takes to reach 0.9 (deterministic).
    void SetAsyncLoadFrames(int frames) { asyncFrames_ = frames < 1 ? 1 : frames; }

    Scene* GetActiveScene() const { return active_.get(); }
    Scene* persistentScene() const { return persistent_.get(); }

    // Called after a scene was built and its objects woke.
    std::vector<std::function<void(Scene&)>> sceneLoaded;
    // Called by UnloadUnusedAssets (the asset layer hooks in here).
    std::vector<std::function<void()>> unloadUnusedAssets;
    void UnloadUnusedAssets();

    SceneManager();
    ~SceneManager();

private:
    friend class Runtime;
    friend class GameObject;
    void Tick();              // advances asynchronous loads (once per frame)
    void ActivatePending();   // end of frame
    void Activate(const std::string& name);
    Scene* creationScene() const;

    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    std::string pendingSync_;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
    int asyncFrames_ = 5;
};

}  // namespace engine
