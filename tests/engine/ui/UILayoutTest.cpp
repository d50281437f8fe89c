// Interface trees from authored layouts, texts that follow the language, and
// skeletons shown in the interface.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollListView.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIParticles.h"

using namespace engine;

namespace {

// Gives each test a runtime, a canvas to build under and a term table with one term in two
// languages. The runtime is a member, so it exists before SetUp creates the first object. Problems
// gather in one list for the whole test, because building only appends to it.
class UILayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // Localization keeps using this member through a pointer, so the table must stay alive
        // until TearDown takes it out of use.
        Localization::Use(&terms);
        terms.SetTerm("English", "HELLO", "Hello {NAME}");
        terms.SetTerm("Vietnamese", "HELLO", "Xin chào {NAME}");
    }
    // Runs before the fixture's members are destroyed, also after a failed ASSERT, so no later
    // lookup goes through a pointer to a dead table.
    void TearDown() override { Localization::Use(nullptr); }

    // Parses a literal and builds it under the canvas. The parse result is not checked here, so
    // the literal must be well-formed JSON; faults in the layout itself end up in problems.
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
    // Maps a handler name from the layout to the code to run. An empty action means the name is
    // unknown, which the build reports as a missing handler.
    auto binder = [&](std::string_view name) -> UILayout::Action {
        if (name == "Count") return [&] { ++clicks; };
        return {};
    };
    // "Count" serves both the button and the toggle. The count of 1 further down therefore also
    // shows that building a toggle with "on" set does not run its handler.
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
    // The node gives no size: "stretch" ties the panel to the canvas, which is 1920 wide.
    EXPECT_EQ(root->GetComponent<RectTransform>()->CanvasRect().width, 1920);

    Transform& t = root->transform();
    auto* play = t.Find("Play");
    ASSERT_NE(play, nullptr);
    // Positions count from the middle of the parent, with y upwards: the middle is at 540, and 540
    // - 100 = 440.
    EXPECT_EQ(play->gameObject().GetComponent<RectTransform>()->CanvasCenter().y, 440);
    // A button's text sits on a child named "Label", not on the button itself. No parameter has
    // been set, so the placeholder in braces stays as written.
    EXPECT_EQ(play->Find("Label")->gameObject().GetComponent<Text>()->text(), "Hello {NAME}");
    EXPECT_EQ(t.Find("Bar")->gameObject().GetComponent<Image>()->type, Image::Type::Filled);
    EXPECT_TRUE(t.Find("Tab")->gameObject().GetComponent<Toggle>()->isOn());
    EXPECT_NE(t.Find("List")->gameObject().GetComponent<ScrollListView>(), nullptr);
    EXPECT_FALSE(t.Find("Off")->gameObject().activeSelf());

    // Hidden, the panel lets the click through; shown, the button takes it.
    EXPECT_NE(UI::ClickPath("Canvas/Panel/Play"), ClickResult::Clicked);
    // The "hidden" group switched off both the alpha and the raycasts, so both are put back before
    // the click is tried again.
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
    // Without a button or an image the text parts sit on the node's own object, so no "Label"
    // child is looked up here.
    GameObject* go = Build(R"({"name": "Greeting", "size": [400, 80], "term": "HELLO"})");
    auto* text = go->GetComponent<LocalizedText>();
    text->SetParameter("NAME", "Vell");
    EXPECT_EQ(go->GetComponent<Text>()->text(), "Hello Vell");
    // The shown text changes at once, with no frame stepped in between, and the parameter set
    // before the switch is filled into the new language's wording.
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
    // The tree is built before there is any skeleton data, and until then the graphic has nothing
    // to show.
    EXPECT_FALSE(graphic->IsShowing());
    auto data = std::make_shared<SkeletonData>();
    data->AddAnimation("idle", 1);
    data->AddAnimation("tap", 0.4f);
    graphic->skeleton().SetSkeletonData(data);
    // The starting animation is picked up during a frame, so one step must pass between handing
    // over the data and the checks.
    rt.Step(1.0f / 60);
    EXPECT_TRUE(graphic->IsShowing());
    EXPECT_EQ(graphic->skeleton().currentAnimationName(0), "idle");
    // Another animation set by code is left alone.
    graphic->skeleton().SetAnimation(0, "tap", false);
    // A further frame with the data still in place: a graphic that started its animation anew on
    // every update would be back at "idle".
    rt.Step(1.0f / 60);
    EXPECT_EQ(graphic->skeleton().currentAnimationName(0), "tap");
}

