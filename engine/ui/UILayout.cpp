/*
 * Turns JSON layouts into trees of game objects with their interface components. There are two
 * ways in: Build walks a parsed document, while ReadNodes reads the text straight into compact
 * nodes and falls back to the document when NodeReader declines it. Both end in the BuildNode
 * template, which reads members through the Read overloads and recurses through BuildChild. A JSON
 * fault inside a node is added to `problems`, and the object built so far is still returned.
 * Compact nodes hold views into their File, so a NodeRef carries its owner along.
 */
#include "engine/ui/UILayout.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/animation/SkeletonData.h"
#include "engine/assets/AssetFolder.h"
#include "engine/core/GameObject.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/StoredFile.h"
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

// A node in compact form: its members as Build takes them, read straight
// from a well-formed text (NodeReader); null or absent members are those the
// node does not have. Strings point into the file's text or its decoded
// strings. The members Build reads by key (skeleton, particles, input) are
// rare and kept as their documents.
struct UILayout::Node {
    std::string_view name;
    bool named = false;  // only a top-level node may have no name (a holder of children)
    std::optional<Vector2> pos, size;
    std::optional<bool> stretch;
    std::optional<std::string_view> image;
    std::optional<Color> color;
    std::optional<std::string_view> fill, text, term;
    std::optional<float> fontSize;
    std::optional<std::string_view> align, button, toggle;
    std::optional<bool> on;
    std::optional<std::string_view> group;
    std::optional<bool> active;
    std::optional<Json> skeleton, particles;
    std::optional<std::string_view> scroll;
    std::optional<bool> mask;
    std::optional<Json> input;
    // Absent and empty are kept apart: ForEachChild throws for an absent list and visits nothing
    // for an empty one.
    std::optional<std::vector<Node>> children;
};

