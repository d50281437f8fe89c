// The fighter templates as data: every authored template checked against its
// class, clips and effect data; the checks themselves catch what a template
// or clip set can get wrong; built templates carry the parts, sound source
// and danger masks their fighters read.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/AnimationEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/CharacterName.h"
#include "game/core/CreepData.h"
#include "game/core/DataAssets.h"
#include "game/core/DataCharacter.h"
#include "game/core/StoryData.h"
#include "game/fight/effects/EffectTemplates.h"
#include "game/fight/fighter/NPCController.h"
#include "game/fight/manager/FightLayers.h"
#include "game/fight/manager/FightRegistry.h"
#include "game/fighters/FighterTemplates.h"

namespace {

// Loads the authored fighter rows, character data, effect rows and story data afresh for each test
// and holds them as the shared input of the checks. Most tests take one row, derive its effect
// list from the character and story data, and pass both to the validator with the effect rows; an
// empty problem list means the row passed. Tests of a fault change a copy of a row, effect list,
// clip set or state machine and look for a telling fragment among the problems. The table tests
// stand apart: they parse small documents without this setup and compare the resulting rows or
// error text.
class FighterTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration comes before any loading or checking, so the tests can look up clip sets
        // and controllers in the registry. The loads below run in dependency order, and each one
        // stops at its first failure: a fatal failure in SetUp keeps the test body from running on
        // half-filled data.
        FightRegistry::RegisterAll();
        // A class may come without a registration hook, so the pointer is tested before the call.
        for (const FighterClass& c : FighterTemplates::Classes())
            if (c.registerEvents) c.registerEvents();
        auto r = FighterTemplates::LoadAuthored();
        ASSERT_TRUE(r) << r.Error();
        rows = r.Value();
        auto d = DataCharacter::LoadAuthored();
        ASSERT_TRUE(d) << d.Error();
        data = d.Value();
        auto e = EffectTemplates::LoadAuthored();
        ASSERT_TRUE(e) << e.Error();
        effects = e.Value();
        auto c = CreepData::LoadAuthored();
        ASSERT_TRUE(c) << c.Error();
        // The story is built from the creep data and the character data together, so both must be
        // loaded before it. The creep data is needed for nothing else here and is not kept in the
        // fixture.
        auto s = StoryData::LoadAuthored(c.Value(), data);
        ASSERT_TRUE(s) << s.Error();
        story = s.Value();
    }
    // Returns a reference into the loaded rows, so a test that wants to alter a row must copy it
    // first. The key must be among the loaded ones. EXPECT is used because a fatal ASSERT only
    // compiles in a function that returns void.
    const FighterTemplateRow& Row(const std::string& key) {
        auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.key == key; });
        EXPECT_NE(it, rows.end()) << key;
        return *it;
    }
    // Derives the effect list from the row as it stands now, including any change the caller made
    // to it. Tests that need to spoil the list itself call the two steps separately.
    std::vector<std::string> Check(const FighterTemplateRow& row) {
        return FighterTemplates::Validate(row, FighterTemplates::EffectListOf(row, data, &story), effects);
    }
    // A substring match in any one problem is enough, so a fault may cause further problems
    // without failing the test, and the rest of a message can be reworded freely.
    static bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    }
    std::vector<FighterTemplateRow> rows;
    DataCharacter data;
    StoryData story;
    std::vector<EffectTemplateRow> effects;
};

