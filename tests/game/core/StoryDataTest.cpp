// The story data asset: the authored campaign loads and holds together (every
// creep in its group's map, difficulty and rewards rising, dialogue terms in
// both languages), the checks catch broken levels, and the game state takes
// its number of playable levels from it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "CoreFixture.h"
#include "engine/locale/Localization.h"
#include "game/core/CreepData.h"
#include "game/core/CreepId.h"
#include "game/core/DataCharacter.h"
#include "game/core/StoryData.h"

namespace {

// Loads the authored fighters, creeps and story once and checks the campaign built from them: who
// fights where, how the numbers rise and whether the dialogue has its texts. The story is loaded
// last because it is checked against the other two. A second group of checks makes small levels by
// hand and breaks one field at a time to see that validation names the level and the reason. The
// last test compares the game state's level count and record lengths with the same asset.
struct Authored {
    DataCharacter fighters;
    CreepData creeps;
    StoryData story;
};

// Loaded on the first call and shared read-only by the tests after it. A value-returning lambda
// cannot use fatal assertions, so a failed load is reported once and leaves that part
// default-constructed. Tests therefore check for levels before they rely on them.
const Authored& Load() {
    static const Authored authored = [] {
        Authored a;
        auto fighters = DataCharacter::LoadAuthored();
        EXPECT_TRUE(fighters.Ok()) << fighters.Error();
        if (fighters) a.fighters = fighters.Value();
        auto creeps = CreepData::LoadAuthored();
        EXPECT_TRUE(creeps.Ok()) << creeps.Error();
        if (creeps) a.creeps = creeps.Value();
        auto story = StoryData::LoadAuthored(a.creeps, a.fighters);
        EXPECT_TRUE(story.Ok()) << story.Error();
        if (story) a.story = story.Value();
        return a;
    }();
    return authored;
}

TEST(StoryDataAsset, EveryMapFightsItsCreepGroupInOrderWithTwoPlayableBosses) {
    const auto& levels = Load().story.elementStoryData;
    ASSERT_EQ(levels.size(), static_cast<size_t>(StoryData::LevelsPerMap * StoryData::MapCount));
    // Maps an opponent id to its level. emplace reports false for an id already present, which is
    // how a repeated opponent is caught.
    std::map<int, int> levelOf;
    for (size_t l = 0; l < levels.size(); ++l) {
        const int id = static_cast<int>(levels[l].characterStoryData.name);
        EXPECT_TRUE(levelOf.emplace(id, static_cast<int>(l)).second) << "opponent " << id << " fights twice";
        // With 18 levels to a map, level 20 is map 1, place 2. The 324 levels hold 288 creeps (99
        // to 386), which leaves 36 playable bosses, two for each of the 18 maps at places 8 and
        // 17.
        const int map = static_cast<int>(l) / StoryData::LevelsPerMap;
        if (IsCreepId(id)) {
            EXPECT_EQ(CreepGroupOf(id), map) << "level " << l;
            EXPECT_NE(Load().creeps.GetInforCreep(id), nullptr) << id;
        } else {
            const int place = static_cast<int>(l) % StoryData::LevelsPerMap;
            EXPECT_TRUE(place == 8 || place == 17) << "playable opponent " << id << " at level " << l;
        }
    }
    for (int id = kFirstCreepId; id <= kLastCreepId; ++id) {
        // Fatal, because operator[] below would insert a missing id as level 0 and make the order
        // check meaningless.
        ASSERT_TRUE(levelOf.count(id)) << "creep " << id << " fights nowhere";
        // Order is compared only inside a group. The first id is left out since the id before it
        // is no creep and has no entry.
        if (id > kFirstCreepId && CreepGroupOf(id) == CreepGroupOf(id - 1)) {
            EXPECT_GT(levelOf[id], levelOf[id - 1]) << "a group's members come in id order";
        }
    }
}

TEST(StoryDataAsset, DifficultyStatsAndRewardsRiseAlongTheCampaign) {
    const auto& levels = Load().story.elementStoryData;
    ASSERT_FALSE(levels.empty());
    const ElementStoryData* lastCreep = nullptr;
    for (size_t l = 0; l < levels.size(); ++l) {
        const ElementStoryData& level = levels[l];
        const auto& opp = level.characterStoryData;
        // Repeat rewards may equal the first-win rewards but not exceed them. This stands before
        // the skip below, so it covers bosses and elites too.
        EXPECT_LE(level.rewardGoldStorySecond, level.rewardGoldStory) << l;
        EXPECT_LE(level.rewardGemsStorySecond, level.rewardGemsStory) << l;
        // Elites and playable bosses are peaks in the curve. Skipping them before lastCreep is
        // updated keeps the next ordinary creep from being measured against a peak.
        if (!IsCreepId(static_cast<int>(opp.name)) || IsEliteId(static_cast<int>(opp.name))) continue;
        if (lastCreep) {  // creep after creep: nothing gets easier or poorer
            const auto& before = lastCreep->characterStoryData;
            // Relies on the difficulty enum being declared from easiest to hardest. Equal values
            // pass, so a run of levels may share one difficulty.
            EXPECT_GE(level.modeNPC, lastCreep->modeNPC) << l;
            EXPECT_GE(opp.maxHp, before.maxHp) << l;
            EXPECT_GE(opp.atk, before.atk) << l;
            EXPECT_GE(opp.maxPower, before.maxPower) << l;
            EXPECT_GE(level.rewardGoldStory, lastCreep->rewardGoldStory) << l;
        }
        lastCreep = &level;
    }
    // The last map is harder than the first, and its opponents can afford every move.
    EXPECT_EQ(levels.front().modeNPC, ModeNpc::Easy);
    EXPECT_EQ(levels.back().modeNPC, ModeNpc::Extreme);
    const CharacterGeneralData& general = Load().fighters.dataGeneral;
    for (const auto& level : levels) {
        EXPECT_GE(level.characterStoryData.maxPower, general.consumerMpUltimate);
        // A set makes the check independent of the order of the tags and of repeats.
        std::set<EffectEnum> keys(level.characterStoryData.listTagEffect.begin(), level.characterStoryData.listTagEffect.end());
        EXPECT_TRUE(keys.count(EffectEnum::ShootKiBlast) && keys.count(EffectEnum::HitAtkFx) && keys.count(EffectEnum::DeadFX))
            << static_cast<int>(level.characterStoryData.name);
    }
}

TEST(StoryDataAsset, EveryDialogueLineAndMapTermExistsInBothLanguages) {
    // A private instance, so switching languages here does not touch the shared one that other
    // tests use.
    engine::Localization terms;
    // LoadFolder returns its problems as a list, so empty means that the whole folder was read.
    EXPECT_TRUE(terms.LoadFolder(engine::Localization::DefaultFolder()).empty());
    std::vector<std::string> keys;
    int opponentLines = 0, playerLines = 0;
    for (const auto& level : Load().story.elementStoryData)
        for (const auto* list : {&level.listConversationStart, &level.listConversationEnd})
            for (const Conversation& line : *list) {
                keys.push_back(line.stringConversation);
                (line.idTold == IdCharacterTold::NormalId ? playerLines : opponentLines)++;
            }
    // Both counts must be above zero, or the term check below could pass with one side of the
    // dialogue absent.
    EXPECT_GT(playerLines, 0);
    EXPECT_GT(opponentLines, 0);
    for (int k = 0; k < StoryData::MapCount; ++k) keys.push_back("STORY_MAP_" + std::to_string(k));
    for (const char* language : {engine::Localization::English, engine::Localization::Vietnamese}) {
        ASSERT_TRUE(terms.SetCurrentLanguage(language));
        for (const std::string& key : keys) EXPECT_TRUE(terms.HasTerm(key)) << language << " " << key;
    }
    // A term present in both tables could still hold the same text, so one line is compared across
    // the languages to show that switching changes the result.
    terms.SetCurrentLanguage(engine::Localization::Vietnamese);
    const std::string vi = terms.GetTerm("STORY_000_S0");
    terms.SetCurrentLanguage(engine::Localization::English);
    EXPECT_NE(vi, terms.GetTerm("STORY_000_S0"));
}

TEST(StoryDataAsset, ChecksReportBrokenLevels) {
    // The smallest level that passes validation. It has to be accepted on its own first, so that
    // an error in a case below can only come from the field that case breaks.
    ElementStoryData good;
    good.characterStoryData.name = CharacterName::GyruForceCreep1;
    good.characterStoryData.strName = "Scout";
    good.characterStoryData.atk = 50;
    good.characterStoryData.maxHp = 1000;
    good.characterStoryData.maxPower = 300;
    good.listConversationStart = {{IdCharacterTold::NpcId, "A"}, {IdCharacterTold::NormalId, "B"}};
    CreepData creeps;
    // One creep entry and one fighter record are enough for the good level, and they leave
    // VellCreep3 and Tasuke without data for the two lookup cases.
    creeps.listCreep = {{CharacterName::GyruForceCreep1, "Scout", "Creep/99"}};
    DataCharacter fighters;
    fighters.listDataPrivate.push_back({});
    fighters.listDataPrivate.back().name = CharacterName::Goki;

    StoryData story;
    story.elementStoryData = {good};
    ASSERT_TRUE(story.Validate(creeps, fighters).empty());
    struct Case { const char* says; void (*breakIt)(ElementStoryData&); };
    // Each row pairs part of the expected message with a change to one field. The ids 98 and 387
    // sit just outside either end of the creep range. The lambdas capture nothing, so they convert
    // to plain function pointers.
    const Case cases[] = {
        {"no story creep (99-386) or playable fighter", [](ElementStoryData& l) { l.characterStoryData.name = CharacterName(98); }},
        {"no story creep (99-386) or playable fighter", [](ElementStoryData& l) { l.characterStoryData.name = CharacterName(387); }},
        {"the creep data has no entry", [](ElementStoryData& l) { l.characterStoryData.name = CharacterName::VellCreep3; }},
        {"the fighter data has no record", [](ElementStoryData& l) { l.characterStoryData.name = CharacterName::Tasuke; }},
        {"modeNPC 4 is no story difficulty", [](ElementStoryData& l) { l.modeNPC = ModeNpc::Training; }},
        {"a reward is negative", [](ElementStoryData& l) { l.rewardGemsStorySecond = -1; }},
        {"maxHp must be above 0", [](ElementStoryData& l) { l.characterStoryData.maxHp = 0; }},
        {"listConversationStart[1]: idTold PlayerId", [](ElementStoryData& l) { l.listConversationStart[1].idTold = IdCharacterTold::PlayerId; }},
        {"listConversationEnd[0]: stringConversation is empty", [](ElementStoryData& l) { l.listConversationEnd = {{IdCharacterTold::NpcId, ""}}; }},
    };
    for (const Case& c : cases) {
        StoryData broken;
        // The second copy is the broken one, so a message with a fixed index 0 would be noticed.
        // One change may cause several errors, as long as each names level 1 and one gives the
        // expected reason.
        broken.elementStoryData = {good, good};
        c.breakIt(broken.elementStoryData[1]);
        const auto errors = broken.Validate(creeps, fighters);
        ASSERT_FALSE(errors.empty()) << c.says;
        bool said = false;
        for (const std::string& e : errors) {
            EXPECT_NE(e.find("elementStoryData[1]"), std::string::npos) << e;  // the good level passes
            said = said || e.find(c.says) != std::string::npos;
        }
        EXPECT_TRUE(said) << c.says << " not in " << errors[0];
    }
    // A playable opponent with its record passes.
    story.elementStoryData[0].characterStoryData.name = CharacterName::Goki;
    EXPECT_TRUE(story.Validate(creeps, fighters).empty());
    story.elementStoryData.clear();
    // Compared as a whole list: an empty campaign must give this one error and no others.
    EXPECT_EQ(story.Validate(creeps, fighters), std::vector<std::string>{"elementStoryData has no level"});
    // One level more than the maps can hold, 325 against 324. The size error has to come first in
    // the list.
    story.elementStoryData.assign(StoryData::LevelsPerMap * StoryData::MapCount + 1, good);
    ASSERT_FALSE(story.Validate(creeps, fighters).empty());
    EXPECT_NE(story.Validate(creeps, fighters)[0].find("the maps hold 324"), std::string::npos);
}

// A suite of its own, since GoogleTest does not allow plain tests and fixture tests under one
// suite name, and only this test needs the runtime.
class StoryLevelCount : public CoreFixture {};

TEST_F(StoryLevelCount, TheGameStateCountsTheAssetsLevelsAndPadsTheStoryRecordsToThem) {
    ObjectPooling* state = MakeState([](ObjectPooling& s) { s.useAuthoredContents = true; });
    const int levels = static_cast<int>(Load().story.elementStoryData.size());
    EXPECT_EQ(state->numberAllMap, levels);
    EXPECT_EQ(state->storyDataConstance.elementStoryData.size(), static_cast<size_t>(levels));
    // The per-level records are two entries longer than the campaign, 326 for 324 levels, so code
    // that walks them must not take their size as the number of levels.
    EXPECT_EQ(state->storyData.listStars.size(), static_cast<size_t>(levels + 2));
    EXPECT_EQ(state->storyData.isFirstWins.size(), static_cast<size_t>(levels + 2));
    EXPECT_EQ(state->listMissionStory.size(), static_cast<size_t>(levels + 2));
    ASSERT_GE(state->listRewardIdStory.size(), static_cast<size_t>(StoryData::MapCount));
    // The creep pictures can be loaded by their references.
    EXPECT_TRUE(engine::AssetLoader::Get().HasReference(engine::AssetKind::Sprite,
                                                        state->creepData.GetInforCreep(386)->sprCreep));
}

}  // namespace
