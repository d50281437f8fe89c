/*
 * Brings remote values into the component's fields in steps that hop between threads. Start claims
 * the registry slot and asks for a dependency check; if that succeeds, the defaults are set and a
 * fetch begins. Each completion posts its outcome to the main-thread queue, so the fields are
 * written on the main thread only. A failed check or fetch leaves the gift values as they were.
 */
#include "game/core/MyFireBaseRemoteConfig.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/ObjectPooling.h"

// Carries one fetch from the worker thread to the main thread by value, so the component's fields
// are not touched off the main thread.
struct MyFireBaseRemoteConfig::FetchResult {
    engine::FetchStatus status = engine::FetchStatus::Failure;
    int typeGift = -1;
    int oneVersusRound = 0;
    int character = 0;
    int gold = 0;
    int gem = 0;
    bool showAdsFirstStart = false;
    std::string giftCode;
};

void MyFireBaseRemoteConfig::Start() {
    // A later instance destroys its whole game object and returns before it starts a check of its
    // own.
    if (ObjectPooling::FirebaseRemote) {
        engine::Destroy(&gameObject());
        return;
    }
    ObjectPooling::FirebaseRemote = this;
    typeGiftDefault = -1;
    auto* services = engine::Services::Current();
    if (!services || !services->RemoteConfig()) return;
    // The device identifier is read here, on the main thread, for the analytics user id.
    if (services->Device()) deviceId_ = services->Device()->UniqueIdentifier();
    engine::MainThreadQueue* queue = &services->MainThread();
    // The component may be gone when the check completes, so the callbacks hold a weak reference
    // and test it inside the posted task.
    engine::Weak<MyFireBaseRemoteConfig> self(this);
    services->RemoteConfig()->CheckDependencies([queue, self](engine::DependencyStatus status) {
        queue->Post([self, status] {
            if (auto* remote = self.Get()) remote->OnDependencies(status);
        });
    });
}

void MyFireBaseRemoteConfig::OnDependencies(engine::DependencyStatus status) {
    dependencyStatus = status;
    if (status != engine::DependencyStatus::Available) {
        engine::Log::Error("remote configuration is not available; no remote values or analytics in this run");
        return;
    }
    InitializeFirebase();
}

void MyFireBaseRemoteConfig::InitializeFirebase() {
    auto* services = engine::Services::Current();
    if (!services || !services->RemoteConfig()) return;
    const std::map<std::string, engine::RemoteValue> defaults = {
        {"TypeGift", std::int64_t{-1}},
        {"Gold", std::int64_t{200}},
        {"Gem", std::int64_t{20}},
        {"Character", std::int64_t{0}},
        {"GiftCode", defaultGiftCode},
        {"IsOneVersusRound", std::int64_t{1}},
        {"isShowAdsFirstStartGame", false},
    };
    // ApplyFetch writes this field only after a successful fetch, so it is set here to match the
    // default above; before this it is 0.
    isOneVersusRound = 1;
    services->RemoteConfig()->SetDefaults(defaults);
    initialised_ = true;
    FetchDataAsync();
    // Analytics starts only once the dependency check has passed, and uses the device id that
    // Start read earlier.
    if (auto* analytics = ObjectPooling::FirebaseLogEvent.Get()) analytics->InitializeFirebase(deviceId_);
}

void MyFireBaseRemoteConfig::FetchFireBase() { FetchDataAsync(); }

engine::Routine MyFireBaseRemoteConfig::WaitTime() {
    co_await engine::WaitSeconds(1.0f);
    FetchDataAsync();
}

void MyFireBaseRemoteConfig::FetchDataAsync() {
    auto* services = engine::Services::Current();
    if (!services || !services->RemoteConfig()) return;
    engine::IRemoteConfig* remote = services->RemoteConfig();
    engine::MainThreadQueue* queue = &services->MainThread();
    engine::Weak<MyFireBaseRemoteConfig> self(this);
    remote->Fetch([remote, queue, self](engine::FetchStatus) {
        // Off the main thread: read what the fetch brought, then hand it over.
        FetchResult result;
        // The status is read from the service, not from the callback's argument. Unless it is
        // Success, the result keeps its initial values and ApplyFetch ignores them.
        result.status = remote->LastFetchStatus();
        if (result.status == engine::FetchStatus::Success) {
            // Activation comes before the reads so that they return the values just fetched.
            remote->Activate();
            result.typeGift = static_cast<int>(remote->GetLong("TypeGift"));
            result.oneVersusRound = static_cast<int>(remote->GetLong("IsOneVersusRound"));
            result.character = static_cast<int>(remote->GetLong("Character"));
            result.gold = static_cast<int>(remote->GetLong("Gold"));
            result.gem = static_cast<int>(remote->GetLong("Gem"));
            result.showAdsFirstStart = remote->GetBool("isShowAdsFirstStartGame");
            result.giftCode = remote->GetString("GiftCode");
        }
        queue->Post([self, result] {
            if (auto* config = self.Get()) config->ApplyFetch(result);
        });
    });
}

void MyFireBaseRemoteConfig::ApplyFetch(const FetchResult& result) {
    if (result.status != engine::FetchStatus::Success) {
        engine::Log::Debug("remote configuration fetch did not succeed; the values stay as they are");
        return;
    }
    typeGiftDefault = result.typeGift;
    isOneVersusRound = result.oneVersusRound;
    // A gift type of -1 means no gift: the gift fields keep their earlier values and
    // isLoadedFirebaseRemote is not raised, but the versus setting above has already been taken
    // over.
    if (typeGiftDefault == -1) return;
    idCharacter = result.character;
    valueGolds = result.gold;
    valueGems = result.gem;
    isShowAdsFirstStartGame = result.showAdsFirstStart;
    stringGiftCode = result.giftCode;
    // Written last, after the values it announces.
    if (auto* state = ObjectPooling::THIS.Get()) state->isLoadedFirebaseRemote = true;
}