TEST_F(FighterTemplatesTest, EveryAuthoredTemplatePassesItsChecks) {
    const auto problems = FighterTemplates::ValidateAll(rows, data, &story, effects);
    // The problems are joined into one text so that a failing run prints all of them at once.
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

TEST_F(FighterTemplatesTest, EveryPlayableIdAndStoryOpponentHasItsTemplates) {
    std::set<std::string> keys;
    // Inserting into the set reports false for a key already there, which catches duplicates while
    // the set for the lookups below is being filled.
    for (const auto& r : rows) EXPECT_TRUE(keys.insert(r.key).second) << r.key << " twice";
    for (const auto& record : data.listDataPrivate) {
        const int id = static_cast<int>(record.name);
        // Id 0 is no playable id, and the table loader rejects it as one, so its record needs no
        // template.
        if (id == 0) continue;
        EXPECT_TRUE(keys.count("Player/" + std::to_string(id))) << id;
        EXPECT_TRUE(keys.count("NPC/" + std::to_string(id))) << id;
    }
    // Story opponents fill 99 to 386, which is 18 groups of 16, or 288 ids. They are fought only
    // by the computer side, so a player template under one of these ids is as wrong as a missing
    // computer one.
    for (int id = 99; id <= 386; ++id) {
        EXPECT_TRUE(keys.count("NPC/" + std::to_string(id))) << id;
        EXPECT_FALSE(keys.count("Player/" + std::to_string(id))) << id;
    }
    // The group table: elites at offsets 2, 5, 10 and 13 of each group of 16,
    // each group's elite and creep classes.
    struct Group {
        const char* elite;
        // Most groups share this creep class, so their entries name only the elite; a group with
        // creeps of its own names both.
        const char* creep = "CreepNPC";
    };
    const Group groups[] = {{"GyruForceEliteNPC"}, {"AndreadEliteNPC"}, {"ManekianEliteNPC"},
                            {"VellEliteNPC"}, {"UniversalEliteNPC"}, {"BooEliteNPC"},
                            {"KaisEliteNPC"}, {"GodsEliteNPC"}, {"SayadianEliteNPC", "CreepSayadian"},
                            {"CoreFighterEliteNPC", "CreepCoreFighter"}, {"BattleEliteNPC"}, {"RoyalEliteNPC"},
                            {"SherinEliteNPC"}, {"Demon1_2EliteNPC"}, {"SayadianEliteNPC"},
                            {"TorroEliteNPC"}, {"BabyGetaEliteNPC"}, {"MigraEliteNPC"}};
    for (int g = 0; g < 18; ++g)
        for (int p = 0; p < 16; ++p) {
            // Group order matters, because the id follows from it. For g = 9 and p = 2 the id is
            // 99 + 144 + 2 = 245, an elite of the Core Fighter group; p = 3 gives 246, one of its
            // creeps.
            const int id = 99 + 16 * g + p;
            const bool elite = p == 2 || p == 5 || p == 10 || p == 13;
            EXPECT_EQ(Row("NPC/" + std::to_string(id)).cls, elite ? groups[g].elite : groups[g].creep) << id;
        }
    // The last group ends at 99 + 16 * 17 + 15 = 386, so 387 is the first id past the story range.
    EXPECT_FALSE(keys.count("NPC/387"));
}

// A table's rows: an override or a group's entry replaces the members it
// names (a list or a field map as a whole) and keeps the rest; rows come in
// table order, an override is used once.
TEST(FighterTemplateTable, RowsTakeEachMemberFromTheTopmostEntryThatNamesIt) {
    // Kind names are free text that "positions" refers to. With "elite" at index 1 only, ids 100
    // and 116 are the elites of the two groups. The second group is left empty so that its rows
    // show the kind's entry alone, and id 7 is listed twice to show which of two equal keys an
    // override reaches.
    const engine::Json doc = engine::Json::parse(R"({
      "defaults": {
        "player": {"class": "P", "clipSet": "Goki", "fields": {"a": "K1"}, "parts": ["shootPoint", "arrow"]},
        "npc": {"class": "N", "clipSet": "Goki", "parts": ["shootPoint"], "flags": {"f": true}}},
      "playable": [7, 7],
      "overrides": [{"key": "NPC/7", "class": "N2", "fields": {"b": "K2"}},
                    {"key": "NPC/100", "clipSet": "Own", "effects": ["E"]}],
      "story": {"positions": ["creep", "elite", "creep", "creep", "creep", "creep", "creep", "creep",
                              "creep", "creep", "creep", "creep", "creep", "creep", "creep", "creep"],
                "creep": {"class": "C", "clipSet": "Creep", "parts": ["x"]},
                "elite": {"class": "E", "clipSet": "Elite", "fields": {"u": "U"}},
                "groups": [{"elite": {"class": "E1", "parts": ["y"]}}, {}]}})");
    auto parsed = FighterTemplates::FromJson(doc);
    ASSERT_TRUE(parsed) << parsed.Error();
    const std::vector<FighterTemplateRow>& rows = parsed.Value();
    // Each playable entry gives a player row and a computer row, so two entries make 4 rows; the
    // two groups add 16 rows each.
    ASSERT_EQ(rows.size(), 4u + 32u);
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Expect {
        // Index into the rows rather than a lookup by key: it checks the order too, and it tells
        // apart the two rows that share the key NPC/7.
        size_t at;
        const char* key;
        int id;
        bool player;
        const char* cls;
        const char* clipSet;
        Fields fields;
        std::vector<std::string> parts;
        std::vector<std::string> effects;
    };
    // NPC/100 passes through all three layers. The elite entry gives class E, clip set Elite and
    // field u; the group replaces the class with E1 and adds part y; the override replaces the
    // clip set with Own and adds effect E. Class E1, clip set Own and the untouched field u
    // remain.
    const Expect cases[] = {
        {0, "Player/7", 7, true, "P", "Goki", {{"a", "K1"}}, {"shootPoint", "arrow"}, {}},
        {1, "NPC/7", 7, false, "N2", "Goki", {{"b", "K2"}}, {"shootPoint"}, {}},
        {3, "NPC/7", 7, false, "N", "Goki", {}, {"shootPoint"}, {}},  // the override went to the first
        {4, "NPC/99", 99, false, "C", "Creep", {}, {"x"}, {}},
        {5, "NPC/100", 100, false, "E1", "Own", {{"u", "U"}}, {"y"}, {"E"}},
        {21, "NPC/116", 116, false, "E", "Elite", {{"u", "U"}}, {}, {}},
    };
    for (const Expect& c : cases) {
        const FighterTemplateRow& r = rows[c.at];
        EXPECT_EQ(r.key, c.key) << c.at;
        EXPECT_EQ(r.id, c.id) << c.key;
        EXPECT_EQ(r.player, c.player) << c.key;
        EXPECT_EQ(r.cls, c.cls) << c.key;
        EXPECT_EQ(r.clipSet, c.clipSet) << c.key;
        EXPECT_EQ(r.fields, c.fields) << c.key;
        EXPECT_EQ(r.parts, c.parts) << c.key;
        EXPECT_EQ(r.effects, c.effects) << c.key;
    }
    // The override of this row names a class and fields but no flags, so the flag from the
    // computer defaults must survive it.
    EXPECT_EQ(rows[1].flags, (std::vector<std::pair<std::string, bool>>{{"f", true}}));
}

