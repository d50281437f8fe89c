// Reading a stored file: the whole file up to the cap, or its last bytes
// with `tail`; a missing file is no error.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/storage/StoredFile.h"

namespace fs = std::filesystem;
using engine::StoredFile;

namespace {

TEST(StoredFile, ReadGivesTheWholeFileUpToTheCapOrItsTail) {
    std::string pattern = (fs::temp_directory_path() / "ombrelux-stored-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern, file = dir / "f.txt";
    std::string big(200000, 'x');  // more than one read's worth
    for (std::size_t i = 0; i < big.size(); i += 997) big[i] = static_cast<char>('a' + i % 26);
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t cap;
        bool tail;
        std::optional<std::string> text;  // none: refused as too large
    };
    const Case cases[] = {
        {"empty", "", 10, false, ""},
        {"small", "hello", 10, false, "hello"},
        {"at the cap", "0123456789", 10, false, "0123456789"},
        {"over the cap", "0123456789A", 10, false, std::nullopt},
        {"tail over the cap", "0123456789AB", 10, true, "23456789AB"},
        {"tail under the cap", "abc", 10, true, "abc"},
        {"large", big, StoredFile::DefaultMaxBytes, false, big},
        {"large tail", big, 70000, true, big.substr(big.size() - 70000)},
    };
    for (const Case& c : cases) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        const auto read = StoredFile::Read(file, c.cap, c.tail);
        EXPECT_FALSE(read.missing) << c.what;
        EXPECT_EQ(read.text, c.text) << c.what;
        EXPECT_EQ(read.error.empty(), c.text.has_value()) << c.what << ": " << read.error;
    }
    fs::remove(file);
    const auto missing = StoredFile::Read(file);
    EXPECT_TRUE(missing.missing);
    EXPECT_FALSE(missing.text);
    fs::remove_all(dir);
}

}  // namespace
