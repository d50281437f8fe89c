// Pooled effect objects end their own use; the authored templates give one
// object per effect key; a pool hands out its oldest object, cutting it short
// when it still shows.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/locale/Localization.h"
#include "engine/storage/Prefs.h"
#include "game/core/DataAssets.h"
#include "game/fight/skills/UlitmateAndread21.h"
#include "engine/ui/Text.h"
#include "game/fight/skills/AnotherBulletTaruno.h"
#include "game/fight/effects/ChangeLocalSpine.h"
#include "game/fight/effects/DisableWithTime.h"
#include "game/fight/effects/EffectAnotherSkill.h"
#include "game/core/EffectEnum.h"
#include "game/fight/effects/Effect_Sub.h"
#include "game/fight/effects/HitEffect.h"
#include "game/fight/skills/GokiAnotherSkill.h"
#include "game/fight/skills/GokiUltimate.h"
#include "game/fight/effects/ParticleToTarget.h"
#include "game/fight/skills/ShootController.h"
#include "game/fight/skills/SkillKame.h"
#include "game/fight/skills/SkillParticle.h"
#include "game/fight/skills/UltimatePisolo.h"
#include "tests/game/fight/skills/SkillFixture.h"

namespace {

class Effects : public SkillFixture {};

TEST_F(Effects, DisableWithTimeRunsItsWholeTimeAtEachUse) {
    Pool("HitAtkFx", 1);
    engine::GameObject* fx = pooling->GetPooledObject("HitAtkFx");
    ASSERT_NE(fx, nullptr);
    auto* life = fx->GetComponent<DisableWithTime>();
    life->time = 0.5f;
    fx->SetActive(true);
    life->time = 5;  // a change after switching on does not change this use
    Frames(20);
    ASSERT_TRUE(fx->activeSelf());
    // Handed out again while showing: switched off, and the next use runs whole.
    engine::GameObject* again = pooling->GetPooledObject("HitAtkFx");
    ASSERT_EQ(again, fx);
    EXPECT_FALSE(fx->activeSelf());
    life->time = 0.5f;
    fx->SetActive(true);
    Frames(25);
    EXPECT_TRUE(fx->activeSelf());  // 25 frames after the new start: still within 0.5 s
    Frames(10);
    EXPECT_FALSE(fx->activeSelf());
}

TEST_F(Effects, SoundVolumeFollowsTheStoredSettingAsItChanges) {
    // Read at every hit: a change of the setting, of its type or of the
    // store in use shows at the next hit.
    struct Change {
        const char* what;
        std::function<void()> act;
        float volume;
    };
    engine::PrefStore muted;
    muted.SetInt("enableSound", 0);
    const Change changes[] = {
        {"missing", [] {}, 1},
        {"switched off", [] { engine::Prefs::SetInt("enableSound", 0); }, 0},
        {"asked again", [] {}, 0},
        {"switched on", [] { engine::Prefs::SetInt("enableSound", 1); }, 1},
        {"of another type", [] { engine::Prefs::SetString("enableSound", "0"); }, 1},
        {"another store, muted", [&] { engine::Prefs::Use(&muted); }, 0},
        {"muted store's setting deleted", [&] { muted.DeleteKey("enableSound"); }, 1},
        {"back to the first, all deleted", [&] {
             engine::Prefs::Use(store.get());
             store->DeleteAll();
         }, 1},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.act();
        EXPECT_EQ(HitEffect::SoundVolume(), change.volume);
    }
}

TEST_F(Effects, EffectAnotherSkillKeepsTheWaitBuiltAtCreation) {
    rt->BeginConstruction();
    auto* go = engine::GameObject::Create("Fx");
    go->AddComponent<EffectAnotherSkill>()->time = 0.25f;
    rt->EndConstruction();
    go->SetActive(false);
    go->GetComponent<EffectAnotherSkill>()->time = 3;
    go->SetActive(true);
    Frames(18);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(Effects, EffectSubRisesThreeUnitsFromWhereItStandsAtEachSwitchOn) {
    rt->BeginConstruction();
    auto* go = engine::GameObject::Create("Sub");
    go->AddComponent<engine::Text>();
    auto* sub = go->AddComponent<Effect_Sub>();
    rt->EndConstruction();
    go->SetActive(false);
    sub->SetText({1, 2}, 150, true);
    EXPECT_EQ(go->GetComponent<engine::Text>()->text(), "<color = yellow>150</color> <sprite=0>");
    EXPECT_EQ(Effect_Sub::TextOf(7, false), "<color = #00fff6>7</color> <sprite=1>");
    go->SetActive(true);
    Frames(30);
    EXPECT_NEAR(go->transform().position().y, 3.5f, 0.05f);  // linear: half way after 0.5 s
    go->SetActive(false);
    go->SetActive(true);  // rises again from where it stands
    ASSERT_TRUE(StepUntil([&] { return !go->activeSelf(); }, 120));
    EXPECT_NEAR(go->transform().position().y, 6.5f, 0.05f);
}

TEST_F(Effects, ParticleToTargetPullsByTheShareOfLifeLeft) {
    const engine::Vector3 t{10, 0, 0}, p{0, 4, 0};
    EXPECT_EQ(ParticleToTarget::Pulled(t, p, 1, 1), p);           // at the start of its life
    EXPECT_EQ(ParticleToTarget::Pulled(t, p, 0.5f, 1), (engine::Vector3{5, 2, 0}));
    EXPECT_EQ(ParticleToTarget::Pulled(t, p, 0, 1), t);           // at the end
    EXPECT_EQ(ParticleToTarget::Pulled(t, p, 0.3f, 0), t);        // no start life: no NaN, on the target
}

TEST_F(Effects, ParticleToTargetWithoutSystemSwitchesItselfOff) {
    auto* go = engine::GameObject::Create("Pull");
    auto* pull = go->AddComponent<ParticleToTarget>();
    Frames(1);
    EXPECT_FALSE(pull->enabled());
}

TEST_F(Effects, ChangeLocalSpineFollowsTheLanguageAndSkipsAnIndexWithoutData) {
    auto data = [](const char* name) {
        auto d = std::make_shared<engine::SkeletonData>();
        d->name = name;
        return std::shared_ptr<const engine::SkeletonData>(d);
    };
    // Index 1 exists in both languages, index 2 only in Vietnamese.
    pooling->skeletonDataSpineVi = {data("vi0"), data("vi1"), data("vi2")};
    pooling->skeletonDataSpineEng = {data("en0"), data("en1")};
    engine::Localization& terms = engine::Localization::Current();
    terms.SetCurrentLanguage(engine::Localization::English);
    struct Case {
        int index;
        const char* english;  // the data shown in English ("" none)
        const char* vietnamese;
    };
    const Case cases[] = {{1, "en1", "vi1"}, {2, "", "vi2"}, {4, "", ""}, {-1, "", ""}};
    for (const Case& c : cases) {
        terms.SetCurrentLanguage(engine::Localization::English);
        rt->BeginConstruction();
        auto* go = engine::GameObject::Create("Logo");
        auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
        go->AddComponent<ChangeLocalSpine>()->indexData = c.index;
        rt->EndConstruction();
        Frames(1);
        auto shown = [&] { return skeleton->skeletonData() ? skeleton->skeletonData()->name : std::string(); };
        EXPECT_EQ(shown(), c.english) << c.index;
        terms.SetCurrentLanguage(engine::Localization::Vietnamese);
        EXPECT_EQ(shown(), std::string(*c.vietnamese ? c.vietnamese : c.english)) << c.index;
        // Back to English: data missing there keeps the Vietnamese artwork rather than none.
        terms.SetCurrentLanguage(engine::Localization::English);
        EXPECT_EQ(shown(), std::string(*c.english ? c.english : c.vietnamese)) << c.index;
        engine::DestroyImmediate(go);
    }
    terms.SetCurrentLanguage(engine::Localization::English);
}

TEST_F(Effects, PoolHandsOutItsOldestObject) {
    Pool("HitAtkFx", 3);
    auto& queue = pooling->objPools["HitAtkFx"];
    std::vector<engine::GameObject*> order;
    for (const auto& w : queue) order.push_back(w.Get());
    engine::GameObject* a = pooling->GetPooledObject("HitAtkFx");
    a->SetActive(true);
    engine::GameObject* b = pooling->GetPooledObject("HitAtkFx");
    b->SetActive(true);
    engine::GameObject* c = pooling->GetPooledObject("HitAtkFx");
    c->SetActive(true);
    EXPECT_EQ(a, order[0]);
    EXPECT_EQ(b, order[1]);
    EXPECT_EQ(c, order[2]);
    // All in use: the oldest is switched off and handed out again.
    engine::GameObject* d = pooling->GetPooledObject("HitAtkFx");
    EXPECT_EQ(d, a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(pooling->GetPooledObject("NoSuchKey"), nullptr);
    EXPECT_EQ(pooling->GetPooledObject("HeatSkill3Explosion"), nullptr);  // an ObjTag value that names no pool
}

// Logs its switches, so that two ways of cutting an effect short can be compared.
class SwitchLog : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnEnable() override { log->push_back(name + " on"); }
    void OnDisable() override { log->push_back(name + " off"); }
};

// An effect component of a derived class, with a switch-off hook of its own.
class LoggedLife : public DisableWithTime {
public:
    std::vector<std::string>* log = nullptr;
    void OnDisable() override { log->push_back("life off"); }
};

// A sequence of the effect's own beside its timer: it ends the use early
// unless the next show stops it.
engine::Routine EndsEarly(engine::GameObject& go) {
    co_await engine::WaitSeconds(0.15f);
    go.SetActive(false);
}

void AddSwitchLog(engine::GameObject& go, std::vector<std::string>& log, const char* name) {
    auto* c = go.AddComponent<SwitchLog>();
    c->log = &log;
    c->name = name;
}

// Show cuts a still-showing effect short exactly as handing it out (which
// switches it off) and switching it on again does, whatever the object
// carries: the same switch hooks in the same order, the same timer (ended
// at the time set last, counted from the last show), the same place.
TEST_F(Effects, ShowCutsAnEffectShortAsSwitchingItOffAndOnAgainDoes) {
    using Log = std::vector<std::string>;
    struct Case {
        const char* what;
        // Adds the components to the object (switched off); returns the one that ends it.
        DisableWithTime* (*build)(engine::GameObject& go, Log& log);
        void (*midUse)(DisableWithTime& life);  // done one frame into the first use
        bool restartable;                       // what Restartable says after that
        bool ends;                              // whether the last use ends on its time
    };
    auto lone = [](engine::GameObject& go, Log&) { return go.AddComponent<DisableWithTime>(); };
    auto nothing = [](DisableWithTime&) {};
    const Case cases[] = {
        {"lone effect", lone, nothing, true, true},
        {"a component after it",
         [](engine::GameObject& go, Log& log) {
             auto* life = go.AddComponent<DisableWithTime>();
             AddSwitchLog(go, log, "after");
             return life;
         },
         nothing, false, true},
        {"a component before it",
         [](engine::GameObject& go, Log& log) {
             AddSwitchLog(go, log, "before");
             return go.AddComponent<DisableWithTime>();
         },
         nothing, false, true},
        {"a child",
         [](engine::GameObject& go, Log& log) {
             AddSwitchLog(*engine::GameObject::Create("Spark", &go.transform()), log, "child");
             return go.AddComponent<DisableWithTime>();
         },
         nothing, false, true},
        {"a derived class",
         [](engine::GameObject& go, Log& log) -> DisableWithTime* {
             auto* life = go.AddComponent<LoggedLife>();
             life->log = &log;
             return life;
         },
         nothing, false, true},
        // Its timer not alone: the restart stops both, as the switch off does.
        {"a sequence beside its timer", lone, [](DisableWithTime& life) { life.StartCoroutine(EndsEarly(life.gameObject())); }, true,
         true},
        // Switched off as a component: switching the object on again starts no timer.
        {"effect disabled", lone, [](DisableWithTime& life) { life.SetEnabled(false); }, false, false},
        // Being destroyed: switching on again leaves it out, and it is gone at the frame's end.
        {"effect being destroyed", lone, [](DisableWithTime& life) { engine::Destroy(&life); }, false, false},
    };
    struct Route {
        std::string key;
        engine::GameObject* go = nullptr;
        DisableWithTime* life = nullptr;
        Log log;
        std::vector<std::string> seen;
    };
    for (const Case& c : cases) {
        // Route 0 shows through Show, route 1 as Show did before it restarted
        // an object in place.
        Route routes[2];
        for (int r = 0; r < 2; ++r) {
            Route& route = routes[r];
            route.key = std::string(r == 0 ? "ByShow " : "ByHandOut ") + c.what;
            route.go = engine::GameObject::Create("Fx");
            route.go->SetActive(false);
            route.life = c.build(*route.go, route.log);
            route.life->time = 0.5f;
            pooling->objPools[route.key].push_back(route.go);
        }
        PoolRef pool;
        auto show = [&](float x, float lifetime) {
            EXPECT_EQ(HitEffect::Show(routes[0].key, pool, {x, 0, 0}, lifetime), routes[0].go) << c.what;
            engine::GameObject* fx = pooling->GetPooledObject(routes[1].key);
            ASSERT_EQ(fx, routes[1].go) << c.what;
            fx->transform().SetPosition({x, 0, 0});
            if (lifetime >= 0)
                if (auto* life = fx->GetComponent<DisableWithTime>()) life->time = lifetime;
            fx->SetActive(true);
        };
        auto note = [&](const std::string& when) {
            for (Route& route : routes) {
                std::string line = when + (route.go->activeSelf() ? " on x " : " off x ") +
                                   std::to_string(route.go->transform().position().x);
                for (const std::string& e : route.log) line += ", " + e;
                route.log.clear();
                route.seen.push_back(line);
            }
        };
        show(1, -1);
        note("first");
        show(2, -1);  // cut short before it has started
        note("again");
        Frames(1);
        c.midUse(*routes[0].life);
        c.midUse(*routes[1].life);
        EXPECT_EQ(DisableWithTime::Restartable(*routes[0].go) != nullptr, c.restartable) << c.what;
        show(3, -1);
        note("started");
        Frames(5);
        show(4, 0.2f);  // a time for this use
        note("timed");
        int endedAt = -1;
        for (int f = 1; f <= 40; ++f) {
            Frames(1);
            note("frame " + std::to_string(f));
            if (endedAt < 0 && !routes[0].go->activeSelf()) endedAt = f;
        }
        EXPECT_EQ(routes[0].seen, routes[1].seen) << c.what;
        if (c.ends) {
            EXPECT_NEAR(endedAt, 12, 1) << c.what;  // 0.2 s at 60 frames a second
        } else {
            EXPECT_EQ(endedAt, -1) << c.what;
        }
        for (Route& route : routes) engine::DestroyImmediate(route.go);
    }
    // Still on in the hierarchy is part of it: under a parent that is off, no restart.
    auto* parent = engine::GameObject::Create("Off");
    auto* fx = engine::GameObject::Create("Fx", &parent->transform());
    fx->AddComponent<DisableWithTime>();
    Frames(1);
    ASSERT_NE(DisableWithTime::Restartable(*fx), nullptr);
    parent->SetActive(false);
    EXPECT_EQ(DisableWithTime::Restartable(*fx), nullptr);
}

// The hand-out that leaves an in-use object on for its caller: same order,
// the same growth of the pool, nothing switched.
TEST_F(Effects, TakingAStillShowingEffectLeavesItOn) {
    Pool("HitAtkFx", 2);
    PoolRef ref;
    engine::GameObject* a = pooling->TakePooledObject("HitAtkFx", ref);
    a->SetActive(true);
    engine::GameObject* b = pooling->TakePooledObject("HitAtkFx", ref);
    ASSERT_NE(a, b);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pooling->TakePooledObject("HitAtkFx", ref), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pooling->TakePooledObject("HitAtkFx", ref), b);
    EXPECT_EQ(pooling->TakePooledObject("NoSuchKey", ref), nullptr);
}

class EffectTemplateTable : public SkillFixture {};

TEST_F(EffectTemplateTable, OneTemplatePerKeyInOrderEachCarryingItsComponent) {
    auto rows = EffectTemplates::LoadAuthored();
    ASSERT_TRUE(rows.Ok()) << rows.Error();
    ASSERT_EQ(static_cast<int>(rows.Value().size()), EffectEnumCount);
    for (int k = 0; k < EffectEnumCount; ++k) {
        const auto& row = rows.Value()[static_cast<size_t>(k)];
        ASSERT_EQ(row.key, EffectEnumName(static_cast<EffectEnum>(k)));
        engine::GameObject* go = engine::Templates::Instantiate(EffectTemplates::Prefix + row.key);
        ASSERT_NE(go, nullptr) << row.key;
        // Every object ends its own use: an effect component or a skill object.
        const bool ends = go->GetComponent<DisableWithTime>() || go->GetComponent<EffectAnotherSkill>() ||
                          go->GetComponent<ShootController>() || go->GetComponent<SkillShoot>() ||
                          go->GetComponent<SkillKame>() || go->GetComponent<ParticleBurstSkill>() ||
                          go->GetComponent<AnotherBulletTaruno>() || go->GetComponent<UlitmateAndread21>();
        EXPECT_TRUE(ends) << row.key;
        engine::DestroyImmediate(go);
    }
    auto find = [&](const char* key) -> engine::GameObject* {
        return engine::Templates::Instantiate(std::string(EffectTemplates::Prefix) + key);
    };
    EXPECT_NE(find("ShootKiBlast")->GetComponent<ShootController>(), nullptr);
    EXPECT_NE(find("GokiUltimate")->GetComponent<GokiUltimate>(), nullptr);
    EXPECT_NE(find("PisoloUltimate")->GetComponent<UltimatePisolo>(), nullptr);
    EXPECT_NE(find("GokiAnotherSkill")->GetComponent<GokiAnotherSkill>(), nullptr);
    EXPECT_NE(find("AnotherTaruno")->GetComponent<AnotherBulletTaruno>(), nullptr);
    // Beams' hit effects carry DisableWithTime.
    for (const auto& row : rows.Value()) {
        if (row.kind != "Beam" || row.hitEffect.empty()) continue;
        const auto& hit = rows.Value()[static_cast<size_t>(static_cast<int>(*EffectEnumFromName(row.hitEffect)))];
        EXPECT_EQ(hit.component, "DisableWithTime") << row.key << " -> " << row.hitEffect;
    }
}

void SetOnEveryShot(engine::Json& table, const char* name, const engine::Json& value) {
    for (auto& t : table["templates"])
        if (t["kind"] == "Shot") t[name] = value;
}

// A row is its entry over its kind's defaults, as if merged: a member the
// entry names replaces the default, a null takes the member away, and a
// default the entries of its kind all replace is never read.
TEST_F(EffectTemplateTable, ARowIsItsEntryMergedOverItsKindsDefaults) {
    auto document = DataAssets::Load("EffectTemplates");
    ASSERT_TRUE(document.Ok());
    const engine::Json& list = document.Value()["templates"];
    ASSERT_EQ(list[0]["kind"], "Shot");
    size_t burst = 0;
    while (burst < list.size() && list[burst]["kind"] != "Burst") ++burst;
    ASSERT_LT(burst, list.size());
    struct Case {
        const char* what;
        void (*change)(engine::Json&, size_t burst);
        float shotSpeed, burstSpread;
    };
    const Case cases[] = {
        {"as authored", [](engine::Json&, size_t) {}, 40, 40},
        {"entry over default", [](engine::Json& d, size_t) { d["templates"][0]["speed"] = 12; }, 12, 40},
        {"null takes it away", [](engine::Json& d, size_t b) { d["templates"][b]["spreadAngle"] = nullptr; }, 40, 30},
        {"unread bad default", [](engine::Json& d, size_t) {
             d["defaults"]["Shot"]["speed"] = "fast";
             SetOnEveryShot(d, "speed", 30); }, 30, 40},
        {"kind's defaults not an object", [](engine::Json& d, size_t) {
             d["defaults"]["Shot"] = 5;
             SetOnEveryShot(d, "component", "ShootController");
             SetOnEveryShot(d, "speed", 20); }, 20, 40},
    };
    for (const Case& c : cases) {
        engine::Json copy = document.Value();
        c.change(copy, burst);
        auto rows = EffectTemplates::FromJson(copy);
        ASSERT_TRUE(rows.Ok()) << c.what << ": " << rows.Error();
        const EffectTemplateRow& shot = rows.Value()[0];
        EXPECT_EQ(shot.component, "ShootController") << c.what;
        EXPECT_EQ(shot.speed, c.shotSpeed) << c.what;
        EXPECT_EQ(shot.radius, 0.25f) << c.what;
        EXPECT_EQ(shot.hitEffect, "HitEffectShuriken") << c.what;
        EXPECT_EQ(rows.Value()[burst].spreadAngle, c.burstSpread) << c.what;
    }
}

// The first `from` in `text` replaced by `to`; "" when there is none.
std::string Replaced(std::string text, const char* from, const char* to) {
    const size_t at = text.find(from);
    return at == std::string::npos ? std::string() : text.replace(at, std::strlen(from), to);
}

// The table's text reads straight into the rows its document gives, or the
// same error; what the reader leaves to the document (a null that takes a
// default away, repeats, defaults after the rows) goes through it.
TEST_F(EffectTemplateTable, ItsTextReadsAsItsDocument) {
    auto document = DataAssets::Load("EffectTemplates");
    ASSERT_TRUE(document.Ok());
    struct Case {
        const char* what;
        void (*change)(engine::Json&);
        std::string (*text)(std::string);  // the text as changed, when the change is in it
        bool direct;
    };
    const auto asIs = [](engine::Json&) {};
    const Case cases[] = {
        {"as authored", asIs, nullptr, true},
        {"entry over default", [](engine::Json& d) { d["templates"][0]["speed"] = 12; }, nullptr, true},
        {"unknown members", [](engine::Json& d) { d["templates"][1]["note"] = {1, "x"}; d["extra"] = {{"a", 1}}; },
         nullptr, true},
        {"no kind", [](engine::Json& d) { d["templates"][1].erase("kind"); }, nullptr, true},
        {"bad row", [](engine::Json& d) { d["templates"][16]["numberTakeHit"] = 0; }, nullptr, true},
        {"swapped rows", [](engine::Json& d) { std::swap(d["templates"][0], d["templates"][1]); }, nullptr, true},
        {"missing row", [](engine::Json& d) { d["templates"].erase(d["templates"].size() - 1); }, nullptr, true},
        {"escaped kind", asIs,
         [](std::string t) { return Replaced(t, R"("kind":"Shot")", R"("kind":"Sh\u006ft")"); },
         true},
        {"unknown null and object", [](engine::Json& d) { d["templates"][1]["note"] = {{"a", 1}}; d["templates"][1]["n"] = nullptr; },
         nullptr, true},
        {"kind after members", [](engine::Json& d) {
             engine::Json kind = d["templates"][3]["kind"];
             d["templates"][3].erase("kind");
             d["templates"][3]["kind"] = kind; }, nullptr, true},
        {"null takes it away", [](engine::Json& d) { d["templates"][2]["time"] = nullptr; }, nullptr, false},
        {"unread bad default", [](engine::Json& d) {
             d["defaults"]["Shot"]["speed"] = "fast";
             SetOnEveryShot(d, "speed", 30); }, nullptr, false},
        {"defaults after templates", [](engine::Json& d) {
             engine::Json defaults = d["defaults"];
             d.erase("defaults");
             d["defaults"] = defaults; }, nullptr, false},
        {"kind not a text", [](engine::Json& d) { d["templates"][5]["kind"] = 5; }, nullptr, false},
        {"particles not whole", [](engine::Json& d) { d["templates"][16]["particles"] = 1.5; }, nullptr, false},
        {"repeated kind", asIs,
         [](std::string t) { return Replaced(t, R"("kind":"Shot")", R"("kind":"Effect","kind":"Shot")"); },
         false},
        {"repeated default", asIs,
         [](std::string t) { return Replaced(t, R"("Shot":{)", R"("Shot":{},"Shot":{)"); }, false},
    };
    for (const Case& c : cases) {
        engine::Json copy = document.Value();
        c.change(copy);
        std::string text = copy.dump();
        if (c.text) {
            text = c.text(text);
            ASSERT_FALSE(text.empty()) << c.what;
            auto parsed = engine::ParseJson(text);
            ASSERT_TRUE(parsed.Ok()) << c.what;
            copy = parsed.Value();
        }
        EXPECT_EQ(engine::ReadJsonText<::EffectTemplateTable>(text).has_value(), c.direct) << c.what;
        const auto fromText = EffectTemplates::FromText(text);
        const auto fromDocument = EffectTemplates::FromJson(copy);
        ASSERT_EQ(fromText.Ok(), fromDocument.Ok()) << c.what << ": " << fromText.Error() << fromDocument.Error();
        if (fromText.Ok()) EXPECT_EQ(engine::ToJsonText(fromText.Value()), engine::ToJsonText(fromDocument.Value())) << c.what;
        else EXPECT_EQ(fromText.Error(), fromDocument.Error()) << c.what;
    }
}

TEST_F(EffectTemplateTable, BadTablesAreRefusedWithEveryProblem) {
    auto document = DataAssets::Load("EffectTemplates");
    ASSERT_TRUE(document.Ok());
    struct Case {
        const char* what;
        void (*spoil)(engine::Json&);
        const char* expect;
    };
    const Case cases[] = {
        {"zero hits", [](engine::Json& d) { d["templates"][16]["numberTakeHit"] = 0; }, "numberTakeHit 0 must be 1 or more"},
        {"bullet of one hit", [](engine::Json& d) { d["templates"][8]["numberTakeHit"] = 1; }, "must be 2 or more"},
        {"burst of no hit", [](engine::Json& d) {
             for (auto& t : d["templates"]) if (t["kind"] == "Burst") { t["maxCollisionNumber"] = 0; break; } },
         "maxCollisionNumber 0"},
        {"swapped rows", [](engine::Json& d) { std::swap(d["templates"][0], d["templates"][1]); }, "where effect key 0"},
        {"unknown kind", [](engine::Json& d) { d["templates"][3]["kind"] = "Laser"; }, "unknown kind \"Laser\""},
        {"wrong class", [](engine::Json& d) { d["templates"][4]["component"] = "SkillKame"; }, "a Shot cannot carry"},
        {"missing row", [](engine::Json& d) { d["templates"].erase(d["templates"].size() - 1); }, "243 templates"},
        {"bad hit effect", [](engine::Json& d) { d["templates"][4]["hitEffect"] = "Nope"; }, "hit effect \"Nope\""},
        // Hostile values: each is an error naming the file and the entry, never an escape.
        {"kind not a text", [](engine::Json& d) { d["templates"][5]["kind"] = 5; }, "templates[5]: \"kind\" must be a text"},
        {"defaults not an object", [](engine::Json& d) { d["defaults"] = engine::Json::array({1}); }, "defaults: an object"},
        {"particles not whole", [](engine::Json& d) { d["templates"][16]["particles"] = 1.5; }, "templates[16]"},
        {"particles past int", [](engine::Json& d) { d["templates"][16]["particles"] = 1e10; }, "templates[16]"},
        {"speed past float", [](engine::Json& d) { d["templates"][16]["speed"] = "fast"; }, "templates[16]"},
        {"templates not a list", [](engine::Json& d) { d["templates"] = "all"; }, "EffectTemplates.json"},
    };
    for (const Case& c : cases) {
        engine::Json copy = document.Value();
        c.spoil(copy);
        auto rows = EffectTemplates::FromJson(copy);
        ASSERT_FALSE(rows.Ok()) << c.what;
        EXPECT_NE(rows.Error().find(c.expect), std::string::npos) << c.what << ": " << rows.Error();
        EXPECT_NE(rows.Error().find("EffectTemplates.json"), std::string::npos) << c.what << ": " << rows.Error();
    }
}

}  // namespace
