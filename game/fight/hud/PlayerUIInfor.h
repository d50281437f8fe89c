#pragma once
// The player side's bars, with the five move buttons greyed or lit by what
// the player's fighter can pay for, and the transform button.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "game/fight/hud/InforBaseController.h"

namespace engine {
class Image;
}

class PlayerUIInfor : public InforBaseController {
public:
    // Two sprites per button: index 0 unavailable, index 1 available.
    using SpritePair = std::array<std::string, 2>;

    // The player side's bars of the running fight.
    static engine::Weak<PlayerUIInfor> THIS;

    // ---- Own fields, in declared order ------------------------------------------
    engine::Weak<engine::Image> imgSkillShoot;
    engine::Weak<engine::Image> imgSkillUltimate;
    engine::Weak<engine::Image> imgSkillAnother;
    engine::Weak<engine::Image> imgTranformer;
    engine::Weak<engine::Image> imgDash;
    SpritePair sprShoot{"SkillShoot0", "SkillShoot1"};
    SpritePair sprUltimate{"SkillUltimate0", "SkillUltimate1"};
    SpritePair sprAnother{"SkillAnother0", "SkillAnother1"};
    SpritePair sprTranformer{"SkillTranformer0", "SkillTranformer1"};
    SpritePair sprDash{"SkillDash0", "SkillDash1"};
    engine::Weak<engine::GameObject> objChangeTranformButton;
    engine::Weak<engine::GameObject> skeletonTranform;  // the transformation flash

    // The five buttons, in the order shot, dash, ultimate, other skill, transform.
    void CheckSkillUI();
    void CheckShootUI();
    void CheckDashUI();
    void CheckUltimateUI();
    void CheckAnotherSkillUI();
    // Transform availability; also drives the full-mana effect on this side.
    void CheckTranformerSkillUI();
    void EnableTranformBtn();
    void DisableTranformBtn();
    void TranformEffect();

    void Awake() override;

private:
    static void SetSprite(engine::Weak<engine::Image>& image, const SpritePair& sprites, bool available);
};
