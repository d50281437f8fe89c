/*
 * Spells out each field of the list as a name and value row.
 */
#include "game/core/ObjTag.h"

const std::array<ObjTag::Field, ObjTag::FieldCount>& ObjTag::Fields() {
#define OMBRELUX_OBJTAG_ROW(field, value) Field{#field, value},
    static constexpr std::array<Field, FieldCount> table{{OMBRELUX_OBJTAG_FIELDS(OMBRELUX_OBJTAG_ROW)}};
#undef OMBRELUX_OBJTAG_ROW
    return table;
}