// A table's text reads straight into the rows (or the error) of its
// document; what the reader leaves to the document (a value of another type,
// a repeat, a list item that is no text, a kind's entry that is no object)
// goes through it.
TEST(FighterTemplateTable, ItsTextReadsAsItsDocument) {
    const std::string positions = R"(["c","e","c","c","c","c","c","c","c","c","c","c","c","c","c","c"])";
    // Builds a table text around the pieces a case wants to vary. The extra members "other" and
    // "note" are in every text built here, so the direct reader has to get past members of
    // differing types.
    auto table = [&](const std::string& overrides, const std::string& groups = R"([{"name": "G", "e": {"class": "E1"}}, {}])",
                     const std::string& playable = "[7, 7]") {
        return R"({"defaults": {"player": {"class": "P", "clipSet": "Goki", "fields": {"a": "K1"}, "parts": ["shootPoint"]},
                   "npc": {"class": "N", "clipSet": "Goki", "flags": {"f": true}}, "other": 1},
                   "playable": )" + playable + R"(, "overrides": )" + overrides + R"(, "note": [{}],
                   "story": {"positions": )" + positions + R"(, "c": {"class": "C", "clipSet": "Creep", "effects": ["X"]},
                   "e": {"class": "E", "clipSet": "Elite"}, "groups": )" + groups + "}}";
    };
    // The overrides stand in the opposite order to their rows, since NPC/7 precedes NPC/100 in the
    // table, so neither reader may rely on the two orders agreeing.
    const std::string override = R"([{"key": "NPC/100", "clipSet": "Own", "fields": {"u": "K1"}}, {"key": "NPC/7", "class": "N2"}])";
    std::string kindNoEntry = table("[]", "[{}]");
    const std::string elite = R"({"class": "E", "clipSet": "Elite"})";
    // The searched text must match the spelling in the table above character for character; if it
    // is not found, replace throws std::out_of_range. The number 5 then stands where position 1 of
    // the group expects an object.
    kindNoEntry.replace(kindNoEntry.find(elite), elite.size(), "5");
    struct Case {
        const char* what;
        std::string text;
        // Whether the direct text reader accepts the text, which is not the same as the table
        // loading. An override of NPC/8 reads well, for example, yet the load fails because no
        // such row exists.
        bool reads;
    };
    // In the case with the unknown member first, inserting at index 1 places it just behind the
    // opening brace, ahead of every member the reader knows.
    const Case cases[] = {
        {"authored", DataAssets::Text("FighterTemplates").value_or(""), true},
        {"layers", table(override), true},
        {"repeated override", table(R"([{"key": "NPC/7", "class": "A"}, {"key": "NPC/7", "class": "B"}])"), true},
        {"unknown member first", table("[]", "[]", "[7]").insert(1, R"("x": 0, )"), true},
        {"kind's entry no object", kindNoEntry, true},
        {"list item no text", table(R"([{"key": "NPC/7", "parts": ["shootPoint", 5]}])"), false},
        {"flag no bool", table(R"([{"key": "NPC/7", "flags": {"f": 1}}])"), false},
        {"id no integer", table("[]", "[]", "[7.0]"), false},
        {"creep id", table("[]", "[]", "[100]"), false},
        {"override of no row", table(R"([{"key": "NPC/8", "class": "A"}])"), true},
        {"no class", table(R"([{"key": "NPC/7", "class": ""}])"), true},
        {"override without key", table(R"([{"class": "A"}])"), false},
    };
    // Compares the rows member by member. A member added to the row type must be added to both
    // ties, or a difference in it between the two readers goes unseen.
    auto same = [](const FighterTemplateRow& a, const FighterTemplateRow& b) {
        return std::tie(a.key, a.id, a.player, a.cls, a.clipSet, a.fields, a.flags, a.parts, a.effects) ==
               std::tie(b.key, b.id, b.player, b.cls, b.clipSet, b.fields, b.flags, b.parts, b.effects);
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.text.empty()) << c.what;
        // Asks the direct reader on its own. Without this, a reader that gave up on every text and
        // left the work to the document would still pass the comparisons below.
        EXPECT_EQ(engine::ReadJsonText<FighterTemplateTable>(c.text).has_value(), c.reads) << c.what;
        const auto fromText = FighterTemplates::FromText(c.text);
        const auto fromDocument = FighterTemplates::FromJson(engine::Json::parse(c.text));
        // Both ways must succeed or fail together, and a failure must carry the same error text,
        // so a caller cannot tell which way a table was read. Failed loads have no rows to
        // compare, hence the early continue.
        ASSERT_EQ(fromText.Ok(), fromDocument.Ok()) << c.what << ": " << fromText.Error() << fromDocument.Error();
        if (!fromText.Ok()) {
            EXPECT_EQ(fromText.Error(), fromDocument.Error()) << c.what;
            continue;
        }
        // Fatal, because the loop below indexes both lists by the size of the first.
        ASSERT_EQ(fromText.Value().size(), fromDocument.Value().size()) << c.what;
        for (size_t i = 0; i < fromText.Value().size(); ++i)
            EXPECT_TRUE(same(fromText.Value()[i], fromDocument.Value()[i])) << c.what << ": " << fromText.Value()[i].key;
    }
}

