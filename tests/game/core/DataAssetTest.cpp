// The authored data assets load and pass their checks; the checks catch the
// faults that would break a fight.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/core/CreepData.h"
#include "game/core/DailyRewardData.h"
#include "game/core/DataAssets.h"
#include "game/core/DataCharacter.h"
#include "game/core/ElementDataCharacter.h"
#include "game/core/FirebaseLogEvent.h"
#include "game/core/NotificationData.h"
#include "game/core/ObjectPool.h"
#include "game/core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/locale/Localization.h"

namespace {

// Loads the authored data through the same typed loaders the game classes offer and checks that
// the records agree with each other, then feeds broken or temporary data in to see how faults are
// reported. A load gives either a value or an error text, so Ok() is asserted before the value is
// used. The asset root and the log's quiet flag are static state: tests that redirect them work in
// a temporary folder and put them back at the end, so later tests read the authored files again.
TEST(DataAssets, FighterDataHasEveryPlayableFighterAndValidTuning) {
    auto data = DataCharacter::LoadAuthored();
    ASSERT_TRUE(data.Ok()) << data.Error();
    const DataCharacter& d = data.Value();
    for (int id : {0, 1, 18, 54, 97, 1000, 1022}) ASSERT_NE(d.GetPrivateData(id), nullptr) << id;
    // Id 150 is a creep, and creeps have no record in the fighter data; their records are looked
    // up through CreepData.
    EXPECT_EQ(d.GetPrivateData(150), nullptr);
    EXPECT_GE(d.dataGeneral.listDmgVariable.size(), 8u);
    for (int m = 0; m <= 4; ++m) EXPECT_NE(d.GetParamModeNpc(static_cast<ModeNpc>(m)), nullptr);
    // Every fighter lists the shared keys its moves fetch.
    for (const auto& r : d.listDataPrivate) {
        std::set<EffectEnum> keys(r.listTagEffect.begin(), r.listTagEffect.end());
        EXPECT_TRUE(keys.count(EffectEnum::HitAtkFx) && keys.count(EffectEnum::DeadFX)) << static_cast<int>(r.name);
    }
}

TEST(DataAssets, OtherAssetsLoadAndPassTheirChecks) {
    auto creeps = CreepData::LoadAuthored();
    ASSERT_TRUE(creeps.Ok()) << creeps.Error();
    ASSERT_NE(creeps.Value().GetInforCreep(386), nullptr);
    // The reverse of the fighter lookup: 15 is a playable fighter, so the creep table must not
    // know it.
    EXPECT_EQ(creeps.Value().GetInforCreep(15), nullptr);
    auto schedule = NotificationData::LoadAuthored();
    ASSERT_TRUE(schedule.Ok()) << schedule.Error();
    auto pools = DataAssets::LoadAs<std::vector<ObjectPool>>("EffectPools");
    ASSERT_TRUE(pools.Ok()) << pools.Error();
    ASSERT_EQ(static_cast<int>(pools.Value().size()), EffectEnumCount);
    // Entry k must carry tag k. Together with the size check this gives each effect key exactly
    // one pool, and a swapped, missing or doubled entry fails.
    for (size_t k = 0; k < pools.Value().size(); ++k) EXPECT_EQ(static_cast<size_t>(pools.Value()[k].tag), k);
    auto daily = DataAssets::LoadAs<DailyRewardData>("DailyRewardData");
    ASSERT_TRUE(daily.Ok()) << daily.Error();
    EXPECT_EQ(daily.Value().listDay.size(), 7u);
}

TEST(DataAssets, InitialCollectionStartsWithTheOwnedRandomEntryAndOwnsAFewFighters) {
    auto collection = DataAssets::LoadAs<std::vector<ElementDataCharacter>>("Collection");
    ASSERT_TRUE(collection.Ok()) << collection.Error();
    const auto& list = collection.Value();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].Id(), 0);
    EXPECT_TRUE(list[0].IsOwned());
    auto data = DataCharacter::LoadAuthored();
    ASSERT_TRUE(data.Ok());
    int owned = 0;
    std::set<int> ids;
    for (const auto& e : list) {
        EXPECT_TRUE(ids.insert(e.Id()).second) << "duplicate " << e.Id();
        // An entry whose normal form has no fighter record could be listed but not looked up for a
        // fight.
        EXPECT_NE(data.Value().GetPrivateData(static_cast<int>(e.normalFormName)), nullptr) << e.Id();
        // The entry with id 0 is owned as well but is no fighter, so it must not help to reach the
        // minimum of two.
        if (e.Id() != 0 && e.IsOwned()) ++owned;
    }
    EXPECT_GE(owned, 2);
    EXPECT_TRUE(ids.count(18) && ids.count(54) && ids.count(40));
}

