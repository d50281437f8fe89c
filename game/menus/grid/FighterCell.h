#pragma once
// One cell of a fighter grid: the fighter it shows and the parts its
// screen's rules dress (see FighterGrid).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
struct ElementDataCharacter;
class FighterGrid;

class FighterCell : public engine::Component {
public:
    engine::GameObject* containObject = nullptr;
    engine::Image* imgAva = nullptr;
    engine::Image* imgTypeCollection = nullptr;  // unlock-type badge
    engine::GameObject* objLock = nullptr;
    engine::GameObject* objPlayerChoose = nullptr;  // selection mark
    engine::GameObject* objCompsChoose = nullptr;   // second selection mark (the versus opponent side)
    engine::GameObject* objTrialAds = nullptr;
    engine::Button* button = nullptr;
    // The fighter shown; -1 for an empty cell.
    int indexData = -1;
    // Per cell view, for the screens that fill their info block once per view.
    bool isFirstShow = false;

    // Finds the parts below the cell's object and binds the button to `grid`.
    void Wire(FighterGrid& grid);
    // Shows fighter `id` (its avatar, then the grid's `show` rule), or an empty cell for -1.
    void SetData(int id);
    // The fighter's collection entry, or null.
    ElementDataCharacter* _dataCell() const;
    bool HoldsFighter() const { return indexData >= 0; }
    // The button: the grid's `press` rule.
    void OnSelectChar();

    static void SetShown(engine::GameObject* part, bool shown);

private:
    engine::Weak<FighterGrid> grid_;
};
