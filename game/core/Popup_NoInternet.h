#pragma once
// The popup that asks for an internet connection.
#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

class Popup_NoInternet : public engine::Component {
public:
    engine::CanvasGroup* cgThis = nullptr;

    void Start() override;
    // Shows the popup and asks for a new advertisement.
    void OpenPanel();
    void ClosePanel();
    bool IsOpen() const;
};