// Several faults go into one object, because Validate gathers its messages in a list instead of
// stopping at the first one.
TEST(DataAssets, ChecksReportBrokenTuningRecordsAndTables) {
    DataCharacter d;
    d.dataGeneral.leftBound = 5;
    d.dataGeneral.rightBound = -5;
    d.dataGeneral.listDmgVariable = {1, 2, 3};
    CharacterPrivateData r;
    r.name = CharacterName::Goki;
    // The same record twice gives the duplicate. Its maxHp is left at the default, which triggers
    // the health check, and no other fighter is listed, so 1022 is reported as absent.
    d.listDataPrivate = {r, r};
    ParamForModeNpc p;
    MakeDecision gap;
    // The first row covers the rolls from 0 up to 50 and the second starts at 60, so a roll of 55
    // would find no action. The message names 50, where the cover breaks off.
    gap.listCondition = {{NPCState::AttackCombo, 50, 0, 50}, {NPCState::Def, 40, 60, 100}};
    p.decisionData.listMakeDecision.assign(9, gap);
    d.listDataModeNpc = {p};
    auto errors = d.Validate();
    // Looks for a fragment in any message, so the order of the messages and the words around the
    // fragment are free to change.
    auto has = [&](const std::string& part) {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("leftBound"));
    EXPECT_TRUE(has("listDmgVariable needs at least 8"));
    EXPECT_TRUE(has("appears twice"));
    EXPECT_TRUE(has("maxHp must be above 0"));
    EXPECT_TRUE(has("no record for fighter 1022"));
    EXPECT_TRUE(has("gap or overlap at 50"));
    EXPECT_TRUE(has("no set for difficulty 4"));
    EXPECT_EQ(d.dataGeneral.DmgVariable(7), 0.0f);  // a missing factor deals nothing
    EXPECT_EQ(d.dataGeneral.DmgVariable(-1), 0.0f);
    // Indexes count from 0, so index 2 is the third and last factor of {1, 2, 3}. Index 7 is past
    // the end of this short list.
    EXPECT_EQ(d.dataGeneral.DmgVariable(2), 3.0f);
}

TEST(DataAssets, EffectListsTakeNamesOrNumbersAndRejectUnknownNames) {
    auto ok = engine::FromJsonText<CharacterPrivateData>(R"({"name":15,"listTagEffect":["GokiUltimate",4]})");
    ASSERT_TRUE(ok.Ok()) << ok.Error();
    EXPECT_EQ(ok.Value().listTagEffect, (std::vector<EffectEnum>{EffectEnum::GokiUltimate, EffectEnum::ShootKiBlast}));
    // Names are accepted on reading, but writing gives numbers: "GokiUltimate" comes back as 14.
    // Renumbering EffectEnum would therefore change what a written list means.
    EXPECT_EQ(engine::ToJsonText(ok.Value().listTagEffect), "[14,4]");
    // One unknown name fails the whole read; it is not skipped to leave a shorter list.
    EXPECT_FALSE(engine::FromJsonText<CharacterPrivateData>(R"({"listTagEffect":["NoSuchEffect"]})").Ok());
}

TEST(DataAssets, EveryLoadingTipExistsInBothLanguages) {
    engine::Localization terms;
    // LoadFolder returns its problems as a list, so empty means that the files were read without
    // complaint.
    EXPECT_TRUE(terms.LoadFolder(engine::Localization::DefaultFolder()).empty());
    for (const char* language : {engine::Localization::English, engine::Localization::Vietnamese}) {
        ASSERT_TRUE(terms.SetCurrentLanguage(language));
        for (int i = 0; i <= 20; ++i) EXPECT_TRUE(terms.HasTerm("TIP" + std::to_string(i))) << language << i;
        // The tips run from TIP0 to TIP20 without a TIP21. A new tip has to be added in both
        // languages, and both bounds here move with it.
        EXPECT_FALSE(terms.HasTerm("TIP21"));
    }
    terms.SetCurrentLanguage(engine::Localization::Vietnamese);
    EXPECT_NE(terms.GetTerm("TIP0"), "TIP0");
}

