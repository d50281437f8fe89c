#include <gtest/gtest.h>

#include "engine/services/LocalDevice.h"
#include "engine/services/Services.h"
#include "TempDir.h"

using namespace engine;

// The local set fills every slot, and its stand-ins ask whichever device is current
// whether the network is reachable (a replaced device is never called again).
TEST(Services, LocalSetFollowsTheCurrentDevice) {
    TempDir dir;
    Services services = Services::CreateLocal(dir.path);
    ASSERT_TRUE(services.Ads() && services.Games() && services.RemoteConfig() && services.Analytics() &&
                services.Notifications() && services.Device());

    auto loadResult = [&services] {
        std::string result = "none";
        RewardedAdCallbacks cb;
        cb.onLoaded = [&] { result = "loaded"; };
        cb.onFailedToLoad = [&](const AdError& e) { result = e.code == AdErrorCode::NetworkError ? "offline" : "other"; };
        services.Ads()->SetCallbacks(cb);
        services.Ads()->Load("unit", {});
        for (int i = 0; i < 100 && result == "none"; ++i) services.Update();
        return result;
    };
    services.Ads()->Initialise({});
    services.Update();
    EXPECT_EQ(loadResult(), "loaded");

    LocalDeviceSettings offline;
    offline.networkReachable = false;
    services.SetDevice(std::make_unique<LocalDevice>(dir.path / "device_id", offline));
    EXPECT_EQ(loadResult(), "offline");

    int posted = 0;
    services.MainThread().Post([&] { ++posted; });
    services.Update();
    EXPECT_EQ(posted, 1);
}

// Replacing a whole set stops the old remote config's worker before the old
// queue goes: a continuation still running posts safely (checked under the
// sanitiser build), and nothing it posted reaches the new set.
TEST(Services, MoveAssignmentStopsTheWorkerBeforeTheQueue) {
    TempDir dir;
    Services services = Services::CreateLocal(dir.path);
    for (int i = 0; i < 20; ++i) {
        MainThreadQueue* queue = &services.MainThread();
        services.RemoteConfig()->Fetch([queue](FetchStatus) { queue->Post([] {}); });
        services = Services::CreateLocal(dir.path);
    }
    EXPECT_EQ(services.MainThread().Drain(), 0u);
}
