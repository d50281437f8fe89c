// Loading, first-run initialisation and saving of the stored records.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "CoreFixture.h"
#include "engine/storage/Json.h"
#include "game/core/StaticValue.h"
#include "engine/animation/SkeletonAnimation.h"
#include "game/core/DataMissionController.h"

namespace {

// Adds nothing to CoreFixture and only gives these tests a suite name of their own.
class RecordStoreTest : public CoreFixture {};

// Without the FirstOpenGame key, creating the state counts as a first run: old keys go, the marker
// becomes 1 and the initial records are written. The two keys set beforehand must not survive.
TEST_F(RecordStoreTest, FirstRunClearsTheStoreAndWritesTheInitialRecords) {
    engine::Prefs::SetInt("YourLanguage", 1);
    engine::Prefs::SetString("SomethingOld", "x");
    // The callback adjusts the state's initial values. The 1000 golds reach the stored user
    // record, whereas the chosen story character is replaced before storing.
    ObjectPooling* state = MakeState([](ObjectPooling& s) {
        s.storyData.characterSelect = CharacterName::Goki;  // the first run stores None instead
        s.UserEmpty.golds = 1000;
    });

    EXPECT_FALSE(engine::Prefs::HasKey("YourLanguage"));
    EXPECT_FALSE(engine::Prefs::HasKey("SomethingOld"));
    EXPECT_EQ(engine::Prefs::GetInt("FirstOpenGame"), 1);
    EXPECT_FALSE(store->IsDirty());  // flushed

    // The story is read as plain JSON, not as a record, so that the stored integer and list
    // lengths are seen directly and no default of the record type can fill a gap.
    auto story = engine::ParseJson(engine::Prefs::GetString(StaticValue::Story)).Value();
    EXPECT_EQ(story["characterSelect"], 0);
    EXPECT_EQ(story["listStars"].size(), 19u);
    EXPECT_EQ(story["isFirstWins"].size(), 19u);
    EXPECT_EQ(story["isFirstWins"][18], false);
    auto missions = engine::ParseJson(engine::Prefs::GetString(StaticValue::MissionStory)).Value();
    // Stops before missions[18] is used, as that index exists only with 19 entries.
    ASSERT_EQ(missions.size(), 19u);
    EXPECT_EQ(missions[18].dump(), R"({"saveMissionStars":[0,0,0]})");

    auto user = engine::FromJsonText<UserEmpty>(engine::Prefs::GetString(StaticValue::UserEmpty)).Value();
    EXPECT_EQ(user.dateTimeTrial, "01/01/0001 00:00:00");
    EXPECT_EQ(user.dateTimeFreeSpin, "01/01/0001 00:00:00");
    EXPECT_EQ(user.golds, 1000);
    EXPECT_TRUE(engine::Prefs::HasKey(StaticValue::Tourament));
    auto collection = engine::FromJsonText<std::vector<ElementDataCharacter>>(engine::Prefs::GetString(StaticValue::Collection));
    ASSERT_TRUE(collection.Ok());
    // The stored collection has as many entries as the one in memory, so what was written is the
    // list in use.
    EXPECT_EQ(collection.Value().size(), state->listElementDataCharacter.size());
    // With both stamps at the first day of year 1, a new player can use the trial and the free
    // spin at once.
    EXPECT_TRUE(state->UserEmpty.IsCanTrial());
    EXPECT_TRUE(state->UserEmpty.IsCanFreeSpin());
}

// The first MakeState sets the first-run marker. Without it the user record stored below would be
// cleared when the state is created again.
TEST_F(RecordStoreTest, LaterRunLoadsTheStoredRecords) {
    MakeState();
    engine::Prefs::SetString(StaticValue::UserEmpty,
                             R"({"golds":77.5,"gems":3.0,"dateTimeTrial":"","dateTimeFreeSpin":"","characterSelect":1,)"
                             R"("versusMode":2,"isGetRotateSpin":true,"numberShowRate":4})");
    Restart();
    // The initial value of 1 differs from the stored 77.5, so the check shows that the stored
    // record wins over the initial one.
    ObjectPooling* state = MakeState([](ObjectPooling& s) { s.UserEmpty.golds = 1; });
    EXPECT_EQ(state->UserEmpty.golds, 77.5f);
    EXPECT_EQ(state->UserEmpty.versusMode, ModeNpc::Hard);
    EXPECT_EQ(state->storyData.listStars.size(), 19u);
}

// Lists of 0 and 17 entries are filled up to 19, while 18 and 25 stay as they are. The limit for
// filling is thus one lower than the length filled to, and longer lists are not cut.
TEST_F(RecordStoreTest, StoryListsAreFilledOnlyWhenShorterThanTheLevelCountPlusOne) {
    struct Case {
        size_t stored;
        size_t expected;
    } cases[] = {{0, 19}, {17, 19}, {18, 18}, {25, 25}};
    for (const auto& c : cases) {
        Restart();
        // Each case starts from an empty store. Assigning the new store destroys the old one, so
        // Prefs must be pointed at it before any other Prefs call.
        store = std::make_unique<engine::PrefStore>();
        engine::Prefs::Use(store.get());
        // Marks the store as used before; otherwise creating the state would clear the lists
        // written below.
        engine::Prefs::SetInt("FirstOpenGame", 1);
        StoryDataSave s;
        // Stored entries hold 1 and true, which keeps them apart from the zeros that filling adds.
        s.listStars.assign(c.stored, 1);
        s.isFirstWins.assign(c.stored, true);
        engine::Prefs::SetString(StaticValue::Story, engine::ToJsonText(s));
        std::vector<MissionStoryMap> missions(c.stored, MissionStoryMap({1, 1, 1}));
        engine::Prefs::SetString(StaticValue::MissionStory, engine::ToJsonText(missions));
        ObjectPooling* state = MakeState();
        EXPECT_EQ(state->storyData.listStars.size(), c.expected) << c.stored;
        EXPECT_EQ(state->storyData.isFirstWins.size(), c.expected) << c.stored;
        EXPECT_EQ(state->listMissionStory.size(), c.expected) << c.stored;
        // Only the cases of 0 and 17 grow. Their last entry must be new: no stars, and three zero
        // mission marks.
        if (c.expected > c.stored) {
            EXPECT_EQ(state->storyData.listStars.back(), 0);
            EXPECT_EQ(state->listMissionStory.back().saveMissionStars, (std::vector<int>{0, 0, 0}));
        }
    }
}

// Four records are put in four conditions: broken story, truncated collection, deleted tournament,
// and a user record with one member. Each is handled by itself, and the values set in the callback
// show which ones fell back.
TEST_F(RecordStoreTest, UnreadableOrMissingKeysFallBackToTheInitialRecordAndLeaveTheOthers) {
    MakeState();
    Restart();
    engine::Prefs::SetString(StaticValue::Story, "{broken");
    engine::Prefs::SetString(StaticValue::Collection, "[1,2,");
    engine::Prefs::DeleteKey(StaticValue::Tourament);
    // A record that lacks members still reads, so the 5 golds are kept and this record does not
    // fall back.
    engine::Prefs::SetString(StaticValue::UserEmpty, R"({"golds":5.0})");
    engine::Prefs::Save();

    // These become the initial values. maxIndexOpen 4 and wave 2 can reach the state only by a
    // fallback, since neither was ever stored.
    ObjectPooling* state = MakeState([](ObjectPooling& s) {
        s.storyData.maxIndexOpen = 4;
        s.touramentData.wave = 2;
        // The coming-soon list holds a copy of an entry under a new name, so merging it adds one
        // entry to the fallback collection. This is the extra one in the size check below.
        s.listCharacterCommingSoon = {s.listElementDataCharacter[1]};
        s.listCharacterCommingSoon[0].name = CharacterName::Reveta;  // would change the collection
    });
    EXPECT_EQ(state->storyData.maxIndexOpen, 4);
    EXPECT_EQ(state->storyData.listStars.size(), 19u);
    EXPECT_EQ(state->touramentData.wave, 2);
    EXPECT_EQ(state->UserEmpty.golds, 5.0f);
    EXPECT_EQ(state->listElementDataCharacter.size(), SmallCollection().size() + 1);
    // The unreadable texts stay until the next save, and are kept aside for good.
    EXPECT_EQ(engine::Prefs::GetString(StaticValue::Story), "{broken");
    EXPECT_EQ(engine::Prefs::GetString(StaticValue::Collection), "[1,2,");
    // The save replaces the broken text with a readable record; the broken text must then still be
    // found under the key with the .corrupt suffix.
    state->SaveStoryData();
    EXPECT_TRUE(engine::FromJsonText<StoryDataSave>(engine::Prefs::GetString(StaticValue::Story)).Ok());
    EXPECT_EQ(engine::Prefs::GetString(std::string(StaticValue::Story) + ".corrupt"), "{broken");
}

// Hostile record texts: each falls back to the initial record alone, is kept
// aside once (a second start finds the same text and keeps no second copy),
// and the other records stay as stored.
TEST_F(RecordStoreTest, HostileRecordTextsFallBackAloneAndAreKeptAside) {
    // 100000 nested arrays. A reader that recursed once per bracket without a limit could run out
    // of stack, and here the text must end as an ordinary read failure.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        const char* key;
        std::string text;
    };
    // Besides deep nesting, the texts try values that fit no 32-bit integer (2147483648 is one
    // above the largest, 1e10 and -1e300 lie far outside), a fraction for an enumeration, null
    // within an integer list, and strings and numbers in each other's place.
    const Case cases[] = {
        {StaticValue::UserEmpty, R"({"golds":)" + deep + R"(,"gems":1})"},
        {StaticValue::UserEmpty, R"({"golds":"many"})"},
        {StaticValue::UserEmpty, R"({"characterSelect":1.5})"},
        {StaticValue::UserEmpty, R"({"characterSelect":1e10})"},
        {StaticValue::Tourament, R"({"wave":2147483648})"},
        {StaticValue::Collection, "[" + deep + "]"},
        {StaticValue::Collection, R"([{"unlockType":-1e300}])"},
        {StaticValue::Story, R"({"listStars":[1,2,null]})"},
        {"DailyReward", R"({"dayLast":5})"},
    };
    for (const Case& c : cases) {
        // Only the first 40 characters go into the failure message, as the nested texts have over
        // 200000.
        SCOPED_TRACE(std::string(c.key) + " " + c.text.substr(0, 40));
        // An empty store makes the next MakeState a first run again, so no case sees what the
        // previous one left, including its .corrupt keys.
        engine::Prefs::DeleteAll();
        MakeState();  // a first run writes every record
        Restart();
        // Picks a record to watch that is not the one being broken: the story, or the user record
        // when the story is the case. The key is turned into a std::string because comparing two C
        // strings with == would compare addresses.
        const std::string other = c.key == std::string(StaticValue::Story) ? StaticValue::UserEmpty : StaticValue::Story;
        const std::string otherText = engine::Prefs::GetString(other);
        engine::Prefs::SetString(c.key, c.text);
        // The text is not saved over between the two starts, so the second finds it again and must
        // recognise the copy already kept.
        for (int start = 0; start < 2; ++start) {
            MakeState();
            Restart();
        }
        EXPECT_EQ(engine::Prefs::GetString(std::string(c.key) + ".corrupt"), c.text);
        EXPECT_FALSE(engine::Prefs::HasKey(std::string(c.key) + ".corrupt.1"));
        EXPECT_EQ(engine::Prefs::GetString(other), otherText);
    }
}

