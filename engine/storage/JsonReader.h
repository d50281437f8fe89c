#pragma once
// The fast path of ParseJson: a recursive-descent reader that builds the same
// document nlohmann's parser builds (ordered objects, a repeated member name
// keeping its first place and its last value, integers as signed or unsigned
// as nlohmann types them, floats correctly rounded) straight into the tree,
// without nlohmann's character-by-character lexer and without copying object
// members as they grow.
//
// It gives up (returns false) on anything it does not accept as it stands:
// a syntax error, bad UTF-8, a number out of double range, a byte-order mark,
// nesting deeper than JsonMaxDepth. ParseJson then parses the text again with
// nlohmann's parser, which accepts or rejects it with its own message, so
// errors read as they always did and the reader never has to explain one.
#include <string_view>

#include "engine/storage/Json.h"

namespace engine::detail {

// The document of `text`, or false (and `out` unspecified) as said above.
bool ReadJsonFast(std::string_view text, Json& out);
// Whether ReadJsonFast would take `text`, building nothing: true means
// ParseJson succeeds; false means it may fail or not (ask it).
bool ScanJsonFast(std::string_view text);

}  // namespace engine::detail
