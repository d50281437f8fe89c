// The settings popup, the rating popup, the quit panel and the cloud-save
// prompts, in the real home scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/services/LocalDevice.h"
#include "engine/ui/Toggle.h"
#include "game/core/GoogleMobileAdsController.h"
#include "game/core/SoundManager.h"
#include "game/menus/settings/PopupLoadedGpCloudPanel.h"
#include "game/menus/settings/PopupRate.h"
#include "game/menus/settings/SettingController.h"
#include "HomeFixture.h"

namespace {

// Checks each setting in several places at once: the stored preference, the label or toggle on
// screen, and the sound or device behind it.
class SettingsTest : public HomeFixture {
protected:
    void TearDown() override {
        // The quit request belongs to the application rather than to the scene, so without this
        // reset it would carry over into the next test.
        engine::Application::ResetQuit();
        HomeFixture::TearDown();
    }
    // Requires the fixture's services to use the local device; with another implementation the
    // cast would give null.
    engine::LocalDevice& Device() { return *dynamic_cast<engine::LocalDevice*>(services->Device()); }
    // Looks at the newest link, so a test can check one click after another without clearing the
    // list. With no link opened yet it returns an empty string.
    std::string LastLink() {
        auto links = Device().OpenedLinks();
        return links.empty() ? "" : links.back().url;
    }
    // A failed assertion here leaves this helper but not the calling test, which goes on and
    // reports its own failures.
    void OpenSettings() {
        ASSERT_EQ(Click("MainMenuCanvas/ButtonSetting"), engine::ClickResult::Clicked);
        ASSERT_TRUE(Shown("SettingPanel"));
    }
    static std::string Box(const std::string& p) { return "SettingPanel/Box/" + p; }
    static SoundManager& Sound() { return *ObjectPooling::SoundManager.Get(); }
    // The index equals the stored language value: 0 is Vietnamese and any other index gives the
    // English toggle.
    static engine::Toggle* LanguageToggle(int i) { return Part<engine::Toggle>(Box(i == 0 ? "ToggleVi" : "ToggleEn")); }
};

TEST_F(SettingsTest, EachSwitchStoresFlushesShowsAndAppliesItsState) {
    struct Case {
        const char* node;
        const char* key;
        const char* offStatus;  // a term for music and sound, plain text for vibration
        const char* onStatus;
        bool plain;
    };
    const Case cases[] = {
        {"MusicController", "enableMusic", "OFF", "ON", false},
        {"SoundController", "enableSound", "OFF", "ON", false},
        {"VibrateController", "enableVibrate", "Off", "On", true},
    };
    OpenSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // Translated labels are compared by term, which is independent of the current language;
        // the vibration label is compared by its visible text.
        auto status = [&] {
            const std::string p = Box(std::string(c.node) + "/Switch/Status");
            return c.plain ? TextOf(p) : Part<engine::LocalizedText>(p)->term();
        };
        EXPECT_EQ(status(), c.onStatus);
        // Each switch starts on, so the first click stores 0 and the second stores 1. This leaves
        // all three on again for the mute check after the loop.
        for (int value : {0, 1}) {
            engine::Prefs::SetInt("unsaved", value);  // something left for the flip's save to write
            ASSERT_EQ(Click(Box(std::string(c.node) + "/Switch")), engine::ClickResult::Clicked);
            // The default of -1 tells a missing key apart from a stored 0.
            EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), value);
            EXPECT_FALSE(store->IsDirty());
            EXPECT_EQ(status(), value ? c.onStatus : c.offStatus);
            // The volume is simply the stored flag: 0 gives silence and 1 full volume.
            const float volume = static_cast<float>(value);
            if (std::string(c.key) == "enableMusic") {
                EXPECT_EQ(Sound().bgSound->volume(), volume);
            }
            if (std::string(c.key) == "enableSound") {
                for (auto* channel : Sound().listFxSound) EXPECT_EQ(channel->volume(), volume);
            }
        }
    }
    // Muting one never touches the other.
    Click(Box("MusicController/Switch"));
    // The loop left both switches on, so the single music click explains the silent background
    // while the effects stay at 1.
    EXPECT_EQ(Sound().bgSound->volume(), 0.0f);
    EXPECT_EQ(Sound().listFxSound.front()->volume(), 1.0f);
}