// JSON has no number for infinity or NaN. Infinity is stored as the largest float and NaN as 0, so
// the record reads back instead of being lost for one bad member.
TEST_F(RecordStoreTest, NonFiniteFloatsAreStoredAsTheLargestFloatSoTheRecordStillReads) {
    ObjectPooling* state = MakeState();
    state->UserEmpty.golds = std::numeric_limits<float>::infinity();
    state->UserEmpty.gems = std::numeric_limits<float>::quiet_NaN();
    state->SaveUserEmpty();
    auto back = engine::FromJsonText<UserEmpty>(engine::Prefs::GetString(StaticValue::UserEmpty));
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back.Value().golds, std::numeric_limits<float>::max());
    EXPECT_EQ(back.Value().gems, 0.0f);
}

// Five coming-soon entries cover the merge. 1016 is new and gets appended; 1017 is waiting in the
// collection and takes over UnlockCoin; 1019 is CommingSoon on both sides and stays so; 1021 is
// new but still CommingSoon and is left out; 15 is already owned and keeps None.
TEST_F(RecordStoreTest, ComingSoonMergeAppendsAndLendsUnlockTypes) {
    ObjectPooling* state = MakeState([](ObjectPooling& s) {
        auto soon = [](int id, UnlockType t) {
            ElementDataCharacter e;
            e.name = static_cast<CharacterName>(id);
            e.normalFormName = e.name;
            e.unlockType = t;
            return e;
        };
        // These two must be in the collection before the merge, so that their unlock types can be
        // replaced rather than the entries appended.
        s.listElementDataCharacter.push_back(soon(1017, UnlockType::CommingSoon));
        s.listElementDataCharacter.push_back(soon(1019, UnlockType::CommingSoon));
        s.listCharacterCommingSoon = {soon(1016, UnlockType::UnlockGems), soon(1017, UnlockType::UnlockCoin),
                                      soon(1019, UnlockType::CommingSoon), soon(1021, UnlockType::CommingSoon),
                                      soon(15, UnlockType::UnlockGems)};
    });
    // The lookup hands out a pointer to the collection's own entry, so the change made through it
    // below is a change to the collection.
    auto find = [&](int id) { return state->FindCollectionEntry(id); };
    ASSERT_NE(find(1016), nullptr);
    EXPECT_EQ(find(1016)->unlockType, UnlockType::UnlockGems);
    EXPECT_EQ(find(1017)->unlockType, UnlockType::UnlockCoin);
    EXPECT_EQ(find(1019)->unlockType, UnlockType::CommingSoon);
    EXPECT_EQ(find(1021), nullptr);
    EXPECT_EQ(find(15)->unlockType, UnlockType::None);
    // The merged entry is a copy: changing it leaves the coming-soon list as it was.
    find(1016)->numberWatchedAds = 3;
    EXPECT_EQ(state->listCharacterCommingSoon[0].numberWatchedAds, 0);
}

