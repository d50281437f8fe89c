/*
 * Serves assets by key, either at once through LoadData or as requests that wait in a queue. Each
 * request is stamped with the current latency and put in pending_; Tick, hooked to the Input
 * phase, counts it down, has Complete resolve it by kind, and then runs its callbacks. Requests
 * that succeed stay in loaded_ until released, and that list is what keeps unpinned JSON documents
 * in the cache when UnloadUnused runs. Parsed documents belong to the cache, and requests only
 * point at them.
 */
#include "engine/assets/AssetLoader.h"
#include "engine/assets/AssetFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace engine {

float AssetRequest::percentComplete() const {
    if (isDone()) return 1.0f;
    // The extra 1 in the divisor keeps the value below 1 until the request is really done: with a
    // latency of 3 it reads 0, 0.25, 0.5, 0.75 and then 1.
    return totalFrames_ > 0 ? static_cast<float>(totalFrames_ - framesLeft_) / static_cast<float>(totalFrames_ + 1) : 0.0f;
}

void AssetRequest::OnCompleted(Completion fn) {
    if (!fn) return;
    if (isDone()) fn(*this);
    else completed_.push_back(std::move(fn));
}

AssetLoader::AssetLoader(Runtime& rt) : rt_(rt) {
    root_ = AssetFolder::Get().string();
    hook_ = rt_.AddHook(Phase::Input, [this] { Tick(); }, 100);
    rt_.scenes().unloadUnusedAssets.push_back([this] { UnloadUnused(); });
}

AssetLoader::~AssetLoader() {
    // Completions still waiting may hold their own request: let them go with the loader.
    for (auto& r : pending_) r->completed_.clear();
}

const nlohmann::ordered_json* AssetLoader::LoadData(const std::string& key, std::string* error) {
    return Read(key, error, true);
}

const nlohmann::ordered_json* AssetLoader::Read(const std::string& key, std::string* error, bool pin) {
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        // Pinning only ever turns on. A document first read for a request becomes permanent once
        // LoadData hands it out, because that caller holds a bare pointer which UnloadUnused
        // cannot see.
        it->second.pinned |= pin;
        return it->second.doc.get();
    }
    std::string path = root_ + "/" + key + ".json";
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "no data asset '" + key + "' (" + path + ")";
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions off, malformed text gives a discarded value, tested below. Failures are not
    // cached, so a later call reads the file again.
    auto doc = std::make_unique<nlohmann::ordered_json>(
        nlohmann::ordered_json::parse(ss.str(), nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true));
    if (doc->is_discarded()) {
        if (error) *error = "data asset '" + key + "' is not valid JSON (" + path + ")";
        return nullptr;
    }
    auto* raw = doc.get();
    cache_[key] = CacheEntry{std::move(doc), pin};
    return raw;
}

void AssetLoader::RegisterReference(AssetKind kind, const std::string& key) {
    references_[kind].insert(key);
}

bool AssetLoader::HasReference(AssetKind kind, const std::string& key) const {
    auto it = references_.find(kind);
    return it != references_.end() && it->second.contains(key);
}

// Tops the spares up to count rather than adding count more: with 3 spares and a count of 5 it
// makes 2. The room in pending_ and loaded_, by contrast, is reserved on top of their present
// size.
void AssetLoader::KeepSpareRequests(size_t count) {
    spare_.reserve(spare_.size() + count);
    while (spare_.size() < count) {
        auto r = std::make_shared<AssetRequest>();
        r->key_.reserve(48);
        r->completed_.reserve(2);
        spare_.push_back(std::move(r));
    }
    pending_.reserve(pending_.size() + count);
    loaded_.reserve(loaded_.size() + count);
    // One tick may move every pending request into this buffer, so it gets the same room as
    // pending_.
    ready_.reserve(pending_.capacity());
    running_.reserve(std::max<size_t>(running_.capacity(), 2));
}

std::shared_ptr<AssetRequest> AssetLoader::Queue(AssetKind kind, const std::string& key) {
    std::shared_ptr<AssetRequest> r;
    if (spare_.empty()) {
        r = std::make_shared<AssetRequest>();
    } else {
        r = std::move(spare_.back());
        spare_.pop_back();
    }
    // Copies into the string the request already has, so a spare's reserved room is used.
    r->key_.assign(key);
    r->kind_ = kind;
    // The latency is fixed here; a later SetLatencyFrames affects only requests queued after it.
    r->framesLeft_ = r->totalFrames_ = latency_;
    pending_.push_back(r);
    return r;
}

std::shared_ptr<AssetRequest> AssetLoader::LoadDataAsync(const std::string& key) { return Queue(AssetKind::Data, key); }
std::shared_ptr<AssetRequest> AssetLoader::LoadTemplateAsync(const std::string& key) {
    // A template loaded before (a preload) is handed back done.
    if (Templates::Has(key))
        for (const auto& r : loaded_)
            if (r->kind_ == AssetKind::Template && r->key_ == key) return r;
    return Queue(AssetKind::Template, key);
}
std::shared_ptr<AssetRequest> AssetLoader::LoadReferenceAsync(AssetKind kind, const AssetRef& ref) {
    return Queue(kind, ref.key);
}
std::shared_ptr<AssetRequest> AssetLoader::InstantiateAsync(const std::string& templateKey, Transform* parent) {
    auto r = Queue(AssetKind::Instance, templateKey);
    r->parent_ = parent;
    // parent_ is a weak handle that turns null when the parent is destroyed, so this flag is what
    // tells a lost parent from none asked for.
    r->hasParent_ = parent != nullptr;
    return r;
}

