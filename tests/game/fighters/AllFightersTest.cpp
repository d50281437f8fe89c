// Every fighter template fights: each playable id on both sides and each
// story creep and elite on a fixture level, headless against the random
// pilot, with shots and special moves fired from the fighters' own classes
// and hitting (seen in the trace).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "game/core/CharacterName.h"
#include "game/core/CreepData.h"
#include "game/core/DataCharacter.h"
#include "game/core/StoryData.h"
#include "game/fighters/FighterTemplates.h"
#include "tests/support/PilotFight.h"
#include "tests/support/TraceField.h"

namespace {

struct Tally {
    std::map<std::string, int> skills;  // "side/kind" of every skill fired
    std::map<std::string, int> keys;    // "side/key" of every release fired
    int hitsOnPlayer = 0;
    int hitsOnNpc = 0;
    int errors = 0;
};

using tracefield::Field;

Tally Fight(pilotfight::Options o, float seconds) {
    Tally t;
    engine::Trace::OpenSink([&](std::string_view line) {
        const std::string event = Field(line, "ev");
        if (event == "skill") {
            ++t.skills[Field(line, "side") + "/" + Field(line, "kind")];
            ++t.keys[Field(line, "side") + "/" + Field(line, "key")];
        } else if (event == "strike") {
            ++t.keys[Field(line, "side") + "/strike"];
        } else if (event == "hit" && Field(line, "attacker") != "0") {
            ++(Field(line, "side") == "player" ? t.hitsOnPlayer : t.hitsOnNpc);
        }
    });
    {
        pilotfight::PilotFight fight(o);
        EXPECT_TRUE(fight.problem().empty()) << fight.problem();
        fight.Run(seconds);
        EXPECT_TRUE(fight.problem().empty()) << fight.problem();
    }
    engine::Trace::Close();
    return t;
}

int Count(const Tally& t, const std::string& side, std::initializer_list<const char*> kinds) {
    int n = 0;
    for (const char* k : kinds) {
        auto it = t.skills.find(side + "/" + k);
        if (it != t.skills.end()) n += it->second;
    }
    return n;
}

std::vector<int> PlayableIds() {
    std::vector<int> ids;
    auto rows = FighterTemplates::LoadAuthored();
    if (!rows) return ids;
    for (const auto& r : rows.Value())
        if (r.player) ids.push_back(r.id);
    return ids;
}

// The authored story data: each opponent's record of its first level.
const StoryData& Story() {
    static const StoryData story = [] {
        auto creeps = CreepData::LoadAuthored();
        auto fighters = DataCharacter::LoadAuthored();
        if (!creeps || !fighters) return StoryData{};
        auto s = StoryData::LoadAuthored(creeps.Value(), fighters.Value());
        return s ? s.Value() : StoryData{};
    }();
    return story;
}

constexpr const char* kReleases[] = {"beam", "projectile", "burst", "stationary", "bullet"};

int Releases(const Tally& t, const std::string& side) {
    int n = 0;
    for (const char* k : kReleases) n += Count(t, side, {k});
    return n;
}

// Each id once per side in the fast form: every fight pairs two ids.
TEST(AllFighters, EveryPlayableIdFightsOnBothSides) {
    const std::vector<int> ids = PlayableIds();
    ASSERT_FALSE(ids.empty());
    constexpr ModeNpc kLevels[] = {ModeNpc::Medium, ModeNpc::Hard, ModeNpc::Extreme};
    Tally all;
    std::map<int, int> fired;  // per id, over its fight on each side
    for (size_t i = 0; i < ids.size(); ++i) {
        pilotfight::Options o;
        o.seed = 500 + i;
        o.soakFighters = false;
        o.difficulty = kLevels[i % 3];
        o.playerId = ids[i];
        o.npcId = ids[(i + 7) % ids.size()];
        const Tally t = Fight(o, 60);
        fired[o.playerId] += Count(t, "player", {"shot"}) + Releases(t, "player");
        fired[o.npcId] += Count(t, "npc", {"shot"}) + Releases(t, "npc");
        EXPECT_GT(t.hitsOnPlayer + t.hitsOnNpc, 0) << o.playerId << " vs " << o.npcId;
        for (const auto& [k, v] : t.skills) all.skills[k] += v;
        all.hitsOnPlayer += t.hitsOnPlayer;
        all.hitsOnNpc += t.hitsOnNpc;
    }
    for (int id : ids) EXPECT_GT(fired[id], 0) << "fighter " << id << " fired nothing in its two fights";
    for (const char* side : {"player", "npc"})
        for (const char* kind : {"shot", "beam", "projectile"})
            EXPECT_GT(Count(all, side, {kind}), 0) << side << " never fired a " << kind;
    EXPECT_GT(all.hitsOnPlayer, 0);
    EXPECT_GT(all.hitsOnNpc, 0);
}

// Each story class's own moves, as the trace names them: release kinds,
// "strike" and "dash_move". An empty list: the class fires nothing at all.
struct StoryClass {
    const char* cls;
    std::vector<std::string> moves;
};
const StoryClass kStoryClasses[] = {
    {"SayadianEliteNPC", {"burst", "projectile"}},    {"Demon1_2EliteNPC", {"burst", "projectile"}},
    {"RoyalEliteNPC", {"burst", "beam"}},             {"SherinEliteNPC", {"burst", "beam"}},
    {"BabyGetaEliteNPC", {"burst", "beam"}},          {"MigraEliteNPC", {"burst", "projectile"}},
    {"BattleEliteNPC", {"burst", "stationary"}},      {"TorroEliteNPC", {"burst", "strike"}},
    {"CoreFighterEliteNPC", {"burst", "dash_move", "strike"}},
    {"GodsEliteNPC", {"stationary"}},                 {"ManekianEliteNPC", {"beam"}},
    {"UniversalEliteNPC", {"beam"}},                  {"VellEliteNPC", {"projectile", "dash_move"}},
    {"GyruForceEliteNPC", {"projectile"}},            {"AndreadEliteNPC", {"projectile"}},
    {"BooEliteNPC", {"projectile"}},                  {"CreepCoreFighter", {"projectile"}},
    {"CreepSayadian", {"burst"}},                     {"KaisEliteNPC", {}},
};

// What one story opponent did: its own moves, and those followed by a hit
// on the player within 2 s; whether it ever charged or shot.
struct OwnMoves {
    std::map<std::string, int> fired, hit;
    int charges = 0, shots = 0, hitsOnPlayer = 0;
};

OwnMoves FightStory(int id, uint64_t seed) {
    OwnMoves m;
    std::vector<std::pair<std::string, float>> open;  // move, time fired
    engine::Trace::OpenSink([&](std::string_view line) {
        if (Field(line, "side") == "player" && Field(line, "ev") == "hit" && Field(line, "attacker") == std::to_string(id)) {
            ++m.hitsOnPlayer;
            const float t = std::stof(Field(line, "t"));
            for (const auto& [move, at] : open)
                if (t - at <= 2) ++m.hit[move];
            std::erase_if(open, [&](const auto& o) { return t - o.second <= 2; });
            return;
        }
        if (Field(line, "side") != "npc") return;
        const std::string event = Field(line, "ev");
        std::string move;
        if (event == "skill") move = Field(line, "kind");
        else if (event == "strike" || event == "dash_move") move = event;
        else if (event == "charge") ++m.charges;
        if (move == "shot") ++m.shots;
        else if (!move.empty()) {
            ++m.fired[move];
            open.emplace_back(move, std::stof(Field(line, "t")));
        }
    });
    {
        pilotfight::Options o;
        o.seed = seed;
        o.soakFighters = false;
        o.story = true;
        const CharacterPrivateData* record = Story().GetPrivateData(id);
        EXPECT_NE(record, nullptr) << id;
        if (record) o.storyOpponent = *record;
        o.playerId = 15;
        o.npcId = id;
        pilotfight::PilotFight fight(o);
        EXPECT_TRUE(fight.problem().empty()) << fight.problem();
        fight.Run(60);
        EXPECT_TRUE(fight.problem().empty()) << fight.problem();
    }
    engine::Trace::Close();
    return m;
}

// Every creep and elite fights on its level; each class's own moves run and
// hit over its fighters' fights; a plain creep never charges, and the elite
// without moves of its own neither charges nor fires.
TEST(AllFighters, EveryStoryOpponentFightsOnItsLevelWithItsOwnMoves) {
    auto rows = FighterTemplates::LoadAuthored();
    ASSERT_TRUE(rows);
    std::map<int, std::string> classOf;
    for (const auto& r : rows.Value())
        if (!r.player) classOf[r.id] = r.cls;
    std::map<std::string, OwnMoves> byClass;
    int hitsOnPlayer = 0, shots = 0;
    auto lacking = [&](const std::string& cls) {
        for (const StoryClass& sc : kStoryClasses)
            if (sc.cls == cls)
                for (const std::string& move : sc.moves)
                    if (byClass[cls].hit[move] == 0) return true;
        return false;
    };
    // Every id once; then, with other seeds, the fighters of a class whose
    // moves have not all run and hit yet (a short fight may end first).
    for (int round = 0; round < 4; ++round) {
        for (int id = 99; id <= 386; ++id) {
            if (round > 0 && !lacking(classOf[id])) continue;
            const OwnMoves m = FightStory(id, 900 + static_cast<uint64_t>(id) + 1000 * static_cast<uint64_t>(round));
            OwnMoves& c = byClass[classOf[id]];
            for (const auto& [k, v] : m.fired) c.fired[k] += v;
            for (const auto& [k, v] : m.hit) c.hit[k] += v;
            c.charges += m.charges;
            c.shots += m.shots;
            shots += m.shots;
            hitsOnPlayer += m.hitsOnPlayer;
            if (classOf[id] == "CreepNPC") {
                EXPECT_EQ(m.charges, 0) << "NPC/" << id << " charged a special move";
            }
        }
    }
    EXPECT_GT(shots, 0);
    EXPECT_GT(hitsOnPlayer, 0);
    for (const StoryClass& sc : kStoryClasses) {
        SCOPED_TRACE(sc.cls);
        OwnMoves& c = byClass[sc.cls];
        if (sc.moves.empty()) {
            EXPECT_EQ(c.charges + c.shots, 0);
            EXPECT_TRUE(c.fired.empty());
        }
        for (const std::string& move : sc.moves) {
            EXPECT_GT(c.fired[move], 0) << move << " never ran";
            EXPECT_GT(c.hit[move], 0) << move << " never hit";
        }
    }
}

// Each computer twin with its own class, against the player on every
// difficulty: both its releases fire (a strike counts as one) and it hits
// the player.
TEST(AllFighters, EachComputerTwinFiresItsOwnReleasesOnEveryDifficulty) {
    struct Twin {
        int id;
        const char* ultimateKey;
        const char* otherKey;
    };
    const Twin twins[] = {
        {84, "AsukaUltimate", "AsukaAnotherSkill"},       {1019, "BabyGetaForm1Skill2", "BabyGetaForm1Skill3"},
        {1020, "BabyGetaForm2Skill2", "BabyGetaForm2Skill3"}, {65, "BrolinUltimate", "BrolinAnotherSkill"},
        {95, "KabaSkill2", "KabaSkill3"},                 {88, "KarienSkill2", "KarienSkill3"},
        {1001, "KasindaiSkill2", "KasindaiSkill3"},       {1008, "MekarubaForm1Skill2", "MekarubaForm2Skill3"},
        {63, "strike", "ChampoAnotherSkill"},             {82, "HeatUltimate", "HeatSkill3"},
        {34, "parTuluc", "Andread18AnotherSkillExplosion"},
        {17, "GokiUltimate", "GokiSSJ2AnotherSkill"},     {47, "strike", "GokanAnotherSkill"},
        {27, "RilinUltimate", "strike"},                  {43, "TrankUltimate", "TrankAnotherSkill"},
        {72, "RyjenUltimate", "RyjenAnotherSkill"},       {70, "SamazuUltimate", "strike"},
        {42, "SappaUltimate", "SappaAnotherSkill"},       {89, "KelfalaSkill2", "KelfalaSkill3"},
        {59, "strike", "FatBooAnotherSkill"},
        {26, "TasukeSusanoUltimate", "strike"},           {73, "VigittoUltimate", "VigittoSword"},
        {56, "EvilBooUltimate", "EvilBooAnotherSkill"},
    };
    constexpr ModeNpc kLevels[] = {ModeNpc::Easy, ModeNpc::Medium, ModeNpc::Hard, ModeNpc::Extreme};
    for (const Twin& twin : twins) {
        Tally all;
        for (ModeNpc level : kLevels) {
            pilotfight::Options o;
            o.seed = 70 + static_cast<uint64_t>(level);
            o.soakFighters = false;
            o.difficulty = level;
            o.playerId = 15;
            o.npcId = twin.id;
            const Tally t = Fight(o, 90);
            EXPECT_GT(t.hitsOnPlayer, 0) << "NPC/" << twin.id << " at difficulty " << static_cast<int>(level);
            for (const auto& [k, v] : t.keys) all.keys[k] += v;
        }
        EXPECT_GT(all.keys[std::string("npc/") + twin.ultimateKey], 0) << "NPC/" << twin.id;
        EXPECT_GT(all.keys[std::string("npc/") + twin.otherKey], 0) << "NPC/" << twin.id;
    }
}

// Each listed class on the player's side fires every key it owns (the fixed
// keys of its releases and those its template fields name) and lands hits;
// a class with a teleport teleports, and strikes (or releases) after it when
// a DmgToTarget event ends it; a class whose moves move or strike shows
// those events too. (TorroController fires no skill object: its strikes are
// checked with the other teleporting fighters.)
TEST(AllFighters, EachPlayerClassFiresItsOwnReleasesAndHits) {
    const std::map<std::string, std::vector<std::string>> ownMoves = {
        {"GotekController", {"dash_move"}},
        {"Andread16Controller", {"dash_move", "strike"}},
        {"Andread17Controller", {"blink", "strike"}},
        {"Andread21Controller", {"dash_move", "blink", "strike"}},
        {"RasashiController", {"dash_move"}},
    };
    const char* classes[] = {"GokiController",     "AsukaController",  "BabyGetaController", "BrolinController",
                             "MekarubaController", "TarunoController", "PisoloController",   "WixController",
                             "GokiSSJBlueController", "GokiSSJ2Controller", "MigraController",
                             "ChampoController",      "HeatController",
                             "DarubaController",      "FyuController",    "CullerController",
                             "VigittoController",     "TasukeSusanooController", "EvilBooController",
                             "TrankController",       "RilinController",  "ToraForm1Controller",

                             "SamazuController",      "KelfalaController", "KelfalaLegendController",
                             "RevetaController",      "RevetaSSj4GodController",
                             "FatbooController",      "RyjenController",   "SappaController",
                             "Andread18Controller",   "HaretController",  "BeerasController",
                             "GotekController",       "Andread16Controller", "Andread17Controller",
                             "Andread21Controller",   "RasashiController"};
    auto rows = FighterTemplates::LoadAuthored();
    ASSERT_TRUE(rows) << rows.Error();
    for (const char* name : classes) {
        const FighterClass* cls = nullptr;
        for (const FighterClass& c : FighterTemplates::Classes())
            if (c.name == name) cls = &c;
        ASSERT_NE(cls, nullptr) << name;
        const FighterTemplateRow* row = nullptr;
        for (const auto& r : rows.Value())
            if (r.player && r.cls == name && !row) row = &r;
        ASSERT_NE(row, nullptr) << name;
        std::map<std::string, int> keys;
        for (const FiredKey& k : cls->fixedKeys)
            if (!k.kind.empty() && k.kind != "Shot" && k.kind != "Effect") keys[k.key] = 0;
        for (const auto& [field, value] : row->fields)
            if (const KeyField* f = cls->Field(field); f && std::string_view(f->kind) != "Effect") keys[value] = 0;
        int hits = 0, teleports = 0, strikes = 0, releases = 0;  // strikes: and releases after a teleport
        std::map<std::string, int> moves;
        engine::Trace::OpenSink([&](std::string_view line) {
            const std::string event = Field(line, "ev");
            if (Field(line, "side") == "player") {
                ++moves[event];
                teleports += event == "teleport";
                releases += event == "skill" && Field(line, "kind") != "shot";
                strikes += event == "strike" ||
                           (teleports > 0 && event == "skill" && Field(line, "kind") != "shot");
            }
            if (event == "skill" && Field(line, "side") == "player")
                if (auto it = keys.find(Field(line, "key")); it != keys.end()) ++it->second;
            if (event == "hit" && Field(line, "attacker") == std::to_string(row->id)) ++hits;
        });
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            pilotfight::Options o;
            o.seed = 700 + seed;
            o.soakFighters = false;
            o.difficulty = ModeNpc::Easy;
            o.healthScale = 4;  // long enough for the mana of both moves
            o.playerId = row->id;
            o.npcId = 15;
            pilotfight::PilotFight fight(o);
            ASSERT_TRUE(fight.problem().empty()) << fight.problem();
            fight.Run(90);
            if (releases + strikes > 0 && std::all_of(keys.begin(), keys.end(), [](const auto& k) { return k.second > 0; })) break;
        }
        engine::Trace::Close();
        for (const auto& [key, fired] : keys) EXPECT_GT(fired, 0) << name << " never fired " << key;
        EXPECT_GT(hits, 0) << name;
        EXPECT_GT(releases + strikes, 0) << name;  // a class of strikes alone fires no skill object
        if (auto it = ownMoves.find(name); it != ownMoves.end()) {
            for (const std::string& move : it->second) EXPECT_GT(moves[move], 0) << name << " never ran " << move;
        }
        if (!cls->invulnerabilityEnds.empty()) {
            EXPECT_GT(teleports, 0) << name;
        }
        if (std::any_of(cls->invulnerabilityEnds.begin(), cls->invulnerabilityEnds.end(),
                        [](const std::string& e) { return e.starts_with("DmgToTarget"); })) {
            EXPECT_GT(strikes, 0) << name;
        }
    }
}

