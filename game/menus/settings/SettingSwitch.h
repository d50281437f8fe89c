#pragma once
// One on/off switch of the settings popup (music, sound, vibration). Its row
// names the stored key (int 1 on, 0 off, default 1), whether a flip clicks,
// how the state is written and what the value drives. The stored key is the
// truth: LoadSound shows it, ClickSound flips and stores it.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class LocalizedText;
class Text;
}  // namespace engine

enum class SwitchTarget { Music, Effects, None };

struct SwitchRow {
    const char* key;
    bool clickOnFlip;     // plays clickButtonPopup before the flip
    bool localizedStatus; // term "ON"/"OFF"; otherwise plain "On"/"Off"
    SwitchTarget target;
};

class SettingSwitch : public engine::Component {
public:
    static const SwitchRow kMusic;
    static const SwitchRow kSound;
    static const SwitchRow kVibrate;

    const SwitchRow* row = &kMusic;
    engine::Animator* m_Animator = nullptr;  // optional: triggers "Sound_On" / "Sound_Off"
    engine::LocalizedText* txtStatus = nullptr;
    engine::Text* txtPlainStatus = nullptr;
    bool isEnableSound = true;

    void LoadSound();
    void ClickSound();

    static bool IsOn(const SwitchRow& row);

private:
    void Show();
};
