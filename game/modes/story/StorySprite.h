#pragma once
// Shows a sprite loaded by its asset reference on an image once it arrives
// (while the image still exists), then lets the load go.
#include <memory>
#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace story {

inline void LoadSpriteInto(engine::Image* image, const std::string& reference) {
    if (!image || reference.empty()) return;
    auto& loader = engine::AssetLoader::Get();
    auto request = loader.LoadReferenceAsync(engine::AssetKind::Sprite, engine::AssetRef{reference});
    engine::Weak<engine::Image> target(image);
    std::weak_ptr<engine::AssetRequest> held = request;
    request->OnCompleted([target, reference, held](engine::AssetRequest& r) {
        if (engine::Image* img = target.Get(); img && r.status() == engine::LoadStatus::Succeeded) img->SetSprite(reference);
        if (auto mine = held.lock()) engine::AssetLoader::Get().Release(mine);
    });
}

}  // namespace story
