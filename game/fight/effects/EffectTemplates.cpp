/*
 * Turns the effect table into object factories. Text is first read straight into rows; when that
 * read gives up, it is parsed into a document and FromJson builds the rows, naming what is wrong.
 * Both routes end in the same row checks, so a table is accepted whole or refused with its
 * problems listed. RegisterAll keeps the accepted rows for the run and registers a factory for
 * each, which calls Build to create an object and let the builder for the row's component add the
 * parts.
 */
#include "game/fight/effects/EffectTemplates.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/DataAssets.h"
#include "game/fight/skills/AnotherBulletTaruno.h"
#include "game/fight/skills/AnotherSkillAndread16.h"
#include "game/fight/skills/AnotherSkillAndread21.h"
#include "game/fight/skills/AnotherSkillPisolo.h"
#include "game/fight/skills/AnotherSkillSarute.h"
#include "game/fight/skills/BulletUltimateSarute.h"
#include "game/fight/skills/CollisionAnotherSkill.h"
#include "game/fight/skills/CollisionAnotherSkillAndread16.h"
#include "game/fight/skills/CollisionSkillKame.h"
#include "game/fight/skills/CollisionUltimateAndread21.h"
#include "game/fight/effects/DisableWithTime.h"
#include "game/fight/effects/EffectAnotherSkill.h"
#include "game/core/EffectEnum.h"
#include "game/fight/manager/FightLayers.h"
#include "game/fight/skills/GokiAnotherSkill.h"
#include "game/fight/skills/GokiUltimate.h"
#include "game/fight/effects/ParticleToTarget.h"
#include "game/fight/effects/PlaySpineSkill.h"
#include "game/fight/skills/ShootController.h"
#include "game/fight/skills/SkillParMigra.h"
#include "game/fight/skills/SkillParticle.h"
#include "game/fight/skills/SkillShoot.h"
#include "game/fight/effects/SpineEffect.h"
#include "game/fight/skills/UlitmateAndread21.h"
#include "game/fight/skills/UltimateBulletTaruno.h"
#include "game/fight/skills/UltimatePisolo.h"

using engine::GameObject;

