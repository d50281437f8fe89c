#pragma once
// The game modes' screens of the home scene, wired into the home layout:
// the mode selection with its difficulty warning, the story map with its
// level buttons, level information and boss-reward popups, and the screens
// still to come (versus, fighter chooser, bracket) as placeholders.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"
#include "engine/ui/UILayout.h"

class LayoutFinder;
class MainMenuCanvas;
class PanelBase;
class PopupConfirm;
class PopupNotEnoughMoney;
class PopupUnlockCharacter;

class ModeScreensLayout {
public:
    struct Refs;
    static std::shared_ptr<Refs> NewRefs();
    // The action of a mode screen's handler name; empty for a name it does not know.
    static engine::UILayout::Action Bind(const std::shared_ptr<Refs>& refs, std::string_view name);
    // Puts the components on the built tree and hands the mode selection to the menu.
    static void Wire(Refs& refs, const LayoutFinder& at, MainMenuCanvas& menu, const engine::UILayout::File& file,
                     std::vector<std::string>& problems);
    // The shared unlock popups, once the menus have made them.
    static void WireUnlockPopups(Refs& refs, PopupConfirm* confirm, PopupNotEnoughMoney* notEnough,
                                 PopupUnlockCharacter* reveal, PanelBase* gift);
};
