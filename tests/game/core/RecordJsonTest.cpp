// The stored records' JSON: member names and order, enumerations as integers,
// floats in their shortest form.
#include <gtest/gtest.h>

#include <limits>

#include "engine/storage/Json.h"
#include "game/core/CollectionText.h"
#include "game/core/DailyRewardData.h"
#include "game/core/ElementDataCharacter.h"
#include "game/core/MissionStoryMap.h"
#include "game/core/StoryDataSave.h"
#include "game/core/TouramentData.h"
#include "game/core/UserEmpty.h"

namespace {

// The expected text is compared whole, so a renamed, reordered or added member fails here, as does
// an enumeration written by name. The member left unset, isUsedTrial, still appears, as false.
TEST(RecordJson, CollectionEntryMembersInDeclaredOrder) {
    ElementDataCharacter e;
    e.name = CharacterName::GokiSSJ3;
    e.normalFormName = CharacterName::Goki;
    e.isTrialAds = true;
    e.tranformState = TranformState::TranformNewMode;
    e.unlockType = UnlockType::UnlockGems;
    // 0.1f has no exact binary form and would read 0.10000000149011612 if widened to double first;
    // the expected 0.1 is the shortest text that gives the same float back.
    e.valueUnlock = 0.1f;
    // A whole number in a float member keeps its decimal part: 2 is written as 2.0, while the
    // integer enumerations above have none.
    e.numberWatchedAds = 2;
    e.numberUsedSpin = 1.5f;
    std::vector<ElementDataCharacter> list{e};
    EXPECT_EQ(engine::ToJsonText(list),
              R"([{"name":18,"normalFormName":15,"isTrialAds":true,"tranformState":2,"unlockType":2,)"
              R"("valueUnlock":0.1,"numberWatchedAds":2.0,"numberUsedSpin":1.5,"isUsedTrial":false}])");
    // Reading the text back and comparing whole records shows that the short float forms lose
    // nothing.
    auto back = engine::FromJsonText<std::vector<ElementDataCharacter>>(engine::ToJsonText(list));
    ASSERT_TRUE(back.Ok()) << back.Error();
    EXPECT_EQ(back.Value(), list);
}

// CollectionJsonText must match engine::ToJsonText byte for byte. The list grows by one entry per
// pass, so the separators are checked at each length from 0 to 13 and the first failing entry
// number points at the values that differ.
TEST(RecordJson, CollectionTextIsTheRecordsOwnText) {
    // Values where two float writers tend to part: the sign of zero, large and small exponents, an
    // integer beyond float precision (123456789 is held as 123456792), the non-finite values and
    // the smallest subnormal.
    const float floats[] = {0.0f, -0.0f, 0.1f, 2.0f, 1.5f, 1e20f, 1e-7f, 123456789.0f, -3.25f,
                            std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::denorm_min()};
    std::vector<ElementDataCharacter> list;
    // The empty list is checked before the loop, since each pass there has at least one entry.
    EXPECT_EQ(CollectionJsonText(list), engine::ToJsonText(list));
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        ElementDataCharacter e;
        // Entry 0 takes the smallest 32-bit integer as its name and entry 1 the largest as its
        // normal form, so the longest integers of either sign are written too.
        e.name = static_cast<CharacterName>(i == 0 ? std::numeric_limits<int32_t>::min() : static_cast<int32_t>(i));
        e.normalFormName = static_cast<CharacterName>(i == 1 ? std::numeric_limits<int32_t>::max() : -static_cast<int32_t>(i));
        e.isTrialAds = i % 2 == 0;
        e.tranformState = static_cast<TranformState>(i % 3);
        e.unlockType = static_cast<UnlockType>(i % 5);
        e.valueUnlock = floats[i];
        // The offsets wrap round the 13 values, so each float passes through each of the three
        // float members. Entry 12, for example, holds the subnormal, then 0.0, then -0.0.
        e.numberWatchedAds = floats[(i + 1) % std::size(floats)];
        e.numberUsedSpin = floats[(i + 2) % std::size(floats)];
        e.isUsedTrial = i % 3 == 0;
        list.push_back(e);
        EXPECT_EQ(CollectionJsonText(list), engine::ToJsonText(list)) << "entry " << i;
    }
}

// Float and integer members differ in the text: gems, set to 30, becomes 30.0, while
// numberShowRate stays 5. Stored numbers keep this difference even when the value is whole.
TEST(RecordJson, UserEmptyMembersInDeclaredOrder) {
    UserEmpty u;
    u.golds = 1250.5f;
    u.gems = 30;
    u.dateTimeTrial = "01/01/0001 00:00:00";
    u.dateTimeFreeSpin = "01/01/0001 00:00:00";
    u.characterSelect = CharacterName::GokiSSJ3;
    u.versusMode = ModeNpc::Hard;
    u.isGetRotateSpin = true;
    u.numberShowRate = 5;
    EXPECT_EQ(engine::ToJsonText(u),
              R"({"golds":1250.5,"gems":30.0,"dateTimeTrial":"01/01/0001 00:00:00",)"
              R"("dateTimeFreeSpin":"01/01/0001 00:00:00","characterSelect":18,"versusMode":2,)"
              R"("isGetRotateSpin":true,"numberShowRate":5})");
}

