#pragma once
// The rating popup the advertisement service's rate counter opens. It fades
// its own canvas group, outside the panel stack. One star choice per open:
// five stars lead to the store page, fewer store "RateUs" at once and lead
// to the feedback mail. Closing after five stars stores nothing, so the
// popup can come back at a later count. Every widget is optional.
#include <array>
#include <string>

#include "game/core/slots/RatingPopup.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class LocalizedText;
class Text;
}  // namespace engine

class PopupRate : public RatingPopup {
public:
    static constexpr const char* sprStarOn = "StarOn";
    static constexpr const char* sprStarOff = "StarOff";
    static constexpr const char* starOffHightLight = "StarOffHighlight";

    engine::CanvasGroup* cgThis = nullptr;
    std::array<engine::Image*, 5> imgStar{};
    engine::LocalizedText* txtInfor = nullptr;
    engine::Button* btnRate = nullptr;
    engine::Text* txtBtnRate = nullptr;
    bool isGreateUser = false;
    bool canClickStar = false;  // true once a star was chosen
    int timesOpened = 0;

    void Awake() override;
    void OpenPanel() override;
    void StarClick(int idStar);
    void RateUs();
    void ClosePanel();
    bool IsShown() const;

private:
    void SetShown(bool shown);
    void SetRateButton(bool interactable);
};
