/*
 * Loads the creep asset, checks it and finds entries by id. LoadAuthored reads through DataAssets
 * and then runs Validate, so a caller gets either a table with exactly one entry per required id
 * or an error.
 */
#include "game/core/CreepData.h"

#include <set>

#include <fmt/format.h>

#include "game/core/CreepId.h"
#include "game/core/DataAssets.h"

const CreepInfor* CreepData::GetInforCreep(int creepEnum) const {
    // A linear search, over 288 entries (18 groups of 16) in a validated asset.
    for (const auto& creep : listCreep)
        if (static_cast<int>(creep.creepEnum) == creepEnum) return &creep;
    return nullptr;
}

std::vector<std::string> CreepData::Validate() const {
    std::vector<std::string> errors;
    std::set<int> ids;
    for (size_t i = 0; i < listCreep.size(); ++i) {
        const int id = static_cast<int>(listCreep[i].creepEnum);
        if (!HasCreepGroup(id)) errors.push_back(fmt::format("listCreep[{}]: {} is no creep id", i, id));
        if (listCreep[i].creepName.empty()) errors.push_back(fmt::format("listCreep[{}]: creepName is empty", i));
        if (listCreep[i].sprCreep.empty()) errors.push_back(fmt::format("listCreep[{}]: sprCreep is empty", i));
        // The insert fails when the id is already in the set. Ids out of range go in as well, so
        // their repeats are also reported.
        if (!ids.insert(id).second) errors.push_back(fmt::format("listCreep[{}]: id {} appears twice", i, id));
    }
    // A mistyped id can give two problems: 387 in place of 386 is no creep id, and 386 then has no
    // entry.
    for (int id = kFirstCreepId; id <= kLastCreepId; ++id)
        if (!ids.count(id)) errors.push_back(fmt::format("listCreep has no entry for creep {}", id));
    return errors;
}

void to_json(engine::Json& json, const CreepData& value) {
    json = engine::Json::object();
    engine::JsonWrite(json, "listCreep", value.listCreep);
}

void from_json(const engine::Json& json, CreepData& value) {
    if (!json.is_object()) throw engine::Json::type_error::create(302, "object expected for CreepData", &json);
    engine::JsonRead(json, "listCreep", value.listCreep);
}

engine::ParseResult<CreepData> CreepData::LoadAuthored() {
    auto data = DataAssets::LoadAs<CreepData>("CreepData");
    if (!data) return data;
    auto errors = data.Value().Validate();
    if (!errors.empty()) {
        return engine::ParseResult<CreepData>::Failure(DataAssets::Problems("CreepData", errors));
    }
    return data;
}
