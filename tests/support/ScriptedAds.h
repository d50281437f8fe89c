#pragma once
// An advertisement service a test drives by hand: it loads when told,
// shows, and pays (Earn) or closes (Close) on the test's word.
#include <functional>
#include <string_view>

#include "engine/services/IRewardedAds.h"

class ScriptedAds : public engine::IRewardedAds {
public:
    void Initialise(std::function<void()> done) override { initDone = std::move(done); }
    bool IsInitialised() const override { return initialised; }
    void SetCallbacks(engine::RewardedAdCallbacks c) override { callbacks = std::move(c); }
    void Load(std::string_view, const engine::AdRequest& request) override {
        ++loads;
        lastRequest = request;
    }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        ++shows;
        loaded = false;
    }
    void FinishInitialise() {
        initialised = true;
        if (initDone) initDone();
    }
    void Earn() { callbacks.onEarnedReward(engine::AdReward{}); }
    void Close() { callbacks.onClosed(); }

    bool initialised = false;
    bool loaded = false;
    int loads = 0;
    int shows = 0;
    engine::AdRequest lastRequest;
    std::function<void()> initDone;
    engine::RewardedAdCallbacks callbacks;
};
