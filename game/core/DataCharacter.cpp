/*
 * Holds the lookups, the checks and the loading of the fighter asset. LoadAuthored reads two
 * documents, puts the parameter sets of the second into the object built from the first, and hands
 * the result out only when Validate finds nothing. The lookups are plain linear searches over the
 * two lists.
 */
#include "game/core/DataCharacter.h"

#include <set>

#include <fmt/format.h>

#include "game/core/CharacterName.h"
#include "game/core/DataAssets.h"
#include "game/core/NpcDecisionTable.h"

const CharacterPrivateData* DataCharacter::GetPrivateData(CharacterName id) const {
    // The pointer goes into listDataPrivate itself, so it is good only until that list is changed
    // or the object is destroyed or moved from.
    for (const auto& record : listDataPrivate)
        if (record.name == id) return &record;
    return nullptr;
}

const ParamForModeNpc* DataCharacter::GetParamModeNpc(ModeNpc mode) const {
    for (const auto& set : listDataModeNpc)
        if (set.modeNpc == mode) return &set;
    return nullptr;
}

std::vector<std::string> DataCharacter::Validate() const {
    std::vector<std::string> errors = dataGeneral.Validate("dataGeneral");
    auto append = [&](std::vector<std::string> more) { errors.insert(errors.end(), more.begin(), more.end()); };
    std::set<int> ids;
    for (size_t i = 0; i < listDataPrivate.size(); ++i) {
        const auto& record = listDataPrivate[i];
        const int id = static_cast<int>(record.name);
        // The label is passed as a callable, so its text is formatted only if the record's check
        // calls it.
        append(record.Validate([i, id] { return fmt::format("listDataPrivate[{}] (id {})", i, id); }));
        if (IsCreepId(id)) errors.push_back(fmt::format("listDataPrivate[{}]: id {} is a story creep", i, id));
        // insert reports false for an id already in the set, so each occurrence after the first
        // gets its own message.
        if (!ids.insert(id).second) errors.push_back(fmt::format("listDataPrivate[{}]: id {} appears twice", i, id));
    }
    auto need = [&](int id) {
        if (!ids.count(id)) errors.push_back(fmt::format("listDataPrivate has no record for fighter {}", id));
    };
    // Runs after the loop above has gathered the ids. Entry 0 is asked for by name, whatever
    // IsPlayableId says of it.
    for (int id = 0; id <= CharacterIds::LastForm; ++id)
        if (id == 0 || IsPlayableId(id)) need(id);

    std::set<int> modes;
    for (size_t i = 0; i < listDataModeNpc.size(); ++i) {
        append(listDataModeNpc[i].Validate(fmt::format("listDataModeNpc[{}]", i)));
        append(NpcDecisionTable::Validate(listDataModeNpc[i], fmt::format("listDataModeNpc[{}]", i)));
        modes.insert(static_cast<int>(listDataModeNpc[i].modeNpc));
    }
    // The difficulties are checked by number, from 0 up to Training, so these values must stay
    // contiguous for the messages to make sense.
    for (int m = 0; m <= static_cast<int>(ModeNpc::Training); ++m)
        if (!modes.count(m)) errors.push_back(fmt::format("listDataModeNpc has no set for difficulty {}", m));
    return errors;
}

void to_json(engine::Json& json, const DataCharacter& value) {
    json = engine::Json::object();
    engine::JsonWrite(json, "dataGeneral", value.dataGeneral);
    engine::JsonWrite(json, "listDataPrivate", value.listDataPrivate);
    engine::JsonWrite(json, "listDataModeNpc", value.listDataModeNpc);
}

void from_json(const engine::Json& json, DataCharacter& value) {
    // Thrown before any field is read, so a value that is not an object leaves the target
    // untouched.
    if (!json.is_object()) throw engine::Json::type_error::create(302, "object expected for DataCharacter", &json);
    engine::JsonRead(json, "dataGeneral", value.dataGeneral);
    engine::JsonRead(json, "listDataPrivate", value.listDataPrivate);
    engine::JsonRead(json, "listDataModeNpc", value.listDataModeNpc);
}

engine::ParseResult<DataCharacter> DataCharacter::LoadAuthored() {
    auto data = DataAssets::LoadAs<DataCharacter>("DataCharacter");
    if (!data) return data;
    auto modes = DataAssets::LoadAs<std::vector<ParamForModeNpc>>("DataModeNpc");
    if (!modes) return engine::ParseResult<DataCharacter>::Failure(modes.Error());
    DataCharacter result = std::move(data).Value();
    // Replaces whatever sets the first document carried. It must come before Validate, which asks
    // for a set for every difficulty.
    result.listDataModeNpc = std::move(modes).Value();
    auto errors = result.Validate();
    if (!errors.empty()) {
        return engine::ParseResult<DataCharacter>::Failure(DataAssets::Problems("DataCharacter", errors));
    }
    return result;
}
