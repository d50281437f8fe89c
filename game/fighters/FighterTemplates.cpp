#include "game/fighters/FighterTemplates.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/CharacterName.h"
#include "game/core/DataAssets.h"
#include "game/core/CreepData.h"
#include "game/core/DataCharacter.h"
#include "game/core/StoryData.h"
#include "game/core/EffectEnum.h"
#include "game/core/ObjectPooling.h"
#include "game/fight/effects/EffectTemplateRow.h"
#include "game/fight/effects/EffectTemplates.h"
#include "game/fight/fighter/BaseController.h"
#include "game/fight/fighter/BaseFighterTemplates.h"
#include "game/fight/manager/FightLayers.h"
#include "game/fight/manager/FightRegistry.h"
#include "game/fighters/computer/ComputerFighters.h"
#include "game/fighters/player/PlayerFighters.h"

using engine::GameObject;
using engine::Json;
using engine::Vector3;

namespace {

// ---- Parts ------------------------------------------------------------------------------

struct PartRow {
    const char* name;
    Vector3 at;  // local position under the fighter
    void (*attach)(GameObject& part, BaseController& f);
};

GameObject* Child(GameObject& root, const char* name, Vector3 at) {
    GameObject* go = GameObject::Create(name, &root.transform());
    go->transform().SetLocalPosition(at);
    return go;
}

template <engine::Weak<engine::ParticleSystem> BaseController::*Field>
void AttachParticle(GameObject& part, BaseController& f) {
    f.*Field = part.AddComponent<engine::ParticleSystem>();
}

template <engine::Weak<GameObject> BaseController::*Field>
void AttachObject(GameObject& part, BaseController& f) {
    f.*Field = &part;
}

template <engine::Weak<GameObject> BaseController::*Field>
void AttachHidden(GameObject& part, BaseController& f) {
    part.SetActive(false);
    f.*Field = &part;
}

// A plain charge effect: switched off, with a glow child that a charge turns
// to the fighter's facing.
template <engine::Weak<GameObject> BaseController::*Field>
void AttachChargeEffect(GameObject& part, BaseController& f) {
    GameObject::Create("Glow", &part.transform());
    AttachHidden<Field>(part, f);
}

// The first authored effect row of a kind and component, renamed.
std::optional<EffectTemplateRow> FirstRow(std::string_view kind, std::string_view component, const char* name) {
    auto rows = EffectTemplates::LoadAuthored();
    if (rows)
        for (EffectTemplateRow r : rows.Value())
            if (r.kind == kind && r.component == component) {
                r.key = name;
                return r;
            }
    return std::nullopt;
}

// The ultimate's charge effect of the elites: a glow (child 0) and a particle
// burst parked under it (child 1), built like the authored bursts.
void AttachBurstChargeEffect(GameObject& part, BaseController& f) {
    static const std::optional<EffectTemplateRow> burstRow = FirstRow("Burst", "SkillParticle", "Burst");
    GameObject::Create("Glow", &part.transform());
    if (burstRow) {
        GameObject* burst = EffectTemplates::Build(*burstRow);
        burst->transform().SetParent(&part.transform(), false);
        burst->SetActive(false);
    }
    part.SetActive(false);
    f.parTuluc = &part;
}

// An ultimate's charge effect that is itself a projectile, fired in place by
// its class: a projectile built like the authored ones, under the part.
void AttachShotChargeEffect(GameObject& part, BaseController& f) {
    static const std::optional<EffectTemplateRow> shotRow = FirstRow("Projectile", "SkillShoot", "ChargeShot");
    GameObject* effect = &part;
    if (shotRow) {
        effect = EffectTemplates::Build(*shotRow);
        effect->transform().SetParent(&part.transform(), false);
    }
    effect->SetActive(false);
    f.parTuluc = effect;
}

// An other skill's charge effect whose first child is a switched-off
// projectile that its class arms where it stands (a sword carried through
// the release).
void AttachCarriedShotChargeEffect(GameObject& part, BaseController& f) {
    static const std::optional<EffectTemplateRow> shotRow = FirstRow("Projectile", "SkillShoot", "CarriedShot");
    if (shotRow) {
        GameObject* shot = EffectTemplates::Build(*shotRow);
        shot->transform().SetParent(&part.transform(), false);
        shot->SetActive(false);
    }
    part.SetActive(false);
    f.parTuLucAnotherSkill = &part;
}

// Three switched-off bursts that restart at each shot (skillParticle2), side
// by side in front of the fighter; the class finds them by the part's name.
void AttachTripleBurst(GameObject& part, BaseController&) {
    // An authored burst's look, restarting at each shot.
    static const std::optional<EffectTemplateRow> burstRow = [] {
        std::optional<EffectTemplateRow> r = FirstRow("Burst", "SkillParticle", "Burst");
        if (r) r->component = "SkillParMigra";
        return r;
    }();
    if (!burstRow) return;
    for (int k = 0; k < 3; ++k) {
        GameObject* burst = EffectTemplates::Build(*burstRow);
        burst->transform().SetParent(&part.transform(), false);
        burst->transform().SetLocalPosition({0, 0.4f * static_cast<float>(k - 1), 0});
        burst->SetActive(false);
    }
}

// Anchors, extra charge effects and colliders are found by name by the
// classes that read them.
void AttachHiddenAnchor(GameObject& part, BaseController&) { part.SetActive(false); }

// An anchor group: N child anchors side by side 0.5 apart (the parking
// points pointSkill2 and pointSkill3), found as the group's children in order.
template <int N>
void AttachAnchors(GameObject& part, BaseController&) {
    for (int k = 0; k < N; ++k)
        Child(part, "Anchor", {0.5f * (static_cast<float>(k) - 0.5f * static_cast<float>(N - 1)), 0, 0});
}

// Five empty ball anchors around the fighter (trnBalls/Ball0 to Ball4; the
// two-ball fighters use the first two), at its middle's height: a fighter
// facing left is flipped upside down, and balls above it would sit below the
// ground.
void AttachBallAnchors(GameObject& part, BaseController&) {
    constexpr float kX[] = {-0.5f, 0.5f, 0, -1, 1};
    for (int k = 0; k < 5; ++k) Child(part, ("Ball" + std::to_string(k)).c_str(), {kX[k], 0, 0});
}
void AttachUltimateCollider(GameObject& part, BaseController&) {
    auto* c = part.AddComponent<engine::CircleCollider2D>();
    c->SetIsTrigger(true);
    c->SetEnabled(false);
}
void AttachSwordCollider(GameObject& part, BaseController& f) {
    part.SetLayer(f.isPlayer ? FightLayers::AtkBoxPlayer : FightLayers::AtkBoxEnemy);
    auto* c = part.AddComponent<engine::BoxCollider2D>();
    c->SetIsTrigger(true);
    c->SetSize({1.6f, 1.2f});
    c->SetOffset({0.8f, 0});
    c->SetEnabled(false);
}

constexpr PartRow kParts[] = {
    {"shootPoint", {0.8f, 0.4f, 0}, &AttachObject<&BaseController::shootPoint>},
    {"parTuluc", {1.0f, 0.3f, 0}, &AttachChargeEffect<&BaseController::parTuluc>},
    {"parTulucBurst", {1.0f, 0.3f, 0}, &AttachBurstChargeEffect},
    {"parTulucShot", {1.0f, 0.3f, 0}, &AttachShotChargeEffect},
    {"parTuLucAnotherSkill", {0.8f, 0.6f, 0}, &AttachChargeEffect<&BaseController::parTuLucAnotherSkill>},
    {"parDefense", {0.5f, 0, 0}, &AttachParticle<&BaseController::parDefense>},
    {"particlePowerUp", {0, 0, 0}, &AttachParticle<&BaseController::particlePowerUp>},
    {"parDash", {0, -0.5f, 0}, &AttachParticle<&BaseController::parDash>},
    {"particleLandingGround", {0, -0.9f, 0}, &AttachParticle<&BaseController::particleLandingGround>},
    {"parAwakening", {0, 0, 0}, &AttachParticle<&BaseController::parAwakening>},
    {"arrow", {0, 1.6f, 0}, &AttachHidden<&BaseController::arrow>},
    // Near the fighter's middle: a fighter facing left is flipped upside down.
    {"pointSkill2", {-0.6f, 0.4f, 0}, &AttachAnchors<2>},
    {"pointSkill3", {0.6f, 0.4f, 0}, &AttachAnchors<4>},
    {"colliderUltimate", {0, 0, 0}, &AttachUltimateCollider},
    {"skillParticle2", {1.0f, 0.3f, 0}, &AttachTripleBurst},
    {"parTuLucAnother2", {0.6f, 1.0f, 0}, &AttachHiddenAnchor},
    {"parTuLucAnotherSkillShot", {0.8f, 0.6f, 0}, &AttachCarriedShotChargeEffect},
    {"colliderSword", {0, 0, 0}, &AttachSwordCollider},
    {"trnBalls", {0, 0.4f, 0}, &AttachBallAnchors},
};

const PartRow* PartOf(std::string_view name) {
    for (const PartRow& p : kParts)
        if (name == p.name) return &p;
    return nullptr;
}

// ---- Table --------------------------------------------------------------------------------

// 16 positions of a story group: creeps and elites.
constexpr int kGroupSize = 16;
constexpr int kFirstStoryId = 99;

std::vector<std::string> Strings(const Json* list) {
    std::vector<std::string> out;
    if (list && list->is_array())
        for (const Json& v : *list)
            if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}
std::vector<std::string> Strings(const Json& j, const char* name) {
    auto it = j.find(name);
    return Strings(it != j.end() ? &*it : nullptr);
}

// `over` on top of `base`: scalars and field maps replace, lists replace.
Json Merged(Json base, const Json& over) {
    for (auto it = over.begin(); it != over.end(); ++it) base[it.key()] = it.value();
    return base;
}

// A row's entry as it stands in the table: objects laid on top of each other
// (a default or story kind, a group's entry, an override), each member taken
// from the topmost that names it. That is what merging them in turn gives,
// without copying the table's objects.
struct Entry {
    std::array<const Json*, 3> layers{};
    int count = 0;
    const Json* Find(const char* name) const {
        for (int i = count; i-- > 0;)
            if (auto it = layers[i]->find(name); it != layers[i]->end()) return &*it;
        return nullptr;
    }
};

// The problem of an entry (empty when none); with a row, the row filled too.
std::string RowFrom(const Entry& e, FighterTemplateRow* row) {
    if (e.count == 1 && !e.layers[0]->is_object()) return "an object expected";
    // As Json::value(name, ""): a member that is no string throws.
    auto text = [&](const char* name) -> std::string_view {
        const Json* j = e.Find(name);
        if (!j) return {};
        if (!j->is_string()) (void)j->get<std::string>();
        return j->get_ref<const std::string&>();
    };
    const std::string_view cls = text("class"), clipSet = text("clipSet");
    if (row) {
        row->cls = cls;
        row->clipSet = clipSet;
        row->parts = Strings(e.Find("parts"));
        row->effects = Strings(e.Find("effects"));
        row->fields.clear();
        row->flags.clear();
    }
    if (const Json* fields = e.Find("fields")) {
        if (!fields->is_object()) return "\"fields\" must be an object";
        for (auto f = fields->begin(); f != fields->end(); ++f) {
            if (!f.value().is_string()) return fmt::format("field \"{}\" must name an effect key", f.key());
            if (row) row->fields.emplace_back(f.key(), f.value().get<std::string>());
        }
    }
    if (const Json* flags = e.Find("flags")) {
        if (!flags->is_object()) return "\"flags\" must be an object";
        for (auto f = flags->begin(); f != flags->end(); ++f) {
            if (!f.value().is_boolean()) return fmt::format("flag \"{}\" must be true or false", f.key());
            if (row) row->flags.emplace_back(f.key(), f.value().get<bool>());
        }
    }
    if (cls.empty()) return "no \"class\"";
    if (clipSet.empty()) return "no \"clipSet\"";
    return {};
}

using Layer = FighterTemplateTable::Layer;
using Layers = FighterTemplateTable::Layers;

// Entry's form for a table read from its text.
struct TextEntry {
    std::array<const Layer*, 3> layers{};
    int count = 0;
    template <class T>
    const T* Find(std::optional<T> Layer::*member) const {
        for (int i = count; i-- > 0;)
            if (const auto& m = layers[i]->*member) return &*m;
        return nullptr;
    }
};

// RowFrom of a text entry: its members are of their types already.
std::string RowFrom(const TextEntry& e, FighterTemplateRow* row) {
    const std::string* cls = e.Find(&Layer::cls);
    const std::string* clipSet = e.Find(&Layer::clipSet);
    if (row) {
        const auto copy = [](const auto* found, auto& to) {
            if (found) to = *found;
            else to.clear();
        };
        copy(cls, row->cls);
        copy(clipSet, row->clipSet);
        copy(e.Find(&Layer::parts), row->parts);
        copy(e.Find(&Layer::effects), row->effects);
        copy(e.Find(&Layer::fields), row->fields);
        copy(e.Find(&Layer::flags), row->flags);
    }
    if (!cls || cls->empty()) return "no \"class\"";
    if (!clipSet || clipSet->empty()) return "no \"clipSet\"";
    return {};
}

// A row of the table before it is made: its key and its entry (of the
// document or of the text), checked.
struct RowSource {
    std::string key;
    int id = 0;
    bool player = true;
    Entry entry;
    std::optional<FighterTemplateRow> row;  // made at the first use
    TextEntry text;