// What makes a table fail to load, as its message says it.
TEST(FighterTemplateTable, AFaultyTableNamesEachFault) {
    const std::string positions = R"(["c","c","c","c","c","c","c","c","c","c","c","c","c","c","c","c"])";
    // A small table with one playable id and one group of creeps, so the rows are Player/7, NPC/7
    // and NPC/99 to NPC/114. Faults go either into the defaults or into the members passed as the
    // rest.
    auto table = [&](const std::string& defaults, const std::string& rest) {
        return R"({"defaults": )" + defaults + R"(, "playable": [7], )" + rest + R"(, "story": {"positions": )" +
               positions + R"(, "c": {"class": "C", "clipSet": "Creep"}, "groups": [{}]}})";
    };
    const std::string good = R"({"player": {"class": "P", "clipSet": "Goki"}, "npc": {"class": "N", "clipSet": "Goki"}})";
    struct Case {
        std::string doc;
        // All of these must appear in the one error text, so the loader has to go on collecting
        // after its first fault instead of stopping there.
        std::vector<const char*> faults;
    };
    // A fault is reported under the key of the row that ends up with it, not under the place it
    // was written: the number given as the player defaults shows up as a fault of Player/7. The
    // last document breaks ids and positions at once and must yield all four messages.
    const Case cases[] = {
        {table(good, R"("overrides": [{"key": "NPC/8", "class": "X"}, {"class": "Y"}])"),
         {"overrides: each needs a \"key\"", "overrides: NPC/8 names no template"}},
        {table(good, R"("overrides": [{"key": "NPC/7", "fields": {"a": 1}}])"), {"NPC/7: field \"a\" must name an effect key"}},
        {table(good, R"("overrides": [{"key": "NPC/7", "fields": []}])"), {"NPC/7: \"fields\" must be an object"}},
        {table(good, R"("overrides": [{"key": "Player/7", "flags": []}])"), {"Player/7: \"flags\" must be an object"}},
        {table(good, R"("overrides": [{"key": "Player/7", "clipSet": ""}])"), {"Player/7: no \"clipSet\""}},
        {table(good, R"("overrides": [{"key": "NPC/99", "class": ""}, {"key": "NPC/100", "class": ""}])"),
         {"NPC/99: no \"class\"", "NPC/100: no \"class\""}},
        {table(R"({"player": 5, "npc": {"class": "N", "clipSet": "Goki"}})", R"("overrides": [])"),
         {"Player/7: an object expected"}},
        {R"({"playable": ["7", 0, 100], "story": {"positions": ["c"]}})",
         {"playable: ids must be integers", "playable: 0 is no playable id", "playable: 100 is no playable id",
          "story: 1 positions, 16 needed"}},
    };
    for (const Case& c : cases) {
        auto parsed = FighterTemplates::FromJson(engine::Json::parse(c.doc));
        ASSERT_FALSE(parsed) << c.doc;
        for (const char* fault : c.faults) EXPECT_NE(parsed.Error().find(fault), std::string::npos) << parsed.Error();
    }
}