namespace {

// A document's node: its members, found in one pass over its keys (the
// nodes are small objects whose keys are kept in order, so each lookup by
// name would be a linear scan with string compares). Named as the compact
// node's members, so one builder takes either.
struct Fields {
    // These point into the document being built, so they hold only while that document does.
    const Json* name = nullptr;
    const Json *pos = nullptr, *size = nullptr, *stretch = nullptr, *image = nullptr, *color = nullptr,
               *fill = nullptr, *text = nullptr, *term = nullptr, *fontSize = nullptr, *align = nullptr,
               *button = nullptr, *toggle = nullptr, *on = nullptr, *group = nullptr, *active = nullptr,
               *skeleton = nullptr, *particles = nullptr, *scroll = nullptr, *mask = nullptr, *input = nullptr,
               *children = nullptr;
    const Json* node = nullptr;
    // Noted in the first pass, so BuildNode goes over the keys again only when there is something
    // to report.
    bool unknownKeys = false;
};

// The known keys, in one order for both forms (the compact reader switches on the place).
enum Key : std::size_t {
    // The order must match kKeys, whose entries are indexed by these values; kKeyCount stays last,
    // as it is both the number of keys and the answer for an unknown one.
    kName, kPos, kSize, kStretch, kImage, kColor, kFill, kText, kTerm, kFontSize, kAlign,
    kButton, kToggle, kOn, kGroup, kActive, kSkeleton, kParticles, kScroll, kMask, kInput, kChildren, kKeyCount
};
// Each key is paired with the Fields member it fills, so Build can assign through the place that
// KeyOf returns.
constexpr std::pair<std::string_view, const Json* Fields::*> kKeys[] = {
    {"name", &Fields::name},         {"pos", &Fields::pos},           {"size", &Fields::size},
    {"stretch", &Fields::stretch},   {"image", &Fields::image},       {"color", &Fields::color},
    {"fill", &Fields::fill},         {"text", &Fields::text},         {"term", &Fields::term},
    {"fontSize", &Fields::fontSize}, {"align", &Fields::align},       {"button", &Fields::button},
    {"toggle", &Fields::toggle},     {"on", &Fields::on},             {"group", &Fields::group},
    {"active", &Fields::active},     {"skeleton", &Fields::skeleton}, {"particles", &Fields::particles},
    {"scroll", &Fields::scroll},     {"mask", &Fields::mask},         {"input", &Fields::input},
    {"children", &Fields::children},
};
// Catches a key added to the enum or the table alone; KeysFound below catches a difference in
// order.
static_assert(std::size(kKeys) == kKeyCount);

// The place of a known key, or kKeyCount. A layout has thousands of keys to
// look up: the length leaves one to six of them, each compared at a length
// the compiler knows (a load and a compare, no library call).
constexpr std::size_t KeyOf(std::string_view key) {
    // `key` holds as many bytes as `name` (the case tells).
    const auto Is = [key]<std::size_t N>(const char (&name)[N]) {
        // std::memcmp cannot run during constant evaluation, which KeysFound needs, so that case
        // compares string views.
        if (std::is_constant_evaluated()) return key == std::string_view(name, N - 1);
        return std::memcmp(key.data(), name, N - 1) == 0;
    };
    // A new key belongs in the case of its own length, or the KeysFound assertion fails. For
    // example, "colour" has 6 letters, is compared with the four keys of that length and ends as
    // kKeyCount.
    switch (key.size()) {
        case 2: return Is("on") ? kOn : kKeyCount;
        case 3: return Is("pos") ? kPos : kKeyCount;
        case 4:
            return Is("name") ? kName
                   : Is("size") ? kSize
                   : Is("text") ? kText
                   : Is("term") ? kTerm
                   : Is("fill") ? kFill
                   : Is("mask") ? kMask
                   : kKeyCount;
        case 5:
            return Is("image") ? kImage
                   : Is("color") ? kColor
                   : Is("align") ? kAlign
                   : Is("group") ? kGroup
                   : Is("input") ? kInput
                   : kKeyCount;
        case 6:
            return Is("button") ? kButton
                   : Is("active") ? kActive
                   : Is("toggle") ? kToggle
                   : Is("scroll") ? kScroll
                   : kKeyCount;
        case 7: return Is("stretch") ? kStretch : kKeyCount;
        case 8:
            return Is("children") ? kChildren
                   : Is("fontSize") ? kFontSize
                   : Is("skeleton") ? kSkeleton
                   : kKeyCount;
        case 9: return Is("particles") ? kParticles : kKeyCount;
        default: return kKeyCount;
    }
}
// Every key of the table, and only those, is found at its place.
constexpr bool KeysFound() {
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (KeyOf(kKeys[i].first) != i) return false;
    // Near misses: an empty key, one a letter too long and one a letter too short.
    return KeyOf("") == kKeyCount && KeyOf("names") == kKeyCount && KeyOf("po") == kKeyCount;
}
static_assert(KeysFound());

// A missing element or one of the wrong type throws a Json::exception, which BuildNode turns into
// a problem; elements past the second are ignored.
Vector2 Pair(const Json& v) { return {v.at(0).get<float>(), v.at(1).get<float>()}; }

Color ColorOf(const Json& v) {
    // Alpha is optional: [1, 0, 0] gives {1, 0, 0, 1}.
    return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>(), v.size() > 3 ? v.at(3).get<float>() : 1.0f};
}

// A member as the builder reads it: a document's converted where it is read
// (a wrong type throws there, as it always did), a compact node's as it is.
template <class T>
std::optional<T> Read(const Json* member) {
    if (!member) return std::nullopt;
    if constexpr (std::is_same_v<T, Vector2>) return Pair(*member);
    else if constexpr (std::is_same_v<T, Color>) return ColorOf(*member);
    else return member->get<T>();
}
// T is what a document's member would be converted to and plays no part here: Read<std::string> on
// a compact member returns its string_view, by reference and without a copy.
template <class T, class U>
const std::optional<U>& Read(const std::optional<U>& member) {
    return member;
}

// Only the middle row can be chosen, and any word other than "left" and "right" is centred.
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
    // The layout gives one number where the system takes a range, so both ends get it: "speed":
    // 300 sets the minimum and the maximum to 300.
    ps.startLifetimeMin = ps.startLifetimeMax = p.value("lifetime", 1.0f);
    ps.startSpeedMin = ps.startSpeedMax = p.value("speed", 200.0f);
    ps.startSize = p.value("size", 16.0f);
    ps.spreadAngle = p.value("spread", 360.0f);
    ps.duration = p.value("duration", 1.0f);
    // Zero or a negative number adds no burst.
    if (int burst = p.value("burst", 0); burst > 0) ps.bursts.push_back({0, burst});
}

