/*
 * Builds the fight scene's story screens from JSON nodes, then fills the components' fields with
 * objects found by path under one root. Buttons are built before the components they call exist,
 * so their handlers share a Refs whose pointers Build fills in afterwards. The order is therefore
 * binder, nodes, finder, components, with the result screen last because it takes the unlock and
 * coming-soon popups. A layout that cannot be read does not stop the build: the error joins the
 * problem list, which is logged at the end.
 */
#include "game/scenes/StoryFightLayout.h"

#include <functional>
#include <map>
#include <memory>

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIParticles.h"
#include "game/core/DataAssets.h"
#include "game/core/ObjectPooling.h"
#include "game/modes/dialogue/StoryConversation.h"
#include "game/modes/storyresult/ComingSoonStory.h"
#include "game/modes/storyresult/PopupUnlockInStory.h"
#include "game/modes/storyresult/WinLoseStory.h"
#include "game/scenes/LayoutFinder.h"

namespace {

// The link between the button handlers and the components. Both pointers stay null while the nodes
// are built and are set later in Build, and `dialogue` remains null if its component could not be
// added.
struct Refs {
    StoryConversation* dialogue = nullptr;
    WinLoseStory* result = nullptr;
};

// Maps the handler names in the layout to calls on the two components. The entries dereference
// their pointer without a check, so they count on both being set; Build states that condition in
// the predicate it hands to TableBinder. A new entry that uses another pointer needs that
// predicate extended too.
const HandlerTable<Refs>& Handlers() {
    // Made on the first call and kept for the life of the program, so the returned reference stays
    // valid.
    static const HandlerTable<Refs> table = {
        {"NextConversationStart", [](Refs& r) { r.dialogue->NextConversationStart(); }},
        {"Skip", [](Refs& r) { r.dialogue->Skip(); }},
        {"ShowAdRevive", [](Refs& r) { r.result->ShowAdRevive(); }},
        {"ClickBtnNoRevive", [](Refs& r) { r.result->ClickBtnNoRevive(); }},
        {"ReplayClick", [](Refs& r) { r.result->ReplayClick(); }},
        {"QuitVersus", [](Refs& r) { r.result->QuitVersus(); }},
        {"ShowAdsIncreaseResource", [](Refs& r) { r.result->ShowAdsIncreaseResource(); }},
        {"ClickNothank", [](Refs& r) { r.result->ClickNothank(); }},
        {"HomeStory", [](Refs& r) { r.result->HomeStory(); }},
        {"ReplayStory", [](Refs& r) { r.result->ReplayStory(); }},
        {"NextStory", [](Refs& r) { r.result->NextStory(); }},
        {"GetNewCharacter", [](Refs& r) { r.result->GetNewCharacter(); }},
        {"ClosePopup", [](Refs& r) { r.result->ClosePopup(); }},
    };
    return table;
}

}  // namespace

std::string StoryFightLayout::LayoutPath() { return (DataAssets::Root() / "layout" / "StoryFight.json").string(); }

