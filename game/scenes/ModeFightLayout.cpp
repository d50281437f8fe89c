/*
 * Builds the screens first, with buttons that look up their component only when pressed, then
 * creates the two result components under the same canvas and fills their fields by path. The
 * order matters: the path lookups need the objects the layout step creates, and the buttons reach
 * the components through a shared Refs that is still empty while they are bound.
 */
#include "game/scenes/ModeFightLayout.h"

#include <functional>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"
#include "game/core/DataAssets.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/modes/tournament/WinLoseTourament.h"
#include "game/modes/versus/WinLoseVersusController.h"
#include "game/scenes/LayoutFinder.h"

namespace {

struct Refs {
    WinLoseTourament* tournament = nullptr;
    WinLoseVersusController* versus = nullptr;
};

// The table is static because the binder's actions are looked up through a reference to it. The
// entries dereference their part unchecked and rely on the ready test passed to the binder.
const HandlerTable<Refs>& Handlers() {
    static const HandlerTable<Refs> table = {
        {"TournamentShowAdRevive", [](Refs& r) { r.tournament->ShowAdRevive(); }},
        {"TournamentClickBtnNoRevive", [](Refs& r) { r.tournament->ClickBtnNoRevive(); }},
        {"VersusShowAdRevive", [](Refs& r) { r.versus->ShowAdRevive(); }},
        {"VersusClickBtnNoRevive", [](Refs& r) { r.versus->ClickBtnNoRevive(); }},
        {"VersusReplayClick", [](Refs& r) { r.versus->ReplayClick(); }},
        {"VersusQuitVersus", [](Refs& r) { r.versus->QuitVersus(); }},
        {"VersusShowAdsIncreaseResource", [](Refs& r) { r.versus->ShowAdsIncreaseResource(); }},
        {"VersusClickClaim", [](Refs& r) { r.versus->ClickClaim(); }},
    };
    return table;
}

}  // namespace

std::string ModeFightLayout::LayoutPath() { return (DataAssets::Root() / "layout" / "ModeFight.json").string(); }

void ModeFightLayout::Build(engine::GameObject* canvas, std::vector<std::string>& problems) {
    // Marks where this call's own problems start: with 3 entries already in the list, logging at
    // the end begins at index 3.
    const size_t known = problems.size();
    auto refs = std::make_shared<Refs>();
    auto binder = TableBinder(refs, Handlers(), [](const Refs& r) { return r.tournament && r.versus; });
    auto layout = engine::UILayout::ReadNodes(LayoutPath());
    // An unreadable file does not end the build. The components are still created, and every path
    // not found under the canvas adds a problem of its own.
    if (!layout) {
        problems.push_back(layout.Error());
    } else {
        for (const char* mode : {"tournament", "versus"})
            engine::UILayout::Build(layout.Value()->At(mode), &canvas->transform(), binder, problems);
    }
    LayoutFinder at(canvas, problems, "mode fight");

    // The component sits on its own object, not on a screen, so a missing screen leaves null
    // fields but the component still exists and the ready test can pass.
    auto* tournament = refs->tournament =
        engine::GameObject::Create("WinLoseTourament", &canvas->transform())->AddComponent<WinLoseTourament>();
    tournament->cgRevive = at.Get<engine::CanvasGroup>("TournamentScreens/ReviveTourament");
    tournament->imgSliderRevive = at.Get<engine::Image>("TournamentScreens/ReviveTourament/Bar");

    auto* versus = refs->versus =
        engine::GameObject::Create("WinLoseVersus", &canvas->transform())->AddComponent<WinLoseVersusController>();
    const std::string w = "VersusScreens/WinVersus/";
    versus->cgWin = at.Get<engine::CanvasGroup>("VersusScreens/WinVersus");
    versus->cgRevive = at.Get<engine::CanvasGroup>("VersusScreens/ReviveVersus");
    versus->cgLose = at.Get<engine::CanvasGroup>("VersusScreens/LoseVersus");
    // The plain lookup yields the object itself and reports only its absence; Get also reports an
    // object without the wanted component.
    versus->btnWatchAdsDoubleResource = at(w + "X3Offer/Button");
    versus->skeletonWin = at.Get<engine::SkeletonGraphic>(w + "WinAnim");
    versus->skeletonLose = at.Get<engine::SkeletonGraphic>("VersusScreens/LoseVersus/LoseAnim");
    versus->parWin = at.Get<engine::ParticleSystem>(w + "Particles");
    versus->imgSliderRevive = at.Get<engine::Image>("VersusScreens/ReviveVersus/Bar");
    versus->txtRewardGold = at.Get<engine::Text>(w + "Gold/Value");
    versus->txtRewardGem = at.Get<engine::Text>(w + "Gem/Value");
    versus->cgButtonWatchVideo = at.Get<engine::CanvasGroup>(w + "X3Offer");
    versus->objClaim = at(w + "Claim");
    versus->objNoThanks = at(w + "NoThanks");
    versus->imgSliderWaitX3 = at.Get<engine::Image>(w + "X3Offer/Bar");
    versus->objFireWork = at(w + "FireWork");
    for (size_t i = known; i < problems.size(); ++i) engine::Log::Error("{}", problems[i]);
}
