/*
 * Prepares a panel, starts its background load and hands its canvas group to the main menu, which
 * makes it visible. Awake must have run first, since it supplies that group. The background
 * arrives later through a callback that does not touch the panel itself.
 */
#include "game/menus/panels/PanelBase.h"

#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/ObjectPooling.h"
#include "game/menus/grid/FighterGrid.h"
#include "game/menus/panels/MainMenuCanvas.h"

namespace {
constexpr engine::Color kClear{0, 0, 0, 0};
}  // namespace

void PanelBase::Awake() {
    cgThis = GetComponent<engine::CanvasGroup>();
    if (!cgThis) cgThis = gameObject().AddComponent<engine::CanvasGroup>();
    isStoryPanel = gameObject().name() == kStoryPanelName;
    OnAwake();
}

void PanelBase::OpenPanel(int typePopup) {
    // Grids on a hidden panel wait for its first open (see FighterGrid).
    std::vector<FighterGrid*> grids;
    gameObject().GetComponentsInChildren(grids, true);
    for (FighterGrid* grid : grids) grid->Show();
    FirstOpenPanel();
    LoadBackground();
    // Pushed last, so the panel appears with its grids and content prepared. Without a current
    // menu it is prepared but its visibility does not change.
    if (auto* menu = MainMenuCanvas::Current()) menu->PushStack(cgThis, typePopup, strTitle);
}

bool PanelBase::IsShown() const { return cgThis && cgThis->alpha() >= 1 && cgThis->blocksRaycasts; }

void PanelBase::LoadBackground() {
    if (!imgBg) return;
    if (isStoryPanel) imgBg->SetColor(kClear);
    if (bgAsset.empty()) return;
    auto& loader = engine::AssetLoader::Get();
    // The previous open's load is let go of here, never inside the loader's own completion.
    loader.Release(bgRequest_);
    bgRequest_ = loader.LoadReferenceAsync(engine::AssetKind::Sprite, engine::AssetRef{bgAsset});
    engine::Weak<engine::Image> image(imgBg);
    const bool story = isStoryPanel;
    // Holds a weak image and a copied flag, so a load ending after the panel is destroyed finds no
    // image and stops.
    bgRequest_->OnCompleted([image, story](engine::AssetRequest& r) {
        auto* img = image.Get();
        if (!img || r.status() != engine::LoadStatus::Succeeded) return;
        img->SetSprite(r.key());
        // Keeps the story panel's image transparent with its new sprite.
        if (story) img->SetColor(kClear);
    });
}