    const FighterTemplateRow& Row() {
        if (!row) {
            row.emplace();
            row->key = key;
            row->id = id;
            row->player = player;
            if (text.count) RowFrom(text, &*row);
            else RowFrom(entry, &*row);
        }
        return *row;
    }
};

// Every row of a table, in table order, and the table's problems. The
// entries point into the document (and into `merged`), which must outlive
// the plan, or into `text`.
struct TablePlan {
    std::vector<RowSource> rows;
    std::vector<std::string> errors;
    std::deque<Json> merged;  // entries merged up front: a layer that is no object
    std::unique_ptr<const FighterTemplateTable> text;
};

// Plans the rows of a table; the message of its problems, if any.
std::optional<std::string> PlanTable(const Json& document, TablePlan& plan);

bool Contains(const std::vector<std::string>& list, std::string_view s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

// ---- Parts ------------------------------------------------------------------------------------

const std::vector<std::string>& FighterTemplates::BaseParts(bool player) {
    static const std::vector<std::string> playerParts = {"parDefense", "particlePowerUp", "parDash",
                                                         "particleLandingGround", "arrow", "shootPoint"};
    static const std::vector<std::string> npcParts = {"parDefense", "particlePowerUp", "parDash",
                                                      "particleLandingGround", "shootPoint"};
    return player ? playerParts : npcParts;
}

bool FighterTemplates::IsKnownPart(std::string_view part) { return PartOf(part) != nullptr; }

// ---- Loading -----------------------------------------------------------------------------------

namespace {

std::optional<std::string> PlanTable(const Json& document, TablePlan& plan) {
    if (!document.is_object()) return "the fighter template table must be an object";
    std::vector<std::string>& errors = plan.errors;
    static const Json kNoObject = Json::object(), kNoArray = Json::array();
    // As Json::value(name, fallback), which throws for a non-object, without the copy.
    auto member = [](const Json& j, const char* name, const Json& fallback) -> const Json& {
        if (!j.is_object())
            throw Json::type_error::create(306, "cannot use value() with " + std::string(j.type_name()), &j);
        auto it = j.find(name);
        return it != j.end() ? *it : fallback;
    };
    const Json& defaults = member(document, "defaults", kNoObject);
    // Checks the row of `key` from its layers (bottom first); one whose
    // layers are not all objects is merged now, as the layers would be.
    auto add = [&](const std::string& key, int id, bool player, std::initializer_list<const Json*> layers) {
        RowSource source{key, id, player, {}, std::nullopt, {}};
        const bool objects = std::all_of(layers.begin(), layers.end(), [](const Json* j) { return j->is_object(); });
        if (layers.size() == 1 || objects) {
            for (const Json* layer : layers) source.entry.layers[source.entry.count++] = layer;
        } else {
            Json merged = **layers.begin();
            for (auto it = layers.begin() + 1; it != layers.end(); ++it) merged = Merged(std::move(merged), **it);
            source.entry.layers[source.entry.count++] = &plan.merged.emplace_back(std::move(merged));
        }
        if (std::string e = RowFrom(source.entry, nullptr); !e.empty()) errors.push_back(key + ": " + e);
        else plan.rows.push_back(std::move(source));
    };

    const Json& playerDefault = member(defaults, "player", kNoObject);
    const Json& npcDefault = member(defaults, "npc", kNoObject);
    std::map<std::string, const Json*, std::less<>> overrides;
    for (const Json& o : member(document, "overrides", kNoArray)) {
        if (!o.is_object() || !o.contains("key") || !o["key"].is_string()) {
            errors.push_back("overrides: each needs a \"key\"");
            continue;
        }
        overrides[o["key"].get<std::string>()] = &o;
    }
    // Adds the row of `key` from `layers` with the key's override (if any) on top.
    auto addWithOverride = [&](const std::string& key, int id, bool player, const Json& base,
                               const Json* group = nullptr) {
        auto it = overrides.find(key);
        const Json* over = it != overrides.end() ? it->second : nullptr;
        if (over) overrides.erase(it);
        if (group && over) add(key, id, player, {&base, group, over});
        else if (group) add(key, id, player, {&base, group});
        else if (over) add(key, id, player, {&base, over});
        else add(key, id, player, {&base});
    };
    for (const Json& v : member(document, "playable", kNoArray)) {
        if (!v.is_number_integer()) {
            errors.push_back("playable: ids must be integers");
            continue;
        }
        const int id = v.get<int>();
        if (IsCreepId(id) || id <= 0) {
            errors.push_back(fmt::format("playable: {} is no playable id", id));
            continue;
        }
        addWithOverride("Player/" + std::to_string(id), id, true, playerDefault);
        addWithOverride("NPC/" + std::to_string(id), id, false, npcDefault);
    }

    const Json& story = member(document, "story", kNoObject);
    const std::vector<std::string> positions = Strings(story, "positions");
    if (positions.size() != kGroupSize) errors.push_back(fmt::format("story: {} positions, 16 needed", positions.size()));
    const Json& groups = member(story, "groups", kNoArray);
    for (size_t g = 0; g < groups.size(); ++g) {
        const Json& group = groups[g];
        for (size_t p = 0; p < positions.size(); ++p) {
            const std::string& kind = positions[p];
            auto base = story.find(kind);
            if (base == story.end()) {
                errors.push_back(fmt::format("story: no entry for the position kind \"{}\"", kind));
                continue;
            }
            const int id = kFirstStoryId + static_cast<int>(g) * kGroupSize + static_cast<int>(p);
            const Json* own = nullptr;
            if (group.is_object())
                if (auto it = group.find(kind); it != group.end()) own = &*it;
            addWithOverride("NPC/" + std::to_string(id), id, false, *base, own);
        }
    }
    for (const auto& [key, o] : overrides) errors.push_back(fmt::format("overrides: {} names no template", key));
    if (!errors.empty()) return DataAssets::Problems("FighterTemplates", errors);
    return std::nullopt;
}

}  // namespace

namespace {

// PlanTable of a table read from its text, which must outlive the plan; false
// (the plan left partly made) at any problem, which the document then words.
bool PlanText(const FighterTemplateTable& table, TablePlan& plan) {
    std::map<std::string_view, const Layer*, std::less<>> overrides;
    for (const auto& [key, layer] : table.overrides)
        if (!overrides.emplace(key, &layer).second) return false;
    auto add = [&](std::string key, int id, bool player, const Layer& base, const Layer* group) {
        RowSource source{std::move(key), id, player, {}, std::nullopt, {}};
        source.text.layers[source.text.count++] = &base;
        if (group) source.text.layers[source.text.count++] = group;
        if (auto it = overrides.find(source.key); it != overrides.end()) {
            source.text.layers[source.text.count++] = it->second;
            overrides.erase(it);
        }
        if (!RowFrom(source.text, nullptr).empty()) return false;
        plan.rows.push_back(std::move(source));
        return true;
    };
    for (const int id : table.playable)
        if (!add("Player/" + std::to_string(id), id, true, table.player, nullptr) ||
            !add("NPC/" + std::to_string(id), id, false, table.npc, nullptr))
            return false;
    if (table.positions.size() != kGroupSize) return false;
    auto find = [](const Layers& layers, std::string_view name) -> const Layer* {
        for (const auto& [known, layer] : layers)
            if (known == name) return &layer;
        return nullptr;
    };
    for (size_t g = 0; g < table.groups.size(); ++g)
        for (size_t p = 0; p < table.positions.size(); ++p) {
            const Layer* base = find(table.kinds, table.positions[p]);
            const Layer* own = find(table.groups[g], table.positions[p]);
            if (!base || !base->object || (own && !own->object)) return false;
            const int id = kFirstStoryId + static_cast<int>(g) * kGroupSize + static_cast<int>(p);
            if (!add("NPC/" + std::to_string(id), id, false, *base, own)) return false;
        }
    return overrides.empty();
}

// A plan of a table read straight from its text, which the plan keeps; false
// when it did not read (nothing) or does not plan so.
bool PlanText(std::optional<FighterTemplateTable> table, TablePlan& plan) {
    if (!table) return false;
    plan.text = std::make_unique<const FighterTemplateTable>(std::move(*table));
    return PlanText(*plan.text, plan);
}

// The same of the authored table (the start's read-ahead, or the file).
bool PlanAuthoredText(TablePlan& plan) {
    return PlanText(DataAssets::ReadDirect<FighterTemplateTable>("FighterTemplates"), plan);
}

std::vector<FighterTemplateRow> RowsOf(TablePlan& plan) {
    std::vector<FighterTemplateRow> rows;
    rows.reserve(plan.rows.size());
    for (RowSource& source : plan.rows) {
        source.Row();
        rows.push_back(std::move(*source.row));
    }
    return rows;
}

// ---- Reading from text ------------------------------------------------------------------------

bool ReadText(engine::JsonCursor& in, std::string& out) { return in.Peek() == '"' && in.ReadString(out); }

bool ReadTexts(engine::JsonCursor& in, std::vector<std::string>& out) {
    if (in.Peek() != '[' || !in.Open('[')) return false;
    for (bool first = true; in.More(first, ']');)
        if (!ReadText(in, out.emplace_back())) return false;
    return in.Ok();
}

// An object's members by name, each read by `read`; a repeated name gives up.
template <class V, class Read>
bool ReadNamed(engine::JsonCursor& in, std::vector<std::pair<std::string, V>>& out, Read&& read) {
    if (in.Peek() != '{' || !in.Open('{')) return false;
    std::string_view name;
    for (bool first = true; in.More(first, '}');) {
        if (!in.Name(name)) return false;
        for (const auto& member : out)
            if (member.first == name) return false;
        if (!read(out.emplace_back(std::string(name), V{}).second)) return false;
    }
    return in.Ok();
}

// `key`: where an override's own key goes (other entries pass it over).
bool ReadLayer(engine::JsonCursor& in, Layer& layer, std::optional<std::string>* key = nullptr) {
    static constexpr std::string_view names[] = {"class", "clipSet", "fields", "flags", "parts", "effects", "key"};
    return engine::ReadJsonRecord(in, names, [&](std::size_t at) {
        switch (at) {
            case 0: return ReadText(in, layer.cls.emplace());
            case 1: return ReadText(in, layer.clipSet.emplace());
            case 2: return ReadNamed(in, layer.fields.emplace(), [&](std::string& v) { return ReadText(in, v); });
            case 3: return ReadNamed(in, layer.flags.emplace(), [&](bool& v) { return engine::ReadJsonValue(in, v); });
            case 4: return ReadTexts(in, layer.parts.emplace());
            case 5: return ReadTexts(in, layer.effects.emplace());
            case 6: return key ? ReadText(in, key->emplace()) : in.Skip();
            default: return false;
        }
    });
}

// A member that is an entry, or (object false) one that is not.
bool ReadEntryOrOther(engine::JsonCursor& in, Layer& layer) {
    if (in.Peek() == '{') return ReadLayer(in, layer);
    layer.object = false;
    return in.Skip();
}

bool ReadIds(engine::JsonCursor& in, std::vector<int>& ids) {
    if (in.Peek() != '[' || !in.Open('[')) return false;
    for (bool first = true; in.More(first, ']');) {
        const char c = in.Peek();
        engine::JsonNumber n;
        if ((c != '-' && (c < '0' || c > '9')) || !in.ReadNumber(n) || n.kind == engine::JsonNumber::Float) return false;
        const std::optional<int> id = engine::WholeNumber<int>(n);
        if (!id || *id <= 0 || IsCreepId(*id)) return false;
        ids.push_back(*id);
    }
    return in.Ok();
}

bool ReadOverrides(engine::JsonCursor& in, Layers& overrides) {
    if (in.Peek() != '[' || !in.Open('[')) return false;
    for (bool first = true; in.More(first, ']');) {
        std::optional<std::string> key;
        Layer layer;
        if (!ReadLayer(in, layer, &key) || !key) return false;
        overrides.emplace_back(std::move(*key), std::move(layer));
    }
    return in.Ok();
}

bool ReadStory(engine::JsonCursor& in, FighterTemplateTable& table) {
    if (in.Peek() != '{' || !in.Open('{')) return false;
    bool positions = false, groups = false;
    std::string_view name;
    for (bool first = true; in.More(first, '}');) {
        if (!in.Name(name)) return false;
        if (name == "positions") {
            if (positions || !ReadTexts(in, table.positions)) return false;
            positions = true;
        } else if (name == "groups") {
            if (groups || in.Peek() != '[' || !in.Open('[')) return false;
            groups = true;
            for (bool firstGroup = true; in.More(firstGroup, ']');)
                if (!ReadNamed(in, table.groups.emplace_back(), [&](Layer& l) { return ReadEntryOrOther(in, l); }))
                    return false;
            if (!in.Ok()) return false;
        } else {
            for (const auto& kind : table.kinds)
                if (kind.first == name) return false;
            if (!ReadEntryOrOther(in, table.kinds.emplace_back(std::string(name), Layer{}).second)) return false;
        }
    }
    return in.Ok();
}

}  // namespace

bool read_json(engine::JsonCursor& in, FighterTemplateTable& table, std::type_identity<FighterTemplateTable>) {
    static constexpr std::string_view names[] = {"defaults", "playable", "overrides", "story"};
    return engine::ReadJsonRecord(in, names, [&](std::size_t at) {
        switch (at) {
            case 0: {
                static constexpr std::string_view sides[] = {"player", "npc"};
                return engine::ReadJsonRecord(in, sides, [&](std::size_t side) {
                    return ReadLayer(in, side == 0 ? table.player : table.npc);
                });
            }
            case 1: return ReadIds(in, table.playable);
            case 2: return ReadOverrides(in, table.overrides);
            case 3: return ReadStory(in, table);
            default: return false;
        }
    });
}

engine::ParseResult<std::vector<FighterTemplateRow>> FighterTemplates::FromJson(const Json& document) {
    using Result = engine::ParseResult<std::vector<FighterTemplateRow>>;
    TablePlan plan;
    if (auto problem = PlanTable(document, plan)) return Result::Failure(std::move(*problem));
    return Result(RowsOf(plan));
}

engine::ParseResult<std::vector<FighterTemplateRow>> FighterTemplates::FromText(std::string_view text) {
    using Result = engine::ParseResult<std::vector<FighterTemplateRow>>;
    if (TablePlan plan; PlanText(engine::ReadJsonText<FighterTemplateTable>(text), plan)) return Result(RowsOf(plan));
    auto document = engine::ParseJson(text);
    if (!document) return Result::Failure(document.Error());
    return FromJson(document.Value());
}

engine::ParseResult<std::vector<FighterTemplateRow>> FighterTemplates::LoadAuthored() {
    if (TablePlan plan; PlanAuthoredText(plan)) return engine::ParseResult<std::vector<FighterTemplateRow>>(RowsOf(plan));
    auto document = DataAssets::Document("FighterTemplates");
    if (!document) return engine::ParseResult<std::vector<FighterTemplateRow>>::Failure(document.Error());
    return FromJson(*document.Value());
}

// ---- Classes -------------------------------------------------------------------------------------

const std::vector<FighterClass>& FighterTemplates::Classes() {
    static const std::vector<FighterClass> all = [] {
        std::vector<FighterClass> list = PlayerFighters();
        for (FighterClass& c : ComputerFighters()) list.push_back(std::move(c));
        return list;
    }();
    return all;
}

const FighterClass* FighterTemplates::ClassOf(std::string_view name) {
    for (const FighterClass& c : Classes())
        if (c.name == name) return &c;
    return nullptr;
}

// ---- Building --------------------------------------------------------------------------------------

GameObject* FighterTemplates::Build(const FighterTemplateRow& row) {
    const FighterClass* cls = ClassOf(row.cls);
    if (!cls || cls->player != row.player) {
        engine::Log::Error("{}: no {} fighter class \"{}\"", row.key, row.player ? "player" : "computer", row.cls);
        return nullptr;
    }
    GameObject* go = BaseFighterTemplates::BuildBody(row.player, row.id, row.clipSet);
    BaseController* fighter = cls->add(*go);
    BaseFighterTemplates::Finish(*fighter, row.player, row.id);
    for (const std::string& name : row.parts)
        if (const PartRow* part = PartOf(name)) part->attach(*Child(*go, part->name, part->at), *fighter);
    for (const auto& [field, value] : row.fields) {
        const KeyField* f = cls->Field(field);
        const auto key = EffectEnumFromName(value);
        if (f && key) *f->of(*fighter) = *key;
    }
    for (const auto& [flag, value] : row.flags)
        if (const FlagField* f = cls->Flag(flag)) *f->of(*fighter) = value;
    return go;
}

// ---- Checks ------------------------------------------------------------------------------------------

namespace {

// Problems of a clip set under a class's state machine, without the row's key:
// event methods the class lacks, teleports never ended or left invulnerable.
std::vector<std::string> ClipProblems(const engine::ClipSet& clipSet, const FighterClass& fighterClass,
                                      const FighterTemplateRow& row) {
    std::vector<std::string> problems;
    const FighterClass* cls = &fighterClass;
    const engine::ClipSet* clips = &clipSet;
    auto problem = [&](std::string text) { problems.push_back(std::move(text)); };
    auto controller = row.player ? FightRegistry::PlayerController() : FightRegistry::NpcController();
    if (controller)
        for (std::string& p : FightRegistry::Validate(*controller, clips, {cls->ref}))
            problem(fmt::format("clip set {}: {}", row.clipSet, p));
    for (const auto& [clipName, clip] : clips->clips) {
        auto at = [&](std::string_view fn) {
            for (const auto& e : clip.events)
                if (e.functionName == fn) return e.time;
            return -1.0f;
        };
        const float start = at("StartTele");
        if (start < 0) continue;
        const float stop = at("StopTele");
        if (stop < start) problem(fmt::format("clip {} starts a teleport and never ends it (StopTele)", clipName));
        if (!cls->invulnerabilityEnds.empty()) {
            const bool cleared = std::any_of(cls->invulnerabilityEnds.begin(), cls->invulnerabilityEnds.end(),
                                             [&](const std::string& e) { return at(e) >= start; });
            if (!cleared) problem(fmt::format("clip {} leaves the fighter invulnerable after its teleport", clipName));
        }
    }
    return problems;
}

}  // namespace

std::vector<std::string> FighterTemplates::Validate(const FighterTemplateRow& row,
                                                    const std::vector<std::string>& effectList,
                                                    const std::vector<EffectTemplateRow>& effectRows,
                                                    const engine::ClipSet* clipsGiven) {
    std::vector<std::string> problems;
    auto problem = [&](std::string text) { problems.push_back(row.key + ": " + std::move(text)); };
    const FighterClass* cls = ClassOf(row.cls);
    if (!cls) {
        problem(fmt::format("no fighter class \"{}\"", row.cls));
        return problems;
    }
    if (cls->player != row.player)
        problem(fmt::format("{} is a {} class", row.cls, cls->player ? "player" : "computer"));

    // Parts: the base's and the class's, each one the builder knows.
    for (const std::string& part : row.parts)
        if (!IsKnownPart(part)) problem(fmt::format("unknown part \"{}\"", part));
    std::vector<std::string> needed = BaseParts(row.player);
    needed.insert(needed.end(), cls->parts.begin(), cls->parts.end());
    for (const std::string& part : needed)
        if (!Contains(row.parts, part)) problem(fmt::format("part \"{}\" is missing", part));

    // Keys: every key field set, every fired key in the effect list with a
    // template of the kind its release needs (and that template's hit effect).
    auto rowOf = [&](std::string_view key) -> const EffectTemplateRow* {
        for (const EffectTemplateRow& r : effectRows)
            if (r.key == key) return &r;
        return nullptr;
    };
    auto checkKey = [&](const std::string& key, const std::string& kind, const std::string& by,
                        const std::string& component = {}) {
        if (!Contains(effectList, key)) problem(fmt::format("{} fires \"{}\", which is not in its effect list", by, key));
        const EffectTemplateRow* r = rowOf(key);
        if (!r) {
            problem(fmt::format("{} fires \"{}\", which has no effect template", by, key));
            return;
        }
        if (!kind.empty() && r->kind != kind)
            problem(fmt::format("{} needs a {} for \"{}\", whose template is a {}", by, kind, key, r->kind));
        if (!component.empty() && r->component != component)
            problem(fmt::format("{} needs a {} for \"{}\", whose template carries a {}", by, component, key,
                                r->component.empty() ? "default component" : r->component));
        if (!r->hitEffect.empty() && !Contains(effectList, r->hitEffect))
            problem(fmt::format("the hit effect \"{}\" of \"{}\" is not in the effect list", r->hitEffect, key));
    };
    for (const auto& [flag, value] : row.flags)
        if (!cls->Flag(flag)) problem(fmt::format("{} has no flag \"{}\"", row.cls, flag));
    // The kind a key field's release needs, which a flag may choose.
    auto kindOf = [&](const KeyField& f) -> std::string {
        for (const FlagField& flag : cls->flagFields) {
            if (!flag.keyField || std::string_view(flag.keyField) != f.name) continue;
            bool on = flag.byDefault;
            for (const auto& [name, value] : row.flags)
                if (name == flag.name) on = value;
            return on ? flag.kindOn : flag.kindOff;
        }
        return f.kind;
    };
    for (const auto& [field, value] : row.fields) {
        const KeyField* f = cls->Field(field);
        if (!f) problem(fmt::format("{} has no effect-key field \"{}\"", row.cls, field));
        else if (!EffectEnumFromName(value)) problem(fmt::format("field {} names no effect key (\"{}\")", field, value));
        else checkKey(value, kindOf(*f), field);
    }
    for (const KeyField& f : cls->keyFields) {
        const bool set = std::any_of(row.fields.begin(), row.fields.end(), [&](const auto& p) { return p.first == f.name; });
        if (!set) problem(fmt::format("the effect-key field {} is not set", f.name));
    }
    for (const FiredKey& k : cls->fixedKeys) checkKey(k.key, k.kind, row.cls, k.component);

    // Clips and the state machine.
    const engine::ClipSet* clips = clipsGiven;
    if (!clips) {
        // Loaded sets are kept for the whole run, so their address names them.
        static std::map<std::tuple<const engine::ClipSet*, const FighterClass*, bool>, std::vector<std::string>> known;
        const std::shared_ptr<const engine::ClipSet> loaded = FightRegistry::ClipSetOf(row.clipSet);
        if (!loaded) {
            problem(fmt::format("clip set \"{}\" does not load", row.clipSet));
            return problems;
        }
        auto [it, fresh] = known.try_emplace({loaded.get(), cls, row.player});
        if (fresh) it->second = ClipProblems(*loaded, *cls, row);
        for (const std::string& p : it->second) problem(p);
    } else {
        for (std::string& p : ClipProblems(*clips, *cls, row)) problem(std::move(p));
    }
    return problems;
}

std::vector<std::string> FighterTemplates::EffectListOf(const FighterTemplateRow& row, const DataCharacter& data,
                                                       const StoryData* story) {
    const CharacterPrivateData* record =
        IsCreepId(row.id) ? (story ? story->GetPrivateData(row.id) : nullptr) : data.GetPrivateData(row.id);
    if (!record) return row.effects;
    std::vector<std::string> list;
    for (EffectEnum e : record->listTagEffect) list.emplace_back(EffectEnumName(e));
    return list;
}

std::vector<std::string> FighterTemplates::ValidateController(const engine::AnimatorController& controller) {
    std::vector<std::string> problems;
    // A release state is entered only from its charge state, so a stale 2
    // cannot start a release from elsewhere.
    auto stale = [&](const std::string& from, const engine::AnimatorTransition& t) {
        for (const auto& c : t.conditions) {
            if ((c.parameter != "Ultimate" && c.parameter != "AnotherSkill") || c.intValue != 2) continue;
            const std::string charge = c.parameter == "Ultimate" ? "InitUltimate" : "InitAnotherSkill";
            if (from != charge)
                problems.push_back(fmt::format("{}: {} == 2 leads from {} to {}", controller.name, c.parameter, from,
                                               t.to));
        }
    };
    for (const auto& t : controller.anyStateTransitions) stale("any state", t);
    for (const auto& s : controller.states)
        for (const auto& t : s.transitions) stale(s.name, t);
    // A move's states ignore the combo and power-up buttons: a move that
    // frees its own control mid-way must not turn into a combo.
    for (const auto& s : controller.states) {
        if (s.name != "InitUltimate" && s.name != "Ultimate" && s.name != "InitAnotherSkill" &&
            s.name != "AnotherSkill")
            continue;
        for (const auto& t : s.transitions)
            for (const auto& c : t.conditions)
                if (c.parameter == "CanCombo" || c.parameter == "PowerUp")
                    problems.push_back(
                        fmt::format("{}: {} leads to {} on \"{}\"", controller.name, s.name, t.to, c.parameter));
    }
    // A requested move must reach its charge state and leave it on 2, or
    // the fighter keeps isUsingSkill and every later move is refused.
    for (const auto& [parameter, charge] : {std::pair{"Ultimate", "InitUltimate"},
                                            std::pair{"AnotherSkill", "InitAnotherSkill"}}) {
        bool entered = false, left = false;
        for (const auto& s : controller.states)
            for (const auto& t : s.transitions)
                for (const auto& c : t.conditions) {
                    if (c.parameter != parameter) continue;
                    entered |= t.to == charge && c.intValue == 1;
                    left |= s.name == charge && c.intValue == 2;
                }
        if (!entered) problems.push_back(fmt::format("{}: no state enters {} on {} == 1", controller.name, charge, parameter));
        if (!left) problems.push_back(fmt::format("{}: {} is never left on {} == 2", controller.name, charge, parameter));
    }
    return problems;
}

std::vector<std::string> FighterTemplates::ValidateAll(const std::vector<FighterTemplateRow>& rows,
                                                       const DataCharacter& data, const StoryData* story,
                                                       const std::vector<EffectTemplateRow>& effectRows) {
    std::vector<std::string> problems;
    for (const FighterTemplateRow& row : rows) {
        auto p = Validate(row, EffectListOf(row, data, story), effectRows);
        problems.insert(problems.end(), p.begin(), p.end());
    }
    for (auto controller : {FightRegistry::PlayerController(), FightRegistry::NpcController()})
        if (controller)
            for (std::string& p : ValidateController(*controller)) problems.push_back(std::move(p));
    return problems;
}

// ---- Registration ---------------------------------------------------------------------------------------

namespace {

// Logs the problems of a row the first time a fighter is built from it,
// against the game state's authored data (or, without a game state, the data
// read at the first check). A start builds no fighter and a fight two, so
// checking all of the hundreds of rows up front would cost a start more than
// the rest of its loading; ValidateAll checks the whole table (the tests run
// it on the authored content).
void CheckBeforeFirstBuild(const FighterTemplateRow& row) {
    static std::set<std::string, std::less<>> checked;
    if (!checked.insert(row.key).second) return;
    struct Data {
        engine::ParseResult<DataCharacter> data = engine::ParseResult<DataCharacter>::Failure("");
        engine::ParseResult<StoryData> story = engine::ParseResult<StoryData>::Failure("");
        // The effect table as registered at start; read here only without a registration.
        engine::ParseResult<std::vector<EffectTemplateRow>> loadedEffects =
            EffectTemplates::Registered() ? engine::ParseResult<std::vector<EffectTemplateRow>>::Failure("")
                                          : EffectTemplates::LoadAuthored();
        const std::vector<EffectTemplateRow>* effectRows =
            EffectTemplates::Registered() ? EffectTemplates::Registered() : loadedEffects ? &loadedEffects.Value() : nullptr;
        Data() {
            // The state machines are shared by every row: checked with the first.
            for (auto controller : {FightRegistry::PlayerController(), FightRegistry::NpcController()})
                if (controller)
                    for (const std::string& p : FighterTemplates::ValidateController(*controller))
                        engine::Log::Error("fighter template {}", p);
        }
        void LoadCharacters() {
            if (data) return;
            data = DataCharacter::LoadAuthored();
            auto creeps = CreepData::LoadAuthored();
            if (data && creeps) story = StoryData::LoadAuthored(creeps.Value(), data.Value());
        }
    };
    static Data data;
    if (!data.effectRows) return;
    const DataCharacter* characters = nullptr;
    const StoryData* story = nullptr;
    if (const ObjectPooling* state = ObjectPooling::THIS.Get();
        state && state->useAuthoredContents && state->contentProblem.empty()) {
        // The same documents, already read and converted by the game state.
        characters = &state->dataCharacter;
        story = &state->storyDataConstance;
    } else {
        data.LoadCharacters();
        if (!data.data) return;
        characters = &data.data.Value();
        story = data.story ? &data.story.Value() : nullptr;
    }
    const std::vector<std::string> effectList = FighterTemplates::EffectListOf(row, *characters, story);
    for (const std::string& p : FighterTemplates::Validate(row, effectList, *data.effectRows))
        engine::Log::Error("fighter template {}", p);
}

}  // namespace

bool FighterTemplates::RegisterAll() {
    RegisterClasses();
    return RegisterRows();
}

void FighterTemplates::RegisterClasses() {
    FightRegistry::RegisterAll();
    for (const FighterClass& c : Classes())
        if (c.registerEvents) c.registerEvents();
}

bool FighterTemplates::RegisterRows() {
    // A fight builds two of the hundreds of rows: each key is registered
    // from its checked entry, and its row is made at its first build. The
    // plans stay for the run, as their templates may build until the end.
    // The table is read straight from its text unless that gives up or finds
    // a problem; its document decides then.
    static std::vector<std::pair<std::shared_ptr<const Json>, std::unique_ptr<TablePlan>>> plans;
    auto plan = std::make_unique<TablePlan>();
    std::shared_ptr<const Json> document;
    if (!PlanAuthoredText(*plan)) {
        plan = std::make_unique<TablePlan>();
        auto read = DataAssets::Document("FighterTemplates");
        if (!read) {
            engine::Log::Error("{}", read.Error());
            return false;
        }
        document = std::move(read).Value();
        if (auto problem = PlanTable(*document, *plan)) {
            engine::Log::Error("{}", *problem);
            return false;
        }
    }
    // A template that falls short still fights, and every shortfall is in the log.
    for (RowSource& source : plan->rows)
        engine::Templates::Register(source.key, [source = &source] {
            const FighterTemplateRow& row = source->Row();
            CheckBeforeFirstBuild(row);
            return Build(row);
        });
    plans.emplace_back(std::move(document), std::move(plan));
    return true;
}
