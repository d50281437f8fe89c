#pragma once
// The settings popup: music, sound and vibration switches, the language
// choice, the version text, feedback mail, store rating, follow and privacy
// links and the cloud sign-in button (shown only while not signed in). It
// opens through the PanelBase on its object; the stored keys are read again
// at every open.
#include <array>
#include <string>
#include <string_view>

#include "game/core/slots/SettingsPanel.h"

namespace engine {
class GameObject;
class LocalizedText;
class Toggle;
}  // namespace engine
class SettingSwitch;

class PanelBase;

class SettingController : public SettingsPanel {
public:
    PanelBase* panelGiftCode = nullptr;
    static constexpr const char* kSettingsBody = "Please tell us what we can improve in the game.";
    static constexpr const char* kRatingBody = "Please send us your feedback to make game better!";

    SettingSwitch* m_musicController = nullptr;
    SettingSwitch* m_SoundController = nullptr;
    SettingSwitch* m_vibrateController = nullptr;
    engine::LocalizedText* txtVersion = nullptr;
    engine::GameObject* objLogin = nullptr;
    std::array<engine::Toggle*, 2> toggleLanguage{};  // 0 Vietnamese, 1 English
    bool signInButtonShown = true;
    int timesOpened = 0;

    void Start() override;
    void LoginGplayUI(bool isLogin) override;
    void FirstOpenPanel() override;

    // A language toggle changed: the one switched on chooses its language; the
    // chosen one cannot be switched off by itself.
    void ToggleLanguage(int index);
    void Button_Feedback();
    void Button_OpenPopupRate();
    void Button_LoginGooglePlay();
    void Button_Followus();
    void Button_Privacy();
    // Opens the gift-code panel as a full panel.
    void OpenGiftCodePanel();
    static void Sound_Button_Click();

    // Percent-encodes for a URL query, a space as "%20".
    static std::string MyEscapeURL(std::string_view text);
    // The feedback subject: "Feedback Ombrelux", two NULs, "-Version " and the version.
    static std::string FeedbackSubject();
    // "mailto:<address>?subject=<subject>&body=<body>", subject and body escaped.
    static std::string FeedbackLink(std::string_view body);
    // Opens the feedback mail with `body`.
    static void OpenFeedback(std::string_view body);
    // Opens the store page and stores "RateUs".
    static void OpenStoreAndRemember();
};
