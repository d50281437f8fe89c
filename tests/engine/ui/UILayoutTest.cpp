// Interface trees from authored layouts, texts that follow the language, and
// skeletons shown in the interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollListView.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "engine/ui/UILayout.h"

using namespace engine;

namespace {

class UILayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Localization::Use(&terms);
        terms.SetTerm("English", "HELLO", "Hello {NAME}");
        terms.SetTerm("Vietnamese", "HELLO", "Xin chào {NAME}");
    }
    void TearDown() override { Localization::Use(nullptr); }

    GameObject* Build(const char* json, UILayout::Binder binder = {}) {
        return UILayout::Build(ParseJson(json).Value(), &canvas->transform(), binder, problems);
    }

    Runtime rt;
    Localization terms;
    GameObject* canvas = nullptr;
    std::vector<std::string> problems;
};

TEST_F(UILayoutTest, NodesBecomeObjectsWithTheirPartsAndButtonsRunTheirHandlers) {
    int clicks = 0;
    auto binder = [&](std::string_view name) -> UILayout::Action {
        if (name == "Count") return [&] { ++clicks; };
        return {};
    };
    GameObject* root = Build(R"({"name": "Panel", "stretch": true, "group": "hidden", "children": [
        {"name": "Play", "pos": [0, -100], "size": [300, 100], "image": "", "color": [0, 1, 0, 1],
         "button": "Count", "term": "HELLO"},
        {"name": "Bar", "pos": [0, 100], "size": [400, 20], "image": "", "fill": "horizontal"},
        {"name": "Tab", "pos": [300, 0], "size": [100, 100], "image": "", "toggle": "Count", "on": true},
        {"name": "List", "pos": [-600, 300], "size": [400, 300], "scroll": "vertical", "mask": true},
        {"name": "Off", "active": false},
        {"name": "Odd", "wobble": 3, "button": "Nowhere"}]})",
                             binder);
    ASSERT_NE(root, nullptr);
    auto* group = root->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(root->GetComponent<RectTransform>()->CanvasRect().width, 1920);

    Transform& t = root->transform();
    auto* play = t.Find("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->gameObject().GetComponent<RectTransform>()->CanvasCenter().y, 440);
    EXPECT_EQ(play->Find("Label")->gameObject().GetComponent<Text>()->text(), "Hello {NAME}");
    EXPECT_EQ(t.Find("Bar")->gameObject().GetComponent<Image>()->type, Image::Type::Filled);
    EXPECT_TRUE(t.Find("Tab")->gameObject().GetComponent<Toggle>()->isOn());
    EXPECT_NE(t.Find("List")->gameObject().GetComponent<ScrollListView>(), nullptr);
    EXPECT_FALSE(t.Find("Off")->gameObject().activeSelf());

    // Hidden, the panel lets the click through; shown, the button takes it.
    EXPECT_NE(UI::ClickPath("Canvas/Panel/Play"), ClickResult::Clicked);
    group->SetAlpha(1);
    group->blocksRaycasts = true;
    EXPECT_EQ(UI::ClickPath("Canvas/Panel/Play"), ClickResult::Clicked);
    EXPECT_EQ(clicks, 1);

    // What cannot be built is named.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("unknown key 'wobble'"), std::string::npos);
    EXPECT_NE(problems[1].find("no handler 'Nowhere'"), std::string::npos);
}

TEST_F(UILayoutTest, ALocalizedTextFollowsItsParametersAndTheLanguage) {
    GameObject* go = Build(R"({"name": "Greeting", "size": [400, 80], "term": "HELLO"})");
    auto* text = go->GetComponent<LocalizedText>();
    text->SetParameter("NAME", "Vell");
    EXPECT_EQ(go->GetComponent<Text>()->text(), "Hello Vell");
    terms.SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(go->GetComponent<Text>()->text(), "Xin chào Vell");
    text->SetTerm("");
    EXPECT_EQ(go->GetComponent<Text>()->text(), "");
    terms.SetCurrentLanguage("English");
}

TEST_F(UILayoutTest, AnInterfaceSkeletonStartsItsAnimationWhenItsDataArrives) {
    GameObject* go = Build(R"({"name": "Preview", "size": [200, 300], "skeleton": {"animation": "idle"}})");
    auto* graphic = go->GetComponent<SkeletonGraphic>();
    ASSERT_NE(graphic, nullptr);
    EXPECT_FALSE(graphic->IsShowing());
    auto data = std::make_shared<SkeletonData>();
    data->AddAnimation("idle", 1);
    data->AddAnimation("tap", 0.4f);
    graphic->skeleton().SetSkeletonData(data);
    rt.Step(1.0f / 60);
    EXPECT_TRUE(graphic->IsShowing());
    EXPECT_EQ(graphic->skeleton().currentAnimationName(0), "idle");
    // Another animation set by code is left alone.
    graphic->skeleton().SetAnimation(0, "tap", false);
    rt.Step(1.0f / 60);
    EXPECT_EQ(graphic->skeleton().currentAnimationName(0), "tap");
}

}  // namespace
