// Reading a stored file: the whole file up to the cap, or its last bytes
// with `tail`; a missing file is no error. Writes handed to the writer thread:
// seen at once, landed in order, failures reported to their owner.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/StoredFile.h"

namespace fs = std::filesystem;
using engine::StoredFile;

namespace {

fs::path MakeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "ombrelux-stored-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

std::string OnDisk(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Holds the writer for a test's length, letting it go even when an assertion fails.
struct HeldWrites {
    HeldWrites() { StoredFile::HoldWrites(true); }
    ~HeldWrites() { StoredFile::HoldWrites(false); }
};

// The same answers from a file on disk and from bytes still waiting to be written.
TEST(StoredFile, ReadGivesTheWholeFileUpToTheCapOrItsTail) {
    const fs::path dir = MakeTempDir(), file = dir / "f.txt", waiting = dir / "waiting.txt";
    ASSERT_FALSE(dir.empty());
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
        HeldWrites held;
        StoredFile::WriteLater(waiting, c.bytes);
        for (const fs::path& from : {file, waiting}) {
            const auto read = StoredFile::Read(from, c.cap, c.tail);
            EXPECT_FALSE(read.missing) << c.what << " " << from;
            EXPECT_EQ(read.text, c.text) << c.what << " " << from;
            EXPECT_EQ(read.error.empty(), c.text.has_value()) << c.what << " " << from << ": " << read.error;
        }
    }
    StoredFile::WaitForWrites();
    fs::remove(file);
    const auto missing = StoredFile::Read(file);
    EXPECT_TRUE(missing.missing);
    EXPECT_FALSE(missing.text);
    fs::remove_all(dir);
}

// Writes of one file land in the order made and reads see the newest bytes
// before they land; bytes replaced while waiting are never written.
TEST(StoredFile, WritesLandInOrderAndAreReadBeforeTheyLand) {
    const fs::path dir = MakeTempDir(), file = dir / "sub" / "f.txt", other = dir / "g.txt";
    ASSERT_FALSE(dir.empty());
    std::string error;
    ASSERT_TRUE(StoredFile::WriteLater(file, "first").Wait(error)) << error;
    std::vector<StoredFile::Pending> pending;
    {
        HeldWrites held;
        for (const char* bytes : {"second", "third"}) pending.push_back(StoredFile::WriteLater(file, bytes));
        pending.push_back(StoredFile::WriteLater(other, "other"));
        EXPECT_FALSE(pending[0].Landed());
        EXPECT_EQ(StoredFile::Read(file).text, "third");
        EXPECT_EQ(StoredFile::Read(other).text, "other");
        EXPECT_EQ(OnDisk(file), "first");
        EXPECT_FALSE(fs::exists(other));
    }
    StoredFile::WaitForWrites();
    for (const auto& p : pending) {
        EXPECT_TRUE(p.Landed());
        EXPECT_TRUE(p.Wait(error)) << error;
    }
    EXPECT_EQ(OnDisk(file), "third");
    EXPECT_EQ(OnDisk(other), "other");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dir / "sub").permissions() & fs::perms::all, fs::perms::owner_all);

    // A write made on the calling thread, or a file set aside, comes after the
    // writes handed over before it.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::string expected;
    };
    const fs::path aside = fs::path(file) += ".corrupt";
    const Case cases[] = {
        {"WriteAtomic", [&] { EXPECT_TRUE(StoredFile::WriteAtomic(file, "atomic", error)) << error; }, "atomic"},
        {"SetAside", [&] { EXPECT_EQ(StoredFile::SetAside(file), aside); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoredFile::HoldWrites(true);
        StoredFile::WriteLater(file, "handed over");
        std::thread after(c.act);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let it reach the wait
        StoredFile::HoldWrites(false);
        after.join();
        StoredFile::WaitForWrites();
        EXPECT_EQ(OnDisk(file), c.expected);
    }
    EXPECT_EQ(OnDisk(aside), "handed over");
    fs::remove_all(dir);
}

// A write that fails leaves the old file, says why through its Pending alone,
// and reads go back to the file on disk.
TEST(StoredFile, AFailedWriteIsReportedAndLeavesTheOldFile) {
    const fs::path dir = MakeTempDir();
    ASSERT_FALSE(dir.empty());
    const fs::path file = dir / "f.txt", blocked = dir / "blocked" / "f.txt";
    std::ofstream(file) << "old";
    std::ofstream(dir / "blocked") << "a file where a folder should be";
    struct Case {
        const char* what;
        fs::path target;
        std::function<void()> block;
        bool refused;  // failed before it was handed over
        const char* why;
        std::optional<std::string> after;
    };
    const Case cases[] = {
        {"temporary name taken", file, [&] { fs::create_directories(fs::path(file) += ".tmp/x"); }, false,
         ".tmp", "old"},
        {"folder that cannot be made", blocked, [] {}, true, "not a folder", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.block();
        StoredFile::Pending pending = [&] {
            HeldWrites held;
            auto p = StoredFile::WriteLater(c.target, "new");
            EXPECT_EQ(p.Landed(), c.refused);
            EXPECT_EQ(p.HandedOver(), !c.refused);
            return p;
        }();
        std::string error;
        EXPECT_FALSE(pending.Wait(error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_EQ(StoredFile::Read(c.target).text, c.after);
    }
    fs::remove_all(dir);
}

}  // namespace