void AssetLoader::Complete(AssetRequest& r) {
    switch (r.kind_) {
        case AssetKind::Data: {
            r.data_ = Read(r.key_, &r.error_, false);
            r.status_ = r.data_ ? LoadStatus::Succeeded : LoadStatus::Failed;
            break;
        }
        case AssetKind::Template:
            r.status_ = Templates::Has(r.key_) ? LoadStatus::Succeeded : LoadStatus::Failed;
            if (r.status_ == LoadStatus::Failed) r.error_ = "no template '" + r.key_ + "'";
            break;
        case AssetKind::Instance: {
            // Fails before anything is instantiated, so no object is left without the parent it
            // was meant for.
            if (r.hasParent_ && !r.parent_) {
                r.status_ = LoadStatus::Failed;
                r.error_ = "the parent of '" + r.key_ + "' was destroyed";
                break;
            }
            GameObject* go = Templates::Has(r.key_) ? Templates::Instantiate(r.key_) : nullptr;
            if (go && r.parent_) go->transform().SetParent(r.parent_.Get(), false);
            r.instance_ = go;
            r.status_ = go ? LoadStatus::Succeeded : LoadStatus::Failed;
            if (!go) r.error_ = "no template '" + r.key_ + "'";
            break;
        }
        // Sprites, audio clips and skeletons carry no content here: success only means the key was
        // registered under that same kind.
        default:
            r.status_ = HasReference(r.kind_, r.key_) ? LoadStatus::Succeeded : LoadStatus::Failed;
            if (r.status_ == LoadStatus::Failed) r.error_ = "no asset '" + r.key_ + "'";
            break;
    }
    if (r.status_ == LoadStatus::Failed) Log::Warn("asset load failed: {}", r.error_);
}

void AssetLoader::Tick() {
    if (pending_.empty()) return;
    // Completions may queue further requests; they wait for a later frame.
    // The buffers are the loader's, for their room; swapped out while in use.
    std::vector<std::shared_ptr<AssetRequest>> ready;
    ready.swap(ready_);
    // Due requests leave pending_ before any callback runs, so callbacks may queue or release
    // without disturbing this walk. With a latency of 1 the first tick counts down to 0 and the
    // second completes the request.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if ((*it)->framesLeft_ <= 0) {
            ready.push_back(*it);
            it = pending_.erase(it);
        } else {
            --(*it)->framesLeft_;
            ++it;
        }
    }
    std::vector<AssetRequest::Completion> callbacks;
    callbacks.swap(running_);
    for (auto& r : ready) {
        Complete(*r);
        // Listed before its callbacks run, so a callback can already release it. Failed requests
        // are never listed.
        if (r->status_ == LoadStatus::Succeeded) loaded_.push_back(r);
        // The status is already set, so a callback that calls OnCompleted on this request runs the
        // new function at once instead of adding to the list being walked.
        callbacks.swap(r->completed_);  // the request keeps the buffer's room
        for (auto& fn : callbacks) fn(*r);
        callbacks.clear();
    }
    ready.clear();
    // The member may have been given room by KeepSpareRequests during a callback, so the larger
    // buffer is the one kept.
    if (ready_.capacity() < ready.capacity()) ready_.swap(ready);
    if (running_.capacity() < callbacks.capacity()) running_.swap(callbacks);
}

// A request released while still pending never completes, and its callbacks are not run. One that
// Tick has already collected still completes.
void AssetLoader::Release(const std::shared_ptr<AssetRequest>& request) {
    if (!request) return;
    loaded_.erase(std::remove(loaded_.begin(), loaded_.end(), request), loaded_.end());
    pending_.erase(std::remove(pending_.begin(), pending_.end(), request), pending_.end());
}

void AssetLoader::ReleaseInstance(GameObject* instance) {
    if (!instance) return;
    // The match goes through the request's weak handle, so it must be done before Destroy, after
    // which the handle may read null.
    loaded_.erase(std::remove_if(loaded_.begin(), loaded_.end(),
                                 [instance](const std::shared_ptr<AssetRequest>& r) { return r->instance() == instance; }),
                  loaded_.end());
    Destroy(instance);
}

// Only requests in loaded_ hold a document. After Release, a caller must not rely on data() past
// this call unless the document is pinned or another loaded request shares it.
void AssetLoader::UnloadUnused() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        bool held = it->second.pinned ||
                    std::any_of(loaded_.begin(), loaded_.end(), [&](const std::shared_ptr<AssetRequest>& r) {
                        return r->data_ == it->second.doc.get();
                    });
        it = held ? std::next(it) : cache_.erase(it);
    }
}

}  // namespace engine