// Needs a canvas, which is dereferenced at once. The Refs are shared rather than local because
// buttons are clicked long after this call has returned.
void StoryFightLayout::Build(engine::GameObject* canvas, std::vector<std::string>& problems) {
    auto refs = std::make_shared<Refs>();
    auto binder = TableBinder(refs, Handlers(), [](const Refs& r) { return r.dialogue && r.result; });
    engine::GameObject* root = engine::GameObject::Create("StoryScreens", &canvas->transform());
    root->AddComponent<engine::RectTransform>()->Stretch();
    auto layout = engine::UILayout::ReadNodes(LayoutPath());
    // On a failed read the root stays empty and the build carries on, so the lookups below must
    // cope with nodes that are not there.
    if (!layout) problems.push_back(layout.Error());
    else
        layout.Value()->At("story").ForEachChild([&](const engine::UILayout::NodeRef& child) {
            engine::UILayout::Build(child, &root->transform(), binder, problems);
        });
    LayoutFinder at(root, problems, "story fight");
    // The opponents' idle animations for the dialogue portraits.
    if (const ObjectPooling* state = ObjectPooling::THIS.Get())
        for (const ElementStoryData& level : state->storyDataConstance.elementStoryData)
            engine::AssetLoader::Get().RegisterReference(engine::AssetKind::Skeleton,
                                                         level.characterStoryData.assetReferenceIdle);

    // The dialogue.
    auto* dialogue = refs->dialogue = at.Add<StoryConversation>("StoryConversation");
    // Add can give null, and then refs->dialogue is null as well, which makes the binder's
    // predicate false for the result buttons too.
    if (dialogue) {
        const std::string d = "StoryConversation/";
        dialogue->cgThis = at.Get<engine::CanvasGroup>("StoryConversation");
        dialogue->skeletonPlayer = at.Get<engine::SkeletonGraphic>(d + "PlayerHolder/PlayerPortrait");
        dialogue->skeletonNpc = at.Get<engine::SkeletonGraphic>(d + "NpcHolder/NpcPortrait");
        dialogue->rectPanelShow = at.Get<engine::RectTransform>(d + "Panel");
        dialogue->txtConversation = at.Get<engine::Text>(d + "Panel/Text");
        dialogue->objNext = at(d + "Panel/Next");
        dialogue->objSkip = at(d + "Skip");
        dialogue->objToldPlayer = at(d + "Panel/ToldPlayer");
        dialogue->objToldNpc = at(d + "Panel/ToldNpc");
        // The audio source is created here instead of being looked up, on the dialogue's own
        // object, and is skipped when the canvas group was not found.
        if (dialogue->cgThis) dialogue->audioSource = dialogue->gameObject().AddComponent<engine::AudioSource>();
    }

    // The result screen and its popups.
    auto* unlock = at.Add<PopupUnlockInStory>("PopupUnlockInStory");
    if (unlock) {
        const std::string u = "PopupUnlockInStory/";
        unlock->imgPanel = at.Get<engine::Image>(u + "Backdrop");
        unlock->m_skeletonGraphic = at.Get<engine::SkeletonGraphic>(u + "Skeleton");
        unlock->imgWhite = at.Get<engine::Image>(u + "White");
        unlock->canvasGroup_Group_Appear = at.Get<engine::CanvasGroup>(u + "Appear");
        unlock->txtStoryName = at.Get<engine::Text>(u + "Appear/Name");
        unlock->particleSystem_Effect_Buy_Hero = at.Get<engine::ParticleSystem>(u + "BuyHero");
        unlock->particleSystem_Effect_FireWork = at.Get<engine::ParticleSystem>(u + "FireWork");
    }
    auto* soon = at.Add<ComingSoonStory>("ComingSoonStory");
    if (soon) soon->cgThis = at.Get<engine::CanvasGroup>("ComingSoonStory");

    // The result component gets an object of its own because the panels it drives, WinStory,
    // ReviveStory and LoseStory, are separate children of the root. It does not depend on an
    // authored node, so it is filled in without the null check used for the other components.
    auto* result = refs->result = engine::GameObject::Create("WinLoseStory", &root->transform())->AddComponent<WinLoseStory>();
    const std::string w = "WinStory/";
    result->cgWin = at.Get<engine::CanvasGroup>("WinStory");
    result->cgRevive = at.Get<engine::CanvasGroup>("ReviveStory");
    result->cgLose = at.Get<engine::CanvasGroup>("LoseStory");
    // Entry 1 is the lit star, so at least two sprites are needed. With no pooling state or a
    // shorter list, sprStarOn keeps its initial value.
    if (const ObjectPooling* state = ObjectPooling::THIS.Get(); state && state->sprOnOffStars.size() > 1)
        result->sprStarOn = state->sprOnOffStars[1];
    // The index is part of the node name: i = 2 looks up "WinStory/Stars/Star2" for the image and
    // "WinStory/Stars/Star2/Anim" for the skeleton. Renaming the nodes or changing their number
    // means changing this loop and both arrays.
    for (size_t i = 0; i < 3; ++i) {
        const std::string star = w + "Stars/Star" + std::to_string(i);
        result->imgStars[i] = at.Get<engine::Image>(star);
        result->skeletonStars[i] = at.Get<engine::SkeletonGraphic>(star + "/Anim");
    }
    result->objWatchAdsX3Resource = at(w + "X3Offer");
    result->objResultStory = at(w + "Result");
    result->objNextButton = at(w + "Result/Next");
    result->skeletonWin = at.Get<engine::SkeletonGraphic>(w + "WinAnim");
    result->skeletonLose = at.Get<engine::SkeletonGraphic>("LoseStory/LoseAnim");
    result->parWin = at.Get<engine::ParticleSystem>(w + "Particles");
    result->imgSliderRevive = at.Get<engine::Image>("ReviveStory/Bar");
    result->objRewardGold = at(w + "Gold");
    result->objRewardGem = at(w + "Gem");
    result->objNoThanks = at(w + "X3Offer/NoThanks");
    result->imgSliderWaitX3 = at.Get<engine::Image>(w + "X3Offer/Bar");
    result->txtRewardGolds = at.Get<engine::Text>(w + "Gold/Value");
    result->txtRewardGems = at.Get<engine::Text>(w + "Gem/Value");
    result->objFireWork = at(w + "FireWork");
    result->objRewardCharacter = at(w + "RewardCharacter");
    result->imgRewardCharacter = at.Get<engine::Image>(w + "RewardCharacter/Avatar");
    // Either popup may be null here if its component could not be added above.
    result->popupUnlockCharacter = unlock;
    result->comingSoon = soon;
    // Goes through the whole list, so problems the caller passed in are logged along with those
    // found here.
    for (const auto& p : problems) engine::Log::Error("{}", p);
}