// The unlock event names a fighter by its id and the id's own name.
TEST(FighterNames, TheUnlockEventCarriesTheIdAndItsName) {
    struct Case { int id; const char* event; };
    // The id is padded to at least three digits: 15 becomes 015, while 1006 keeps its four. Id 0
    // has a name too, None, and so gets an ordinary event.
    for (Case c : {Case{15, "CHARACTER_UNLOCKED_ID_015_Goki"}, Case{1, "CHARACTER_UNLOCKED_ID_001_Taruno"},
                   Case{86, "CHARACTER_UNLOCKED_ID_086_Rasasi"}, Case{386, "CHARACTER_UNLOCKED_ID_386_MigraCreep12"},
                   Case{1006, "CHARACTER_UNLOCKED_ID_1006_CullerGolden"}, Case{0, "CHARACTER_UNLOCKED_ID_000_None"}})
        EXPECT_EQ(FirebaseLogEvent::CharacterUnlockedEvent(static_cast<CharacterName>(c.id)), c.event);
    // Every defined id has a name of its own; the gaps have none.
    std::set<std::string_view> names;
    // The range starts below the first id and runs past the highest one used here, so undefined
    // ids at both ends and in the gaps between are covered.
    for (int id = -1; id <= 1030; ++id) {
        const std::string_view name = CharacterNameText(static_cast<CharacterName>(id));
        EXPECT_EQ(name.empty(), !IsDefinedCharacterName(id)) << id;
        if (!name.empty()) {
            EXPECT_TRUE(names.insert(name).second) << name;
        }
    }
}

// The shop pages and the mode rewards are read into the game-state object
// once authored, and checked as they load.
TEST(DataAssets, ShopAndModeRewardAssetsLoadWhenAuthoredAndAreChecked) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder, and the
    // removal clears what an earlier run with the same id left behind.
    const fs::path root = fs::temp_directory_path() / ("ombrelux_shop_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    // The whole data folder is copied first, because the load below also reads files this test
    // does not write, such as the gem page.
    fs::copy(DataAssets::Root() / "data", root / "data", fs::copy_options::recursive);
    // The stream is a temporary, closed at the end of the statement, so the text is on file before
    // the next load.
    auto write = [&](const char* name, const char* text) { std::ofstream(root / "data" / (std::string(name) + ".json")) << text; };
    write("DataShop_Coins", R"({"listPacks":[{"_idPack":3,"namePack":"PACK_COIN","m_Type_Pack":4,
                               "listValueRewards":[{"typeReward":1,"valueReward":500,"valueBonus":50}]}]})");
    write("VersusReward", R"({"listReward":[{"rewardGolds":100,"rewardGems":0},{"rewardGolds":200,"rewardGems":1}]})");
    write("TouramentReward", R"({"listModeTouramentReward":[{"goldReward":1000,"gemsReward":5}]})");
    DataAssets::SetRoot(root);
    engine::Log::SetQuiet(true);
    {
        // The runtime lives in an inner block, so it and its objects are gone before the root is
        // put back and the folder deleted.
        engine::Runtime rt;
        rt.BeginConstruction();
        auto* state = engine::GameObject::Create("ObjectPooling")->AddComponent<ObjectPooling>();
        // Set before EndConstruction, so the flag is in place when construction finishes. The load
        // is then called by hand and its result can be checked.
        state->useAuthoredContents = false;
        rt.EndConstruction();
        EXPECT_TRUE(state->LoadAuthoredContents());
        ASSERT_EQ(state->dataShop_Coins.listPacks.size(), 1u);
        const PackageEmpty& pack = state->dataShop_Coins.listPacks[0];
        EXPECT_EQ(pack.m_Type_Pack, TYPE_PACK::FREE_COIN);
        ASSERT_EQ(pack.listValueRewards.size(), 1u);
        EXPECT_EQ(pack.listValueRewards[0].typeReward, TypeReward::GOLD);
        EXPECT_EQ(pack.listValueRewards[0].valueBonus, 50);
        ASSERT_FALSE(state->dataShop_Gems.listPacks.empty());  // the authored page
        EXPECT_EQ(state->dataShop_Gems.listPacks[0].m_Type_Pack, TYPE_PACK::FREE_GEM);
        ASSERT_EQ(state->dataVersusReward.listReward.size(), 2u);
        EXPECT_EQ(state->dataVersusReward.listReward[1].rewardGems, 1);
        EXPECT_EQ(state->dataTouramentReward.listModeTouramentReward[0].goldReward, 1000);

        // Two packs share id 1, and the versus reward below has negative gold. Both are broken at
        // once, so the false result shows that faults are reported, not which one was found.
        write("DataShop_Gems", R"({"listPacks":[{"_idPack":1},{"_idPack":1}]})");
        write("VersusReward", R"({"listReward":[{"rewardGolds":-5}]})");
        EXPECT_FALSE(state->LoadAuthoredContents());
    }
    engine::Log::SetQuiet(false);
    DataAssets::SetRoot({});
    fs::remove_all(root);
}