TEST_F(UILayoutTest, ATextFieldTakesTypedCharactersOnlyWhileFocused) {
    GameObject* root = Build(R"({"name": "Entry", "stretch": true, "children": [
        {"name": "Code", "pos": [0, 0], "size": [600, 100], "image": "", "input": {"limit": 5, "placeholder": "HELLO"}},
        {"name": "Elsewhere", "pos": [0, -300], "size": [200, 100], "image": ""}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(problems.empty());
    auto* field = root->transform().Find("Code")->gameObject().GetComponent<InputField>();
    ASSERT_NE(field, nullptr);
    Transform* holder = root->transform().Find("Code/Placeholder");
    ASSERT_NE(holder, nullptr);
    GameObject* placeholder = &holder->gameObject();
    // The field must point at the very child built for it, since it switches that object on and
    // off by itself.
    ASSERT_EQ(field->placeholder, placeholder);
    std::vector<std::string> submitted;
    field->onSubmit.AddListener([&](std::string s) { submitted.push_back(s); });
    // Input is static state, so events or a pointer left by another test must go before the first
    // frame here, and again at the end.
    Input::Reset();
    int64_t frame = 0;
    // Plays one frame. Pointer and typed text are queued first, BeginFrame takes them in under a
    // new frame number, the interface then gets the pointer, and the step lets the components act
    // on it. Without a position the pointer stays where it was.
    auto step = [&](const char* typed = "", const float* at = nullptr, bool held = false) {
        if (at) Input::SetPointer(at[0], at[1], held);
        Input::TypeText(typed);
        Input::BeginFrame(++frame);
        UI::System().ApplyInputPointer();
        rt.Step();
    };
    // The middles of the two images: "Code" is at the centre of the canvas and "Elsewhere" 300
    // below it, 540 - 300 = 240.
    const float onField[] = {960, 540}, off[] = {960, 240};
    // Press and release fall in separate frames, so that the interface sees both changes of the
    // held state.
    auto click = [&](const float* at) {
        step("", at, true);
        step("", at, false);
    };
    step("ab");
    EXPECT_EQ(field->text(), "");  // not focused yet
    EXPECT_TRUE(placeholder->activeSelf());
    click(onField);
    ASSERT_TRUE(field->isFocused());
    // Focus alone hides the placeholder; the field is still empty at this point.
    EXPECT_FALSE(placeholder->activeSelf());
    // The text is the field's whole content after the typing, not just what was added, since each
    // case goes on from the one before.
    struct Case {
        const char* typed;
        const char* text;
    };
    // The limit counts characters, a backspace takes a whole one.
    const Case cases[] = {{"ab", "ab"}, {"\b", "a"}, {"\xe1\xba\xaf" "cdefg", "a\xe1\xba\xaf" "cde"},
                          {"\b\b\b", "a\xe1\xba\xaf"}, {"\b", "a"}, {"\x01z", "az"}};
    // From "a", the three-byte letter and "cdefg" fill up to five characters, so "f" and "g" are
    // dropped. Three backspaces take "e", "d" and "c", the next takes all three bytes of the
    // letter, and the control character before "z" is ignored.
    for (const Case& c : cases) {
        step(c.typed);
        EXPECT_EQ(field->text(), c.text) << c.typed;
    }
    EXPECT_NE(field->textComponent->text().find("az"), std::string::npos);
    // Enter submits and ends the editing.
    step("q\nrest");
    EXPECT_EQ(submitted, (std::vector<std::string>{"azq"}));
    EXPECT_FALSE(field->isFocused());
    step("more");
    EXPECT_EQ(field->text(), "azq");
    // A press elsewhere ends it too.
    click(onField);
    ASSERT_TRUE(field->isFocused());
    click(off);
    EXPECT_FALSE(field->isFocused());
    step("x");
    EXPECT_EQ(field->text(), "azq");
    // Clearing by code brings the placeholder back at once, as the field is now both empty and
    // without focus.
    field->SetTextWithoutNotify("");
    EXPECT_TRUE(placeholder->activeSelf());
    Input::Reset();
}

// What a built tree is, object by object: names, switches, parts and the
// values the layout sets on them.
void Describe(const GameObject& go, std::ostringstream& out, int depth = 0) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << go.name() << (go.activeSelf() ? "" : " (off)");
    // The type names differ between compilers, which does no harm as both sides of a comparison
    // come from the same run. Components are listed in order, so a different order counts as a
    // difference too.
    for (const auto& c : go.components()) out << " " << typeid(*c).name();
    out << "\n";
    if (auto* rt = go.GetComponent<RectTransform>())
        out << "  rect " << rt->sizeDelta().x << "," << rt->sizeDelta().y << " at " << rt->anchoredPosition().x << ","
            << rt->anchoredPosition().y << " anchors " << rt->anchorMin().x << "," << rt->anchorMax().y << "\n";
    auto color = [&](Color c) { out << " rgba " << c.r << "," << c.g << "," << c.b << "," << c.a; };
    if (auto* i = go.GetComponent<Image>()) {
        out << "  image '" << i->sprite() << "' " << static_cast<int>(i->type) << static_cast<int>(i->fillMethod);
        color(i->color());
        out << "\n";
    }
    if (auto* t = go.GetComponent<Text>()) {
        out << "  text '" << t->text() << "' " << t->fontSize << " " << static_cast<int>(t->alignment);
        color(t->color());
        out << "\n";
    }
    if (auto* l = go.GetComponent<LocalizedText>()) out << "  term " << l->term() << "\n";
    if (auto* g = go.GetComponent<CanvasGroup>()) out << "  group " << g->alpha() << g->blocksRaycasts << "\n";
    if (auto* t = go.GetComponent<Toggle>()) out << "  toggle " << t->isOn() << "\n";
    if (auto* l = go.GetComponent<ScrollListView>()) out << "  scroll " << static_cast<int>(l->direction) << "\n";
    if (auto* f = go.GetComponent<InputField>()) out << "  input " << f->characterLimit << "\n";
    if (auto* s = go.GetComponent<SkeletonGraphic>()) out << "  skeleton " << s->startingAnimation << s->startingLoop << "\n";
    if (auto* p = go.GetComponent<UIParticles>())
        out << "  particles " << p->system().rateOverTime << " " << p->system().bursts.size() << "\n";
    for (Transform* child : go.transform().children()) Describe(child->gameObject(), out, depth + 1);
}