// Owned entries 2 and 3 come first, then the trials 4 and 9, then 5. Sorting by id alone would put
// 5 before 9, so the order shows that the trial flag counts for more.
TEST_F(RecordStoreTest, SortPutsOwnedFirstThenTrialsThenByUnlockTypeAndId) {
    ObjectPooling* state = MakeState();
    auto entry = [](int id, UnlockType t, bool trial) {
        ElementDataCharacter e;
        e.name = static_cast<CharacterName>(id);
        e.unlockType = t;
        e.isTrialAds = trial;
        return e;
    };
    // Entry 4 has unlock type None but is a trial, and must come after the owned ones although its
    // type is the same.
    state->listElementDataCharacter = {entry(5, UnlockType::UnlockAds, false), entry(3, UnlockType::None, false),
                                       entry(9, UnlockType::UnlockCoin, true), entry(2, UnlockType::None, false),
                                       entry(4, UnlockType::None, true)};
    state->SortListDataCharacter();
    std::vector<int> ids;
    for (const auto& e : state->listElementDataCharacter) ids.push_back(e.Id());
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 9, 5}));
}

// A win at index 3 with marks 1, 0, 1 stores 2 stars, their sum, sets the first-win flag and keeps
// the marks themselves in the mission list. As index 3 was the furthest open, maxIndexOpen moves
// to 4.
TEST_F(RecordStoreTest, StoryWinRecordsStarsFlagsAndTheFrontier) {
    ObjectPooling* state = MakeState();
    state->storyData.currentMapOpen = 3;
    state->storyData.maxIndexOpen = 3;
    state->SetWinDataStory({1, 0, 1});
    EXPECT_EQ(state->storyData.listStars[3], 2);
    EXPECT_TRUE(state->storyData.isFirstWins[3]);
    EXPECT_EQ(state->storyData.maxIndexOpen, 4);
    EXPECT_EQ(state->listMissionStory[3].saveMissionStars, (std::vector<int>{1, 0, 1}));
    // A worse replay overwrites the stars with 0; the best result is not kept. The open level
    // stays at 4, since index 3 no longer is the furthest.
    state->SetWinDataStory({0, 0, 0});
    EXPECT_EQ(state->storyData.listStars[3], 0);
    EXPECT_EQ(state->storyData.maxIndexOpen, 4);
    // No save is called here, so finding the 0 in the store shows that SetWinDataStory writes the
    // story itself.
    auto stored = engine::FromJsonText<StoryDataSave>(engine::Prefs::GetString(StaticValue::Story)).Value();
    EXPECT_EQ(stored.listStars[3], 0);

    state->storyData.currentMapOpen = 17;
    state->storyData.maxIndexOpen = 17;
    state->SetWinDataStory({1, 1, 1});
    EXPECT_EQ(state->storyData.maxIndexOpen, 17);  // the last level opens nothing further

    state->storyData.currentMapOpen = 40;  // outside the lists: nothing is recorded
    state->SetWinDataStory({1, 1, 1});
    EXPECT_EQ(state->storyData.listStars.size(), 19u);
}