// Each fault a template or its clips can carry, as the check reports it.
TEST_F(FighterTemplatesTest, ChecksReportWhatATemplateGetsWrong) {
    struct Case {
        const char* what;
        // Receives the row and its effect list separately, so a case can break one while the other
        // stays right.
        std::function<void(FighterTemplateRow&, std::vector<std::string>&)> spoil;
        const char* expected;
    };
    // The wrong-kind case gives skillUltimate a key that does exist and is in the effect list, but
    // it belongs to a projectile where the field needs a beam. Only the kind check can catch that.
    const Case cases[] = {
        {"unknown class", [](auto& r, auto&) { r.cls = "NoSuchController"; }, "no fighter class"},
        {"class of the other side", [](auto& r, auto&) { r.cls = "NpcGoki"; }, "is a computer class"},
        {"missing part", [](auto& r, auto&) { std::erase(r.parts, "parDash"); }, "part \"parDash\" is missing"},
        {"missing class part", [](auto& r, auto&) { std::erase(r.parts, "parTuluc"); }, "part \"parTuluc\" is missing"},
        {"unknown part", [](auto& r, auto&) { r.parts.push_back("wings"); }, "unknown part \"wings\""},
        {"key field unset", [](auto& r, auto&) { r.fields.clear(); }, "skillUltimate is not set"},
        {"key field unknown", [](auto& r, auto&) { r.fields.emplace_back("skill9Tag", "GokiUltimate"); },
         "no effect-key field \"skill9Tag\""},
        {"key of the wrong kind", [](auto& r, auto&) { r.fields = {{"skillUltimate", "GokiAnotherSkill"}}; },
         "needs a Beam"},
        {"fired key not in the effect list", [](auto&, auto& list) { std::erase(list, "GokiAnotherSkill"); },
         "\"GokiAnotherSkill\", which is not in its effect list"},
        {"hit effect not in the effect list", [](auto&, auto& list) { std::erase(list, "GokiExplosionUltimate"); },
         "hit effect \"GokiExplosionUltimate\""},
        {"clip set missing", [](auto& r, auto&) { r.clipSet = "NoSuchClips"; }, "does not load"},
    };
    for (const Case& c : cases) {
        // A copy for each case, so that one fault does not carry over into the next.
        FighterTemplateRow row = Row("Player/15");
        std::vector<std::string> list = FighterTemplates::EffectListOf(row, data);
        // The row must pass before it is spoiled; otherwise a problem that was there from the
        // start could be taken for the one the case provokes. The list is derived before spoiling,
        // so a changed class or field does not alter it.
        ASSERT_TRUE(FighterTemplates::Validate(row, list, effects).empty());
        c.spoil(row, list);
        EXPECT_TRUE(Mentions(FighterTemplates::Validate(row, list, effects), c.expected)) << c.what;
    }
}

