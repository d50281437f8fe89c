#pragma once
// The current service instances, each behind its interface. The program builds
// the local set for its data folder; tests replace any slot. Replace slots only
// on the main thread while no remote-config task runs.
#include <filesystem>
#include <memory>

#include "engine/services/IAnalytics.h"
#include "engine/services/IDevice.h"
#include "engine/services/IGamesService.h"
#include "engine/services/INotifications.h"
#include "engine/services/IRemoteConfig.h"
#include "engine/services/IRewardedAds.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

class LocalRewardedAds;
class LocalGamesService;
class LocalRemoteConfig;

class Services {
public:
    Services();
    ~Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;

    // Local stand-ins keeping their files in `dataDir`:
    //   analytics.jsonl, notifications.json, device_id, remote_config.json (the fetched values), saved_games/
    static Services CreateLocal(const std::filesystem::path& dataDir);

    // The set the game uses (the program installs one; tests may install their own).
    // Null when none is installed.
    static Services* Current();
    static void Use(Services* services);

    MainThreadQueue& MainThread() { return *mainThread_; }
    IRewardedAds* Ads() const { return ads_.get(); }
    IGamesService* Games() const { return games_.get(); }
    IRemoteConfig* RemoteConfig() const { return remoteConfig_.get(); }
    IAnalytics* Analytics() const { return analytics_.get(); }
    INotifications* Notifications() const { return notifications_.get(); }
    IDevice* Device() const { return device_.get(); }

    void SetAds(std::unique_ptr<IRewardedAds> ads);
    void SetGames(std::unique_ptr<IGamesService> games);
    void SetRemoteConfig(std::unique_ptr<IRemoteConfig> remoteConfig);
    void SetAnalytics(std::unique_ptr<IAnalytics> analytics);
    void SetNotifications(std::unique_ptr<INotifications> notifications);
    void SetDevice(std::unique_ptr<IDevice> device);

    // Once per frame, on the main thread: the hand-off queue, then the local stand-ins'
    // frame-driven completions (advertisements tick, games-service completions).
    void Update();
    // Lockstep: Update first waits for the local remote config's worker, so a
    // run's completions reach the game on the same frames every time (the
    // program's default; the work still runs on the worker thread).
    void SetLockstep(bool on) { lockstep_ = on; }

private:
    // Destroyed from the bottom up: the remote config's worker stops before the
    // services its continuations may reach.
    std::unique_ptr<MainThreadQueue> mainThread_;
    std::shared_ptr<IDevice*> currentDevice_;  // what the local stand-ins ask for network reachability
    std::unique_ptr<IDevice> device_;
    std::unique_ptr<IAnalytics> analytics_;
    std::unique_ptr<INotifications> notifications_;
    std::unique_ptr<IRewardedAds> ads_;
    std::unique_ptr<IGamesService> games_;
    std::unique_ptr<IRemoteConfig> remoteConfig_;
    // The installed services that are the local stand-ins, found once when
    // set (Update runs every frame: no type test there). Null otherwise.
    struct LocalParts {
        LocalRemoteConfig* remoteConfig = nullptr;
        LocalRewardedAds* ads = nullptr;
        LocalGamesService* games = nullptr;
    } local_;
    bool lockstep_ = false;
};

}  // namespace engine