// Lists of integers are written without decimals and lists of flags as true and false, not as 1
// and 0. Each mission entry is an object around its star list, not a bare array.
TEST(RecordJson, StoryAndMissionRecords) {
    StoryDataSave s;
    s.characterSelect = CharacterName::Taruno;
    s.maxIndexOpen = 2;
    s.currentMapOpen = 1;
    s.listStars = {3, 1, 0};
    s.isFirstWins = {true, true, false};
    EXPECT_EQ(engine::ToJsonText(s),
              R"({"characterSelect":1,"maxIndexOpen":2,"currentMapOpen":1,"listStars":[3,1,0],)"
              R"("isFirstWins":[true,true,false]})");
    std::vector<MissionStoryMap> missions{MissionStoryMap({1, 0, 1}), MissionStoryMap({0, 0, 0})};
    EXPECT_EQ(engine::ToJsonText(missions), R"([{"saveMissionStars":[1,0,1]},{"saveMissionStars":[0,0,0]}])");
}

// The mission list has its own text function, held here to the generic writer's exact output and
// then read back, so the text is shown to be both the same and readable.
TEST(RecordJson, MissionListTextIsTheRecordsOwnText) {
    using Stars = std::vector<int>;
    // The cases run from no entry at all to the integer limits. Naming Stars makes plain that a
    // one-element and an empty vector are meant; these star lists need not have three values.
    const std::vector<MissionStoryMap> lists[] = {
        {},
        {MissionStoryMap()},
        {MissionStoryMap({0, 0, 0}), MissionStoryMap({1, 1, 1})},
        {MissionStoryMap(Stars{-7}), MissionStoryMap(Stars{}), MissionStoryMap({10, 0, 123456})},
        {MissionStoryMap({std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})},
    };
    for (const auto& list : lists) {
        const std::string text = MissionListJsonText(list);
        EXPECT_EQ(text, engine::ToJsonText(list));
        auto back = engine::FromJsonText<std::vector<MissionStoryMap>>(text);
        ASSERT_TRUE(back.Ok()) << back.Error();
        // A shorter list must stop the test here, since the loop below indexes the read list by
        // the original's length.
        ASSERT_EQ(back.Value().size(), list.size());
        for (std::size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(back.Value()[i].saveMissionStars, list[i].saveMissionStars) << text;
    }
}

// Empty lists are written as [] and not left out, and both flag lists start with five false
// values. The text therefore also pins the record's defaults.
TEST(RecordJson, TournamentRecordDefaultForm) {
    TouramentData t;
    t.currentDifficult = ModeNpc::Medium;
    t.characterSelect = CharacterName::Goki;
    // The one filled list shows that its value lands under its own member name among seven similar
    // ones.
    t.listLoseCharacterWave5_1 = {7};
    EXPECT_EQ(engine::ToJsonText(t),
              R"({"wave":0,"currentDifficult":1,"characterSelect":15,"listCharacterWave1_16":[],)"
              R"("listWinCharacterWave2_8":[],"listLoseCharacterWave2_8":[],"listWinCharacterWave3_4":[],)"
              R"("listLoseCharacterWave3_4":[],"listWinCharacterWave4_2":[],"listLoseCharacterWave4_2":[],)"
              R"("listLoseCharacterWave5_1":[7],"isWaveWin":[false,false,false,false,false],)"
              R"("isRecieveReward":[false,false,false,false,false],"isFirtClickGoTourament":false,)"
              R"("isStateTourament":0})");
}

// Nested records become nested objects: the reward sits inside its day entry, with the value 500
// written as 500.0 because it is a float. The date stays the string it was given.
TEST(RecordJson, DailyRewardRecord) {
    DailyRewardData d;
    d.listDay.push_back(DayReward{1, RewardDaily{TypeReward::GOLD, 500}, DailyRewardState::UNCLAIMED_AVAILABLE});
    d.dayCurrent = 0;
    d.dayLast = "03/04/2024 10:00:00";
    EXPECT_EQ(engine::ToJsonText(d),
              R"({"listDay":[{"idDay":1,"reward":{"typeReward":1,"valueReward":500.0},"rewardState":0}],)"
              R"("dayCurrent":0,"dayLast":"03/04/2024 10:00:00"})");
}

// Three kinds of failure come back as a result that is not Ok: a string where a float belongs,
// text that does not parse, and an array where an object belongs. An exception leaving
// FromJsonText would fail the test.
TEST(RecordJson, WrongTypesFailInsteadOfThrowing) {
    EXPECT_FALSE(engine::FromJsonText<UserEmpty>(R"({"golds":"lots"})").Ok());
    EXPECT_FALSE(engine::FromJsonText<std::vector<ElementDataCharacter>>("{not json").Ok());
    EXPECT_FALSE(engine::FromJsonText<StoryDataSave>(R"([1,2])").Ok());
}

}  // namespace