namespace {

constexpr const char* kTable = "EffectTemplates";

std::string Where(size_t i) { return fmt::format("templates[{}]", i); }

// The problems of entry i's row: its own, and a key out of its place. Most
// rows have none: the place is named only once one is found.
void AddRowProblems(const EffectTemplateRow& row, size_t i, std::vector<std::string>& errors) {
    if (!row.Validate({}).empty()) {
        auto problems = row.Validate(Where(i) + " (" + row.key + ")");
        errors.insert(errors.end(), problems.begin(), problems.end());
    }
    // The position is the expected enum value, so the row at index 3 must hold the name of value
    // 3. Two swapped rows therefore give two problems.
    const std::string_view expected = EffectEnumName(static_cast<EffectEnum>(i));
    if (row.key != expected)
        errors.push_back(fmt::format("{}: holds \"{}\" where effect key {} (\"{}\") belongs", Where(i), row.key, i, expected));
}

void AddCountProblem(size_t entries, std::vector<std::string>& errors) {
    if (static_cast<int>(entries) != EffectEnumCount)
        errors.push_back(fmt::format("{} templates, one per effect key ({}) needed", entries, EffectEnumCount));
}

// Rows read straight from the text, checked as FromJson checks its rows.
engine::ParseResult<std::vector<EffectTemplateRow>> Checked(std::vector<EffectTemplateRow> rows) {
    std::vector<std::string> errors;
    for (size_t i = 0; i < rows.size(); ++i) AddRowProblems(rows[i], i, errors);
    AddCountProblem(rows.size(), errors);
    // Decided after all rows and the count are checked, so that one load reports every problem
    // found.
    if (!errors.empty()) return engine::ParseResult<std::vector<EffectTemplateRow>>::Failure(DataAssets::Problems(kTable, errors));
    return rows;
}

using KindRows = std::vector<std::pair<std::string, EffectTemplateRow>>;  // a handful of kinds

// False from this reader and the ones below means that the direct read gives up, not that the
// table is bad: the callers then build the document and let FromJson judge it.
bool ReadDefaults(engine::JsonCursor& in, KindRows& kinds) {
    if (in.Peek() != '{' || !in.Open('{')) return false;
    std::string_view name;
    for (bool first = true; in.More(first, '}');) {
        if (!in.Name(name)) return false;
        std::string kind(name);
        // A kind listed twice gives up, which leaves the choice between the two to the document
        // parser.
        for (const auto& [known, row] : kinds)
            if (known == kind) return false;
        EffectTemplateRow row;
        // The row starts from its member initialisers, so a kind's defaults need to name only the
        // members that differ from those.
        if (!engine::ReadJsonValue(in, row)) return false;
        kinds.emplace_back(std::move(kind), std::move(row));
    }
    return in.Ok();
}

// The "kind" of the entry ahead ("" when it has none), read by a copy of
// the cursor. The entry is read over its kind's defaults next: the members
// before it are passed over here, the rest left to that read. (A null or an
// object, which the document merges instead, reads the same way or gives up.)
bool KindOfEntry(engine::JsonCursor probe, std::string& kind) {
    if (probe.Peek() != '{' || !probe.Open('{')) return false;
    std::string_view name;
    for (bool first = true; probe.More(first, '}');) {
        if (!probe.Name(name)) return false;
        if (name == "kind") {
            std::string_view value;
            // A kind that is not text gives up here; FromJson then reports it with the type it
            // found.
            if (probe.Peek() != '"' || !probe.ReadStringView(value)) return false;
            kind = value;
            return true;
        }
        // Members ahead of "kind" are passed over unread, so an entry costs least to probe when
        // its kind comes early.
        if (!probe.Skip()) return false;
    }
    return probe.Ok();
}

bool ReadTemplates(engine::JsonCursor& in, const KindRows& kinds, std::vector<EffectTemplateRow>& rows) {
    if (in.Peek() != '[' || !in.Open('[')) return false;
    static const EffectTemplateRow kNoDefaults;
    rows.reserve(EffectEnumCount);
    std::string kind;
    for (bool first = true; in.More(first, ']');) {
        // KindOfEntry leaves the string alone when an entry has no kind. Without this clear, such
        // an entry would be read over the defaults of the entry before it.
        kind.clear();
        if (!KindOfEntry(in, kind)) return false;
        // An entry without a kind, or with one that has no defaults, starts from the built-in
        // member values. Whether the kind exists at all is left to Validate.
        const EffectTemplateRow* base = &kNoDefaults;
        for (const auto& [known, row] : kinds)
            if (known == kind) base = &row;
        // The new row is a copy of the defaults, and the entry then overwrites the members it
        // names: with a default speed of 12, an entry that gives no speed keeps 12. A failed read
        // leaves the list partly filled, so it must be dropped and not reused.
        if (!engine::ReadJsonValue(in, rows.emplace_back(*base))) return false;
    }
    return in.Ok();
}

}  // namespace

bool read_json(engine::JsonCursor& in, EffectTemplateTable& table, std::type_identity<EffectTemplateTable>) {
    if (!in.Open('{')) return false;
    KindRows kinds;
    bool sawDefaults = false, sawTemplates = false;
    std::string_view name;
    for (bool first = true; in.More(first, '}');) {
        if (!in.Name(name)) return false;
        if (name == "defaults") {
            // The defaults must come before the templates, because rows are read over them in a
            // single pass. The other order, or a repeated section, gives up and goes through the
            // document, where members are looked up by name and their order does not matter.
            if (sawDefaults || sawTemplates || !ReadDefaults(in, kinds)) return false;
            sawDefaults = true;
        } else if (name == "templates") {
            if (sawTemplates || !ReadTemplates(in, kinds, table.rows)) return false;
            sawTemplates = true;
        } else if (!in.Skip()) {
            return false;
        }
    }
    // The templates section is required, while the defaults may be absent.
    return in.Ok() && sawTemplates;
}

