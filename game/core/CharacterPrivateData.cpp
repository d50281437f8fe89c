/*
 * Converts a fighter record to and from JSON and checks its values. There are two readers:
 * from_json walks a parsed document and throws with a reason, while read_json takes the fields
 * straight from the text through a cursor and just returns false when it cannot go on. Both take
 * an effect key as a name or as a number and should stay in step, so that a record reads the same
 * by either way. Validate is a separate step that neither reader calls.
 */
#include "game/core/CharacterPrivateData.h"

#include <fmt/format.h>

void to_json(engine::Json& json, const CharacterPrivateData& value) {
    json = engine::Json::object();
    engine::JsonWrite(json, "name", value.name);
    engine::JsonWrite(json, "strName", value.strName);
    engine::JsonWrite(json, "assetReferenceIdle", value.assetReferenceIdle);
    engine::JsonWrite(json, "atk", value.atk);
    engine::JsonWrite(json, "maxHp", value.maxHp);
    engine::JsonWrite(json, "maxPower", value.maxPower);
    engine::JsonWrite(json, "crit", value.crit);
    engine::JsonWrite(json, "listTagEffect", value.listTagEffect);
}

void from_json(const engine::Json& json, CharacterPrivateData& value) {
    if (!json.is_object())
        throw engine::Json::type_error::create(302, "object expected for CharacterPrivateData", &json);
    engine::JsonRead(json, "name", value.name);
    engine::JsonRead(json, "strName", value.strName);
    engine::JsonRead(json, "assetReferenceIdle", value.assetReferenceIdle);
    engine::JsonRead(json, "atk", value.atk);
    engine::JsonRead(json, "maxHp", value.maxHp);
    engine::JsonRead(json, "maxPower", value.maxPower);
    engine::JsonRead(json, "crit", value.crit);
    auto it = json.find("listTagEffect");
    // Without the field the list stays as the caller passed it, which is empty for a fresh record.
    // When the field is there its items replace the old ones, hence the clear below.
    if (it == json.end()) return;
    if (!it->is_array()) throw engine::Json::type_error::create(302, "listTagEffect must be an array", &*it);
    value.listTagEffect.clear();
    for (const auto& item : *it) {
        if (item.is_string()) {
            const std::string& name = item.get_ref<const std::string&>();
            auto key = EffectEnumFromName(name);
            // One unknown name ends the whole read. The fields and keys read before it stay in
            // value, so a caller that catches this should drop the record.
            if (!key) throw engine::Json::other_error::create(501, fmt::format("\"{}\" is no effect key", name), &item);
            value.listTagEffect.push_back(*key);
        } else {
            EffectEnum key{};
            engine::FromJsonValue(item, key);
            value.listTagEffect.push_back(key);
        }
    }
}

bool read_json(engine::JsonCursor& in, CharacterPrivateData& value, std::type_identity<CharacterPrivateData>) {
    // The order must match the case numbers below, as the callback gets a position in this array:
    // "atk" is 3. A new field needs its own case, or it falls through to the listTagEffect code,
    // and it must be added to to_json and from_json too.
    static constexpr std::string_view names[] = {"name",   "strName", "assetReferenceIdle", "atk",
                                                 "maxHp",  "maxPower", "crit",              "listTagEffect"};
    return engine::ReadJsonRecord(in, names, [&](std::size_t at) {
        switch (at) {
            case 0: return engine::ReadJsonValue(in, value.name);
            case 1: return engine::ReadJsonValue(in, value.strName);
            case 2: return engine::ReadJsonValue(in, value.assetReferenceIdle);
            case 3: return engine::ReadJsonValue(in, value.atk);
            case 4: return engine::ReadJsonValue(in, value.maxHp);
            case 5: return engine::ReadJsonValue(in, value.maxPower);
            case 6: return engine::ReadJsonValue(in, value.crit);
            default: break;
        }
        // listTagEffect, as from_json reads it.
        if (!in.Open('[')) return false;
        value.listTagEffect.clear();
        // Authored lists hold up to about fifteen keys: room made once.
        value.listTagEffect.reserve(16);
        for (bool first = true; in.More(first, ']');) {
            EffectEnum key{};
            if (in.Peek() == '"') {
                std::string_view keyName;
                if (!in.ReadStringView(keyName)) return false;
                auto named = EffectEnumFromName(keyName);
                // Where from_json throws with the name in the message, this gives up without a
                // reason.
                if (!named) return false;
                key = *named;
            } else if (!engine::ReadJsonValue(in, key)) {
                return false;
            }
            value.listTagEffect.push_back(key);
        }
        // The loop can also end on malformed text, so the cursor's state decides whether the list
        // was read.
        return in.Ok();
    });
}

std::vector<std::string> CharacterPrivateData::Validate(const std::function<std::string()>& where) const {
    std::vector<std::string> errors;
    auto fail = [&](const std::string& what) { errors.push_back(where() + ": " + what); };
    if (!IsDefinedCharacterName(static_cast<int>(name))) fail(fmt::format("name {} is no fighter id", static_cast<int>(name)));
    if (strName.empty()) fail("strName is empty");
    // Negated so that NaN fails as well as zero and negative values; the stat checks below work
    // the same way.
    if (!(atk > 0)) fail(fmt::format("atk must be above 0 (is {})", atk));
    if (!(maxHp > 0)) fail(fmt::format("maxHp must be above 0 (is {})", maxHp));
    if (!(maxPower > 0)) fail(fmt::format("maxPower must be above 0 (is {})", maxPower));
    // Both ends pass: 0 and 100 are accepted, 100.5 is not.
    if (!(crit >= 0 && crit <= 100)) fail(fmt::format("crit must lie in 0..100 (is {})", crit));
    for (EffectEnum key : listTagEffect) {
        const int k = static_cast<int>(key);
        // Each bad key gets its own message. A valid key that appears twice is not reported.
        if (k < 0 || k >= EffectEnumCount) fail(fmt::format("listTagEffect holds {}, no effect key", k));
    }
    return errors;
}
