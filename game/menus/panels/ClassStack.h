#pragma once
// One entry of the main menu's panel stack: a panel's canvas group, whether
// it is a full panel (0) or a popup (1), and its title term (empty for none).
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
class LocalizedText;
}

class ClassStack {
public:
    static constexpr int kFullPanel = 0;
    static constexpr int kPopup = 1;
    // The top bar's term for an empty title.
    static constexpr const char* kNoTitle = "NULL";

    engine::Weak<engine::CanvasGroup> cg;
    int type = kFullPanel;
    std::string title;

    ClassStack(engine::CanvasGroup* group, int type, std::string title)
        : cg(group), type(type), title(std::move(title)) {}

    bool IsPopup() const { return type == kPopup; }
    // The panel's object name ("" when the panel is gone).
    std::string PanelName() const;

    // Opacity 1, input blocked, and the top bar shows the title.
    void Show(engine::LocalizedText* topBarTitle) const;
    void Hide() const;
    void RemoveStack() const { Hide(); }
    static void SetShown(engine::CanvasGroup* group, bool shown);
};
