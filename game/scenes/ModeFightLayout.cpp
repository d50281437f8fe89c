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
#include "game/modes/tournament/WinLoseTourament.h"
#include "game/scenes/LayoutFinder.h"

namespace {

struct Refs {
    WinLoseTourament* tournament = nullptr;
};

const std::map<std::string, std::function<void(Refs&)>, std::less<>>& Handlers() {
    static const std::map<std::string, std::function<void(Refs&)>, std::less<>> table = {
        {"TournamentShowAdRevive", [](Refs& r) { r.tournament->ShowAdRevive(); }},
        {"TournamentClickBtnNoRevive", [](Refs& r) { r.tournament->ClickBtnNoRevive(); }},
    };
    return table;
}

}  // namespace

std::string ModeFightLayout::LayoutPath() { return (DataAssets::Root() / "layout" / "ModeFight.json").string(); }

void ModeFightLayout::Build(engine::GameObject* canvas, std::vector<std::string>& problems) {
    const size_t known = problems.size();
    auto refs = std::make_shared<Refs>();
    auto binder = [refs](std::string_view name) -> engine::UILayout::Action {
        auto it = Handlers().find(name);
        if (it == Handlers().end()) return {};
        auto fn = it->second;
        return [refs, fn] {
            if (refs->tournament) fn(*refs);
        };
    };
    auto layout = engine::UILayout::ReadFile(LayoutPath());
    if (!layout) {
        problems.push_back(layout.Error());
    } else {
        for (const char* mode : {"tournament"})
            engine::UILayout::Build(layout.Value().at(mode), &canvas->transform(), binder, problems);
    }
    LayoutFinder at(canvas, problems, "mode fight");

    auto* tournament = refs->tournament =
        engine::GameObject::Create("WinLoseTourament", &canvas->transform())->AddComponent<WinLoseTourament>();
    tournament->cgRevive = at.Get<engine::CanvasGroup>("TournamentScreens/ReviveTourament");
    tournament->imgSliderRevive = at.Get<engine::Image>("TournamentScreens/ReviveTourament/Bar");
    for (size_t i = known; i < problems.size(); ++i) engine::Log::Error("{}", problems[i]);
}