TEST_F(FighterTemplatesTest, ChecksReportClipEventsTheClassLacksAndUnendedTeleports) {
    // Goki's clips carry no teleport; under the Blue twin's class they are
    // fine, and Blue's teleport clip under Goki's twin names events it lacks.
    FighterTemplateRow blue = Row("NPC/21");
    EXPECT_TRUE(Check(blue).empty());
    FighterTemplateRow goki = Row("NPC/15");
    goki.clipSet = "GokiSSJBlue";
    EXPECT_TRUE(Mentions(Check(goki), "StartTele"));
    // A clip that starts a teleport and never ends it, or never clears the
    // invulnerability, is reported: Blue's, and the Core Fighter elite's whose
    // dash only its push ends.
    auto without = [&](const char* key, const char* clipSet, std::initializer_list<const char*> names) {
        const FighterTemplateRow row = Row(key);
        auto loaded = FightRegistry::ClipSetOf(clipSet);
        EXPECT_TRUE(loaded);
        // The lambda returns a value, so it cannot stop with ASSERT. It returns a made-up problem
        // instead, which also fails the callers that expect an empty list.
        if (!loaded) return std::vector<std::string>{"no clips"};
        // The events are removed from a copy, so the set obtained from the registry stays whole.
        engine::ClipSet clips = *loaded;
        // Clips are keyed in lower case, unlike the state name AnotherSkill. Every event whose
        // function is in the list goes, however often the clip fires it; an empty list leaves the
        // clip unchanged.
        std::erase_if(clips.clips.find("anotherskill")->second.events, [&](const engine::AnimationEvent& e) {
            return std::find(names.begin(), names.end(), e.functionName) != names.end();
        });
        // The edited clips are handed in explicitly, so the check judges them and not the set the
        // row names.
        return FighterTemplates::Validate(row, FighterTemplates::EffectListOf(row, data, &story), effects, &clips);
    };
    // With nothing removed the clip must pass, which ties the reports below to the missing events
    // alone.
    EXPECT_TRUE(without("NPC/21", "GokiSSJBlue", {}).empty());
    EXPECT_TRUE(Mentions(without("NPC/21", "GokiSSJBlue", {"DmgToTargetPush", "Skill3Tuluc"}),
                         "invulnerable after its teleport"));
    // Ending the teleport and ending the invulnerability are separate duties with separate
    // messages, so losing StopTele alone is reported even though the events that clear the
    // invulnerability are still there.
    EXPECT_TRUE(Mentions(without("NPC/21", "GokiSSJBlue", {"StopTele"}), "never ends it"));
    EXPECT_TRUE(without("NPC/245", "CoreFighterElite", {}).empty());
    EXPECT_TRUE(Mentions(without("NPC/245", "CoreFighterElite", {"DmgToTargetPush"}), "invulnerable after its teleport"));
}

