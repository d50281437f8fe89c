#include "engine/ui/UILayout.h"

#include <set>

#include "engine/animation/SkeletonData.h"
#include "engine/assets/AssetFolder.h"
#include "engine/core/GameObject.h"
#include "engine/storage/JsonFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollListView.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIParticles.h"

namespace engine {

namespace {

const std::set<std::string, std::less<>> kKeys = {"name", "pos", "size", "stretch", "image", "color", "fill",
                                                  "text", "term", "fontSize", "align", "button", "toggle",
                                                  "on", "group", "active", "skeleton", "particles", "scroll",
                                                  "mask", "input", "children"};

Vector2 Pair(const Json& v) { return {v.at(0).get<float>(), v.at(1).get<float>()}; }

Color ColorOf(const Json& v) {
    return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>(), v.size() > 3 ? v.at(3).get<float>() : 1.0f};
}

Text::Alignment AlignmentOf(std::string_view a) {
    if (a == "left") return Text::Alignment::MiddleLeft;
    if (a == "right") return Text::Alignment::MiddleRight;
    return Text::Alignment::MiddleCenter;
}

std::filesystem::path SkeletonFolder() { return AssetFolder::PathOf("skeleton"); }

void AddParticles(GameObject& go, const Json& p) {
    auto& ps = go.AddComponent<UIParticles>()->system();
    ps.playOnAwake = false;
    ps.useUnscaledTime = true;
    ps.looping = p.value("loop", false);
    ps.rateOverTime = p.value("rate", 0.0f);
    ps.startLifetimeMin = ps.startLifetimeMax = p.value("lifetime", 1.0f);
    ps.startSpeedMin = ps.startSpeedMax = p.value("speed", 200.0f);
    ps.startSize = p.value("size", 16.0f);
    ps.spreadAngle = p.value("spread", 360.0f);
    ps.duration = p.value("duration", 1.0f);
    if (int burst = p.value("burst", 0); burst > 0) ps.bursts.push_back({0, burst});
}

}  // namespace

