/*
 * Turns a list index into an asynchronous sprite load and sets the image from the completion
 * callback; an index outside the list is ignored, and a failed load leaves the image as it was.
 */
#include "game/core/LoadSprite.h"

#include "engine/assets/AssetLoader.h"
#include "engine/ui/Image.h"

void LoadSprite::LoadSpr(int index) {
    if (index < 0 || index >= static_cast<int>(listSprite.size())) return;
    auto request = engine::AssetLoader::Get().LoadReferenceAsync(engine::AssetKind::Sprite,
                                                                 engine::AssetRef{listSprite[static_cast<size_t>(index)]});
    engine::Weak<LoadSprite> self(this);
    request->OnCompleted([self](engine::AssetRequest& r) {
        auto* me = self.Get();
        if (me && me->spr && r.status() == engine::LoadStatus::Succeeded) me->spr->SetSprite(r.key());
    });
}