// BuildNode calls this outside its try block, so the name must already be known to be a string;
// Build checks that first.
std::string_view NameOf(const Fields& f) { return f.name->get_ref<const std::string&>(); }
std::string_view NameOf(const UILayout::Node& node) { return node.name; }

// Declared ahead because BuildNode and the BuildChild overloads call each other.
template <class F>
GameObject* BuildNode(const F& f, Transform* parent, const UILayout::Binder& binder, std::vector<std::string>& problems);
// A document's child goes back through UILayout::Build, which gathers its Fields and checks its
// name before building.
GameObject* BuildChild(const Json& child, Transform* parent, const UILayout::Binder& binder,
                       std::vector<std::string>& problems) {
    return UILayout::Build(child, parent, binder, problems);
}
// A compact child needs no name check, as NodeReader accepts a nameless node only at the top
// level.
GameObject* BuildChild(const UILayout::Node& child, Transform* parent, const UILayout::Binder& binder,
                       std::vector<std::string>& problems) {
    return BuildNode(child, parent, binder, problems);
}

// What Json::at throws for a member the object lacks.
[[noreturn]] void ThrowMissing(const char* key) {
    throw Json::out_of_range::create(403, std::string("key '") + key + "' not found", static_cast<const Json*>(nullptr));
}

// Builds a node of either form; each member is read (and a document's
// converted) at the point it was always read, so a document's fault stops
// its node where it always did.
template <class F>
GameObject* BuildNode(const F& f, Transform* parent, const UILayout::Binder& binder, std::vector<std::string>& problems) {
    const std::string name(NameOf(f));
    // Created before the try block, so after a fault there is still an object to return, with the
    // components added up to that point.
    auto* go = GameObject::Create(name, parent);
    auto problem = [&](const std::string& what) { problems.push_back(name + ": " + what); };
    try {
        // Unknown keys are reported but do not stop the build. Compact nodes have none, since
        // NodeReader declines a text that contains one.
        if constexpr (std::is_same_v<F, Fields>)
            if (f.unknownKeys)
                for (const auto& [key, value] : f.node->items())
                    if (KeyOf(key) == kKeyCount) problem("unknown key '" + key + "'");
        auto* rt = go->AddComponent<RectTransform>();
        // A stretched node ignores its pos and size; they are not even read, so a malformed one
        // goes unreported here.
        if (Read<bool>(f.stretch).value_or(false)) {
            rt->Stretch();
        } else {
            if (f.size) rt->SetSizeDelta(*Read<Vector2>(f.size));
            if (f.pos) rt->SetAnchoredPosition(*Read<Vector2>(f.pos));
        }
        if (f.group) {
            // Any word other than "shown" starts the group at alpha 0 with blocksRaycasts off.
            const bool shown = *Read<std::string>(f.group) == "shown";
            auto* group = go->AddComponent<CanvasGroup>();
            group->SetAlpha(shown ? 1.0f : 0.0f);
            group->blocksRaycasts = shown;
        }
        if (f.image) {
            auto* image = go->AddComponent<Image>();
            image->SetSprite(*Read<std::string>(f.image));
            if (f.color) image->SetColor(*Read<Color>(f.color));
            // The fill counts only together with an image, and any word other than "radial" means
            // horizontal.
            if (f.fill) {
                image->type = Image::Type::Filled;
                image->fillMethod = *Read<std::string>(f.fill) == "radial" ? Image::FillMethod::Radial360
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
            text->fontSize = Read<float>(f.fontSize).value_or(40.0f);
            text->alignment = f.align ? AlignmentOf(*Read<std::string>(f.align)) : AlignmentOf("center");
            // With an image the colour has gone to the image and the label keeps its default:
            // image, text and "color": [1, 0, 0] on one node tint the image alone.
            if (!f.image && f.color) text->SetColor(*Read<Color>(f.color));
            if (f.text) text->SetText(*Read<std::string>(f.text));
            if (f.term) holder->AddComponent<LocalizedText>()->SetTerm(*Read<std::string>(f.term));
        }
        // Without a binder, or when the binder knows no such handler, the action comes back empty.
        // That is reported and no listener is added, but the button or toggle itself stays.
        auto bind = [&](std::string_view handler) -> UILayout::Action {
            UILayout::Action action = binder ? binder(handler) : UILayout::Action{};
            if (!action) problem("no handler '" + std::string(handler) + "'");
            return action;
        };
        if (f.button) {
            auto* button = go->AddComponent<Button>();
            if (UILayout::Action action = bind(*Read<std::string>(f.button)))
                button->onClick.AddListener(std::move(action));
        }
        if (f.toggle) {
            auto* toggle = go->AddComponent<Toggle>();
            // The starting value is set silently and before the listener is attached, so building
            // a toggle does not run its handler.
            toggle->SetIsOnWithoutNotify(Read<bool>(f.on).value_or(false));
            if (UILayout::Action action = bind(*Read<std::string>(f.toggle)))
                toggle->onValueChanged.AddListener([action](bool) { action(); });
        }
        if (f.skeleton) {
            const Json& s = *f.skeleton;
            auto* graphic = go->AddComponent<SkeletonGraphic>();
            // The starting animation and its loop flag are in place before any data is set, since
            // the graphic uses them when new data arrives.
            graphic->startingAnimation = s.value("animation", std::string());
            graphic->startingLoop = s.value("loop", true);
            if (s.contains("color")) graphic->SetColor(ColorOf(s["color"]));
            if (s.contains("data")) {
                // The name is given without its extension: "hero" loads hero.json from the
                // skeleton folder. A failed load is reported, and the graphic stays without data.
                auto data = SkeletonData::LoadFile(SkeletonFolder() / (s["data"].template get<std::string>() + ".json"));
                if (data) graphic->skeleton().SetSkeletonData(data.Value());
                else problem(data.Error());
            }
        }
        if (f.particles) AddParticles(*go, *f.particles);
        if (Read<bool>(f.mask).value_or(false)) go->AddComponent<RectMask>();
        if (f.input) {
            const Json& in = *f.input;
            // An input node gets two stretched children, one for the typed text and one for the
            // placeholder, and the field is pointed at both.
            auto* field = go->AddComponent<InputField>();
            field->characterLimit = in.value("limit", 0);
            const float size = in.value("fontSize", 40.0f);
            // Both lines are made by the same steps, so they share size, alignment and rectangle
            // and the placeholder lies exactly where the typed text goes.
            auto line = [&](const char* child) -> GameObject* {
                auto* holder = GameObject::Create(child, &go->transform());
                holder->AddComponent<RectTransform>()->Stretch();
                auto* text = holder->AddComponent<Text>();
                text->fontSize = size;
                text->alignment = AlignmentOf(in.value("align", std::string("center")));
                return holder;
            };
            GameObject* textLine = line("Text");
            field->textComponent = textLine->GetComponent<Text>();
            GameObject* placeholder = line("Placeholder");
            placeholder->GetComponent<Text>()->SetColor({1, 1, 1, 0.45f});
            if (in.contains("placeholder"))
                placeholder->AddComponent<LocalizedText>()->SetTerm(in["placeholder"].template get<std::string>());
            field->placeholder = placeholder;
        }
        if (f.scroll) {
            auto* content = GameObject::Create("Content", &go->transform());
            content->AddComponent<RectTransform>();
            auto* list = go->AddComponent<ScrollListView>();
            // Any word other than "horizontal" gives a vertical list.
            list->direction = *Read<std::string>(f.scroll) == "horizontal" ? ScrollListView::Direction::Horizontal
                                                                            : ScrollListView::Direction::Vertical;
            // The list's object has an Image either way: the node's own, or a black one at alpha
            // 0.01 that hardly shows.
            if (!go->GetComponent<Image>()) go->AddComponent<Image>()->SetColor({0, 0, 0, 0.01f});
        }
        // Each child catches its own JSON faults, so a bad one does not keep its siblings from
        // being built. A fault earlier in this node, however, skips all its children.
        if (f.children)
            for (const auto& child : *f.children) BuildChild(child, &go->transform(), binder, problems);
        // Done last, so the children are created while this object is still active.
        if (!Read<bool>(f.active).value_or(true)) go->SetActive(false);
    } catch (const Json::exception& e) {
        problem(e.what());
    }
    return go;
}

}  // namespace