// Only 15 survives the reset. 18 and 77 become 0, and 0 stays 0, which makes 0 the value for no
// choice.
TEST_F(RecordStoreTest, VersusChoiceIsDroppedWhenNotOwnedOrUnknown) {
    ObjectPooling* state = MakeState();
    struct Case {
        int chosen, expected;
    } cases[] = {{15, 15}, {18, 0}, {77, 0}, {0, 0}};
    for (const auto& c : cases) {
        state->idPlayerChoose = c.chosen;
        state->ResetVersusIdChar();
        EXPECT_EQ(state->idPlayerChoose, c.expected) << c.chosen;
    }
}

// Each lookup has its own answer for an unknown id: -1 for the index, a null pointer for the
// element and the picture "Black" for the avatar. Callers must test for the one that belongs to
// their call.
TEST_F(RecordStoreTest, LookupsByIdCoverCreepsAvatarsAndMissingIds) {
    ObjectPooling* state = MakeState();
    EXPECT_EQ(state->GetIndexDataCollectionById(777), -1);
    // Compares addresses: id 150 is answered with the state's shared elementNPCcharacter and not
    // with an entry of the collection.
    EXPECT_EQ(state->GetDataCollectElementById(150), &state->elementNPCcharacter);
    EXPECT_EQ(state->GetDataCollectElementById(1500), nullptr);
    EXPECT_EQ(state->GetDataCollectElementById(15)->Id(), 15);
    // Id 1022 uses picture 122, which is 900 lower, while 97 uses its own number.
    EXPECT_EQ(state->GetAvatarById(1022), "Avatar/122");
    EXPECT_EQ(state->GetAvatarById(97), "Avatar/97");
    EXPECT_EQ(state->GetAvatarById(150), "Black");
    EXPECT_EQ(state->GetAvatarById(2000), "Black");
}

