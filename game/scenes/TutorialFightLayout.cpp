/*
 * Builds the tutorial's panels and its result screen under two roots on the fight canvas, then
 * connects them to the director and the result component. Buttons are made first and reach those
 * components through a shared Refs that is filled in later. The director's script must be loaded
 * before the hints are made, because its steps name the fight controls that the hints are placed
 * above. Missing pieces are added to the problem list and the build goes on; the list is logged at
 * the end.
 */
#include "game/scenes/TutorialFightLayout.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderHint.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "game/core/DataAssets.h"
#include "game/core/ObjectPooling.h"
#include "game/modes/tutorial/CollisionRange.h"
#include "game/modes/tutorial/TutorialController.h"
#include "game/modes/tutorial/WinLoseTutorial.h"
#include "game/scenes/LayoutFinder.h"

namespace {

// The canvas (1920 x 1080): layout positions are from its centre.
constexpr float kCanvasWidth = 1920;
constexpr float kCanvasHeight = 1080;
// A hint sits this far above the top of its control, inside the screen's sides.
constexpr float kHintGap = 70;
// Keeps a hint's centre between x = 280 and x = 1640 on the 1920-wide canvas.
constexpr float kHintSideMargin = 280;
// The move step's zone around the opponent, in world units.
constexpr float kZoneWidth = 2.5f;
constexpr float kZoneHeight = 3.0f;

// Shared by the button actions, which are created while both pointers are still null. Build sets
// `director` and `result` once it adds those components.
struct Refs {
    TutorialController* director = nullptr;
    WinLoseTutorial* result = nullptr;
};

// Maps layout handler names to calls, each of which does nothing while its component is missing.
// The std::less<> comparator lets the binder search with a string_view without building a
// std::string.
const std::map<std::string, std::function<void(Refs&)>, std::less<>>& Handlers() {
    static const std::map<std::string, std::function<void(Refs&)>, std::less<>> table = {
        {"SkipTutorial", [](Refs& r) { if (r.director) r.director->SkipTutorial(); }},
        {"ShowPanelSkip", [](Refs& r) { if (r.director) r.director->ShowPanelSkip(); }},
        {"SkipAllTutorial", [](Refs& r) { if (r.director) r.director->SkipAllTutorial(); }},
        {"ClickNoSkip", [](Refs& r) { if (r.director) r.director->ClickNoSkip(); }},
        {"ClickClaimWin", [](Refs& r) { if (r.result) r.result->ClickClaimWin(); }},
        {"ClickClaimLose", [](Refs& r) { if (r.result) r.result->ClickClaimLose(); }},
    };
    return table;
}

// Makes a stretched child of the canvas that authored nodes can be built under. The tutorial and
// the result each get one, so their paths are looked up separately.
engine::GameObject* Root(const char* name, engine::GameObject* canvas) {
    engine::GameObject* root = engine::GameObject::Create(name, &canvas->transform());
    root->AddComponent<engine::RectTransform>()->Stretch();
    return root;
}

// A hint above the control it points at, from the layout's hint node.
engine::GameObject* MakeHint(const engine::Json& prototype, const TutorialSlot& step, engine::GameObject* control,
                             engine::Transform* parent, int index, const engine::UILayout::Binder& binder,
                             std::vector<std::string>& problems) {
    // Works on a copy because the same prototype serves every step.
    engine::Json node = prototype;
    node["name"] = "Hint" + std::to_string(index);
    const auto* rect = control->GetComponent<engine::RectTransform>();
    // The sums below take this position as measured from the canvas's lower left corner. A control
    // without a RectTransform is treated as a point at the canvas centre, (960, 540).
    const engine::Vector2 at = rect ? rect->anchoredPosition() : engine::Vector2{kCanvasWidth / 2, kCanvasHeight / 2};
    // Adding half the height gives the top edge for a control whose position is its centre.
    const float top = at.y + (rect ? rect->size().y / 2 : 0);
    const float height = node.contains("size") ? node["size"][1].get<float>() : 0;
    const float x = std::clamp(at.x, kHintSideMargin, kCanvasWidth - kHintSideMargin);
    // Turns corner-based values into the centre-based ones a layout uses. For a control at (1760,
    // 160) that is 200 high and a hint 100 high, x is clamped to 1640 and becomes 680; the top is
    // 260, so y is 260 + 70 + 50 - 540 = -160. The hint's lower edge then lies 70 above the
    // control.
    node["pos"] = {x - kCanvasWidth / 2, top + kHintGap + height / 2 - kCanvasHeight / 2};
    for (engine::Json& child : node["children"])
        if (child.value("name", "") == "Text") child["term"] = step.hint;
    return engine::UILayout::Build(node, parent, binder, problems);
}

}  // namespace

std::string TutorialFightLayout::LayoutPath() { return (DataAssets::Root() / "layout" / "TutorialFight.json").string(); }