// Works from a parsed document and goes on after a bad entry, so that one call can report problems
// from many rows. Rows are returned only if no problem was found.
engine::ParseResult<std::vector<EffectTemplateRow>> EffectTemplates::FromJson(const engine::Json& document) {
    using Result = engine::ParseResult<std::vector<EffectTemplateRow>>;
    if (!document.is_object() || !document.contains("templates") || !document["templates"].is_array())
        return Result::Failure(DataAssets::Problems(kTable, {"the table needs a \"templates\" list"}));
    std::vector<EffectTemplateRow> rows;
    std::vector<std::string> errors;
    const engine::Json noDefaults = engine::Json::object();
    const auto defaultsAt = document.find("defaults");
    const bool defaultsOk = defaultsAt == document.end() || defaultsAt->is_object();
    // The error is recorded but reading goes on with empty defaults, so the rows' own problems
    // appear in the same report. Some of those may come from values the defaults would have
    // supplied.
    if (!defaultsOk) errors.push_back("defaults: an object of rows by kind expected");
    const engine::Json& defaults = defaultsAt != document.end() && defaultsOk ? *defaultsAt : noDefaults;
    const auto& list = document["templates"];
    // Each kind's defaults as a row, converted once: a row is its entry read
    // over them. That is the entry merged over the defaults and read, unless
    // a default does not convert or the entry has a null (which a merge
    // takes away) or an object (which a merge merges): those are merged.
    std::map<std::string, std::optional<EffectTemplateRow>, std::less<>> kindRows;
    // Gives one of three results: a row with the kind's defaults, a row of built-in values when
    // the kind has none, or an empty optional when the defaults do not convert. The slot is cached
    // before converting, so a failure is not tried again for each entry. The returned reference
    // stays valid as kinds are added, because std::map does not move its elements.
    auto kindRow = [&](const std::string& kind) -> const std::optional<EffectTemplateRow>& {
        auto [it, fresh] = kindRows.try_emplace(kind);
        if (fresh) {
            it->second.emplace();
            try {
                if (auto at = defaults.find(kind); at != defaults.end()) engine::FromJsonValue(*at, *it->second);
            } catch (const nlohmann::json::exception&) {
                it->second.reset();
            }
        }
        return it->second;
    };
    // Looks at the entry's direct members only; one null or object among them sends the entry to
    // the merge.
    auto plain = [](const engine::Json& entry) {
        return std::none_of(entry.begin(), entry.end(), [](const engine::Json& v) { return v.is_null() || v.is_object(); });
    };
    rows.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = Where(i);
        const engine::Json& entry = list[i];
        if (!entry.is_object()) {
            errors.push_back(where + ": an object expected");
            continue;
        }
        const auto kindAt = entry.find("kind");
        if (kindAt != entry.end() && !kindAt->is_string()) {
            errors.push_back(where + ": \"kind\" must be a text, not " + kindAt->type_name());
            continue;
        }
        const std::string kind = kindAt != entry.end() ? kindAt->get<std::string>() : std::string();
        EffectTemplateRow row;
        try {
            // The quick way copies the cached row and reads the entry over it, which avoids
            // building a merged document for each entry.
            if (const auto& base = kindRow(kind); base && plain(entry)) {
                row = *base;
                engine::FromJsonValue(entry, row);
            } else {
                engine::Json merged = engine::Json::object();
                if (defaults.contains(kind)) merged = defaults[kind];
                // A null in the entry removes the kind's default, so the built-in value applies: a
                // default speed of 12 with "speed": null ends as 0. When the kind's defaults are
                // an object with a bad member, that member raises the error below for each entry
                // that inherits it, but not for one that replaces it with a good value.
                merged.merge_patch(entry);
                engine::FromJsonValue(merged, row);
            }
        } catch (const nlohmann::json::exception& e) {
            errors.push_back(where + ": " + e.what());
            continue;
        }
        // Uses the position in the list, not the size of rows, so an entry skipped earlier does
        // not shift the keys expected after it.
        AddRowProblems(row, i, errors);
        rows.push_back(std::move(row));
    }
    // Counts the list and not the converted rows: an entry already reported as unreadable is not
    // reported again as missing.
    AddCountProblem(list.size(), errors);
    if (!errors.empty()) return Result::Failure(DataAssets::Problems(kTable, errors));
    return rows;
}

engine::ParseResult<std::vector<EffectTemplateRow>> EffectTemplates::FromText(std::string_view text) {
    // An empty result here says nothing about whether the text is valid, since the direct read
    // also gives up on tables the document route accepts. The error a caller sees comes from the
    // row checks, the parser or FromJson.
    if (auto table = engine::ReadJsonText<EffectTemplateTable>(text)) return Checked(std::move(table->rows));
    auto document = engine::ParseJson(text);
    if (!document) return engine::ParseResult<std::vector<EffectTemplateRow>>::Failure(document.Error());
    return FromJson(document.Value());
}

