#pragma once
// The effect templates: one per EffectEnum value, built by one factory from
// the authored table assets/data/EffectTemplates.json and registered with the
// engine as "Effect/<key>" (the template names the pool list refers to).
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/Json.h"
#include "game/fight/effects/EffectTemplateRow.h"

namespace engine {
class GameObject;
}

// The table read straight from its text (ReadJsonValue): each row read over
// its kind's defaults, unchecked. Anything FromJson's document would treat
// its own way gives up (see read_json below).
struct EffectTemplateTable {
    std::vector<EffectTemplateRow> rows;
};
// Gives up at a repeated name (top level, default kind, or a row's member),
// "defaults" after "templates", a default or an entry that does not read as
// a row (a null or a wrong type in it), and a "kind" that is no text.
bool read_json(engine::JsonCursor& in, EffectTemplateTable& table, std::type_identity<EffectTemplateTable>);

class EffectTemplates {
public:
    static constexpr const char* Prefix = "Effect/";

    // The rows of a table document: each row over its kind's defaults; every
    // problem found fails (row k must be EffectEnum value k).
    static engine::ParseResult<std::vector<EffectTemplateRow>> FromJson(const engine::Json& document);
    // The same from the table's text: read straight into rows, or through
    // its document where that gives up (which then words any error).
    static engine::ParseResult<std::vector<EffectTemplateRow>> FromText(std::string_view text);
    // The authored table.
    static engine::ParseResult<std::vector<EffectTemplateRow>> LoadAuthored();

    // Builds the object tree of one row (switched on; the pool switches it off).
    static engine::GameObject* Build(const EffectTemplateRow& row);

    // Registers a factory per row; false (and the problems in the log) when
    // the authored table fails its checks. Safe to call again.
    static bool RegisterAll();
    static void Register(const std::vector<EffectTemplateRow>& rows);
    // The rows the last successful RegisterAll read (null before one), so a
    // later check of the same table need not read and convert it again.
    static const std::vector<EffectTemplateRow>* Registered();
};