// The last claim is two days old, so the first frame raises the login achievement from 7 to 8, and
// fighter 40 is unlocked in that same frame.
TEST_F(RecordStoreTest, FirstFrameCreditsTheLoginDayAndUnlocksFighterFortyAfterSevenDays) {
    MakeState();
    Restart();
    DailyRewardData daily;
    daily.dayLast = now.AddDays(-2).ToString();
    engine::Prefs::SetString("DailyReward", engine::ToJsonText(daily));
    MissionProgress progress;
    progress.progress = 7;
    engine::Prefs::SetString("Achievement0", engine::ToJsonText(progress));

    ObjectPooling* state = MakeState();
    // Creating the state alone unlocks nothing; the credit and the check wait for the first frame.
    EXPECT_FALSE(state->IsOwned(40));
    Step();
    EXPECT_EQ(DataMissionController::GetMission(0, TypeMission::Achievement).progress, 8);
    EXPECT_TRUE(state->IsOwned(40));
    // Reads the collection back from the store, since an unlock held only in memory would be gone
    // at the next start.
    auto stored = engine::FromJsonText<std::vector<ElementDataCharacter>>(engine::Prefs::GetString(StaticValue::Collection));
    bool storedOwned = false;
    for (const auto& e : stored.Value())
        if (e.Id() == 40) storedOwned = e.IsOwned();
    EXPECT_TRUE(storedOwned);
}