GameObject* UILayout::Build(const Json& node, Transform* parent, const Binder& binder,
                            std::vector<std::string>& problems) {
    if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) {
        problems.push_back("a layout node needs a name");
        return nullptr;
    }
    const std::string name = node["name"].get<std::string>();
    auto* go = GameObject::Create(name, parent);
    auto problem = [&](const std::string& what) { problems.push_back(name + ": " + what); };
    try {
        for (const auto& [key, value] : node.items())
            if (!kKeys.contains(key)) problem("unknown key '" + key + "'");
        auto* rt = go->AddComponent<RectTransform>();
        if (node.value("stretch", false)) {
            rt->Stretch();
        } else {
            if (node.contains("size")) rt->SetSizeDelta(Pair(node["size"]));
            if (node.contains("pos")) rt->SetAnchoredPosition(Pair(node["pos"]));
        }
        if (node.contains("group")) {
            const bool shown = node["group"].get<std::string>() == "shown";
            auto* group = go->AddComponent<CanvasGroup>();
            group->SetAlpha(shown ? 1.0f : 0.0f);
            group->blocksRaycasts = shown;
        }
        if (node.contains("image")) {
            auto* image = go->AddComponent<Image>();
            image->SetSprite(node["image"].get<std::string>());
            if (node.contains("color")) image->SetColor(ColorOf(node["color"]));
            if (node.contains("fill")) {
                image->type = Image::Type::Filled;
                image->fillMethod = node["fill"].get<std::string>() == "radial" ? Image::FillMethod::Radial360
                                                                                 : Image::FillMethod::Horizontal;
            }
        }
        if (node.contains("text") || node.contains("term")) {
            // Text on an object of its own when the node also has an image.
            GameObject* holder = go;
            if (node.contains("image")) {
                holder = GameObject::Create("Label", &go->transform());
                holder->AddComponent<RectTransform>()->Stretch();
            }
            auto* text = holder->AddComponent<Text>();
            text->fontSize = node.value("fontSize", 40.0f);
            text->alignment = AlignmentOf(node.value("align", std::string("center")));
            if (!node.contains("image") && node.contains("color")) text->SetColor(ColorOf(node["color"]));
            if (node.contains("text")) text->SetText(node["text"].get<std::string>());
            if (node.contains("term")) holder->AddComponent<LocalizedText>()->SetTerm(node["term"].get<std::string>());
        }
        auto bind = [&](const char* key) -> Action {
            const std::string handler = node[key].get<std::string>();
            Action action = binder ? binder(handler) : Action{};
            if (!action) problem("no handler '" + handler + "'");
            return action;
        };
        if (node.contains("button")) {
            auto* button = go->AddComponent<Button>();
            if (Action action = bind("button")) button->onClick.AddListener(std::move(action));
        }
        if (node.contains("toggle")) {
            auto* toggle = go->AddComponent<Toggle>();
            toggle->SetIsOnWithoutNotify(node.value("on", false));
            if (Action action = bind("toggle")) toggle->onValueChanged.AddListener([action](bool) { action(); });
        }
        if (node.contains("skeleton")) {
            const Json& s = node["skeleton"];
            auto* graphic = go->AddComponent<SkeletonGraphic>();
            graphic->startingAnimation = s.value("animation", std::string());
            graphic->startingLoop = s.value("loop", true);
            if (s.contains("color")) graphic->SetColor(ColorOf(s["color"]));
            if (s.contains("data")) {
                auto data = SkeletonData::LoadFile(SkeletonFolder() / (s["data"].get<std::string>() + ".json"));
                if (data) graphic->skeleton().SetSkeletonData(data.Value());
                else problem(data.Error());
            }
        }
        if (node.contains("particles")) AddParticles(*go, node["particles"]);
        if (node.contains("mask") && node["mask"].get<bool>()) go->AddComponent<RectMask>();
        if (node.contains("input")) {
            const Json& in = node["input"];
            auto* field = go->AddComponent<InputField>();
            field->characterLimit = in.value("limit", 0);
            const float size = in.value("fontSize", 40.0f);
            auto line = [&](const char* child) {
                auto* holder = GameObject::Create(child, &go->transform());
                holder->AddComponent<RectTransform>()->Stretch();
                auto* text = holder->AddComponent<Text>();
                text->fontSize = size;
                text->alignment = AlignmentOf(in.value("align", std::string("center")));
                return holder;
            };
            field->textComponent = line("Text")->GetComponent<Text>();
            GameObject* placeholder = line("Placeholder");
            placeholder->GetComponent<Text>()->SetColor({1, 1, 1, 0.45f});
            if (in.contains("placeholder"))
                placeholder->AddComponent<LocalizedText>()->SetTerm(in["placeholder"].get<std::string>());
            field->placeholder = placeholder;
        }
        if (node.contains("scroll")) {
            auto* content = GameObject::Create("Content", &go->transform());
            content->AddComponent<RectTransform>();
            auto* list = go->AddComponent<ScrollListView>();
            list->direction = node["scroll"].get<std::string>() == "horizontal" ? ScrollListView::Direction::Horizontal
                                                                                 : ScrollListView::Direction::Vertical;
            if (!go->GetComponent<Image>()) go->AddComponent<Image>()->SetColor({0, 0, 0, 0.01f});
        }
        if (node.contains("children"))
            for (const Json& child : node["children"]) Build(child, &go->transform(), binder, problems);
        if (node.contains("active") && !node["active"].get<bool>()) go->SetActive(false);
    } catch (const Json::exception& e) {
        problem(e.what());
    }
    return go;
}

ParseResult<std::shared_ptr<const Json>> UILayout::ReadFile(const std::string& path) {
    using Result = ParseResult<std::shared_ptr<const Json>>;
    auto read = ReadJsonFile(path);
    if (!read.readable) return Result::Failure(path + ": cannot be read");
    if (!read.document) return Result::Failure(path + ": " + read.error);
    return Result(std::move(read.document));
}

GameObject* UILayout::BuildFile(const std::string& path, Transform* parent, const Binder& binder,
                                std::vector<std::string>& problems) {
    auto json = ReadFile(path);
    if (!json) {
        problems.push_back(json.Error());
        return nullptr;
    }
    return Build(*json.Value(), parent, binder, problems);
}

}  // namespace engine