// The state machines: the authored ones pass; each fault is reported.
TEST_F(FighterTemplatesTest, StateMachineChecksReportStaleReleasesComboExitsAndStuckRequests) {
    for (auto controller : {FightRegistry::PlayerController(), FightRegistry::NpcController()}) {
        ASSERT_TRUE(controller);
        EXPECT_TRUE(FighterTemplates::ValidateController(*controller).empty()) << controller->name;
    }
    // Builds the integer test that moves use between their states. A move's integer becomes 2 when
    // its charge is over, so the value 2 used below is the release condition.
    auto on = [](const char* parameter, int value) {
        engine::AnimatorCondition c;
        c.parameter = parameter;
        c.mode = engine::AnimatorConditionMode::Equals;
        c.intValue = value;
        c.hasValue = true;
        return c;
    };
    // Returns a reference into the controller passed in, so the cases edit that controller itself.
    // The name must be one of its states.
    auto state = [](engine::AnimatorController& c, const char* name) -> engine::AnimatorStateDef& {
        return *std::find_if(c.states.begin(), c.states.end(), [&](const auto& s) { return s.name == name; });
    };
    struct Case {
        const char* what;
        std::function<void(engine::AnimatorController&)> spoil;
        const char* expected;
    };
    // Some fighters leave a move's integer at 2 after the move has ended. A release reachable from
    // Idle or from any state would then fire again with no charge before it, so it may lead only
    // out of the charge. The charge in turn needs that exit, or the fighter would stay in it.
    const Case cases[] = {
        {"release from any state", [&](auto& c) { c.anyStateTransitions.push_back({.to = "Ultimate", .conditions = {on("Ultimate", 2)}}); },
         "Ultimate == 2 leads from any state"},
        {"release from idle", [&](auto& c) { state(c, "Idle").transitions.push_back({.to = "AnotherSkill", .conditions = {on("AnotherSkill", 2)}}); },
         "AnotherSkill == 2 leads from Idle"},
        {"combo out of a move", [&](auto& c) {
             engine::AnimatorCondition combo;
             combo.parameter = "CanCombo";
             state(c, "AnotherSkill").transitions.push_back({.to = "Attack1", .conditions = {combo}});
         }, "AnotherSkill leads to Attack1 on \"CanCombo\""},
        {"charge never left", [&](auto& c) { state(c, "InitUltimate").transitions.clear(); },
         "InitUltimate is never left on Ultimate == 2"},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so faults do not pile up and the registry's controller
        // stays usable for other tests.
        engine::AnimatorController controller = *FightRegistry::PlayerController();
        c.spoil(controller);
        EXPECT_TRUE(Mentions(FighterTemplates::ValidateController(controller), c.expected)) << c.what;
    }
}

TEST_F(FighterTemplatesTest, BuiltTemplatesCarryTheirPartsSoundAndDangerMasks) {
    engine::Runtime rt;
    // The layers are defined before anything is built, because the masks compared at the end
    // depend on them.
    FightLayers::Define();
    rt.BeginConstruction();  // built as a template is: awake only once placed in a fight
    // One key for each sort of template: a player, its computer twin, a teleporting twin, a story
    // elite (101 is offset 2 of the first group) and a creep (99 is offset 0).
    for (const char* key : {"Player/15", "NPC/15", "NPC/21", "NPC/101", "NPC/99"}) {
        const FighterTemplateRow& row = Row(key);
        engine::GameObject* go = FighterTemplates::Build(row);
        ASSERT_NE(go, nullptr) << key;
        EXPECT_NE(go->GetComponent<engine::AudioSource>(), nullptr) << key;
        // Looked up by the base class, so the same line finds player, twin, elite and creep
        // controllers alike.
        auto* f = go->GetComponent<BaseController>();
        ASSERT_NE(f, nullptr) << key;
        EXPECT_EQ(f->isPlayer, row.player);
        EXPECT_EQ(static_cast<int>(f->characterName), row.id);
        EXPECT_TRUE(f->shootPoint) << key;
        EXPECT_TRUE(f->parDefense && f->particlePowerUp && f->parDash && f->particleLandingGround) << key;
        // The arrow is a part of player templates; computer rows are not asked for one.
        if (row.player) {
            EXPECT_TRUE(f->arrow) << key;
        }
        // The danger masks belong to the computer controller, so for the player template the cast
        // gives null and the block is skipped.
        if (auto* npc = dynamic_cast<NPCController*>(f)) {
            EXPECT_EQ(npc->layerShoot, FightLayers::NpcLayerShoot) << key;
            EXPECT_EQ(npc->layerSkill, FightLayers::NpcLayerSkill) << key;
            EXPECT_EQ(npc->layerBoxAtk, FightLayers::NpcLayerBoxAtk) << key;
        }
    }
}

}  // namespace
