// Every picture the fight shows is one the window can draw as what it is: a
// named picture (portrait or icon) or a button with its own label, never a
// bare asset key.
#include "tests/game/fight/manager/FightFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/PictureCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UISystem.h"
#include "game/fight/hud/PopupPauseController.h"

namespace {

class ScreenPicturesTest : public FightFixture {
protected:
    // Shown images known only by their sprite key.
    std::vector<std::string> Unnamed() {
        std::vector<std::string> out;
        for (const engine::UIDrawItem& item : engine::UI::System().DrawList()) {
            const auto* image = dynamic_cast<const engine::Image*>(item.graphic);
            if (!image || image->sprite().empty() || image->type == engine::Image::Type::Filled || item.color.a <= 0.01f)
                continue;
            if (engine::PictureCatalog::Find(image->sprite())) continue;
            if (image->gameObject().GetComponentInChildren<engine::Text>()) continue;
            out.push_back(image->gameObject().name() + " (" + image->sprite() + ")");
        }
        return out;
    }
};

TEST_F(ScreenPicturesTest, TheFightShowsNoBareAssetKeys) {
    pooling->DescribePortraits();
    StartAndRelease(FightMode::VersusMode);
    EXPECT_EQ(Unnamed(), std::vector<std::string>{});
    const engine::PictureInfo* portrait = engine::PictureCatalog::Find("Avatar/15");
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->icon, "portrait");
    EXPECT_EQ(portrait->caption, "Goki");
    EXPECT_EQ(portrait->colorId, 15);

    auto* popup = engine::GameObject::Find("PopupPause")->GetComponent<PopupPauseController>();
    popup->OpenPopupPause();
    Frames(1);
    EXPECT_EQ(Unnamed(), std::vector<std::string>{});
    popup->ShowControlPanel();
    Frames(1);
    EXPECT_EQ(Unnamed(), std::vector<std::string>{});
}

}  // namespace