TEST(DataAssets, AValueReadAheadIsTakenByTheFirstLoadOfItsFileAndType) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("ombrelux_ahead_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    auto write = [&](const char* text) { std::ofstream(root / "data" / "DailyRewardData.json") << text; };
    DataAssets::SetRoot(root);
    // The file is rewritten after each read-ahead so that the two sources differ: 3 can only come
    // from the value kept in memory, 5 only from the file. The first load uses the kept value up.
    write(R"({"dayCurrent":3})");
    EXPECT_TRUE(DataAssets::ReadAhead<DailyRewardData>("DailyRewardData"));
    write(R"({"dayCurrent":5})");
    auto first = DataAssets::LoadAs<DailyRewardData>("DailyRewardData");
    auto second = DataAssets::LoadAs<DailyRewardData>("DailyRewardData");
    ASSERT_TRUE(first.Ok() && second.Ok());
    EXPECT_EQ(first.Value().dayCurrent, 3);
    EXPECT_EQ(second.Value().dayCurrent, 5);
    // ReadDirect takes it the same way, once; without one it reads the text.
    write(R"({"dayCurrent":7})");
    EXPECT_TRUE(DataAssets::ReadAhead<DailyRewardData>("DailyRewardData"));
    write(R"({"dayCurrent":8})");
    EXPECT_EQ(DataAssets::ReadDirect<DailyRewardData>("DailyRewardData")->dayCurrent, 7);
    EXPECT_EQ(DataAssets::ReadDirect<DailyRewardData>("DailyRewardData")->dayCurrent, 8);
    // LoadAs also reads the file here, which shows that the earlier ReadDirect used up the kept 7
    // for both ways of loading.
    EXPECT_EQ(DataAssets::LoadAs<DailyRewardData>("DailyRewardData").Value().dayCurrent, 8);
    write(R"({"dayCurrent":"x"})");
    EXPECT_FALSE(DataAssets::ReadDirect<DailyRewardData>("DailyRewardData"));
    // A text that does not read into the type keeps nothing; its load reports as before.
    write(R"({"dayCurrent":"x"})");
    EXPECT_FALSE(DataAssets::ReadAhead<DailyRewardData>("DailyRewardData"));
    auto broken = DataAssets::LoadAs<DailyRewardData>("DailyRewardData");
    ASSERT_FALSE(broken.Ok());
    // The message must carry the file name and the JSON library's type error, so a failed
    // read-ahead does not hide the cause from the later load.
    EXPECT_NE(broken.Error().find("DailyRewardData.json: [json.exception.type_error.302]"), std::string::npos)
        << broken.Error();
    DataAssets::SetRoot({});
    fs::remove_all(root);
}

TEST(DataAssets, MissingOrMalformedAssetsNameTheFile) {
    auto missing = DataAssets::Load("NoSuchAsset");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("NoSuchAsset.json"), std::string::npos);
}

}  // namespace
