#include "game/core/StoryData.h"

const CharacterPrivateData* StoryData::GetPrivateData(int id) const {
    for (const auto& level : elementStoryData)
        if (static_cast<int>(level.characterStoryData.name) == id) return &level.characterStoryData;
    return nullptr;
}

void to_json(engine::Json& json, const StoryData& value) {
    json = engine::Json::object();
    engine::JsonWrite(json, "elementStoryData", value.elementStoryData);
}

void from_json(const engine::Json& json, StoryData& value) {
    if (!json.is_object()) throw engine::Json::type_error::create(302, "object expected for StoryData", &json);
    engine::JsonRead(json, "elementStoryData", value.elementStoryData);
}
