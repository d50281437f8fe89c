#include "engine/ui/UILayout.h"

#include <string_view>
#include <utility>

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

// A node's members, found in one pass over its keys: the nodes are small
// objects whose keys are kept in order, so each lookup by name would be a
// linear scan with string compares.
struct Fields {
    const Json *name = nullptr, *pos = nullptr, *size = nullptr, *stretch = nullptr, *image = nullptr,
               *color = nullptr, *fill = nullptr, *text = nullptr, *term = nullptr, *fontSize = nullptr,
               *align = nullptr, *button = nullptr, *toggle = nullptr, *on = nullptr, *group = nullptr,
               *active = nullptr, *skeleton = nullptr, *particles = nullptr, *scroll = nullptr, *mask = nullptr,
               *input = nullptr, *children = nullptr;
};

const std::pair<std::string_view, const Json* Fields::*> kKeys[] = {
    {"name", &Fields::name},         {"pos", &Fields::pos},           {"size", &Fields::size},
    {"stretch", &Fields::stretch},   {"image", &Fields::image},       {"color", &Fields::color},
    {"fill", &Fields::fill},         {"text", &Fields::text},         {"term", &Fields::term},
    {"fontSize", &Fields::fontSize}, {"align", &Fields::align},       {"button", &Fields::button},
    {"toggle", &Fields::toggle},     {"on", &Fields::on},             {"group", &Fields::group},
    {"active", &Fields::active},     {"skeleton", &Fields::skeleton}, {"particles", &Fields::particles},
    {"scroll", &Fields::scroll},     {"mask", &Fields::mask},         {"input", &Fields::input},
    {"children", &Fields::children},
};

// The member pointer of a known key, or null. The first letter and the
// length tell nearly every key apart before a full compare.
const Json* Fields::*FieldOf(std::string_view key) {
    if (key.empty()) return nullptr;
    for (const auto& [name, field] : kKeys)
        if (name.size() == key.size() && name[0] == key[0] && name == key) return field;
    return nullptr;
}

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
    Fields f;
    bool unknownKeys = false;
    if (node.is_object())
        for (const auto& [key, value] : node.items()) {
            if (auto field = FieldOf(key)) f.*field = &value;
            else unknownKeys = true;
        }
    if (!f.name || !f.name->is_string()) {
        problems.push_back("a layout node needs a name");
        return nullptr;
    }
    const std::string name = f.name->get<std::string>();
    auto* go = GameObject::Create(name, parent);
    auto problem = [&](const std::string& what) { problems.push_back(name + ": " + what); };
    try {
        if (unknownKeys)
            for (const auto& [key, value] : node.items())
                if (!FieldOf(key)) problem("unknown key '" + key + "'");
        auto* rt = go->AddComponent<RectTransform>();
        if (f.stretch && f.stretch->get<bool>()) {
            rt->Stretch();
        } else {
            if (f.size) rt->SetSizeDelta(Pair(*f.size));
            if (f.pos) rt->SetAnchoredPosition(Pair(*f.pos));
        }
        if (f.group) {
            const bool shown = f.group->get<std::string>() == "shown";
            auto* group = go->AddComponent<CanvasGroup>();
            group->SetAlpha(shown ? 1.0f : 0.0f);
            group->blocksRaycasts = shown;
        }
        if (f.image) {
            auto* image = go->AddComponent<Image>();
            image->SetSprite(f.image->get<std::string>());
            if (f.color) image->SetColor(ColorOf(*f.color));
            if (f.fill) {
                image->type = Image::Type::Filled;
                image->fillMethod = f.fill->get<std::string>() == "radial" ? Image::FillMethod::Radial360
                                                                            : Image::FillMethod::Horizontal;
            }
        }
        if (f.text || f.term) {
            // Text on an object of its own when the node also has an image.
            GameObject* holder = go;
            if (f.image) {
                holder = GameObject::Create("Label", &go->transform());
                holder->AddComponent<RectTransform>()->Stretch();
            }
            auto* text = holder->AddComponent<Text>();
            text->fontSize = f.fontSize ? f.fontSize->get<float>() : 40.0f;
            text->alignment = AlignmentOf(f.align ? f.align->get<std::string>() : std::string("center"));
            if (!f.image && f.color) text->SetColor(ColorOf(*f.color));
            if (f.text) text->SetText(f.text->get<std::string>());
            if (f.term) holder->AddComponent<LocalizedText>()->SetTerm(f.term->get<std::string>());
        }
        auto bind = [&](const Json& key) -> Action {
            const std::string handler = key.get<std::string>();
            Action action = binder ? binder(handler) : Action{};
            if (!action) problem("no handler '" + handler + "'");
            return action;
        };
        if (f.button) {
            auto* button = go->AddComponent<Button>();
            if (Action action = bind(*f.button)) button->onClick.AddListener(std::move(action));
        }
        if (f.toggle) {
            auto* toggle = go->AddComponent<Toggle>();
            toggle->SetIsOnWithoutNotify(f.on ? f.on->get<bool>() : false);
            if (Action action = bind(*f.toggle)) toggle->onValueChanged.AddListener([action](bool) { action(); });
        }
        if (f.skeleton) {
            const Json& s = *f.skeleton;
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
        if (f.particles) AddParticles(*go, *f.particles);
        if (f.mask && f.mask->get<bool>()) go->AddComponent<RectMask>();
        if (f.input) {
            const Json& in = *f.input;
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
        if (f.scroll) {
            auto* content = GameObject::Create("Content", &go->transform());
            content->AddComponent<RectTransform>();
            auto* list = go->AddComponent<ScrollListView>();
            list->direction = f.scroll->get<std::string>() == "horizontal" ? ScrollListView::Direction::Horizontal
                                                                                 : ScrollListView::Direction::Vertical;
            if (!go->GetComponent<Image>()) go->AddComponent<Image>()->SetColor({0, 0, 0, 0.01f});
        }
        if (f.children)
            for (const Json& child : *f.children) Build(child, &go->transform(), binder, problems);
        if (f.active && !f.active->get<bool>()) go->SetActive(false);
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