engine::ParseResult<std::vector<EffectTemplateRow>> EffectTemplates::LoadAuthored() {
    // The start reads the table ahead (DataAssets::ReadAhead); its document
    // is built only when the text does not read straight into rows.
    if (auto table = DataAssets::ReadDirect<EffectTemplateTable>(kTable)) return Checked(std::move(table->rows));
    auto document = DataAssets::Document(kTable);
    if (!document) return engine::ParseResult<std::vector<EffectTemplateRow>>::Failure(document.Error());
    return FromJson(*document.Value());
}

namespace {

using Builder = std::function<void(GameObject&, const EffectTemplateRow&)>;

// A clip of the runtime's audio by name; none for an empty name.
const engine::AudioClip* Clip(const std::string& name) {
    if (name.empty()) return nullptr;
    return engine::Runtime::Current().Get<engine::AudioSystem>().FindClip(name);
}

engine::Rigidbody2D* Body(GameObject& go, engine::RigidbodyType2D type) {
    auto* body = go.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(type);
    // Without this the dynamic body of a ShootController object would fall under gravity.
    body->SetGravityScale(0);
    return body;
}

void CircleCollider(GameObject& go, float radius, bool trigger) {
    auto* c = go.AddComponent<engine::CircleCollider2D>();
    c->SetRadius(radius);
    // Of the builders here, ShootController's asks for a solid circle; the projectiles and
    // UltimateBulletTaruno get triggers.
    c->SetIsTrigger(trigger);
}

void Particles(GameObject& go, const EffectTemplateRow& row, bool collide) {
    auto* ps = go.AddComponent<engine::ParticleSystem>();
    ps->looping = false;
    ps->duration = row.lifetime;
    ps->rateOverTime = 0;
    // With the rate at zero, this single burst at time 0 is all the system emits: 12 particles in
    // the row means 12 at once and none after.
    ps->bursts = {{0, row.particles}};
    // Equal minimum and maximum give all particles the same life; the speed below is fixed in the
    // same way.
    ps->startLifetimeMin = ps->startLifetimeMax = row.lifetime;
    ps->startSpeedMin = ps->startSpeedMax = row.particleSpeed;
    ps->spreadAngle = row.spreadAngle;
    ps->simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    ps->collisionEnabled = collide;
    // Kept at 1 or more because a row may have no particles and still get a system, as bursts and
    // ParticleToTarget do.
    ps->maxParticles = std::max(row.particles, 1);
    ps->playOnAwake = !collide;  // bursts play when fired
}

template <class T>
T* AddShot(GameObject& go, const EffectTemplateRow& row) {
    // Sets just the members that the shot classes share; the callers fill in the rest from the
    // row.
    auto* s = go.AddComponent<T>();
    s->stringGetEffect = row.hitEffect;
    s->speed = row.speed;
    return s;
}

// The projectiles and the multi-hit bullet: a kinematic trigger circle with a
// sound source; a row with particles gets its trail.
template <class T>
void AddProjectile(GameObject& go, const EffectTemplateRow& row) {
    Body(go, engine::RigidbodyType2D::Kinematic);
    CircleCollider(go, row.radius, true);
    // The trail does not collide, so it plays on awake; contacts are left to the trigger circle.
    if (row.particles > 0) Particles(go, row, false);
    go.AddComponent<engine::AudioSource>();
    auto* s = AddShot<T>(go, row);
    s->audio = Clip(row.audio);
    s->timeLock = row.timeLock;
    s->numberTakeHit = row.numberTakeHit;
    s->isPush = row.isPush;
    s->speedMoveAfterCollison = row.speedMoveAfterCollison;
    s->ignoreCollisionWithGround = row.ignoreCollisionWithGround;
    s->ignoreDef = row.ignoreDef;
    s->notShowExplosionCollisionWithOtherSkill = row.notShowExplosionCollisionWithOtherSkill;
    // The three flags are set only on classes that have all of them. A class with one or two would
    // compile but keep its own values, so new members must be added together or this test split.
    if constexpr (requires { s->isShowEffect; s->isShowEffectPush; s->autoDisable; }) {
        s->isShowEffect = row.isShowEffect;
        s->isShowEffectPush = row.isShowEffectPush;
        s->autoDisable = row.autoDisable;
    }
}

template <class Beam, class Relay>
void AddBeam(GameObject& go, const EffectTemplateRow& row) {
    Body(go, engine::RigidbodyType2D::Kinematic);
    auto* box = go.AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    // The box starts as a sliver and the renderer at zero length, so a beam has next to no extent
    // as built.
    box->SetSize({0.01f, 1});
    auto* render = go.AddComponent<engine::ParticleSystemRenderer>();
    render->lengthScale = 0;
    auto* beam = go.AddComponent<Beam>();
    beam->stringEffectHit = row.hitEffect;
    beam->startSizePar = row.startSizePar;
    beam->lenghtSkill = row.lenghtSkill;
    beam->speed = row.speed;
    // The beam gets plain pointers to parts of its own object, so neither part may be removed
    // while the beam still uses it.
    beam->parRender = render;
    beam->boxCollider2D = box;
    // Beam classes with a timeDisableEffect member also get a sound source and the row's clip; for
    // the others the row's audio and timeDisableEffect are ignored.
    if constexpr (requires { beam->timeDisableEffect; }) {
        go.AddComponent<engine::AudioSource>();
        beam->audio = Clip(row.audio);
        beam->timeDisableEffect = row.timeDisableEffect;
    }
    auto* relay = go.AddComponent<Relay>();
    // The relay is tied to the beam on the same object and takes timeLock from the row; the beam
    // itself is not given that value here.
    relay->beam = beam;
    relay->timeLock = row.timeLock;
}

template <class Burst>
void AddBurst(GameObject& go, const EffectTemplateRow& row) {
    // Colliding particles do not play on awake, so the object is built idle and something has to
    // fire the burst.
    Particles(go, row, true);
    go.AddComponent<Burst>()->maxCollisionNumber = row.maxCollisionNumber;
}

void AddEffect(GameObject& go, const EffectTemplateRow& row) {
    if (row.particles > 0) Particles(go, row, false);
    if (row.component == "DisableWithTime") {
        // The source is added before DisableWithTime, which looks for one in its Awake. A row
        // without audio gets neither source nor clip, and its enable then plays nothing.
        if (!row.audio.empty()) go.AddComponent<engine::AudioSource>();
        auto* d = go.AddComponent<DisableWithTime>();
        d->time = row.time;
        d->audioClip = Clip(row.audio);
    } else if (row.component == "EffectAnotherSkill") {
        go.AddComponent<EffectAnotherSkill>()->time = row.time;
    } else if (row.component == "PlaySpineSkill") {
        go.AddComponent<engine::SkeletonAnimation>();
        go.AddComponent<engine::AudioSource>();
        auto* s = go.AddComponent<PlaySpineSkill>();
        s->anim = row.anim;
        s->sound = Clip(row.audio);
    } else if (row.component == "SpineEffect") {
        go.AddComponent<engine::SkeletonAnimation>();
        go.AddComponent<SpineEffect>()->anim = row.anim;
    } else if (row.component == "ParticleToTarget") {
        // A row with particles already got its system at the top of this function, so this adds
        // one only for a count of zero or less and the object does not end up with two.
        if (row.particles <= 0) Particles(go, row, false);
        go.AddComponent<ParticleToTarget>();
    }
}

const std::map<std::string, Builder, std::less<>>& Builders() {
    // Keyed by the component name in the row. A new component needs an entry here and one in the
    // kind rules that Validate uses: without the rule its rows are refused, and without the
    // builder they pass but give an empty object.
    static const std::map<std::string, Builder, std::less<>> builders = {
        {"ShootController",
         [](GameObject& go, const EffectTemplateRow& row) {
             go.SetLayer(FightLayers::Shoot);
             Body(go, engine::RigidbodyType2D::Dynamic);
             CircleCollider(go, row.radius, false);
             AddShot<ShootController>(go, row);
         }},
        {"SkillShoot", AddProjectile<SkillShoot>},
        {"GokiAnotherSkill", AddProjectile<GokiAnotherSkill>},
        {"AnotherSkillPisolo", AddProjectile<AnotherSkillPisolo>},
        {"BulletUltimateSarute", AddProjectile<BulletUltimateSarute>},
        {"AnotherBulletTaruno", AddProjectile<AnotherBulletTaruno>},
        {"UltimateBulletTaruno",
         [](GameObject& go, const EffectTemplateRow& row) {
             Body(go, engine::RigidbodyType2D::Kinematic);
             CircleCollider(go, row.radius, true);
             auto* b = AddShot<UltimateBulletTaruno>(go, row);
             b->timeLock = row.timeLock;
             b->waitTimeDestroy = row.waitTimeDestroy;
         }},
        {"SkillKame", AddBeam<SkillKame, CollisionSkillKame>},
        {"AnotherSkillAndread16", AddBeam<AnotherSkillAndread16, CollisionAnotherSkillAndread16>},
        {"AnotherSkillAndread21", AddBeam<AnotherSkillAndread21, CollisionSkillKame>},
        {"AnotherSkillSarute", AddBeam<AnotherSkillSarute, CollisionAnotherSkill>},
        {"GokiUltimate", AddBeam<GokiUltimate, CollisionAnotherSkill>},
        {"UltimatePisolo", AddBeam<UltimatePisolo, CollisionAnotherSkill>},
        {"UlitmateAndread21", AddBeam<UlitmateAndread21, CollisionUltimateAndread21>},
        {"SkillParticle", AddBurst<SkillParticle>},
        {"SkillParMigra", AddBurst<SkillParMigra>},
        {"DisableWithTime", AddEffect},
        {"EffectAnotherSkill", AddEffect},
        {"PlaySpineSkill", AddEffect},
        {"SpineEffect", AddEffect},
        {"ParticleToTarget", AddEffect},
    };
    return builders;
}

}  // namespace

