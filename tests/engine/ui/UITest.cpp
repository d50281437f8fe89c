#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UI.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

class UITest : public ::testing::Test {
protected:
    Runtime rt;
    GameObject* canvas = nullptr;

    void SetUp() override {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    static GameObject* Box(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos = {}) {
        GameObject* go = GameObject::Create(name, &parent->transform());
        auto* r = go->AddComponent<RectTransform>();
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(pos);
        return go;
    }
    static GameObject* FullScreen(const std::string& name, GameObject* parent) {
        GameObject* go = GameObject::Create(name, &parent->transform());
        go->AddComponent<RectTransform>()->Stretch();
        return go;
    }
    static Button* MakeButton(const std::string& name, GameObject* parent, Vector2 size, Vector2 pos, int* clicks) {
        GameObject* go = Box(name, parent, size, pos);
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

}  // namespace

TEST_F(UITest, AnchorsPivotAndSizeGiveCanvasRects) {
    // A 400x200 box anchored at the top-right corner, pivot at its own top-right, 20 px in.
    GameObject* go = GameObject::Create("Corner", &canvas->transform());
    auto* r = go->AddComponent<RectTransform>();
    r->SetAnchors({1, 1}, {1, 1});
    r->SetPivot({1, 1});
    r->SetSizeDelta({400, 200});
    r->SetAnchoredPosition({-20, -20});
    EXPECT_EQ(r->CanvasRect(), (Rect{1500, 860, 400, 200}));

    // A stretched child with 10 px margins, scaled by its parent.
    GameObject* child = GameObject::Create("Inner", &go->transform());
    auto* c = child->AddComponent<RectTransform>();
    c->SetAnchors({0, 0}, {1, 1});
    c->SetSizeDelta({-20, -20});
    EXPECT_EQ(c->CanvasRect(), (Rect{1510, 870, 380, 180}));
    go->transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(c->CanvasRect(), (Rect{1705, 965, 190, 90}));

    // Growing the parent keeps the child's anchored position and stretches it.
    go->transform().SetLocalScale({1, 1, 1});
    r->SetSizeDelta({600, 200});
    EXPECT_EQ(r->CanvasRect(), (Rect{1300, 860, 600, 200}));
    EXPECT_EQ(c->CanvasRect(), (Rect{1310, 870, 580, 180}));
    EXPECT_EQ(c->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(UITest, LayoutAtOnceMatchesTheSettersOneByOne) {
    // A parent with a stretched child and a corner-anchored grandchild: the
    // layout below is kept whichever way the parent's layout changes.
    struct Case {
        Vector2 min, max, pivot, size;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0.5f, 0.5f}, {1920, 1080}},
        {{0, 0}, {1, 1}, {0, 1}, {-40, -20}},
        {{1, 0}, {1, 0}, {1, 0}, {333, 77}},
    };
    for (const Case& c : cases) {
        Rect rects[2][3];
        for (int atOnce = 0; atOnce < 2; ++atOnce) {
            GameObject* parent = Box("Parent", canvas, {300, 200}, {15, -25});
            GameObject* child = FullScreen("Child", parent);
            GameObject* corner = Box("Corner", child, {50, 30}, {-10, 5});
            corner->GetComponent<RectTransform>()->SetAnchors({1, 1}, {1, 1});
            auto* r = parent->GetComponent<RectTransform>();
            if (atOnce) {
                r->SetLayout(c.min, c.max, c.pivot, c.size);
            } else {
                r->SetAnchors(c.min, c.max);
                r->SetPivot(c.pivot);
                r->SetSizeDelta(c.size);
            }
            int i = 0;
            for (GameObject* go : {parent, child, corner}) rects[atOnce][i++] = go->GetComponent<RectTransform>()->CanvasRect();
            EXPECT_EQ(r->anchoredPosition(), (Vector2{15, -25}));
            DestroyImmediate(parent);
        }
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rects[0][i], rects[1][i]) << c.size.x << " object " << i;
    }

    // A tree built under a canvas at its final size is placed as one built
    // under another size and moved by the canvas's layout afterwards.
    Rect built[2];
    for (int early = 0; early < 2; ++early) {
        GameObject* root = GameObject::Create("Root");
        auto* rootCanvas = root->AddComponent<Canvas>();
        rootCanvas->SetReferenceResolution(early ? Canvas::kReferenceResolution : Vector2{100, 100});
        auto* button = Box("Button", FullScreen("Panel", root), {200, 80}, {-300, 120})->GetComponent<RectTransform>();
        if (!early) rootCanvas->SetReferenceResolution(Canvas::kReferenceResolution);
        built[early] = button->CanvasRect();
        DestroyImmediate(root);
    }
    EXPECT_EQ(built[0], (Rect{560, 620, 200, 80}));
    EXPECT_EQ(built[1], built[0]);
}

TEST_F(UITest, ShownPanelBlocksClicksAndHiddenPanelLetsThemThrough) {
    int homeClicks = 0, closeClicks = 0;
    MakeButton("ButtonPlay", canvas, {300, 120}, {0, 0}, &homeClicks);
    GameObject* panel = FullScreen("Panel", canvas);
    auto* cg = panel->AddComponent<CanvasGroup>();
    panel->AddComponent<Image>();  // the panel's background
    MakeButton("ButtonClose", panel, {100, 100}, {700, 400}, &closeClicks);

    // Shown: opacity 1, blocking. The play button lies behind the background.
    EXPECT_EQ(UI::ClickPath("Canvas/ButtonPlay"), ClickResult::Blocked);
    EXPECT_EQ(UI::ClickAt({960, 540}), ClickResult::Blocked);
    EXPECT_EQ(homeClicks, 0);
    EXPECT_EQ(UI::ClickPath("Canvas/Panel/ButtonClose"), ClickResult::Clicked);
    EXPECT_EQ(closeClicks, 1);

    // Shown but not interactable: the panel still covers the play button, its own button does not react.
    cg->interactable = false;
    EXPECT_EQ(UI::ClickPath("Canvas/Panel/ButtonClose"), ClickResult::NotInteractable);
    EXPECT_EQ(UI::ClickPath("Canvas/ButtonPlay"), ClickResult::Blocked);
    EXPECT_EQ(closeClicks, 1);

    // Hidden: opacity 0, letting input through.
    cg->interactable = true;
    cg->SetAlpha(0);
    cg->blocksRaycasts = false;
    EXPECT_EQ(UI::ClickPath("Canvas/ButtonPlay"), ClickResult::Clicked);
    EXPECT_EQ(UI::ClickAt({960, 540}), ClickResult::Clicked);
    EXPECT_EQ(homeClicks, 2);
    EXPECT_EQ(UI::ClickPath("Canvas/Panel/ButtonClose"), ClickResult::Blocked);

    // Transparent but still blocking (alpha 0 alone does not let input through).
    cg->blocksRaycasts = true;
    EXPECT_EQ(UI::ClickPath("Canvas/ButtonPlay"), ClickResult::Blocked);

    EXPECT_EQ(UI::ClickPath("Canvas/NoSuchButton"), ClickResult::NotFound);
    panel->SetActive(false);
    EXPECT_EQ(UI::ClickPath("Canvas/Panel/ButtonClose"), ClickResult::NotFound);
    EXPECT_EQ(UI::ClickPath("Canvas/ButtonPlay"), ClickResult::Clicked);
}

TEST_F(UITest, NestedGroupsMultiplyAndDrawOrderFollowsHierarchy) {
    GameObject* outer = FullScreen("Outer", canvas);
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* inner = FullScreen("Inner", outer);
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* img = Box("Img", inner, {10, 10})->AddComponent<Image>();
    img->SetColor({1, 0, 0, 0.8f});
    GameObject* loose = FullScreen("Loose", inner);
    auto* own = loose->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    own->SetAlpha(0.9f);
    auto* txt = Box("Label", loose, {10, 10})->AddComponent<Text>();
    txt->SetText("<sprite name=coin> 320");

    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(img->gameObject()), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(txt->gameObject()), 0.9f);
    const auto& list = UI::System().DrawList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].graphic, img);
    EXPECT_FLOAT_EQ(list[0].color.a, 0.2f);
    EXPECT_EQ(list[1].graphic, txt);
    EXPECT_FLOAT_EQ(list[1].color.a, 0.9f);
    EXPECT_EQ(static_cast<const Text*>(list[1].graphic)->text(), "<sprite name=coin> 320");
}