// Layouts built from their document and read into compact nodes give the
// same trees and the same problems: a well-formed file reads into nodes,
// any other goes through its document, node by node as before.
TEST_F(UILayoutTest, ALayoutFileBuildsTheSameTreeFromItsNodesAsFromItsDocument) {
    // Binds "Count" and nothing else, so "Nowhere" has to be reported as missing on both routes.
    auto binder = [](std::string_view name) -> UILayout::Action {
        return name == "Count" ? UILayout::Action([] {}) : UILayout::Action{};
    };
    struct Case {
        const char* what;
        const char* node;  // the file's "panel"
    };
    // No case says what should come out: it passes when both routes give the same tree and the
    // same problems. A new kind of member or fault only needs a new entry.
    const Case cases[] = {
        {"every kind of member",
         R"({"name": "Panel", "stretch": true, "group": "hidden", "children": [
            {"name": "Play", "pos": [0, -100], "size": [300, 100], "image": "", "color": [0, 1, 0.5, 0.25],
             "button": "Count", "term": "HELLO", "fontSize": 30, "align": "left"},
            {"name": "Bar", "pos": [0.1, 1e2], "size": [400, 20, 7], "image": "bar", "fill": "radial", "color": [1, 0.2, 0.3]},
            {"name": "Tab", "pos": [-3, 0], "size": [100, 100], "toggle": "Count", "on": true, "text": "x", "color": [1, 1, 1, 0.5, 9]},
            {"name": "List", "size": [400, 300], "scroll": "horizontal", "mask": true, "active": false, "children": []},
            {"name": "Code", "input": {"limit": 5, "placeholder": "HELLO", "align": "right"}},
            {"name": "Burst", "particles": {"rate": 3, "burst": 4}, "skeleton": {"animation": "idle", "loop": false}},
            {"name": "Esc\u00e9 \"q\"", "text": "Xin ch\u00e0o\n", "term": "", "align": "right"}]})"},
        {"a handler nobody binds", R"({"name": "Odd", "button": "Nowhere", "toggle": "Count"})"},
        {"an unknown key", R"({"name": "Odd", "wobble": 3, "children": [{"name": "Kid", "size": [1, 2]}]})"},
        {"a string for a size", R"({"name": "Odd", "size": "big", "children": [{"name": "Kid"}]})"},
        {"a pair too short", R"({"name": "Odd", "image": "", "color": [1, 1], "pos": [3]})"},
        {"booleans for numbers", R"({"name": "Odd", "pos": [true, 1], "text": "t", "fontSize": false})"},
        {"a number for a switch", R"({"name": "Odd", "stretch": 1, "active": 0})"},
        {"a child without a name", R"({"name": "Odd", "children": [{"size": [1, 1]}, 5, {"name": "Kid"}]})"},
        {"children not a list", R"({"name": "Odd", "children": {"name": "Kid"}})"},
        {"a repeated key", R"({"name": "Odd", "pos": [1, 1], "pos": [2, 2]})"},
        {"a name that is not a string", R"({"name": 7, "size": [1, 1]})"},
        {"a holder of children without a name", R"({"children": [{"name": "Kid", "size": [1, 2], "children": [{"name": "K"}]}, {"name": "Two"}]})"},
        {"a holder without a name with a faulty child", R"({"children": [{"name": "Kid", "size": "big"}]})"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A file of its own each (a file read again unchanged is not read again).
        const auto file = std::filesystem::temp_directory_path() /
                          ("ui-layout-" + std::to_string(::getpid()) + "-" + std::to_string(n++) + ".json");
        // The "anchors" beside the panel are plain data and not a node, there to check that the
        // rest of the file stays readable.
        const std::string text = std::string(R"({"panel": )") + c.node + R"(, "anchors": [[1, 2]]})";
        { std::ofstream(file) << text; }
        auto json = ParseJson(text);
        ASSERT_TRUE(json);
        std::vector<std::string> fromDocument;
        GameObject* a = UILayout::Build(json.Value().at("panel"), &canvas->transform(), binder, fromDocument);
        // The stream that wrote the file lived in a block of its own, so it is closed and flushed
        // before the file is read here.
        auto nodes = UILayout::ReadNodes(file.string());
        ASSERT_TRUE(nodes);
        EXPECT_EQ(nodes.Value()->Data().at("anchors"), json.Value().at("anchors"));
        // Building appends, so what the previous case left must go before the lists are compared.
        problems.clear();
        GameObject* b = UILayout::Build(nodes.Value()->At("panel"), &canvas->transform(), binder, problems);
        // The nodes are used again below, after the file is gone, so they must not depend on it
        // any more.
        std::filesystem::remove(file);
        EXPECT_EQ(problems, fromDocument);
        EXPECT_THROW(nodes.Value()->At("missing"), Json::out_of_range);
        // A null result is allowed, but only on both routes together; its description then stays
        // empty.
        ASSERT_EQ(a == nullptr, b == nullptr);
        std::ostringstream da, db;
        if (a) Describe(*a, da);
        if (b) Describe(*b, db);
        // The children one by one, as a holder's are built.
        if (const Json& panel = json.Value().at("panel"); panel.contains("children") && panel.at("children").is_array()) {
            // The document's children report straight into fromDocument, behind the root's
            // problems. The nodes' children collect here and are appended afterwards, which gives
            // the same order: root first, then child by child.
            std::vector<std::string> childProblems;
            for (const Json& child : panel.at("children"))
                if (GameObject* go = UILayout::Build(child, &canvas->transform(), binder, fromDocument)) Describe(*go, da);
            nodes.Value()->At("panel").ForEachChild([&](const UILayout::NodeRef& child) {
                if (GameObject* go = UILayout::Build(child, &canvas->transform(), binder, childProblems)) Describe(*go, db);
            });
            problems.insert(problems.end(), childProblems.begin(), childProblems.end());
            EXPECT_EQ(problems, fromDocument);
        }
        // Compared only now, so that the text covers the root and the children built singly after
        // it.
        EXPECT_EQ(db.str(), da.str());
    }
}

TEST_F(UILayoutTest, AFileThatIsNotJsonOrCannotBeReadIsNamed) {
    const auto file = std::filesystem::temp_directory_path() / ("ui-layout-bad-" + std::to_string(::getpid()) + ".json");
    { std::ofstream(file) << R"({"panel": {"name": "P",})"; }
    // The text breaks off after a comma, so both readers must fail, and with the same message.
    auto nodes = UILayout::ReadNodes(file.string());
    auto document = UILayout::ReadFile(file.string());
    ASSERT_FALSE(nodes);
    EXPECT_EQ(nodes.Error(), document.Error());
    // A search backwards from position 0 can match only at the start, so this checks that the
    // message begins with the file's path.
    EXPECT_EQ(nodes.Error().rfind(file.string() + ": ", 0), 0u);
    std::filesystem::remove(file);
    // The same path again, now removed: a missing file gets its own message instead of a parse
    // error.
    EXPECT_EQ(UILayout::ReadNodes(file.string()).Error(), file.string() + ": cannot be read");
}

}  // namespace
