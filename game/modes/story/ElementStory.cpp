/*
 * Drives one reusable level button. SetInforElement takes a level, its star count and whether it
 * is the frontier, then sets the button's colour, stars and clickability from them. It also stores
 * the level index, which the click handler later passes to the map's information panel, so a
 * reused button opens the level it was last given.
 */
#include "game/modes/story/ElementStory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ObjectPooling.h"
#include "game/modes/story/PanelStoryInforElement.h"
#include "game/modes/story/StoryController.h"

namespace Story {

void ElementStory::Awake() { Collect(); }

void ElementStory::Collect() {
    // Without this flag a second run would add the same images to the grey list again.
    if (collected_) return;
    collected_ = true;
    if (auto* own = GetComponent<engine::Image>()) listImgAnother.push_back(own);
    if (typeElement != TypeElementStory::Normal)
        if (engine::Transform* avatar = transform().Find("Avatar"))
            if (auto* img = avatar->gameObject().GetComponent<engine::Image>()) listImgAnother.push_back(img);
    if (!btnElement) btnElement = GetComponent<engine::Button>();
}

void ElementStory::SetGrayElement() {
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    for (engine::Image* img : listImgAnother)
        if (img) img->SetMaterial(state ? state->materialGray : std::string(engine::Image::kGray));
}

void ElementStory::SetNormalElement() {
    for (engine::Image* img : listImgAnother)
        if (img) img->SetMaterial("");
}

void ElementStory::SetInforElement(int stars, bool isFrontier, int level) {
    Collect();
    m_indexElement = level;
    const ObjectPooling* state = ObjectPooling::THIS.Get();
    auto star = [state](bool lit) -> std::string {
        const size_t i = lit ? 1 : 0;
        return state && i < state->sprOnOffStars.size() ? state->sprOnOffStars[i] : std::string();
    };
    const bool open = stars > 0 || isFrontier;
    if (open) SetNormalElement();
    else SetGrayElement();
    if (btnElement) btnElement->SetInteractable(open);
    for (size_t i = 0; i < listImgStar.size(); ++i) {
        engine::Image* img = listImgStar[i];
        if (!img) continue;
        img->gameObject().SetActive(open);
        // With 2 stars, images 0 and 1 are lit and image 2 is not; a frontier level with 0 stars
        // shows them all unlit.
        if (open) img->SetSprite(star(static_cast<int>(i) < stars));
    }
    // One listener is enough for every level the button will stand for, because it reads
    // m_indexElement at click time. Adding one on each call would open the panel several times per
    // click.
    if (!isFirstListened && btnElement) {
        isFirstListened = true;
        // The weak handle turns the click into a no-op once this element is gone.
        engine::Weak<ElementStory> self(this);
        btnElement->onClick.AddListener([self] {
            if (auto* e = self.Get()) e->ShowInforElementStory();
        });
    }
}

void ElementStory::ShowInforElementStory() {
    if (StoryController* map = StoryController::THIS.Get())
        if (map->panelStoryInfor) map->panelStoryInfor->OpenPanel(m_indexElement);
}

}  // namespace Story
