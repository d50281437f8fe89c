/*
 * Connects the settings widgets to stored preferences, the cloud save and the device's link
 * services. Start fills in what stays fixed, while FirstOpenPanel reloads the music and sound
 * switches and the language toggles from storage. The button handlers share static helpers for
 * mail and store links, which the rating popup also calls, so those helpers use no instance state.
 * Link actions go through Device() and open nothing when no device service exists.
 */
#include "game/menus/settings/SettingController.h"

#include "engine/core/GameObject.h"
#include "engine/locale/Localization.h"
#include "engine/services/Services.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Toggle.h"
#include "game/core/GPG_CloudSaveSystem.h"
#include "game/core/LoadingScene.h"
#include "game/core/ObjectPooling.h"
#include "game/core/SoundManager.h"
#include "game/menus/panels/ClassStack.h"
#include "game/menus/panels/MainMenuCanvas.h"
#include "game/menus/panels/PanelBase.h"
#include "game/menus/settings/AppInfo.h"
#include "game/menus/settings/SavePrefLanguage.h"
#include "game/menus/settings/SettingSwitch.h"

namespace {
// Null before the services exist or when they offer no device, so callers check the result.
engine::IDevice* Device() {
    auto* services = engine::Services::Current();
    return services ? services->Device() : nullptr;
}
}  // namespace

void SettingController::Start() {
    if (txtVersion) {
        txtVersion->SetParameter("VERSIONVALUE", AppInfo::Get().version);
        txtVersion->SetTerm("VERSION");
    }
    // Only the key's presence counts, not its value.
    if (engine::Prefs::HasKey("LoginGooglePlay")) LoginGplayUI(true);
}

void SettingController::LoginGplayUI(bool isLogin) {
    signInButtonShown = !isLogin;
    if (objLogin) objLogin->SetActive(!isLogin);
}

void SettingController::FirstOpenPanel() {
    ++timesOpened;
    if (m_SoundController) m_SoundController->LoadSound();
    if (m_musicController) m_musicController->LoadSound();
    // A stored choice wins, and a stored value other than 0 counts as English. Without one, the
    // override or else the device language decides; that guess is shown but not saved.
    int language = 1;
    if (engine::Prefs::HasKey("YourLanguage")) {
        language = engine::Prefs::GetInt("YourLanguage") == 0 ? 0 : 1;
    } else {
        const std::string device = LoadingScene::deviceLanguageOverride.empty()
                                       ? engine::Localization::DeviceLanguage()
                                       : LoadingScene::deviceLanguageOverride;
        language = device == engine::Localization::Vietnamese ? 0 : 1;
    }
    // Set without notifying, so that showing the current language does not count as a choice and
    // get stored.
    if (auto* toggle = toggleLanguage[static_cast<size_t>(language)]) toggle->SetIsOnWithoutNotify(true);
    if (auto* other = toggleLanguage[static_cast<size_t>(1 - language)]) other->SetIsOnWithoutNotify(false);
}

// Index must be 0 or 1, since 1 - index finds the other toggle. Switching on 0 while 1 is on turns
// 1 off and stores Vietnamese.
void SettingController::ToggleLanguage(int index) {
    auto* toggle = toggleLanguage[static_cast<size_t>(index)];
    auto* other = toggleLanguage[static_cast<size_t>(1 - index)];
    if (!toggle) return;
    if (!toggle->isOn()) {
        // With the other toggle off too, no language would be selected, so this one is switched
        // back on. Nothing is stored, as the language has not changed.
        if (!other || !other->isOn()) toggle->SetIsOnWithoutNotify(true);
        return;
    }
    if (other) other->SetIsOnWithoutNotify(false);
    if (index == 0) SavePrefLanguage::SetPref_Vi();
    else SavePrefLanguage::SetPref_En();
}

void SettingController::Sound_Button_Click() {
    if (auto* sound = ObjectPooling::SoundManager.Get()) sound->PlaySoundFX("clickButtonPopup");
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes: "é" (C3 A9) gives
// "%C3%A9". Letters, digits and - _ . ~ pass unchanged.
std::string SettingController::MyEscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up are negative and would index outside kHex; the
        // cast keeps both halves within 0 to 15.
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            out += ch;
        } else if (c == ' ') {
            out += "%20";
        } else {
            out += '%';
            // High half first, then low: '&' is 0x26, so 2 and 6 give "%26".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string SettingController::FeedbackSubject() {
    using namespace std::string_literals;
    // The NULs are appended as single characters because a C string literal would end at the first
    // one. MyEscapeURL goes by length, so they reach the link as "%00%00".
    return "Feedback Ombrelux"s + '\0' + '\0' + "-Version " + AppInfo::Get().version;
}

std::string SettingController::FeedbackLink(std::string_view body) {
    // Subject and body are escaped separately; a raw '&' in either would otherwise end its field
    // early. The address goes in as authored.
    return "mailto:" + AppInfo::Get().feedbackMail + "?subject=" + MyEscapeURL(FeedbackSubject()) +
           "&body=" + MyEscapeURL(body);
}

void SettingController::OpenFeedback(std::string_view body) {
    if (auto* device = Device()) device->OpenUrl(FeedbackLink(body));
}

void SettingController::OpenStoreAndRemember() {
    if (auto* device = Device()) device->OpenStorePage(AppInfo::Get().packageId);
    engine::Prefs::SetInt("RateUs", 1);
    engine::Prefs::Save();
}

void SettingController::Button_Feedback() {
    OpenFeedback(kSettingsBody);
    Sound_Button_Click();
}

// Closes the settings before leaving for the store, so the player returns to the screen beneath
// them.
void SettingController::Button_OpenPopupRate() {
    if (auto* menu = MainMenuCanvas::Current()) menu->BackClick();
    OpenStoreAndRemember();
    Sound_Button_Click();
}

void SettingController::Button_LoginGooglePlay() {
    Sound_Button_Click();
    if (auto* cloud = ObjectPooling::GPG_CloudSave.Get()) cloud->SignIn();
}

void SettingController::Button_Followus() {
    Sound_Button_Click();
    auto* device = Device();
    if (!device) return;
    const AppInfo& info = AppInfo::Get();
    // The social page link is used only when its app is installed; other devices get the web page.
    device->OpenUrl(device->IsAppInstalled(info.socialAppPackage) ? info.socialAppPage : info.webPage);
}

void SettingController::OpenGiftCodePanel() {
    Sound_Button_Click();
    if (panelGiftCode) panelGiftCode->OpenPanel(ClassStack::kFullPanel);
}

void SettingController::Button_Privacy() {
    if (auto* device = Device()) device->OpenUrl(AppInfo::Get().privacyPage);
    Sound_Button_Click();
}