TEST_F(SettingsTest, EveryOpenReadsTheStoredSwitchesAgain) {
    OpenSettings();
    // The preferences are changed while the panel is closed, so the next opening is the one that
    // has to notice them.
    Click(Box("Close"));
    engine::Prefs::SetInt("enableMusic", 0);
    engine::Prefs::SetInt("enableSound", 0);
    OpenSettings();
    EXPECT_EQ(Part<engine::LocalizedText>(Box("MusicController/Switch/Status"))->term(), "OFF");
    EXPECT_EQ(Part<engine::LocalizedText>(Box("SoundController/Switch/Status"))->term(), "OFF");
    // Reopening corrects the sound itself as well as the labels.
    EXPECT_EQ(Sound().bgSound->volume(), 0.0f);
    EXPECT_EQ(Sound().listFxSound.back()->volume(), 0.0f);
}

TEST_F(SettingsTest, LanguageTogglesFollowTheStoredChoiceAndStoreANewOne) {
    // The start chose English on this English device; without a stored choice the device decides too.
    engine::Prefs::DeleteKey("YourLanguage");
    OpenSettings();
    // With the key deleted, the English toggle can only come from the device language.
    EXPECT_FALSE(LanguageToggle(0)->isOn());
    EXPECT_TRUE(LanguageToggle(1)->isOn());

    Click(Box("ToggleVi"));
    EXPECT_EQ(engine::Prefs::GetInt("YourLanguage", -1), 0);
    EXPECT_FALSE(store->IsDirty());
    // One click changes both toggles: choosing one language clears the other.
    EXPECT_TRUE(LanguageToggle(0)->isOn());
    EXPECT_FALSE(LanguageToggle(1)->isOn());
    EXPECT_EQ(engine::Localization::Current().CurrentLanguage(), engine::Localization::Vietnamese);
    // Pressing the chosen one again keeps it chosen.
    Click(Box("ToggleVi"));
    EXPECT_TRUE(LanguageToggle(0)->isOn());
    EXPECT_EQ(engine::Prefs::GetInt("YourLanguage", -1), 0);

    // Closing and reopening shows that the toggles are set from the stored choice rather than left
    // as the click put them.
    Click(Box("Close"));
    OpenSettings();
    EXPECT_TRUE(LanguageToggle(0)->isOn());
    EXPECT_FALSE(LanguageToggle(1)->isOn());
}

TEST_F(SettingsTest, TheFeedbackMailCarriesTheExactSubjectAndBody) {
    OpenSettings();
    Click(Box("ButtonFeedback"));
    EXPECT_EQ(LastLink(),
              "mailto:feedback@ombrelux.net?subject=Feedback%20Ombrelux%00%00-Version%201.0.0"
              "&body=Please%20tell%20us%20what%20we%20can%20improve%20in%20the%20game.");
    // Characters a query cannot hold are encoded, a "+" included.
    EXPECT_EQ(SettingController::MyEscapeURL("a+b&c=d é"), "a%2Bb%26c%3Dd%20%C3%A9");
}

TEST_F(SettingsTest, LinksRatingAndVersion) {
    OpenSettings();
    EXPECT_EQ(TextOf(Box("Version")), "Version 1.0.0");
    Click(Box("ButtonPrivacy"));
    EXPECT_EQ(LastLink(), "https://ombrelux.net/privacy");
    Click(Box("ButtonFollow"));
    EXPECT_EQ(LastLink(), "https://www.facebook.com/ombreluxgame");
    // The app lookup happens at the click: after the device is reconfigured, the same button in
    // the same open panel picks the app link over the web page.
    engine::LocalDeviceSettings withApp;
    withApp.installedApps.insert("com.facebook.katana");
    Device().Configure(withApp);
    Click(Box("ButtonFollow"));
    EXPECT_EQ(LastLink(), "fb://page/ombreluxgame");

    Click(Box("ButtonRate"));
    EXPECT_EQ(LastLink(), "market://details?id=net.ombrelux.fight");
    EXPECT_TRUE(engine::Prefs::HasKey("RateUs"));
    // The flag must already be saved, since the player is leaving the game for the store page.
    EXPECT_FALSE(store->IsDirty());
    EXPECT_FALSE(Shown("SettingPanel"));
    // A depth of 1 means the home screen alone is left on the panel stack.
    EXPECT_EQ(Depth(), 1);
}

TEST_F(SettingsTest, TheSignInButtonShowsOnlyWhileSignedOut) {
    OpenSettings();
    EXPECT_TRUE(Object(Box("ButtonLogin"))->activeSelf());
    // The argument is the signed-in state, so true hides the button.
    menu->settingController->LoginGplayUI(true);
    EXPECT_FALSE(Object(Box("ButtonLogin"))->activeSelf());
    menu->settingController->LoginGplayUI(false);
    EXPECT_TRUE(Object(Box("ButtonLogin"))->activeSelf());
    // A start after signing in hides it from the first frame.
    engine::Prefs::SetInt("LoginGooglePlay", 1);
    // The reload stands for a new start of the game with the sign-in flag already stored.
    ReloadHome();
    EXPECT_FALSE(Object(Box("ButtonLogin"))->activeSelf());
}