constexpr const char* kNeedsAName = "a layout node needs a name";

// Reads a well-formed layout text into compact nodes (see UILayout.h): false
// at anything else, and the caller takes the document instead.
class UILayout::NodeReader {
public:
    // The file's text must be in place before the reader is made and must not change afterwards,
    // because the nodes keep views into it.
    explicit NodeReader(UILayout::File& file) : file_(file), in_(file.text_) {}

    // The top-level members: objects as nodes, anything else into `data`.
    bool Members(Json& data) {
        if (!in_.Open('{')) return false;
        std::string_view key;
        for (bool first = true; in_.More(first, '}');) {
            if (!in_.Name(key)) return false;
            // The key outlives this loop, so one that is not a plain slice of the text has to be
            // stored in the file.
            key = Keep(key);
            // Objects go to `keys_` and everything else to `data`, so both are searched for a
            // repeated key, which declines the text.
            if (data.contains(key) || std::find(file_.keys_.begin(), file_.keys_.end(), key) != file_.keys_.end())
                return false;
            if (in_.Peek() == '{') {
                file_.keys_.push_back(key);
                // `keys_` and `nodes_` grow together, one entry each, because File::At uses the
                // same index for both.
                if (!Node(file_.nodes_.emplace_back(), /*nameless=*/true)) return false;
            } else {
                Json value;
                if (!in_.ReadTree(value)) return false;
                data.emplace(std::string(key), std::move(value));
            }
        }
        // Anything left after the closing brace declines the text.
        return in_.AtEnd();
    }

private:
    bool Node(UILayout::Node& node, bool nameless = false) {
        if (!in_.Open('{')) return false;
        bool seen[kKeyCount] = {};
        std::string_view key;
        for (bool first = true; in_.More(first, '}');) {
            if (!in_.Name(key)) return false;
            const std::size_t at = KeyOf(key);
            // An unknown or repeated key declines the whole text, not just this node; the document
            // form then decides what to report.
            if (at == kKeyCount || seen[at]) return false;
            seen[at] = true;
            if (!Member(static_cast<Key>(at), node)) return false;
        }
        node.named = seen[kName];
        return in_.Ok() && (node.named || nameless);
    }

