/*
 * Builds one fuzz input: Mutate copies a randomly picked seed, or starts from empty text, and
 * passes it through Edit one to five times, each edit working on the result of the last. Range
 * leaves out its upper bound, which the index choices here rely on.
 */
#include "Mutator.h"

#include <algorithm>

namespace fuzz {

namespace {
const char* const kTokens[] = {
    "[", "]", "{", "}", "\"", ",", ":", "null", "true", "-", "0", "1.5", "-1", "1e39", "-1e39", "1e308",
    "2147483648", "-2147483649", "4294967296", "9223372036854775807", "18446744073709551616", "1e10",
    "9.3e12", "\"\\u0000\"", "\"\\ud800\"", "\xff", "\n", "{\"kind\":5}", "[[[[[[[[[[[[[[[[",
};
constexpr int kTokenCount = static_cast<int>(sizeof kTokens / sizeof kTokens[0]);
constexpr std::size_t kMaxLength = 1 << 16;
}  // namespace

std::string Mutator::Mutate(const std::vector<std::string>& seeds) {
    std::string text = seeds.empty() ? std::string() : seeds[static_cast<std::size_t>(random_.Range(0, static_cast<int>(seeds.size())))];
    const int edits = random_.Range(1, 6);
    for (int i = 0; i < edits; ++i) Edit(text);
    if (text.size() > kMaxLength) text.resize(kMaxLength);
    return text;
}

void Mutator::Edit(std::string& text) {
    switch (random_.Range(0, 7)) {
        case 0:  // flip a byte
            // Position may return text.size(), so the modulo brings it back inside, and the empty
            // check keeps that modulo from dividing by zero.
            if (!text.empty()) text[Position(text) % text.size()] ^= static_cast<char>(1 << random_.Range(0, 8));
            break;
        case 1:  // a random byte
            text.insert(Position(text), 1, static_cast<char>(random_.Range(0, 256)));
            break;
        case 2: {  // delete a slice
            const std::size_t at = Position(text);
            text.erase(at, static_cast<std::size_t>(random_.Range(1, 16)));
            break;
        }
        case 3: {  // repeat a slice
            const std::size_t at = Position(text);
            // At the very end of the text the slice is empty and the inserts change nothing.
            const std::string slice = text.substr(at, static_cast<std::size_t>(random_.Range(1, 64)));
            const int times = random_.Range(1, 8);
            for (int i = 0; i < times; ++i) text.insert(at, slice);
            break;
        }
        case 4:  // a token
            text.insert(Position(text), kTokens[random_.Range(0, kTokenCount)]);
            break;
        case 5: {  // replace a number with a token
            const auto digit = text.find_first_of("0123456789", Position(text));
            if (digit == std::string::npos) break;
            const auto end = text.find_first_not_of("0123456789.eE+-", digit);
            // Tokens 9 to 22 run from "-" to "9.3e12", so this range must move with any change to
            // the order of kTokens. The match starts at a digit and leaves a minus sign before it:
            // "-12" can become "--1".
            text.replace(digit, (end == std::string::npos ? text.size() : end) - digit, kTokens[random_.Range(9, 23)]);
            break;
        }
        default:  // cut the text short
            text.resize(Position(text));
            break;
    }
}

}  // namespace fuzz
