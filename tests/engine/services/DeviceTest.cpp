/*
 * Exercises LocalDevice against temporary directories: the identifier it keeps in a file, the
 * links it records, and the external program it starts to open a URL. Links are read back through
 * OpenedLinks, while the launch is observed through a small shell script that writes down the
 * arguments it was given.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/services/LocalDevice.h"
#include "TempDir.h"

using namespace engine;

// Each call uses a fresh LocalDevice, so an equal identifier can only come from the stored file. A
// second directory has no such file and must yield a different one. The expected form is 32
// lowercase hex digits.
TEST(Device, UniqueIdentifierIsGeneratedOnceAndKept) {
    TempDir dir;
    std::string id = LocalDevice(dir.path / "device_id").UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(LocalDevice(dir.path / "device_id").UniqueIdentifier(), id) << "stable across runs";
    TempDir other;
    EXPECT_NE(LocalDevice(other.path / "device_id").UniqueIdentifier(), id);
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(dir.path / "device_id").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write)
        << "readable by the user only";
}

TEST(Device, LinksAreRecordedEncodedAndCheckedBeforeOpening) {
    TempDir dir;
    LocalDeviceSettings settings;
    settings.installedApps = {"com.example.social"};
    settings.networkReachable = false;
    LocalDevice device(dir.path / "device_id", settings);

    // The zero bytes are appended as single characters because a string built from a literal would
    // end at the first one.
    const std::string subject = std::string("Feedback Ombrelux") + '\0' + '\0' + "-Version 1.0";
    EXPECT_TRUE(device.OpenMail("team@example.com", subject, "Hi & bye"));
    EXPECT_TRUE(device.OpenStorePage("com.example.game"));
    EXPECT_TRUE(device.OpenUrl("https://example.com/privacy"));
    EXPECT_FALSE(device.OpenUrl("--help")) << "no scheme: refused, never reaches the opener";
    EXPECT_FALSE(device.OpenUrl("relative/path"));

    // Five links were passed in and the two without a scheme were refused, so three are recorded,
    // in call order.
    auto links = device.OpenedLinks();
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].kind, DeviceLinkKind::Mail);
    EXPECT_EQ(links[0].subject, subject);
    // The subject field keeps the raw text while the URL is percent-encoded: each zero byte
    // becomes %00, and the "&" in the body becomes %26 so that it does not start another mailto
    // field.
    EXPECT_EQ(links[0].url, "mailto:team%40example.com?subject=Feedback%20Ombrelux%00%00-Version%201.0&body=Hi%20%26%20bye");
    EXPECT_EQ(links[1].url, "market://details?id=com.example.game");
    EXPECT_EQ(links[2].url, "https://example.com/privacy");

    EXPECT_TRUE(device.IsAppInstalled("com.example.social"));
    EXPECT_FALSE(device.IsAppInstalled("com.example.other"));
    EXPECT_FALSE(device.IsNetworkReachable());
    device.SetNetworkReachable(true);
    EXPECT_TRUE(device.IsNetworkReachable());
}

// The opener gets the URL as one argument, shell characters and all.
TEST(Device, DesktopOpenerReceivesTheUrlAsOneArgument) {
    TempDir dir;
    const auto script = dir.path / "opener.sh";
    const auto out = dir.path / "args";
    {
        std::ofstream s(script);
        // The script writes the argument count and the first argument to a ".tmp" file and then
        // renames it, so once the output exists it is complete.
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << out.string() << ".tmp\" && mv \"" << out.string()
          << ".tmp\" \"" << out.string() << "\"\n";
    }
    // The stream was closed by the block above; a script still open for writing may fail to
    // execute.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    LocalDeviceSettings settings;
    settings.openWithDesktop = true;
    settings.opener = script.string();
    LocalDevice device(dir.path / "device_id", settings);
    // If a shell parsed this text, the space, ";", "|", "$(id)" or the quote would change the
    // count or the argument.
    const std::string url = "https://example.com/a b;touch x|$(id)'";
    ASSERT_TRUE(device.OpenUrl(url));
    // The script may still be running when OpenUrl returns, so the test waits up to 500 × 10 ms,
    // about five seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);

    // Reconfigures the same device with a path that does not exist, so the launch itself fails.
    settings.opener = (dir.path / "missing-opener").string();
    device.Configure(settings);
    EXPECT_FALSE(device.OpenUrl("https://example.com/")) << "a failed launch is reported";
}
