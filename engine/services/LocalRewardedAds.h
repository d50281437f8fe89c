#pragma once
// Rewarded advertisements without a network: loads fill at a configured rate after
// a configured number of frames, and a shown advertisement plays for a number of
// frames and ends as configured. The driver calls Tick() once per frame; every
// callback is delivered from Tick(), so runs are deterministic.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/IRewardedAds.h"

namespace engine {

enum class RewardedAdOutcome {
    Watched,       // the reward is earned, then the advertisement closes
    Skipped,       // the player closes it early: no reward
    FailedToShow,  // the advertisement cannot be shown
};

struct LocalRewardedAdsSettings {
    int initialiseFrames = 1;  // frames until initialisation completes (at least 1)
    int loadFrames = 30;       // frames from Load to loaded or failed to load (at least 1)
    double fillRate = 1.0;     // share of loads that fill, spread evenly: 0.5 fills every second load
    int showFrames = 60;       // frames from Show to the reward (or to the close when skipped)
    int closeFrames = 1;       // frames from the reward to the close
    RewardedAdOutcome outcome = RewardedAdOutcome::Watched;
    AdReward reward{"Reward", 1.0};
    std::function<bool()> networkReachable;  // empty: always reachable
};

struct AdRequestRecord {
    std::string unitId;
    AdRequest request;
};

class LocalRewardedAds : public IRewardedAds {
public:
    explicit LocalRewardedAds(LocalRewardedAdsSettings settings = {});

    void Initialise(std::function<void()> onComplete) override;
    bool IsInitialised() const override { return initialised_; }
    void SetCallbacks(RewardedAdCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void Load(std::string_view unitId, const AdRequest& request) override;
    bool IsLoaded() const override { return state_ == AdState::Loaded; }
    void Show() override;

    // One frame: delivers the callbacks that fall due.
    void Tick();

    void Configure(LocalRewardedAdsSettings settings) { settings_ = std::move(settings); }
    const LocalRewardedAdsSettings& Settings() const { return settings_; }
    std::int64_t Frame() const { return frame_; }
    bool IsShowing() const { return showing_; }
    const std::vector<AdRequestRecord>& Requests() const { return requests_; }

private:
    enum class AdState { None, Loading, Loaded };
    struct Pending {
        std::int64_t due;
        std::uint64_t order;
        std::function<void()> action;
    };

    void At(int frames, std::function<void()> action);
    bool DrawFill();
    void FailShow(AdErrorCode code, std::string message);

    LocalRewardedAdsSettings settings_;
    RewardedAdCallbacks callbacks_;
    std::vector<Pending> pending_;
    std::vector<AdRequestRecord> requests_;
    std::vector<std::function<void()>> initWaiters_;
    std::int64_t frame_ = 0;
    std::uint64_t order_ = 0;
    std::uint64_t loadGeneration_ = 0;
    double fillCredit_ = 0.0;
    AdState state_ = AdState::None;
    bool initialising_ = false;
    bool initialised_ = false;
    bool showing_ = false;
};

}  // namespace engine