    bool Member(Key key, UILayout::Node& node) {
        // emplace marks a member as present before its value is read. That is harmless when the
        // read fails, because ReadNodes then throws the whole File away.
        switch (key) {
            case kName: return String(node.name);
            case kPos: return Pair(node.pos);
            case kSize: return Pair(node.size);
            case kStretch: return Bool(node.stretch);
            case kImage: return String(node.image.emplace());
            case kColor: return Colour(node.color);
            case kFill: return String(node.fill.emplace());
            case kText: return String(node.text.emplace());
            case kTerm: return String(node.term.emplace());
            case kFontSize: return Number(node.fontSize.emplace());
            case kAlign: return String(node.align.emplace());
            case kButton: return String(node.button.emplace());
            case kToggle: return String(node.toggle.emplace());
            case kOn: return Bool(node.on);
            case kGroup: return String(node.group.emplace());
            case kActive: return Bool(node.active);
            case kSkeleton: return in_.ReadTree(node.skeleton.emplace());
            case kParticles: return in_.ReadTree(node.particles.emplace());
            case kScroll: return String(node.scroll.emplace());
            case kMask: return Bool(node.mask);
            case kInput: return in_.ReadTree(node.input.emplace());
            case kChildren: return Children(node.children.emplace());
            case kKeyCount: break;
        }
        return false;
    }