TEST_F(UITest, PointerHitsTheTopmostTargetAndListenersRunInOrder) {
    std::vector<int> order;
    Button* back = MakeButton("Back", canvas, {200, 200}, {0, 0}, nullptr);
    Button* front = MakeButton("Front", canvas, {200, 200}, {50, 0}, nullptr);
    front->onClick.AddListener([&] { order.push_back(1); });
    front->onClick.AddListener([&] { order.push_back(2); });
    auto id = front->onClick.AddListener([&] { order.push_back(3); });
    front->onClick.RemoveListener(id);
    back->onClick.AddListener([&] { order.push_back(9); });

    EXPECT_EQ(UI::Raycast({960 + 10, 540}), &front->gameObject());
    EXPECT_EQ(UI::ClickAt({960 + 10, 540}), ClickResult::Clicked);
    EXPECT_EQ(UI::ClickAt({960 - 90, 540}), ClickResult::Clicked);  // only the back one is there
    EXPECT_EQ(order, (std::vector<int>{1, 2, 9}));

    // A graphic that is not a raycast target lets the pointer through.
    front->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(UI::Raycast({960 + 10, 540}), &back->gameObject());

    // Pressing and releasing by pointer clicks; moving off before release does not.
    order.clear();
    front->GetComponent<Image>()->raycastTarget = true;
    UI::System().PointerDown({1000, 540});
    UI::System().PointerUp({1000, 540});
    UI::System().PointerDown({1000, 540});
    UI::System().PointerUp({1500, 540});
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    front->SetInteractable(false);
    EXPECT_EQ(UI::ClickAt({1000, 540}), ClickResult::NotInteractable);
    EXPECT_EQ(UI::ClickAt({100, 100}), ClickResult::Missed);
}