// A stamp that is no date gives no credit, so progress stays at 9. The check for fighter 40 does
// not depend on that credit and still finds enough days.
TEST_F(RecordStoreTest, FirstFrameSkipsTheLoginCreditForAnUnreadableStampButStillChecksFighterForty) {
    MakeState();
    Restart();
    DailyRewardData daily;
    daily.dayLast = "not a date";
    engine::Prefs::SetString("DailyReward", engine::ToJsonText(daily));
    MissionProgress progress;
    progress.progress = 9;
    engine::Prefs::SetString("Achievement0", engine::ToJsonText(progress));

    ObjectPooling* state = MakeState();
    Step();
    EXPECT_EQ(DataMissionController::GetMission(0, TypeMission::Achievement).progress, 9);
    EXPECT_TRUE(state->IsOwned(40));
}

// 86399 seconds is one second short of a full day, the closest case that must still give no
// credit. No achievement is stored, so progress starts and stays at 0.
TEST_F(RecordStoreTest, FirstFrameWithinADayOfTheLastClaimCreditsNothing) {
    MakeState();
    Restart();
    DailyRewardData daily;
    daily.dayLast = now.AddSeconds(-86399).ToString();
    engine::Prefs::SetString("DailyReward", engine::ToJsonText(daily));
    MakeState();
    Step();
    EXPECT_EQ(DataMissionController::GetMission(0, TypeMission::Achievement).progress, 0);
}

// A view is disabled while its skeleton data is on the way and enabled once the data is set. Two
// views wait for the same key, so losing one must not hold up the other.
TEST_F(RecordStoreTest, IdleSkeletonsAreShownOnceTheirDataHasLoaded) {
    ObjectPooling* state = MakeState();
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "Idle/15";
    data->AddAnimation("idle", 1.0f);
    // The lambda holds its own share of the data, so it stays valid for as long as the resolver is
    // set.
    ObjectPooling::skeletonDataResolver = [data](const std::string& key) {
        return key == "Idle/15" ? data : nullptr;
    };
    engine::AssetLoader::Get().RegisterReference(engine::AssetKind::Skeleton, "Idle/15");
    auto* view = engine::GameObject::Create("View")->AddComponent<engine::SkeletonAnimation>();
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<engine::SkeletonAnimation>();
    state->LoadSkeletonIdle(view, "Idle/15");
    state->LoadSkeletonIdle(gone, "Idle/15");
    EXPECT_FALSE(view->enabled());
    engine::DestroyImmediate(&gone->gameObject());  // a view gone before the data arrives is skipped
    Step(2);
    EXPECT_TRUE(view->enabled());
    EXPECT_EQ(view->skeletonData(), data.get());
    // The resolver is static and outlives this test's state; left in place, it would answer for
    // later tests too.
    ObjectPooling::skeletonDataResolver = {};
}

// The first object keeps the THIS slot and the later one is gone after a frame. From then on the
// second pointer must not be used, so the checks go through the first and through a search by
// name.
TEST_F(RecordStoreTest, ASecondGameStateObjectDestroysItself) {
    ObjectPooling* first = MakeState();
    ObjectPooling* second = MakeState();
    Step();
    EXPECT_EQ(ObjectPooling::THIS.Get(), first);
    EXPECT_EQ(engine::GameObject::Find("ObjectPooling"), &first->gameObject());
    (void)second;
}

}  // namespace

namespace {

// A collection text from the cloud copy that does not read is refused whole;
// the collection in use and its stored text stay.
TEST_F(RecordStoreTest, HostileCloudCollectionTextsAreRefusedAndTheCollectionStays) {
    // The list is copied and the stored text noted before any attempt, so each refusal is compared
    // with the same starting point.
    ObjectPooling* state = MakeState();
    const auto before = state->listElementDataCharacter;
    const std::string stored = engine::Prefs::GetString(StaticValue::Collection);
    // One bad member is enough to refuse the whole list: a number beyond 32 bits, a fraction for
    // an enumeration, or a name given as text instead of its integer.
    const std::string texts[] = {
        "[" + std::string(100000, '[') + std::string(100000, ']') + "]",
        R"([{"unlockType":1e10}])",
        R"([{"unlockType":1.5}])",
        R"([{"name":"Goki"}])",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        // The refusal shows in the return value alone; memory and store are then both compared,
        // since a partial load could touch either.
        EXPECT_FALSE(state->LoadCollectionData(text));
        EXPECT_EQ(state->listElementDataCharacter, before);
        EXPECT_EQ(engine::Prefs::GetString(StaticValue::Collection), stored);
    }
}

}  // namespace