    // A string where the file keeps it: in its text, or decoded.
    std::string_view Keep(std::string_view s) {
        // A string found inside the text costs no copy. Others, such as those with escapes
        // decoded, are stored in `decoded_`, whose elements must stay where they are as it grows:
        // views to them are handed out at once.
        const std::string& text = file_.text_;
        if (s.data() >= text.data() && s.data() + s.size() <= text.data() + text.size()) return s;
        return file_.decoded_.emplace_back(s);
    }
    bool String(std::string_view& out) {
        // The first character is checked before reading, so null or a number here declines the
        // text.
        if (in_.Peek() != '"' || !in_.ReadStringView(out)) return false;
        out = Keep(out);
        return true;
    }
    bool Bool(std::optional<bool>& out) {
        const char c = in_.Peek();
        Json value;
        // ReadScalar could return other kinds of value, so only a value that begins like true or
        // false is let through to it.
        if ((c != 't' && c != 'f') || !in_.ReadScalar(value)) return false;
        out = value.get<bool>();
        return true;
    }
    // A number as the document's get<float> converts it (from the type the
    // document would hold it in).
    bool Number(float& out) {
        const char c = in_.Peek();
        JsonNumber n;
        if ((c != '-' && (c < '0' || c > '9')) || !in_.ReadNumber(n)) return false;
        out = n.kind == JsonNumber::Unsigned  ? static_cast<float>(n.u)
              : n.kind == JsonNumber::Integer ? static_cast<float>(n.i)
                                              : static_cast<float>(n.d);
        return true;
    }
    // An array of numbers only, at least `least` of them; the first four kept.
    bool Numbers(std::size_t least, float (&out)[4], std::size_t& count) {
        count = 0;
        if (in_.Peek() != '[' || !in_.Open('[')) return false;
        for (bool first = true; in_.More(first, ']');) {
            float value = 0;
            if (!Number(value)) return false;
            // Further numbers are read and counted but not kept: [1, 2, 3, 4, 5] is accepted with
            // a count of 5, as the document form also ignores the extra ones.
            if (count < 4) out[count] = value;
            ++count;
        }
        return in_.Ok() && count >= least;
    }
    bool Pair(std::optional<Vector2>& out) {
        // Left unset here: Numbers succeeds only after writing at least the two elements used
        // below.
        float v[4];
        std::size_t count;
        if (!Numbers(2, v, count)) return false;
        out = Vector2{v[0], v[1]};
        return true;
    }
    bool Colour(std::optional<Color>& out) {
        float v[4];
        std::size_t count;
        if (!Numbers(3, v, count)) return false;
        // The fourth element is written only when the count is above 3, so it is read only then;
        // otherwise alpha is 1.
        out = Color{v[0], v[1], v[2], count > 3 ? v[3] : 1.0f};
        return true;
    }
    bool Children(std::vector<UILayout::Node>& children) {
        if (in_.Peek() != '[' || !in_.Open('[')) return false;
        // Node is called without `nameless`, so one child lacking a name declines the whole text.
        // The reference to the new element stays valid during the call, as deeper levels grow
        // vectors of their own.
        for (bool first = true; in_.More(first, ']');)
            if (in_.Peek() != '{' || !Node(children.emplace_back())) return false;
        return in_.Ok();
    }

    UILayout::File& file_;
    JsonCursor in_;
};

GameObject* UILayout::Build(const Json& node, Transform* parent, const Binder& binder,
                            std::vector<std::string>& problems) {
    Fields f;
    f.node = &node;
    // A node that is not an object leaves every field null and so ends in the missing-name problem
    // below.
    if (node.is_object())
        for (const auto& [key, value] : node.items()) {
            // For "pos" KeyOf gives 1, and entry 1 of the table points at Fields::pos, which then
            // receives the value's address.
            if (const std::size_t at = KeyOf(key); at != kKeyCount) f.*kKeys[at].second = &value;
            else f.unknownKeys = true;
        }
    if (!f.name || !f.name->is_string()) {
        problems.push_back(kNeedsAName);
        return nullptr;
    }
    return BuildNode(f, parent, binder, problems);
}

