#pragma once
// The loading overlay: the one way to change scene. It wakes in the start
// scene before the game-state object exists, picks the language on the first
// run, shows one loading tip, and 0.5 s later loads "HomeScene". Every later
// scene change goes through LoadNewScene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/locale/Localization.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class LoadingScene : public engine::Component {
public:
    static constexpr const char* HomeScene = "HomeScene";
    static constexpr const char* GamePlay = "GamePlay";
    static constexpr int TipCount = 21;

    engine::Text* txtTip = nullptr;
    std::string lcTip;  // the tip's term
    engine::Image* sliderProgress = nullptr;
    engine::CanvasGroup* cgThis = nullptr;
    bool isFirstStartLoadingGame = true;
    std::string setLanguage;  // the language name the overlay set

    // The device language the first run uses ("" reads the environment).
    static inline std::string deviceLanguageOverride;

    void Awake() override;

    void LoadNewScene(const std::string& sceneName);
    engine::Routine LoadScene(std::string sceneName);
    engine::Routine IeWaitLoadingScene();

    bool IsShown() const;
    float Progress() const;

private:
    void SetShown(bool shown);
    void SetTipTerm(std::string term);
    void ChooseLanguage();
    int ResolvePlayerId();
    void PrepareFight();

    engine::Localization::Subscription languageChanged_;
};