TEST_F(SettingsTest, RatingPopupFewerStarsLeadToFeedbackFiveToTheStore) {
    auto* rate = dynamic_cast<PopupRate*>(ObjectPooling::GoogleMobileAdsController->popupRate);
    ASSERT_NE(rate, nullptr);

    // Three stars: stored at once; a second choice is ignored; rating sends the rating body.
    rate->OpenPanel();
    EXPECT_TRUE(rate->IsShown());
    // The star index counts from zero: 2 is the third star and 4 the fifth.
    rate->StarClick(2);
    EXPECT_TRUE(engine::Prefs::HasKey("RateUs"));
    EXPECT_FALSE(rate->isGreateUser);
    // Were this later press accepted, the player would count as a five-star one and be sent to the
    // store instead of the mail.
    rate->StarClick(4);
    EXPECT_FALSE(rate->isGreateUser);
    rate->RateUs();
    EXPECT_FALSE(rate->IsShown());
    EXPECT_EQ(LastLink(), "mailto:feedback@ombrelux.net?subject=Feedback%20Ombrelux%00%00-Version%201.0.0"
                          "&body=Please%20send%20us%20your%20feedback%20to%20make%20game%20better%21");
    rate->ClosePanel();

    // Five stars then close: nothing stored, the choice is free again.
    engine::Prefs::DeleteKey("RateUs");
    // The count is kept so that closing can be shown to open no link at all.
    const size_t links = Device().OpenedLinks().size();
    rate->OpenPanel();
    rate->StarClick(4);
    rate->ClosePanel();
    EXPECT_FALSE(engine::Prefs::HasKey("RateUs"));
    EXPECT_EQ(Device().OpenedLinks().size(), links);

    // Five stars then rate: the store page, and "RateUs" stored.
    rate->OpenPanel();
    // Five stars store nothing yet, unlike three; the flag waits for `RateUs`, so a player who
    // closes first can be asked again.
    rate->StarClick(4);
    EXPECT_TRUE(rate->isGreateUser);
    rate->RateUs();
    EXPECT_EQ(LastLink(), "market://details?id=net.ombrelux.fight");
    EXPECT_TRUE(engine::Prefs::HasKey("RateUs"));
}

TEST_F(SettingsTest, QuitPanelEndsTheAppOrGoesBack) {
    menu->BackClick();
    ASSERT_TRUE(Shown("PanelQuitGame"));
    Click("PanelQuitGame/Box/ButtonStay");
    // Staying removes the quit panel and leaves the home screen alone on the stack.
    EXPECT_EQ(Depth(), 1);
    EXPECT_FALSE(engine::Application::QuitRequested());
    menu->BackClick();
    Click("PanelQuitGame/Box/ButtonQuit");
    // Quitting merely raises a request, which lets the test read it and carry on.
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(SettingsTest, CloudPromptCancelShowsTheNoticeAndTheSignInButton) {
    // Hides the sign-in button first, so that its return below is the work of the cancel button.
    menu->settingController->LoginGplayUI(true);
    menu->popupLoadedGpCloudPanel->OpenPanel(1);
    Step();
    ASSERT_TRUE(Shown("PopupLoadedGpCloudPanel"));
    Click("PopupLoadedGpCloudPanel/Box/ButtonCancel");
    EXPECT_FALSE(Shown("PopupLoadedGpCloudPanel"));
    EXPECT_TRUE(Shown("PopupCancelLoginGG"));
    EXPECT_TRUE(Object(Box("ButtonLogin"))->activeSelf());
    Click("PopupCancelLoginGG/Box/ButtonOK");
    EXPECT_EQ(Depth(), 1);
}

TEST_F(SettingsTest, SignInRequestClosesAndSignsIn) {
    menu->popupRequestLogin->OpenPanel(1);
    Step();
    ASSERT_TRUE(Shown("PopupRequestLogin"));
    Click("PopupRequestLogin/Box/ButtonLogin");
    // Sign-in is given a few frames to finish before the service and the button are checked.
    Step(6);
    EXPECT_FALSE(Shown("PopupRequestLogin"));
    EXPECT_TRUE(services->Games()->IsSignedIn());
    EXPECT_FALSE(Object(Box("ButtonLogin"))->activeSelf());
}

}  // namespace
