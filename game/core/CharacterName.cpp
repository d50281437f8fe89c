/*
 * Maps an id to its enumerator's spelling through a macro-built switch; an unlisted value gives an
 * empty view.
 */
#include "game/core/CharacterName.h"

std::string_view CharacterNameText(CharacterName id) {
    switch (id) {
#define OMBRELUX_CHARACTER_CASE(name, value) \
    case CharacterName::name:                \
        return #name;
        OMBRELUX_CHARACTER_NAMES(OMBRELUX_CHARACTER_CASE)
#undef OMBRELUX_CHARACTER_CASE
    }
    return {};
}
