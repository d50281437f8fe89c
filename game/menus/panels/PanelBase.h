#pragma once
// Base of the home scene's screens and most of its popups. A panel is shown
// and hidden only through its canvas group (shown: opacity 1 and input
// blocked behind it; hidden: opacity 0 and input passing through); its object
// stays active. OpenPanel runs the panel's preparation, starts loading its
// background and pushes it on the main menu's stack (typePopup 0 a full
// panel, 1 a popup).
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AssetRequest;
class CanvasGroup;
class Image;
}  // namespace engine

class PanelBase : public engine::Component {
public:
    static constexpr const char* kStoryPanelName = "StoryUpdate";

    engine::CanvasGroup* cgThis = nullptr;
    std::string strTitle;  // top-bar term while shown as the full panel; empty for none
    std::string bgAsset;   // sprite reference of the background, loaded on each open
    engine::Image* imgBg = nullptr;
    bool isStoryPanel = false;

    // Takes the canvas group (added when missing), then OnAwake.
    void Awake() override;
    virtual void OnAwake() {}
    virtual void OpenPanel(int typePopup);
    // The panel's preparation, run at the start of every open.
    virtual void FirstOpenPanel() {}

    // Back stays on this panel while it is busy (the spin panel's turning wheel).
    virtual bool IsBusy() const { return false; }
    // Called when Back leaves this panel (the tournament screen's hook).
    virtual void OnBackClick() {}

    bool IsShown() const;

private:
    void LoadBackground();
    std::shared_ptr<engine::AssetRequest> bgRequest_;
};