GameObject* EffectTemplates::Build(const EffectTemplateRow& row) {
    GameObject* go = GameObject::Create(row.key);
    const auto& builders = Builders();
    // A component with no builder yields a bare object, not null. Rows from the loaders do not
    // reach that case, because Validate accepts just the names in its rules and each of those has
    // a builder; rows given directly to Register are not checked.
    if (auto it = builders.find(row.component); it != builders.end()) it->second(*go, row);
    return go;
}

namespace {
// Every table RegisterAll read: kept for the run, as their templates build
// from them until the end. The last one is the one registered.
std::vector<std::unique_ptr<const std::vector<EffectTemplateRow>>> registered;

void RegisterRows(const std::vector<EffectTemplateRow>& rows, bool kept) {
    for (const EffectTemplateRow& row : rows) {
        // Kept rows are captured by address, so they must stay where they are for as long as the
        // factory exists. Otherwise the factory holds its own copy of the row.
        if (kept) engine::Templates::Register(EffectTemplates::Prefix + row.key, [at = &row] { return EffectTemplates::Build(*at); });
        else engine::Templates::Register(EffectTemplates::Prefix + row.key, [row] { return EffectTemplates::Build(row); });
    }
}
}  // namespace

// The caller's list may be gone before a template is built, so the factories copy their rows.
void EffectTemplates::Register(const std::vector<EffectTemplateRow>& rows) { RegisterRows(rows, false); }

bool EffectTemplates::RegisterAll() {
    auto rows = LoadAuthored();
    // On failure nothing is registered or kept, and the tables and factories of an earlier
    // successful call stay as they were.
    if (!rows) {
        engine::Log::Error("{}", rows.Error());
        return false;
    }
    // The factories point at the kept rows rather than copying each.
    registered.push_back(std::make_unique<const std::vector<EffectTemplateRow>>(std::move(rows).Value()));
    // Registers from the stored table and not the local result, since the factories hold addresses
    // into it. Growing the outer list moves the unique_ptrs but not the tables behind them, so
    // addresses from earlier calls stay valid.
    RegisterRows(*registered.back(), true);
    return true;
}

const std::vector<EffectTemplateRow>* EffectTemplates::Registered() {
    // Null until RegisterAll has succeeded once; rows passed to Register do not appear here. A
    // pointer taken before a later RegisterAll remains valid but shows the older table.
    return registered.empty() ? nullptr : registered.back().get();
}