GameObject* UILayout::Build(const NodeRef& node, Transform* parent, const Binder& binder,
                            std::vector<std::string>& problems) {
    // NodeReader lets a top-level node go without a name, since it may serve only as a holder of
    // children; building it as an object is where the name becomes necessary.
    if (node.node && !node.node->named) {
        problems.push_back(kNeedsAName);
        return nullptr;
    }
    if (node.node) return BuildNode(*node.node, parent, binder, problems);
    // A reference to neither form builds nothing and reports nothing.
    return node.json ? Build(*node.json, parent, binder, problems) : nullptr;
}

// Takes the second number of the size: [300, 80] gives 80. A node without a size throws in either
// form, and with no problem list here the caller has to deal with it. One of `node` and `json`
// must be set.
float UILayout::NodeRef::Height() const {
    if (!node) return json->at("size").at(1).get<float>();
    if (!node->size) ThrowMissing("size");
    return node->size->y;
}

void UILayout::NodeRef::ForEachChild(const std::function<void(const NodeRef&)>& visit) const {
    if (!node) {
        // The owner is handed on with each child, so a visitor may keep a reference after the
        // visit and the file behind it stays alive.
        for (const Json& child : json->at("children")) visit({owner, nullptr, &child});
        return;
    }
    if (!node->children) ThrowMissing("children");
    for (const Node& child : *node->children) visit({owner, &child, nullptr});
}

UILayout::NodeRef UILayout::File::At(std::string_view key) const {
    // The position in `keys_` is the position of the node.
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return {shared_from_this(), &nodes_[i], nullptr};
    // Reached for members that are not objects, and for every key when the file was read as a
    // document, since `keys_` is empty then. A key that is absent here as well throws.
    return {shared_from_this(), nullptr, &data_->at(std::string(key))};
}

ParseResult<std::shared_ptr<const Json>> UILayout::ReadFile(const std::string& path) {
    using Result = ParseResult<std::shared_ptr<const Json>>;
    auto read = ReadJsonFile(path);
    // A file that cannot be read and one that cannot be parsed give different messages, both
    // starting with the path.
    if (!read.readable) return Result::Failure(path + ": cannot be read");
    if (!read.document) return Result::Failure(path + ": " + read.error);
    return Result(std::move(read.document));
}

ParseResult<std::shared_ptr<const UILayout::File>> UILayout::ReadNodes(const std::string& path) {
    using Result = ParseResult<std::shared_ptr<const File>>;
    struct Cached {
        FileStamp stamp;
        std::shared_ptr<const File> file;
    };
    // Kept to the end of the process, as ReadJsonFile keeps its documents.
    static auto& readFiles = *new std::map<std::string, Cached, std::less<>>;
    // Taken before the text is read: should the file change in between, the older stamp is stored
    // with the newer text, and the next call sees the difference and reads again.
    const FileStamp stamp = FileStamp::Of(path);
    if (auto it = readFiles.find(path); it != readFiles.end() && it->second.stamp.Matches(stamp))
        return Result(it->second.file);
    auto text = StoredFile::Read(path);
    if (!text.text) return Result::Failure(path + ": cannot be read");
    auto file = std::make_shared<File>();
    file->text_ = std::move(*text.text);
    auto data = std::make_shared<Json>(Json::object());
    if (NodeReader(*file).Members(*data)) {
        // On this path the data holds just the members that are not objects; the objects are in
        // `nodes_`.
        file->data_ = std::move(data);
    } else {
        auto document = ReadFile(path);
        if (!document) return Result::Failure(document.Error());
        // The reader may have filled part of the first File before it declined, so the document
        // goes into a fresh one with no keys or nodes.
        file = std::make_shared<File>();
        file->data_ = std::move(document).Value();
    }
    // Without a known stamp a later call could not tell whether the file had changed, so the
    // result is not kept. Failures return earlier and are tried again each time. Replacing an
    // entry leaves the old File to whoever still holds it.
    if (stamp.known) readFiles[path] = Cached{stamp, file};
    return Result(std::move(file));
}

// Here the file's top level is itself the node to build, unlike in ReadNodes, where it is a set of
// nodes looked up by key. A file that cannot be read or parsed adds one problem and gives null.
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
