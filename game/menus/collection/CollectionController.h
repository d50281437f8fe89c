#pragma once
// The collection screen's panel: every open rebuilds the grid.
#include "game/menus/panels/PanelBase.h"

class CollectionController : public PanelBase {
public:
    void FirstOpenPanel() override;
};
