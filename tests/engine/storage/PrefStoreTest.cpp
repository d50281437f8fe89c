/*
 * Exercises the preference store against real files in a scratch folder: typed values, when a save
 * reaches the disk, and what happens to files that are damaged, hostile or half written. Most
 * tests work in scopes, because closing a store saves its changes and waits for the write, after
 * which a second store or a raw read of the file shows what was kept. A save hook lets a test
 * count writes or stop one midway, and StoredFile can hold writes back to show the time between
 * handing over and landing. The last tests cover the Prefs facade, the change count and the data
 * folder.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"

namespace fs = std::filesystem;
using engine::PrefStore;

namespace {

// Each test gets its own folder. The store's file lies one level further down, in a save folder
// that SetUp does not create, so a first save also has to make the folder.
class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable string, and the real
        // folder name is read back from that same string.
        std::string pattern = (fs::temp_directory_path() / "ombrelux-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "save" / PrefStore::FileName;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Reads the bytes unchanged, so results can be compared exactly. A missing file gives an empty
    // string, the same as an empty one; tests that care check existence separately.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Bypasses the store to plant a file. The stream is a temporary, so the text is flushed and
    // the file closed by the end of the statement.
    static void Write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    fs::path dir;
    fs::path file;
};

TEST_F(PrefStoreTest, ValuesSurviveReopenWithTheirTypes) {
    {
        PrefStore store(file);
        store.SetInt("FirstOpenGame", 1);
        store.SetFloat("volume", 0.1f);
        store.SetString("StoryData", R"({"listStars":[0,3]})");
        store.SetString("empty", "");
        // Spelled as a subtraction because 2147483648 does not fit an int, so its negation would
        // not be an int constant.
        store.SetInt("negative", -2147483647 - 1);
        // JSON has no number for infinity, so the value needs another form in the file and must
        // still come back as a float.
        store.SetFloat("huge", std::numeric_limits<float>::infinity());
        store.SetString("unicode", "Xác nhận");
        ASSERT_TRUE(store.Save()) << store.LastError();
        EXPECT_FALSE(store.IsDirty());
    }
    PrefStore store(file);
    EXPECT_EQ(store.LastError(), "");
    EXPECT_EQ(store.GetInt("FirstOpenGame"), 1);
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetString("StoryData"), R"({"listStars":[0,3]})");
    // A stored empty string is a value: the key exists and the default x is not used.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "x"), "");
    EXPECT_EQ(store.GetInt("negative"), -2147483647 - 1);
    EXPECT_TRUE(std::isinf(store.GetFloat("huge")));
    EXPECT_EQ(store.GetString("unicode"), "Xác nhận");
    // The file lists keys in the order they were first set, floats in short form.
    const std::string text = Read(file);
    // Only positions are compared, so this holds whatever the layout around the keys is.
    EXPECT_LT(text.find("FirstOpenGame"), text.find("volume"));
    EXPECT_LT(text.find("volume"), text.find("StoryData"));
    EXPECT_NE(text.find("0.1"), std::string::npos);
    // These are the digits that would appear if the float were widened to double before being
    // written.
    EXPECT_EQ(text.find("0.10000000149"), std::string::npos);
}

// The file is the document as the JSON library writes it, indented by one,
// whatever the keys and texts hold; a store with nothing in it too.
TEST_F(PrefStoreTest, TheFileIsTheDocumentAsTheJsonLibraryWritesIt) {
    using Json = nlohmann::ordered_json;
    struct Case {
        std::string key;
        std::variant<int, float, std::string> value;
        Json written;  // the entry's value as the file holds it
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Each row targets a way in which a hand-made writer could differ from the library: quotes and
    // backslashes in keys and values, control characters, and bytes that are not UTF-8, each of
    // which becomes the replacement character EF BF BD. The float rows expect the short decimal,
    // so 0.1f is written as 0.1, and the non-finite ones are expected as text.
    const Case cases[] = {
        {"plain", std::string("text"), "text"},
        {"quoted \"key\"", std::string(R"({"a":"b\\c"})"), R"({"a":"b\\c"})"},
        {"controls", std::string("line\nbreak\ttab\x01\x7f"), "line\nbreak\ttab\x01\x7f"},
        {"not UTF-8", std::string("a\xff\xfe z"), "a\xef\xbf\xbd\xef\xbf\xbd z"},
        {"Tiếng Việt", std::string("Xác nhận \"ok\""), "Xác nhận \"ok\""},
        {"empty", std::string(), ""},
        {"int", -2147483647 - 1, -2147483647 - 1},
        {"tenth", 0.1f, 0.1},
        {"whole", 3.0f, 3.0},
        {"large", 1e20f, 1e20},
        {"nan", nan, "nan"},
        {"-inf", -inf, "-inf"},
    };
    // The ordered JSON type keeps insertion order, so filling it in the same order as the store
    // gives the same order of keys.
    Json entries = Json::object();
    {
        PrefStore store(file);
        for (const Case& c : cases) {
            if (const int* i = std::get_if<int>(&c.value)) store.SetInt(c.key, *i);
            else if (const float* f = std::get_if<float>(&c.value)) store.SetFloat(c.key, *f);
            else store.SetString(c.key, std::get<std::string>(c.value));
            const char* type = std::holds_alternative<int>(c.value) ? "int"
                               : std::holds_alternative<float>(c.value) ? "float" : "string";
            // An entry is an object with one member whose name is the type, for instance {"int":
            // 5}; this is how the type of a value survives in the file.
            entries[c.key] = Json::object({{type, c.written}});
        }
        ASSERT_TRUE(store.Save()) << store.LastError();
    }
    const Json document = {{"format", "ombrelux-prefs"}, {"version", 1}, {"entries", entries}};
    // A comparison of whole texts also fixes the indent, the order of the header members and the
    // final line break.
    EXPECT_EQ(Read(file), document.dump(1) + "\n");
    {
        PrefStore store(file);
        // With no entries left the file still carries its header and an empty entries object, so
        // it can be opened again as a valid store.
        store.DeleteAll();
        ASSERT_TRUE(store.Save()) << store.LastError();
    }
    const Json empty = {{"format", "ombrelux-prefs"}, {"version", 1}, {"entries", Json::object()}};
    EXPECT_EQ(Read(file), empty.dump(1) + "\n");
}

TEST_F(PrefStoreTest, DefaultsForMissingKeysAndForKeysOfAnotherType) {
    PrefStore store(file);
    EXPECT_EQ(store.GetInt("none"), 0);
    EXPECT_EQ(store.GetInt("none", 7), 7);
    EXPECT_EQ(store.GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("none"), "");
    EXPECT_EQ(store.GetString("none", "d"), "d");

    store.SetInt("i", 3);
    store.SetFloat("f", 1.5f);
    store.SetString("s", "text");
    // There is no conversion between types: the int 3 asked for as a float gives the default -1
    // and not 3.0. The defaults differ from the stored values, so a conversion would show.
    EXPECT_EQ(store.GetFloat("i", -1), -1);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    // Setting another type replaces the value.
    store.SetString("i", "now text");
    // A key holds one value of one type, so after the string is set the old integer is no longer
    // found.
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i"), "now text");
}

TEST_F(PrefStoreTest, DeleteKeyAndDeleteAllPersistAfterSave) {
    {
        PrefStore store(file);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("b");
        // Deleting a key that does not exist is allowed and must leave the others alone.
        store.DeleteKey("missing");
        // The deletion shows at once in the open store; the save after it carries it to the file.
        EXPECT_FALSE(store.HasKey("b"));
        ASSERT_TRUE(store.Save());
    }
    {
        PrefStore store(file);
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        store.DeleteAll();
        EXPECT_EQ(store.Count(), 0u);
        ASSERT_TRUE(store.Save());
    }
    PrefStore store(file);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_FALSE(store.HasKey("a"));
}

// Closing waits for the handed-over write: the file is on disk after it.
TEST_F(PrefStoreTest, UnsavedChangesAreSavedWhenTheStoreCloses) {
    {
        PrefStore store(file);
        // Save is not called here on purpose: closing alone has to write the change.
        store.SetInt("Quest1", 4);
    }
    EXPECT_EQ(PrefStore(file).GetInt("Quest1"), 4);
    {
        PrefStore store(file);
        store.SetInt("Quest1", 5);
        ASSERT_TRUE(store.Save());
    }
    // Reads the raw file, since another store could also be answered from a write that is still
    // waiting.
    EXPECT_NE(Read(file).find("\"int\": 5"), std::string::npos) << Read(file);
}

// Saves asked for inside a batch (nested too) wait for the outermost batch to
// close and then write once; a batch with no save asked for writes nothing.
TEST_F(PrefStoreTest, ABatchWritesOnceWhenItCloses) {
    PrefStore store(file);
    int writes = 0;
    // The hook is called at stages of a write, and returning true lets it go on. TempWritten is
    // reached once in each complete write, so counting it counts writes.
    store.SetSaveHook([&](PrefStore::SaveStage at) {
        if (at == PrefStore::SaveStage::TempWritten) ++writes;
        return true;
    });
    {
        PrefStore::Batch outer(store);
        store.SetInt("FirstOpenGame", 1);
        // Inside a batch true means the request was noted, not that anything is on disk, as the
        // checks on writes and the file below show.
        EXPECT_TRUE(store.Save());
        {
            PrefStore::Batch inner(store);
            store.SetString("Story", "{}");
            store.Save();
        }
        // Closing the inner batch must not write while the outer one is open, or a crash between
        // the two could leave half of the group's changes on disk.
        EXPECT_EQ(writes, 0);
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(PrefStore(file).GetString("Story"), "{}");
    { PrefStore::Batch idle(store); }
    // The store was clean and no save was requested, so the empty batch leaves the count at 1.
    EXPECT_EQ(writes, 1);
}

TEST_F(PrefStoreTest, ASaveOfTheBytesOnDiskWritesNothing) {
    {
        PrefStore store(file);
        store.SetInt("Tutorial", 1);
        store.SetString("Story", "{}");
        ASSERT_TRUE(store.Save());
    }
    // A reopened store has to know the bytes it was loaded from; nothing it wrote itself is there
    // to compare with.
    PrefStore store(file);
    int writes = 0;
    store.SetSaveHook([&](PrefStore::SaveStage at) {
        if (at == PrefStore::SaveStage::TempWritten) ++writes;
        return true;
    });
    // Dirty, but the same values: the file stays as it is.
    store.SetInt("Tutorial", 1);
    store.SetString("Story", "{}");
    // Setting a value marks the store dirty even when it is the same value, so it is the save that
    // must notice that nothing differs.
    ASSERT_TRUE(store.IsDirty());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(writes, 0);
    // A file changed behind the store's back is written over as before.
    const std::string saved = Read(file);
    // The added space keeps the JSON valid and the values equal, so the bytes on disk must be what
    // is compared. Skipping on equal values would leave the foreign file in place.
    Write(file, saved + " ");
    store.SetInt("Tutorial", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Read(file), saved);
    store.SetInt("Tutorial", 2);
    EXPECT_TRUE(store.Save());
    // A real change is written again, which shows that the skip applies to equal content and not
    // to every later save.
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(PrefStore(file).GetInt("Tutorial"), 2);
}

TEST_F(PrefStoreTest, ACrashDuringSaveLeavesTheOldFileIntact) {
    {
        PrefStore store(file);
        store.SetInt("Tutorial", 1);
        store.SetString("Collection", "[1,2,3]");
        ASSERT_TRUE(store.Save());
    }
    const std::string before = Read(file);

    fs::path temp = file;
    temp += ".tmp";
    // The two stages are the points before the new file takes the real name: temporary file
    // incomplete, and complete but not yet moved into place. At both the old file must still be
    // whole.
    for (auto stage : {PrefStore::SaveStage::TempPartlyWritten, PrefStore::SaveStage::TempWritten}) {
        // Clears the previous round's leftover, so the existence check further down speaks for
        // this stage alone.
        fs::remove(temp);
        {
            PrefStore store(file);
            store.SetString("Collection", std::string(10000, 'x'));
            store.DeleteKey("Tutorial");
            // Returning false at the chosen stage abandons the write there, which stands in for
            // the process ending at that moment.
            store.SetSaveHook([stage](PrefStore::SaveStage at) { return at != stage; });
            EXPECT_FALSE(store.Save());
            // An abandoned save must not count as done, or its changes would be forgotten without
            // an error.
            EXPECT_TRUE(store.IsDirty());
            // The process "dies" here: the hook also stops the save on close.
        }
        EXPECT_TRUE(fs::exists(temp));  // what the crash left behind
        EXPECT_EQ(Read(file), before);

        // Opening reads the real name and pays no attention to the leftover beside it, so there is
        // no error and nothing is set aside.
        PrefStore reopened(file);
        EXPECT_EQ(reopened.LastError(), "");
        EXPECT_EQ(reopened.GetInt("Tutorial"), 1);
        EXPECT_EQ(reopened.GetString("Collection"), "[1,2,3]");
        EXPECT_FALSE(reopened.SetAsideFile().has_value());
    }

    // A later save goes through and replaces the leftover temporary file.
    {
        PrefStore store(file);
        store.SetInt("Tutorial", 2);
        ASSERT_TRUE(store.Save()) << store.LastError();
    }
    EXPECT_EQ(PrefStore(file).GetInt("Tutorial"), 2);
}

TEST_F(PrefStoreTest, UnreadableFilesAreSetAsideAndTheStoreStartsEmpty) {
    // These files fail as a whole, by syntax, header or nesting, so there is no entry worth
    // saving. A version the store does not know is treated like damage and the file kept, not read
    // on a guess.
    const std::string cases[] = {
        "",                                                                      // empty file
        "{\"format\":\"ombrelux-prefs\",\"version\":1,\"entries\":{\"a\":{\"in",  // cut short
        "\x01\x02garbage",                                                       // not JSON
        R"({"something":"else"})",                                               // not a store
        R"({"format":"ombrelux-prefs","version":99,"entries":{}})",              // unknown version
        R"({"format":7})",                                                       // format of the wrong type
        R"({"format":"ombrelux-prefs","version":"1","entries":{}})",             // version of the wrong type
        R"({"format":"ombrelux-prefs","version":1.5,"entries":{}})",
        R"({"format":"ombrelux-prefs","version":1,"entries":[]})",              // entries not an object
        R"({"format":"ombrelux-prefs","version":1,"entries":{"a":)" + std::string(100000, '[') + "]}}",  // too deep
    };
    int index = 0;
    for (const std::string& text : cases) {
        // The trace shows an index because one of the texts is 100000 brackets long.
        SCOPED_TRACE(index++);
        // Starts from an empty folder, so a file set aside in an earlier round cannot affect this
        // one.
        fs::remove_all(file.parent_path());
        Write(file, text);
        {
            PrefStore store(file);
            EXPECT_EQ(store.Count(), 0u);
            EXPECT_NE(store.LastError(), "");
            ASSERT_TRUE(store.SetAsideFile().has_value());
            EXPECT_EQ(Read(*store.SetAsideFile()), text);  // kept, byte for byte
            // The bad file is moved and not copied, which leaves its name free for the fresh save
            // below.
            EXPECT_FALSE(fs::exists(file));
            store.SetInt("fresh", 1);
            ASSERT_TRUE(store.Save());
        }
        EXPECT_EQ(PrefStore(file).GetInt("fresh"), 1);
    }
}

TEST_F(PrefStoreTest, BadEntriesAreDroppedAloneAndTheFileIsCopiedAside) {
    struct Case {
        const char* entry;
        const char* why;
    };
    // The integer rows must be refused rather than narrowed: 2147483648 cast to int would turn
    // into a negative number and look like a genuine value.
    const Case cases[] = {
        {R"({"int":"1"})", "mistyped"},
        {R"({"int":1.5})", "not whole"},
        {R"({"int":2147483648})", "2^31"},
        {R"({"int":-2147483649})", "below INT_MIN"},
        {R"({"int":18446744073709551615})", "unsigned 64-bit"},
        {R"({"int":1,"float":2})", "two types"},
        {R"({"float":"big"})", "float text other than inf/-inf/nan"},
        {R"({"string":null})", "null string"},
        {R"({"bool":true})", "unknown type"},
        {R"([1])", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fs::remove_all(file.parent_path());
        // The bad entry sits between two good ones, so a reader that stopped at the first fault
        // would lose volume. Its 1e39 is outside the float range but is still accepted, clamped to
        // the largest float.
        const std::string text = std::string(R"({"format":"ombrelux-prefs","version":1,"entries":{)") +
                                 R"("Tutorial":{"int":2},"bad":)" + c.entry + R"(,"volume":{"float":1e39}}})";
        Write(file, text);
        {
            PrefStore store(file);
            EXPECT_EQ(store.Count(), 2u);
            EXPECT_EQ(store.GetInt("Tutorial"), 2);
            EXPECT_EQ(store.GetFloat("volume"), std::numeric_limits<float>::max());  // clamped, not inf
            EXPECT_FALSE(store.HasKey("bad"));
            EXPECT_EQ(store.DroppedKeys(), std::vector<std::string>{"bad"});
            // Unlike a file that cannot be read at all, this one stays in use under its own name
            // and a copy is kept, because the next save will write it without the dropped entry.
            EXPECT_FALSE(store.SetAsideFile().has_value());
            ASSERT_TRUE(store.KeptCopy().has_value());
            EXPECT_EQ(Read(*store.KeptCopy()), text);
            EXPECT_NE(store.LastError().find("\"bad\""), std::string::npos) << store.LastError();
            // Makes the store dirty, so closing rewrites the file. That is why the reopened store
            // has no dropped keys to report.
            store.SetInt("fresh", 1);
        }
        PrefStore reopened(file);
        EXPECT_TRUE(reopened.DroppedKeys().empty());
        EXPECT_EQ(reopened.GetInt("Tutorial"), 2);
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
    }
}

// Files in the data folder are not trusted: links, FIFOs, devices and huge
// files are never read (and never waited on), and a write never goes through
// a link planted at the temporary name.
TEST_F(PrefStoreTest, OnlyRegularFilesUnderTheCapAreReadAndWritesFollowNoLinks) {
    // Lies outside the save folder, so it is not swept away with it and shows whether a link was
    // followed.
    const fs::path victim = dir / "victim.txt";
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    // Each row would hurt a plain open and read in its own way: /dev/zero never ends, and a FIFO
    // without a writer blocks the open. The link to a good store is refused as well, even though
    // its target would parse.
    const Case cases[] = {
        {"link to a device", [&] { fs::create_symlink("/dev/zero", file); }},
        {"link to a good store", [&] {
             Write(victim, R"({"format":"ombrelux-prefs","version":1,"entries":{"a":{"int":1}}})");
             fs::create_symlink(victim, file);
         }},
        {"FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"folder", [&] { fs::create_directory(file); }},
        {"sparse file over the cap", [&] {
             Write(file, "{");
             // Extending the file leaves a hole, so it is one byte over the cap in size while
             // taking up hardly any disk space.
             fs::resize_file(file, PrefStore::MaxFileBytes + 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file.parent_path());
        fs::remove(victim);
        fs::create_directories(file.parent_path());
        c.plant();
        {
            PrefStore store(file);
            EXPECT_EQ(store.Count(), 0u);
            // Whatever was planted, not just a regular file, has to be moved out of the way so
            // that the save below can use the name.
            ASSERT_TRUE(store.SetAsideFile().has_value()) << store.LastError();
            store.SetInt("fresh", 1);
            ASSERT_TRUE(store.Save()) << store.LastError();
        }
        // symlink_status looks at the name itself and not at a link's target, so a link still
        // sitting there would fail the check.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(PrefStore(file).GetInt("fresh"), 1);
    }

    // A link planted at the temporary name is replaced, not written through.
    fs::remove_all(file.parent_path());
    Write(victim, "keep me");
    fs::create_directories(file.parent_path());
    fs::path temp = file;
    temp += ".tmp";
    // If the save opened this name as it stands, the link would carry the write into the victim
    // file.
    fs::create_symlink(victim, temp);
    {
        PrefStore store(file);
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save()) << store.LastError();
    }
    EXPECT_EQ(Read(victim), "keep me");
    EXPECT_EQ(PrefStore(file).GetInt("a"), 1);
    // The mask covers the permissions of owner, group and others, so equality means 0600: no
    // access for anyone but the owner.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PrefStoreTest, FoldersItCreatesArePrivate) {
    // Two missing levels are used because the parent made along the way needs the private mode as
    // well as the last folder; both must be 0700.
    PrefStore store(dir / "new" / "deeper" / PrefStore::FileName);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save()) << store.LastError();
    for (const fs::path& folder : {dir / "new", dir / "new" / "deeper"})
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
}

// A failed save keeps the changes, is reported once on stderr and in the
// trace at each try, and the next save after the cause is gone writes them.
// The writer's failure is learned by the first Save after it landed, or by
// Flush, never before.
TEST_F(PrefStoreTest, AFailedSaveIsReportedAndTriedAgain) {
    std::vector<std::string> trace;
    // Collects trace lines in a local vector that the sink holds by reference, so the sink is
    // closed again before the test ends.
    engine::Trace::OpenSink([&](std::string_view line) { trace.emplace_back(line); });
    fs::path temp = file;
    temp += ".tmp";
    fs::create_directories(temp / "blocker");  // the temporary name cannot be taken, even by root
    PrefStore store(file);
    store.SetInt("Quest1", 4);
    ::testing::internal::CaptureStderr();
    // Holding writes keeps the outcome open, which lets the test look at the store after handing
    // over but before the failure has happened.
    engine::StoredFile::HoldWrites(true);
    EXPECT_TRUE(store.Save());  // handed over
    EXPECT_TRUE(store.Save());  // not landed yet: nothing learned
    // Handing over already clears the dirty mark; it comes back once the failure is learned.
    EXPECT_FALSE(store.IsDirty());
    // A second store on the same path is given the waiting content, although nothing has reached
    // the disk.
    EXPECT_EQ(PrefStore(file).GetInt("Quest1"), 4) << "read as it waits";
    engine::StoredFile::HoldWrites(false);
    engine::StoredFile::WaitForWrites();
    // The write has failed by now, but the store does not know yet: the result is picked up by the
    // next Save or Flush and not pushed to it.
    EXPECT_FALSE(store.SaveFailed());
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.IsDirty());
    // The cause is still there, so this second try fails too. Together with the Save above it
    // accounts for the two trace lines, while stderr has a single line for the whole run of
    // failures.
    EXPECT_FALSE(store.Flush());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.SaveFailed());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("could not be saved"), std::string::npos) << err;
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                            [](const std::string& l) { return l.find("store_save_failed") != std::string::npos; }),
              2);
    engine::Trace::Close();

    fs::remove_all(temp);
    // With the folder gone the temporary name is free. No value is set again, so success here
    // proves that the failed change was kept.
    EXPECT_TRUE(store.Flush()) << store.LastError();
    EXPECT_FALSE(store.SaveFailed());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(PrefStore(file).GetInt("Quest1"), 4);
}

TEST_F(PrefStoreTest, EarlierSetAsideFilesAreNeverOverwritten) {
    // Two bad files in turn under the same name: the first takes the .corrupt name, so the second
    // has to find another one.
    Write(file, "bad one");
    { PrefStore store(file); }
    Write(file, "bad two");
    PrefStore store(file);
    ASSERT_TRUE(store.SetAsideFile().has_value());
    fs::path first = file;
    first += ".corrupt";
    // The older file still holds its own text, which shows that it was neither replaced nor added
    // to.
    EXPECT_EQ(Read(first), "bad one");
    EXPECT_EQ(Read(*store.SetAsideFile()), "bad two");
    EXPECT_NE(*store.SetAsideFile(), first);
}

TEST_F(PrefStoreTest, FacadeForwardsToTheStoreInUseAndForgetsItWhenItCloses) {
    {
        PrefStore store(file);
        // Prefs takes a plain pointer and does not own the store; the store's closing is what
        // makes Prefs let go of it.
        engine::Prefs::Use(&store);
        engine::Prefs::SetInt("YourLanguage", 1);
        engine::Prefs::SetFloat("f", 0.5f);
        engine::Prefs::SetString("s", "v");
        EXPECT_EQ(store.GetInt("YourLanguage"), 1);
        EXPECT_TRUE(engine::Prefs::HasKey("s"));
        EXPECT_EQ(engine::Prefs::GetFloat("f"), 0.5f);
        EXPECT_TRUE(engine::Prefs::Save());
        engine::Prefs::DeleteKey("s");
        EXPECT_FALSE(store.HasKey("s"));
    }
    // The closed store is no longer used: calls reach the memory-only store.
    EXPECT_FALSE(engine::Prefs::HasKey("YourLanguage"));
    engine::Prefs::SetInt("x", 1);
    EXPECT_TRUE(engine::Prefs::Save());
    // Runs after the store has closed, so it must empty the memory-only store and leave the file
    // as it was; the last check finds YourLanguage still 1.
    engine::Prefs::DeleteAll();
    EXPECT_EQ(PrefStore(file).GetInt("YourLanguage"), 1);
}

TEST_F(PrefStoreTest, ChangesMoveWithEveryChangeOfWhatPrefsReadsAndNeverWithReads) {
    // Each step on the store in use (or of the store in use), and whether
    // the count must move with it: a value kept while it holds reads as
    // Prefs would.
    PrefStore store(file);
    // Built without a file, and holds a different value for k, so switching to it changes what
    // Prefs would read.
    PrefStore other;
    other.SetInt("k", 7);
    engine::Prefs::Use(&store);
    struct Step {
        const char* what;
        std::function<void()> act;
        bool moves;
    };
    // The steps run in order and rely on each other: k exists for the first delete and is gone for
    // the second, and f is still there for DeleteAll to remove. Setting an equal value counts as a
    // change, since the count may move too often but never too seldom. Opening a store from its
    // file moves it too, even though that store is not the one in use.
    const Step steps[] = {
        {"an integer set", [] { engine::Prefs::SetInt("k", 1); }, true},
        {"the same integer set again", [] { engine::Prefs::SetInt("k", 1); }, true},
        {"a float set", [] { engine::Prefs::SetFloat("f", 0.5f); }, true},
        {"a string set", [] { engine::Prefs::SetString("k", "v"); }, true},
        {"reads", [] {
             static_cast<void>(engine::Prefs::GetInt("k"));
             static_cast<void>(engine::Prefs::GetFloat("f"));
             static_cast<void>(engine::Prefs::GetString("k"));
             static_cast<void>(engine::Prefs::HasKey("k"));
         }, false},
        {"a save", [] { EXPECT_TRUE(engine::Prefs::Save()); }, false},
        {"a key deleted", [] { engine::Prefs::DeleteKey("k"); }, true},
        {"a missing key deleted", [] { engine::Prefs::DeleteKey("k"); }, false},
        {"all deleted", [] { engine::Prefs::DeleteAll(); }, true},
        {"another store used", [&] { engine::Prefs::Use(&other); }, true},
        {"a store opened from its file", [&] { PrefStore reopened(file); }, true},
        {"the memory-only store used", [] { engine::Prefs::Use(nullptr); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The count is shared by all stores, so it is read just before each step. The check asks
        // whether it moved and not by how much.
        const uint64_t before = PrefStore::Changes();
        step.act();
        EXPECT_EQ(PrefStore::Changes() != before, step.moves);
    }
    // Closing the store in use goes back to the memory-only one: a change.
    auto closing = std::make_unique<PrefStore>();
    engine::Prefs::Use(closing.get());
    const uint64_t before = PrefStore::Changes();
    // Destroying the store in use makes Prefs fall back, so a value cached from it must go stale
    // although no key was touched.
    closing.reset();
    EXPECT_NE(PrefStore::Changes(), before);
}

TEST(DataFolder, FollowsXdgAndTheOverride) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied at once, because a later setenv may invalidate the pointer that getenv returned.
    std::string saved = oldXdg ? oldXdg : "";

    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(engine::DataFolder::Get(), fs::path("/tmp/xdg-test/ombrelux"));
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative path in the variable is passed over, and the default then ends in share/ombrelux.
    // The part before that depends on the machine, so it is not checked.
    EXPECT_EQ(engine::DataFolder::Default().filename(), "ombrelux");
    EXPECT_EQ(engine::DataFolder::Default().parent_path().filename(), "share");

    engine::DataFolder::Set("/tmp/custom-data");
    // XDG_DATA_HOME is still set at this point, so this shows that a folder set by the program
    // goes first.
    EXPECT_EQ(engine::DataFolder::Get(), fs::path("/tmp/custom-data"));
    EXPECT_EQ(PrefStore::DefaultFile(), fs::path("/tmp/custom-data") / PrefStore::FileName);
    engine::DataFolder::Set({});

    // Puts the environment back for tests that run later in the same process. A variable that was
    // not set before is removed, since leaving it empty would not be the same state.
    if (oldXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

}  // namespace