// Through the real templates: at Hard and Extreme the computer senses the
// player's shots, skills and combo hit box (danger tables 6-8 chosen), and
// both fighters play their own sounds on their own sources.
TEST(AllFighters, ComputerSensesDangerAndFightersSoundOnTheirOwnSources) {
    for (ModeNpc level : {ModeNpc::Hard, ModeNpc::Extreme}) {
        int danger = 0;
        std::map<std::string, int> ownSounds;  // source object -> plays
        engine::Trace::OpenSink([&](std::string_view line) {
            const std::string event = Field(line, "ev");
            if (event == "npc_decision") {
                const std::string table = Field(line, "table");
                danger += table == "6" || table == "7" || table == "8";
            } else if (event == "sound" && Field(line, "kind") == "source") {
                ++ownSounds[Field(line, "source")];
            }
        });
        for (uint64_t seed = 1; seed <= 3; ++seed) {
            pilotfight::Options o;
            o.seed = seed;
            o.soakFighters = false;
            o.difficulty = level;
            o.playerId = 15;
            o.npcId = 96;
            pilotfight::PilotFight fight(o);
            ASSERT_TRUE(fight.problem().empty()) << fight.problem();
            fight.Run(60);
        }
        engine::Trace::Close();
        EXPECT_GT(danger, 0) << "difficulty " << static_cast<int>(level);
        EXPECT_GT(ownSounds["Player15"], 0) << "difficulty " << static_cast<int>(level);
        EXPECT_GT(ownSounds["NPC96"], 0) << "difficulty " << static_cast<int>(level);
    }
}

}  // namespace
