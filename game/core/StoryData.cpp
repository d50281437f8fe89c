/*
 * Loads the story levels and checks them against the creep and fighter data before handing them
 * out. LoadAuthored parses the asset and passes it to Validate, which collects the problems of all
 * levels; a single problem turns the whole load into a failure. Each level's opponent id decides
 * which of the two other data sets must know it. The labels in the messages are built by
 * callables, so a valid asset costs no formatting for them.
 */
#include "game/core/StoryData.h"

#include <fmt/format.h>

#include <functional>
#include <vector>

#include "game/core/CreepData.h"
#include "game/core/CreepId.h"
#include "game/core/DataAssets.h"
#include "game/core/DataCharacter.h"

// Searches the levels in order, so an opponent used in several levels yields its first record. The
// pointer leads into elementStoryData and stays valid only while that list is not changed.
const CharacterPrivateData* StoryData::GetPrivateData(int id) const {
    for (const auto& level : elementStoryData)
        if (static_cast<int>(level.characterStoryData.name) == id) return &level.characterStoryData;
    return nullptr;
}

namespace {

// `where` makes the level's label, only for a problem (most levels have none).
void ValidateLines(const std::vector<Conversation>& lines, const std::function<std::string()>& where, const char* part,
                   std::vector<std::string>& errors) {
    // One line can add two problems, an empty text and a wrong speaker, since the checks are
    // independent.
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        // The line's place is written out only for a problem (most lines have none).
        const auto at = [&] { return fmt::format("{}{}[{}]", where(), part, i); };
        if (line.stringConversation.empty()) errors.push_back(at() + ": stringConversation is empty");
        if (line.idTold == IdCharacterTold::PlayerId)
            errors.push_back(at() + ": idTold PlayerId shows the opponent speaking; use NormalId (0) for the player "
                                    "or NpcId (2) for the opponent");
        else if (line.idTold != IdCharacterTold::NormalId && line.idTold != IdCharacterTold::NpcId)
            errors.push_back(fmt::format("{}: idTold {} is no speaker", at(), static_cast<int>(line.idTold)));
    }
}

}  // namespace

std::vector<std::string> StoryData::Validate(const CreepData& creeps, const DataCharacter& fighters) const {
    std::vector<std::string> errors;
    if (elementStoryData.empty()) errors.push_back("elementStoryData has no level");
    // The limit is 18 levels on each of 18 maps, 324 in all.
    if (elementStoryData.size() > static_cast<size_t>(LevelsPerMap * MapCount))
        errors.push_back(fmt::format("elementStoryData has {} levels; the maps hold {}", elementStoryData.size(),
                                     LevelsPerMap * MapCount));
    // The ids the creep data has an entry for, looked up once per level
    // rather than by a walk of the list each time.
    std::vector<bool> creepIds;
    for (const CreepInfor& creep : creeps.listCreep)
        if (const int id = static_cast<int>(creep.creepEnum); id >= 0) {
            // Grows to the highest id seen: id 120 makes the list 121 long, with the ids in
            // between false until an entry sets them.
            if (static_cast<size_t>(id) >= creepIds.size()) creepIds.resize(static_cast<size_t>(id) + 1);
            creepIds[static_cast<size_t>(id)] = true;
        }
    for (size_t i = 0; i < elementStoryData.size(); ++i) {
        const ElementStoryData& level = elementStoryData[i];
        const int id = static_cast<int>(level.characterStoryData.name);
        // The level's label is made only for a problem (most levels have none).
        const std::function<std::string()> where = [i, id] {
            return fmt::format("elementStoryData[{}] (opponent {})", i, id);
        };
        // The opponent's own problems are added to the same list, so the checks below still run
        // for this level.
        auto more = level.characterStoryData.Validate(where);
        errors.insert(errors.end(), more.begin(), more.end());
        if (HasCreepGroup(id)) {
            // The size test must come first: an id beyond the highest creep entry has no slot to
            // read.
            if (static_cast<size_t>(id) >= creepIds.size() || !creepIds[static_cast<size_t>(id)])
                errors.push_back(where() + ": the creep data has no entry for it");
        } else if (IsPlayableId(id)) {
            if (!fighters.GetPrivateData(static_cast<CharacterName>(id)))
                errors.push_back(where() + ": the fighter data has no record for it");
        } else {
            errors.push_back(where() + ": no story creep (99-386) or playable fighter");
        }
        const int mode = static_cast<int>(level.modeNPC);
        if (mode < static_cast<int>(ModeNpc::Easy) || mode > static_cast<int>(ModeNpc::Extreme))
            errors.push_back(fmt::format("{}: modeNPC {} is no story difficulty (0 Easy to 3 Extreme)", where(), mode));
        // Zero is allowed for all four rewards, so a level may give nothing.
        if (level.rewardGoldStory < 0 || level.rewardGemsStory < 0 || level.rewardGoldStorySecond < 0 ||
            level.rewardGemsStorySecond < 0)
            errors.push_back(where() + ": a reward is negative");
        ValidateLines(level.listConversationStart, where, " listConversationStart", errors);
        ValidateLines(level.listConversationEnd, where, " listConversationEnd", errors);
    }
    return errors;
}

// Both other data sets must be loaded before this call, as they are what the opponents are checked
// against. A failure to read is returned as it is; validation problems are joined into one
// failure.
engine::ParseResult<StoryData> StoryData::LoadAuthored(const CreepData& creeps, const DataCharacter& fighters) {
    auto data = DataAssets::LoadAs<StoryData>("StoryData");
    if (!data) return data;
    auto errors = data.Value().Validate(creeps, fighters);
    if (!errors.empty()) return engine::ParseResult<StoryData>::Failure(DataAssets::Problems("StoryData", errors));
    return data;
}

void to_json(engine::Json& json, const StoryData& value) {
    json = engine::Json::object();
    engine::JsonWrite(json, "elementStoryData", value.elementStoryData);
}

void from_json(const engine::Json& json, StoryData& value) {
    // Refuses a non-object up front with the JSON library's own type error, so code that catches
    // that library's exceptions handles this case too.
    if (!json.is_object()) throw engine::Json::type_error::create(302, "object expected for StoryData", &json);
    engine::JsonRead(json, "elementStoryData", value.elementStoryData);
}