TEST_F(UITest, TogglesInAGroupAndDropdownValues) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<std::string> heard;
    Toggle* t[3];
    for (int i = 0; i < 3; ++i) {
        GameObject* go = Box("Toggle" + std::to_string(i), canvas, {100, 100}, {-300.0f + 200 * i, 0});
        go->AddComponent<Image>();
        t[i] = go->AddComponent<Toggle>();
        auto* mark = Box("Mark", go, {50, 50})->AddComponent<Image>();
        mark->raycastTarget = false;
        t[i]->SetGraphic(mark);
        t[i]->SetGroup(group);
        t[i]->onValueChanged.AddListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    t[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(UI::ClickPath("Canvas/Toggle2"), ClickResult::Clicked);
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_FALSE(t[0]->graphic()->enabled());
    EXPECT_TRUE(t[2]->graphic()->enabled());
    // Pressing the one that is on keeps it on unless the group allows switching off.
    UI::ClickPath("Canvas/Toggle2");
    EXPECT_TRUE(t[2]->isOn());
    group->allowSwitchOff = true;
    UI::ClickPath("Canvas/Toggle2");
    EXPECT_FALSE(group->AnyTogglesOn());

    GameObject* dgo = Box("Language", canvas, {300, 80}, {0, -300});
    dgo->AddComponent<Image>();
    auto* dd = dgo->AddComponent<Dropdown>();
    auto* caption = Box("Label", dgo, {300, 80})->AddComponent<Text>();
    dd->SetCaptionText(caption);
    dd->AddOptions(std::vector<std::string>{"English", "Tiếng Việt"});
    std::vector<int> values;
    dd->onValueChanged.AddListener([&](int v) { values.push_back(v); });
    EXPECT_EQ(caption->text(), "English");
    EXPECT_EQ(UI::ClickPath("Canvas/Language"), ClickResult::Clicked);
    EXPECT_TRUE(dd->isExpanded());
    EXPECT_TRUE(dd->Select(1));
    EXPECT_FALSE(dd->isExpanded());
    EXPECT_FALSE(dd->Select(5));
    dd->SetValue(7);  // clamped to the last option: no change
    dd->SetValue(0);
    EXPECT_EQ(values, (std::vector<int>{1, 0}));
    EXPECT_EQ(caption->text(), "English");
}

TEST(UIText, VisibleCharactersCountCodePointsAndInlineSprites) {
    std::string s = "Xin chào <color=#FF0000>bạn</color> <sprite=1>!";
    // "Xin chào " 9, "bạn" 3, " " 1, sprite 1, "!" 1.
    EXPECT_EQ(Text::VisibleLength(s), 15);
    EXPECT_EQ(Text::VisibleLength("<b>ạ</b>", false), 8);  // plain text: tags are characters
    std::string out;
    Text::VisiblePrefix(s, 8, true, out);
    EXPECT_EQ(out, "Xin chào");
    Text::VisiblePrefix(s, 10, true, out);
    EXPECT_EQ(out, "Xin chào <color=#FF0000>b");
    Text::VisiblePrefix(s, 14, true, out);
    EXPECT_EQ(out, "Xin chào <color=#FF0000>bạn</color> <sprite=1>");
    Text::VisiblePrefix(s, 100, true, out);
    EXPECT_EQ(out, s);
    Text::VisiblePrefix("a < b", 3, true, out);  // a lone '<' is a character
    EXPECT_EQ(out, "a <");
}

TEST_F(UITest, InputPointerPressAndReleaseClickAButton) {
    int clicks = 0;
    MakeButton("Play", canvas, {200, 100}, {0, 0}, &clicks);
    Input::Reset();
    auto frame = [&](float x, float y, bool held) {
        Input::SetPointer(x, y, held);
        Input::BeginFrame(Time::frameCount() + 1);
        rt.Step();
        UI::System().ApplyInputPointer();
    };
    frame(960, 540, true);
    EXPECT_EQ(clicks, 0);
    frame(960, 540, false);
    EXPECT_EQ(clicks, 1);
    frame(10, 10, true);  // off the button
    frame(10, 10, false);
    EXPECT_EQ(clicks, 1);
    Input::Reset();
}

// The graphic keeps its player between frames; whatever happens to the
// object's components, it starts the animation on the player it has now.
TEST_F(UITest, InterfaceSkeletonStartsOnThePlayerItHasNow) {
    const char* text = R"({"animations": {"idle": {"length": 1.0}, "win": {"length": 1.0}}})";
    // Three loads of the same skeleton: each is new data to the graphic.
    auto data = SkeletonData::FromJsonText(text), other = SkeletonData::FromJsonText(text),
         third = SkeletonData::FromJsonText(text);
    ASSERT_TRUE(data && other && third);
    GameObject* go = Box("Portrait", canvas, {100, 100});
    auto* graphic = go->AddComponent<SkeletonGraphic>();
    graphic->startingAnimation = "idle";
    rt.Step(0.016f);  // no player yet
    EXPECT_FALSE(graphic->IsShowing());

    // A player added later, then given data.
    auto* first = go->AddComponent<SkeletonAnimation>();
    rt.Step(0.016f);
    first->SetSkeletonData(data.Value());
    rt.Step(0.016f);
    EXPECT_EQ(first->currentAnimationName(0), "idle");

    // The player replaced: the new one is started, not the destroyed one.
    Destroy(first);
    rt.Step(0.016f);
    auto* second = go->AddComponent<SkeletonAnimation>();
    second->SetSkeletonData(other.Value());
    rt.Step(0.016f);
    EXPECT_EQ(second->currentAnimationName(0), "idle");

    // A copy of the object starts its own player, not the original's.
    second->SetAnimation(0, "win", true);
    GameObject* copy = Instantiate(*go, &canvas->transform());
    auto* copied = copy->GetComponent<SkeletonAnimation>();
    ASSERT_NE(copied, nullptr);
    copied->SetSkeletonData(third.Value());
    rt.Step(0.016f);
    EXPECT_EQ(copied->currentAnimationName(0), "idle");
    EXPECT_EQ(second->currentAnimationName(0), "win");
}

// An idle graphic leaves the late-update pass; new data wakes it. Data set in
// the late-update pass by a component whose turn comes before the graphic's
// is started in that same frame, as by one that runs after it in the next.
TEST_F(UITest, IdleInterfaceSkeletonStartsDataSetDuringTheLateUpdatePass) {
    struct Setter : Component {
        SkeletonAnimation* player = nullptr;
        std::shared_ptr<const SkeletonData> data;
        void LateUpdate() override {
            if (data) player->SetSkeletonData(std::move(data));
        }
    };
    const char* text = R"({"animations": {"idle": {"length": 1.0}, "win": {"length": 1.0}}})";
    std::vector<std::shared_ptr<const SkeletonData>> loads;
    for (int i = 0; i < 4; ++i) {
        auto d = SkeletonData::FromJsonText(text);
        ASSERT_TRUE(d);
        loads.push_back(d.Value());
    }
    auto* before = GameObject::Create("Before")->AddComponent<Setter>();
    GameObject* go = Box("Portrait", canvas, {100, 100});
    auto* player = go->AddComponent<SkeletonAnimation>();
    auto* graphic = go->AddComponent<SkeletonGraphic>();
    auto* after = GameObject::Create("After")->AddComponent<Setter>();
    graphic->startingAnimation = "idle";
    player->SetSkeletonData(loads[0]);
    before->player = after->player = player;
    for (int i = 0; i < 3; ++i) rt.Step(0.016f);  // started, then idle
    ASSERT_EQ(player->currentAnimationName(0), "idle");

    struct Case {
        Setter* setter;
        int framesToStart;
    };
    int next = 1;
    for (const Case& c : {Case{before, 1}, Case{after, 2}, Case{before, 1}}) {
        c.setter->data = loads[static_cast<size_t>(next++)];
        rt.Step(0.016f);
        EXPECT_EQ(player->currentAnimationName(0), c.framesToStart == 1 ? "idle" : "") << next;
        rt.Step(0.016f);
        EXPECT_EQ(player->currentAnimationName(0), "idle") << next;
    }
    // Switched off while asleep, new data set meanwhile: started once back on.
    graphic->SetEnabled(false);
    player->SetSkeletonData(loads[0]);
    rt.Step(0.016f);
    EXPECT_EQ(player->currentAnimationName(0), "");
    graphic->SetEnabled(true);
    rt.Step(0.016f);
    EXPECT_EQ(player->currentAnimationName(0), "idle");
}
