#pragma once
// The remote configuration service: sets the defaults, fetches the remote
// values and keeps them for the gift panel, the gift code and the versus
// rounds. The service's completions run on a worker thread; what they bring
// reaches these fields through the main-thread queue.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/services/IRemoteConfig.h"

class MyFireBaseRemoteConfig : public engine::Component {
public:
    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;
    int idCharacter = 0;
    int valueGolds = 0;
    int valueGems = 0;
    int typeGiftDefault = -1;
    int isOneVersusRound = 0;
    bool isShowAdsFirstStartGame = false;
    std::string stringGiftCode;

    // The default gift code (a setting; empty: no code is valid until one is fetched).
    static inline std::string defaultGiftCode;

    void Start() override;
    void FetchFireBase();
    void FetchDataAsync();
    // Waits 1 s of scaled time, then fetches.
    engine::Routine WaitTime();

    // The dependency check succeeded and the defaults were handed over.
    bool IsInitialised() const { return initialised_; }
    const std::string& DeviceId() const { return deviceId_; }

private:
    struct FetchResult;
    void OnDependencies(engine::DependencyStatus status);
    void InitializeFirebase();
    void ApplyFetch(const FetchResult& result);

    std::string deviceId_;
    bool initialised_ = false;
};
