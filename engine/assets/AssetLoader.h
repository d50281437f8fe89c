#pragma once
// Asset loader: data assets (JSON files under the assets folder) by key,
// templates by key ("Player/15"), and sprites, audio clips and skeleton data by
// reference (metadata only). Asynchronous requests complete after a set number
// of frames, so runs stay deterministic; a missing key completes as Failed
// with a message instead of crashing.
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/InlineFunction.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace engine {

class GameObject;
class Transform;

enum class AssetKind { Data, Template, Sprite, AudioClip, Skeleton, Instance };
enum class LoadStatus { None, Succeeded, Failed };

// Reference to an asset that is loaded on request (sprites, clips, skeletons).
struct AssetRef {
    std::string key;
    bool empty() const { return key.empty(); }
    bool operator==(const AssetRef&) const = default;
};

class AssetRequest {
public:
    const std::string& key() const { return key_; }
    AssetKind kind() const { return kind_; }
    LoadStatus status() const { return status_; }
    bool isDone() const { return status_ != LoadStatus::None; }
    float percentComplete() const;
    const std::string& error() const { return error_; }
    // Data assets: the parsed document (null unless Succeeded).
    const nlohmann::ordered_json* data() const { return data_; }
    // Instances: the created object (null once destroyed).
    GameObject* instance() const { return instance_.Get(); }
    // Called once on completion (at once if already done). A callback of up
    // to 64 bytes (a few handles and the request itself) is kept inline.
    using Completion = InlineFunction<void(AssetRequest&), 64>;
    void OnCompleted(Completion fn);

private:
    friend class AssetLoader;
    std::string key_;
    AssetKind kind_ = AssetKind::Data;
    LoadStatus status_ = LoadStatus::None;
    std::string error_;
    const nlohmann::ordered_json* data_ = nullptr;
    Weak<GameObject> instance_;
    Weak<Transform> parent_;
    bool hasParent_ = false;
    int framesLeft_ = 0;
    int totalFrames_ = 0;
    std::vector<Completion> completed_;
};

class AssetLoader : public System {
public:
    explicit AssetLoader(Runtime& rt);
    ~AssetLoader() override;
    static AssetLoader& Get() { return Runtime::Current().Get<AssetLoader>(); }

    // Folder that holds the data assets (default: AssetFolder::Get()).
    void SetRoot(std::string root) { root_ = std::move(root); cache_.clear(); }
    const std::string& root() const { return root_; }
    // Frames an asynchronous request takes (0 completes on the next frame's input phase).
    void SetLatencyFrames(int frames) { latency_ = frames < 0 ? 0 : frames; }

    // Synchronous data load ("data/DataCharacter" -> <root>/data/DataCharacter.json).
    // Null and `error` set when missing or malformed.
    const nlohmann::ordered_json* LoadData(const std::string& key, std::string* error = nullptr);

    // Registers a sprite, audio clip or skeleton reference as existing.
    void RegisterReference(AssetKind kind, const std::string& key);
    bool HasReference(AssetKind kind, const std::string& key) const;

    std::shared_ptr<AssetRequest> LoadDataAsync(const std::string& key);
    // A template already loaded and not released (a preload) comes back as
    // that done request: its completions run at once.
    std::shared_ptr<AssetRequest> LoadTemplateAsync(const std::string& key);
    std::shared_ptr<AssetRequest> LoadReferenceAsync(AssetKind kind, const AssetRef& ref);
    std::shared_ptr<AssetRequest> InstantiateAsync(const std::string& templateKey, Transform* parent = nullptr);

    // Forgets a loaded request; ReleaseInstance destroys the object it made.
    void Release(const std::shared_ptr<AssetRequest>& request);
    void ReleaseInstance(GameObject* instance);
    // Drops cached data no request holds (hooked to SceneManager::UnloadUnusedAssets).
    void UnloadUnused();

    // Makes `count` requests ahead (with room for a key and two callbacks)
    // and room in the lists, for a scene that asks for assets in play (a
    // fight's music): the next requests then allocate nothing.
    void KeepSpareRequests(size_t count);

    size_t pendingCount() const { return pending_.size(); }
    size_t loadedCount() const { return loaded_.size(); }

private:
    std::shared_ptr<AssetRequest> Queue(AssetKind kind, const std::string& key);
    void Tick();
    void Complete(AssetRequest& r);

    Runtime& rt_;
    std::string root_;
    int latency_ = 1;
    struct CacheEntry {
        std::unique_ptr<nlohmann::ordered_json> doc;
        bool pinned = false;  // handed out by the synchronous LoadData: never dropped
    };
    const nlohmann::ordered_json* Read(const std::string& key, std::string* error, bool pin);
    std::map<std::string, CacheEntry> cache_;
    // A set per kind: start-up registers every sprite, clip and skeleton of the
    // authored data, so a linear search made the registering quadratic.
    std::map<AssetKind, std::unordered_set<std::string>> references_;
    std::vector<std::shared_ptr<AssetRequest>> pending_;
    std::vector<std::shared_ptr<AssetRequest>> loaded_;
    std::vector<std::shared_ptr<AssetRequest>> ready_;  // Tick's, kept for its room
    std::vector<AssetRequest::Completion> running_;     // the completions Tick runs
    // Requests made ahead by KeepSpareRequests, never handed out yet (one
    // handed out is never taken back: a caller may still watch it).
    std::vector<std::shared_ptr<AssetRequest>> spare_;
    Runtime::HookId hook_ = 0;
};

}  // namespace engine
