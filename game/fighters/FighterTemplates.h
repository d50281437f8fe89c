#pragma once
// The fighter templates as data (assets/data/FighterTemplates.json): for each
// "Player/<id>" and "NPC/<id>" the fighter class, its clip set, the effect-key
// fields it sets, the parts it builds and (for story opponents) its effect
// list. The story creeps and elites 99-386 are generated from a table of
// 18 groups by 16 positions. Registered with the engine like the effect
// templates, and checked against their classes at load and in the tests.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/storage/Json.h"
#include "game/fighters/kit/FighterClass.h"

namespace engine {
class AnimatorController;
class ClipSet;
class GameObject;
}
struct CharacterPrivateData;
class DataCharacter;
class StoryData;
struct EffectTemplateRow;

struct FighterTemplateRow {
    std::string key;  // "Player/<id>" or "NPC/<id>"
    int id = 0;
    bool player = true;
    std::string cls;
    std::string clipSet;
    std::vector<std::pair<std::string, std::string>> fields;  // effect-key field -> EffectEnum name
    std::vector<std::pair<std::string, bool>> flags;           // boolean field -> value
    std::vector<std::string> parts;
    std::vector<std::string> effects;  // story opponents: the keys their pools need
};

// The table read straight from its text (ReadJsonValue), as its document's
// members stand: each entry as the members a row takes. A text that holds
// anything else (a member of another type, a repeated name, a list item that
// is no text, a section that is no object) gives up, and the document decides.
struct FighterTemplateTable {
    struct Layer {
        std::optional<std::string> cls, clipSet;
        std::optional<std::vector<std::pair<std::string, std::string>>> fields;
        std::optional<std::vector<std::pair<std::string, bool>>> flags;
        std::optional<std::vector<std::string>> parts, effects;
        bool object = true;  // false: a story or group member that is no entry
    };
    using Layers = std::vector<std::pair<std::string, Layer>>;  // by name, in file order
    Layer player, npc;  // the defaults
    std::vector<int> playable;
    Layers overrides;   // by key
    std::vector<std::string> positions;
    Layers kinds;                 // the story's entries by position kind
    std::vector<Layers> groups;  // each group's entries by kind
};
bool read_json(engine::JsonCursor& in, FighterTemplateTable& table, std::type_identity<FighterTemplateTable>);

class FighterTemplates {
public:
    // The template parts a fighter of either side needs besides its class's.
    static const std::vector<std::string>& BaseParts(bool player);
    // Every part name a template may build.
    static bool IsKnownPart(std::string_view part);

    // The rows of a document; an error for a malformed one.
    static engine::ParseResult<std::vector<FighterTemplateRow>> FromJson(const engine::Json& document);
    // The same from the table's text: read straight into rows, or through its
    // document where that gives up or finds a fault (the document words it).
    static engine::ParseResult<std::vector<FighterTemplateRow>> FromText(std::string_view text);
    static engine::ParseResult<std::vector<FighterTemplateRow>> LoadAuthored();

    // Every fighter class of both registration lists, and one by name.
    static const std::vector<FighterClass>& Classes();
    static const FighterClass* ClassOf(std::string_view name);

    // Builds the fighter object of a row (its creation runs when it wakes);
    // null when the class is unknown.
    static engine::GameObject* Build(const FighterTemplateRow& row);

    // Problems of a row against its class, its clips and the effect data:
    // events with no method, key fields unset or unknown, fired keys missing
    // from the effect list or the effect templates or of the wrong kind,
    // missing parts, a clip that starts a teleport without ending it, a
    // release state reachable other than from its charge. `effectList` is
    // the fighter's record's list (playable ids) or the row's own.
    // `clips` stands in for the row's clip set when given.
    static std::vector<std::string> Validate(const FighterTemplateRow& row, const std::vector<std::string>& effectList,
                                             const std::vector<EffectTemplateRow>& effectRows,
                                             const engine::ClipSet* clips = nullptr);
    // Every row against the authored data; the problems of all.
    static std::vector<std::string> ValidateAll(const std::vector<FighterTemplateRow>& rows,
                                                const DataCharacter& data, const StoryData* story,
                                                const std::vector<EffectTemplateRow>& effectRows);
    // Problems of a fighter state machine: a release state reachable other
    // than from its charge state, a move's state that reacts to the combo or
    // power-up buttons, a move that never reaches or leaves its charge state.
    static std::vector<std::string> ValidateController(const engine::AnimatorController& controller);
    // The effect list a row's fighter fills its pools from: a playable
    // fighter's record, a story opponent's first level (the row's own list
    // when no level has it).
    static std::vector<std::string> EffectListOf(const FighterTemplateRow& row, const DataCharacter& data,
                                                 const StoryData* story = nullptr);

    // Registers the class events and one template per row; false (problems
    // in the log) when the table does not load. Safe to call again.
    static bool RegisterAll();
    // Its two halves: the class events and state behaviours, then the rows.
    static void RegisterClasses();
    static bool RegisterRows();
};