// `canvas` must not be null. `controls` may be: then no step finds its control and each one is
// reported. The pause button is just handed on to the director.
void TutorialFightLayout::Build(engine::GameObject* canvas, engine::GameObject* controls, engine::Button* pauseButton,
                                std::vector<std::string>& problems) {
    auto refs = std::make_shared<Refs>();
    // Captures the Refs by value, so every action made here keeps them alive after Build returns.
    // A name that is not in the table gives an empty action.
    auto binder = [refs](std::string_view name) -> engine::UILayout::Action {
        auto it = Handlers().find(name);
        if (it == Handlers().end()) return {};
        auto fn = it->second;
        // The component pointers are read when the button is clicked, not when it is bound, which
        // is why binding before the components exist works.
        return [refs, fn] { fn(*refs); };
    };
    engine::GameObject* root = Root("TutorialController", canvas);
    engine::GameObject* resultRoot = Root("WinLoseTutorial", canvas);
    auto layout = engine::UILayout::ReadFile(LayoutPath());
    if (!layout) {
        problems.push_back(layout.Error());
    } else {
        for (const engine::Json& child : layout.Value()->at("tutorial").at("children"))
            engine::UILayout::Build(child, &root->transform(), binder, problems);
        for (const engine::Json& child : layout.Value()->at("result").at("children"))
            engine::UILayout::Build(child, &resultRoot->transform(), binder, problems);
    }
    LayoutFinder at(root, problems, "tutorial");

    auto* director = refs->director = root->AddComponent<TutorialController>();
    director->audioSource = root->AddComponent<engine::AudioSource>();
    // Without the pooling state, or when loading fails, the director keeps the script it was
    // constructed with, and the steps below are taken from that one.
    if (const ObjectPooling* state = ObjectPooling::THIS.Get()) {
        if (auto script = TutorialScript::LoadAuthored(state->dataCharacter.dataGeneral)) director->script = script.Value();
        else problems.push_back(script.Error());
    }
    director->objPanelConversation = at("Conversation");
    director->txtConversation = at.Get<engine::Text>("Conversation/Text");
    director->objTold = at("Conversation/Told");
    director->objTapToContinue = at("Conversation/TapToContinue");
    // The next-state button is the conversation panel itself, so the whole panel takes the tap.
    director->btnNextState = at.Get<engine::Button>("Conversation");
    director->objPanelStepOption = at("StepOverlay");
    if (engine::GameObject* focus = at("Focus")) director->parentTranform = &focus->transform();
    director->objSkip = at("Skip");
    director->cgConfirmSkip = at.Get<engine::CanvasGroup>("ConfirmSkip");
    director->btnPause = pauseButton;
    engine::GameObject* hints = at("Hints");
    const auto steps = director->script.Steps();
    // Buttons and hints are appended in script order. When every control, the layout and the Hints
    // node are found, entry i of objButtonWithStep and entry i of objStep both belong to step i.
    for (size_t i = 0; i < steps.size(); ++i) {
        engine::Transform* found = controls ? controls->transform().Find(steps[i]->control) : nullptr;
        if (!found) {
            problems.push_back("the fight has no control '" + steps[i]->control + "' for tutorial step " +
                               std::to_string(i));
            continue;
        }
        director->objButtonWithStep.push_back(&found->gameObject());
        // A hint needs both the prototype from the layout and a parent to sit under. Without them
        // the step's control is still recorded.
        if (layout && hints)
            director->objStep.push_back(MakeHint(layout.Value()->at("hint"), *steps[i], &found->gameObject(),
                                                 &hints->transform(), static_cast<int>(i), binder, problems));
    }

    // The move step's zone, put at the opponent when the step starts.
    engine::GameObject* zone = engine::GameObject::Create("TutorialRange");
    // The zone's object has no parent, unlike the screens above: it belongs to the arena, and its
    // size is in world units, not canvas pixels.
    auto* box = zone->AddComponent<engine::BoxCollider2D>();
    box->SetSize({kZoneWidth, kZoneHeight});
    box->SetIsTrigger(true);
    zone->AddComponent<CollisionRange>();
    zone->AddComponent<engine::RenderHint>()->shape = engine::RenderHint::Shape::Bounds;  // its outline marks it
    director->objRange = zone;

    // A second finder, because these paths start at the result root and not at the tutorial's.
    LayoutFinder result(resultRoot, problems, "tutorial result");
    // From here on the two claim buttons, built earlier, have a component to call.
    auto* screen = refs->result = resultRoot->AddComponent<WinLoseTutorial>();
    screen->cgWin = result.Get<engine::CanvasGroup>("WinTutorial");
    screen->cgLose = result.Get<engine::CanvasGroup>("LoseTutorial");
    screen->parWin = result.Get<engine::ParticleSystem>("WinTutorial/Particles");
    for (const auto& p : problems) engine::Log::Error("{}", p);
}
