// Quests and achievements: progress records and their stored form, the daily
// reset, claims and the stepping achievement targets, the list order, the
// rows and the dots.
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "engine/ui/Image.h"
#include "game/core/ManagerFightMode.h"
#include "game/menus/missions/AchievementQuestController.h"
#include "game/menus/missions/MissionElement.h"
#include "game/menus/wallet/CoinGemController.h"
#include "game/menus/popups/PopupReward.h"
#include "engine/ui/ScrollListView.h"
#include "engine/ui/Toggle.h"

namespace {

// Tests change the stored records through the store's SetDataMission calls, then run
// LoadData_Quest or LoadData_Achievement before they read the lists, which are built from those
// records. Rows, popups and dots are checked against the same store.
class MissionsTest : public HomeFixture {
protected:
    // The base set-up has to come first: it loads the home scene and fills `menu`, from which the
    // panel is taken.
    void SetUp() override {
        HomeFixture::SetUp();
        store = DataMissionController::THIS.Get();
        ASSERT_NE(store, nullptr);
        panel = menu->achievementQuestController;
    }
    // Returns a value, not a live view, so a test calls it again after each change to see the new
    // state.
    static MissionProgress Record(TypeMission type, int id) { return DataMissionController::GetMission(id, type); }
    // Points into the given list instead of copying, so the result must not be kept across a
    // reload of that list. An id that is not listed gives nullptr.
    static const Mission* Row(const std::vector<Mission>& list, int id) {
        for (const auto& m : list)
            if (m.missionData._idMission == id) return &m;
        return nullptr;
    }
    // Both are borrowed from the running scene and never deleted here. GoogleTest builds a new
    // fixture for each test, so SetUp fetches them anew.
    DataMissionController* store = nullptr;
    AchievementQuestController* panel = nullptr;
};

TEST_F(MissionsTest, TheAuthoredTablesPassTheirChecks) {
    for (auto type : {TypeMission::Quest, TypeMission::Achievement}) {
        const char* name = type == TypeMission::Quest ? "QuestDatabase" : "AchievementDatabase";
        auto db = MissionDatabase::LoadAuthored(name, type);
        ASSERT_TRUE(db) << db.Error();
        for (const auto& m : db.Value().listMissionData) {
            // The term is a prefix plus the id, such as QUESTINFOR3, so adding a mission to a
            // table also calls for a term in both languages.
            const std::string term = (type == TypeMission::Quest ? "QUESTINFOR" : "ACHIEVEMENTINFOR") +
                                     std::to_string(m._idMission);
            for (const char* language : {"English", "Vietnamese"}) {
                engine::Localization::Current().SetCurrentLanguage(language);
                EXPECT_TRUE(engine::Localization::Current().HasTerm(term)) << term << " " << language;
            }
        }
    }
    // The loop ends on Vietnamese, and the localization object is shared, so English is put back
    // for whatever reads text next.
    engine::Localization::Current().SetCurrentLanguage("English");
    // A broken table names what is wrong.
    MissionDatabase broken;
    // One entry breaks several rules at once: the table is too short, its first id is 1 although
    // ids begin at 0, the target is 0 and no reward is set.
    broken.listMissionData = {{._idMission = 1, .typeMission = TypeMission::Achievement, .targetMission = 0}};
    const auto problems = broken.Check(TypeMission::Achievement);
    // Looks for a fragment in any of the messages, so Check has to collect all its problems
    // instead of stopping at the first, while the wording around the fragments may change.
    auto mentions = [&](const std::string& what) {
        for (const auto& p : problems)
            if (p.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(mentions("entries"));
    EXPECT_TRUE(mentions("in order"));
    EXPECT_TRUE(mentions("target"));
    EXPECT_TRUE(mentions("one or two rewards"));
}

TEST_F(MissionsTest, ProgressIsStoredUnderItsKeyInItsFixedForm) {
    // The amount is added to the record, not written over it: 1 and then 10 give 11. The sum is
    // not cut to the quest's target of 3.
    DataMissionController::SetDataMission(TypeMission::Quest, 3, 1);
    DataMissionController::SetDataMission(TypeMission::Quest, 3, 10);
    // The ordered variant keeps members as they stand in the text; plain nlohmann::json sorts its
    // keys, which would hide a change of order.
    const auto stored = nlohmann::ordered_json::parse(engine::Prefs::GetString("Quest3"));
    std::vector<std::string> members;
    for (const auto& [key, value] : stored.items()) members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"_idMission", "typeMission", "progress", "newTarget", "missionState"}));
    EXPECT_EQ(stored["_idMission"], 3);
    EXPECT_EQ(stored["typeMission"], 1);  // enumerations as numbers
    EXPECT_EQ(stored["progress"], 11);
    EXPECT_EQ(stored["missionState"], 1);
    EXPECT_EQ(Record(TypeMission::Achievement, 5).progress, 0);  // nothing stored reads as new
    // Text that does not parse must read as a new record, just like a missing key, and must not
    // throw.
    engine::Prefs::SetString("Achievement5", "not json");
    EXPECT_EQ(Record(TypeMission::Achievement, 5).progress, 0);
}

TEST_F(MissionsTest, TheDailyResetComesWithANewCalendarDay) {
    using D = DateTime;
    struct Case {
        const char* what;
        bool hasStamp;
        std::string stamp;
        DateTime now;
        bool due;
    };
    // The calendar date decides, not the time elapsed: two minutes across midnight are due, while
    // 00:01 to 23:59 on one day, 23 hours 58 minutes, is not. The month and year cases catch a
    // comparison of day numbers alone, since 31 is followed by 1.
    const DateTime late = D::FromCivil(2024, 3, 4, 23, 59, 0);
    const Case cases[] = {
        {"no stamp", false, "", late, true},
        {"across midnight", true, late.ToString(), D::FromCivil(2024, 3, 5, 0, 1, 0), true},
        {"same day", true, D::FromCivil(2024, 3, 4, 0, 1, 0).ToString(), late, false},
        {"a day later", true, D::FromCivil(2024, 3, 4, 10, 0, 0).ToString(), D::FromCivil(2024, 3, 5, 10, 0, 0), true},
        {"next month, first day", true, D::FromCivil(2024, 1, 31, 12).ToString(), D::FromCivil(2024, 2, 1, 8), true},
        {"new year", true, D::FromCivil(2023, 12, 31, 23, 0).ToString(), D::FromCivil(2024, 1, 1, 0, 30), true},
        {"legacy text, same day", true, "3/4/2024 9:00:00 AM", D::FromCivil(2024, 3, 4, 18), false},
        {"unreadable stamp", true, "yesterday-ish", late, true},
    };
    // The current time is passed in, so the table does not depend on the machine's clock.
    for (const Case& c : cases)
        EXPECT_EQ(DataMissionController::IsQuestResetDue(c.hasStamp, c.stamp, c.now), c.due) << c.what;
}

TEST_F(MissionsTest, LoadingTheQuestsWipesYesterdaysProgressButNotTodays) {
    // `now` is the clock the store reads in these tests, as the stamp compared further down shows.
    now = DateTime::FromCivil(2024, 3, 4, 23, 59, 0);
    store->LoadData_Quest();  // stamps today
    DataMissionController::SetDataMission(TypeMission::Quest, 0, 2);
    // Fifty seconds later on the same date, so this load has to leave the progress of 2 alone.
    now = DateTime::FromCivil(2024, 3, 4, 23, 59, 50);
    store->LoadData_Quest();
    EXPECT_EQ(Record(TypeMission::Quest, 0).progress, 2);

    // Only 70 seconds after the previous load, but on a new date, so the reset is due.
    now = DateTime::FromCivil(2024, 3, 5, 0, 1, 0);
    store->LoadData_Quest();
    EXPECT_EQ(engine::Prefs::GetString(DataMissionController::kLastDateQuest), now.ToString());
    // A missing record also reads as progress 0, so the key is checked as well: the reset must
    // write a fresh record for each quest, not merely delete the old one.
    for (int id = 0; id < MissionDatabase::kQuestCount; ++id) {
        const MissionProgress r = Record(TypeMission::Quest, id);
        EXPECT_TRUE(engine::Prefs::HasKey("Quest" + std::to_string(id)));
        EXPECT_EQ(r.progress, 0);
        EXPECT_EQ(r.missionState, MissionState::UNCLAIMED_UNAVAILABLE);
    }
}

TEST_F(MissionsTest, AchievementTargetsStepByTheirBaseWithEachClaim) {
    // Achievement 1 (versus fights) has base 10.
    ASSERT_EQ(store->achievementDatabase.Find(1)->targetMission, 10);
    // With a base of 10, progress 25 covers two claims. The first raises the target from 10 to 20,
    // still reached by 25; the second raises it to 30, which is not. Progress is never reduced by
    // a claim, and each claim moves the target by one step only.
    DataMissionController::SetDataMission(TypeMission::Achievement, 1, 25);
    store->SetDataMission_Claim(TypeMission::Achievement, 1);
    EXPECT_EQ(Record(TypeMission::Achievement, 1).newTarget, 20);
    EXPECT_EQ(Record(TypeMission::Achievement, 1).missionState, MissionState::UNCLAIMED_AVAILABLE);
    store->SetDataMission_Claim(TypeMission::Achievement, 1);
    EXPECT_EQ(Record(TypeMission::Achievement, 1).newTarget, 30);
    EXPECT_EQ(Record(TypeMission::Achievement, 1).missionState, MissionState::UNCLAIMED_UNAVAILABLE);
    EXPECT_EQ(Record(TypeMission::Achievement, 1).progress, 25);
    // The row shows the raised target; the authored entry keeps its base.
    store->LoadData_Achievement();
    EXPECT_EQ(Row(store->data_Achievement, 1)->Target(), 30);
    EXPECT_EQ(store->achievementDatabase.Find(1)->targetMission, 10);

    // The base is looked up by id, whatever the order of the entries.
    MissionData a0{._idMission = 0, .typeMission = TypeMission::Achievement, .targetMission = 10};
    // Stored in reverse, the entry at position 0 is achievement 1 with base 4. Finding the base by
    // position would use that 4 and miss the expected 20, which is 10 plus 10.
    MissionData a1{._idMission = 1, .typeMission = TypeMission::Achievement, .targetMission = 4};
    store->achievementDatabase.listMissionData = {a1, a0};
    store->SetDataMission_Claim(TypeMission::Achievement, 0);
    EXPECT_EQ(Record(TypeMission::Achievement, 0).newTarget, 20);
}

TEST_F(MissionsTest, ListsPutClaimableFirstThenByProgressAndClaimedLast) {
    // This first load stamps the day. Without it, the load further down could find a reset due and
    // wipe the progress written in between.
    store->LoadData_Quest();
    DataMissionController::SetDataMission(TypeMission::Quest, 7, 500);  // complete (target 500)
    DataMissionController::SetDataMission(TypeMission::Quest, 0, 2);    // 2 of 3
    DataMissionController::SetDataMission(TypeMission::Quest, 6, 1);    // 1 of 2
    DataMissionController::SetDataMission(TypeMission::Quest, 3, 3);    // complete, then claimed
    store->SetDataMission_Claim(TypeMission::Quest, 3);
    // The records have changed since the first load, so the lists must be rebuilt before their
    // order means anything.
    store->LoadData_Quest();
    const auto& list = store->data_Quest;
    ASSERT_EQ(list.size(), 9u);  // the all-quests mission is apart
    EXPECT_EQ(store->missQuestAll.missionData._idMission, MissionDatabase::kAllQuestsId);
    EXPECT_EQ(list.front().missionData._idMission, 7);
    EXPECT_EQ(list.front().missionProgress.missionState, MissionState::UNCLAIMED_AVAILABLE);
    EXPECT_EQ(list.back().missionData._idMission, 3);
    // Subtracting the start of the list turns the found pointer into an index. It is valid only
    // for ids that are in the list.
    auto at = [&](int id) { return Row(list, id) - list.data(); };
    EXPECT_LT(at(6), at(0));  // a half is less advanced than two thirds
    // Quest 7 is complete and unclaimed, which is what raises the flag; the claimed quest 3 would
    // not.
    EXPECT_TRUE(store->hasNotif_Quest);
}

TEST_F(MissionsTest, RowsShowTheirStateAndTheirButtonsActAccordingly) {
    store->LoadData_Quest();
    DataMissionController::SetDataMission(TypeMission::Quest, 3, 3);
    store->SetDataMission_Claim(TypeMission::Quest, 3);
    store->LoadData_Quest();
    // The test holds this row itself and destroys it at the end, as no scroller is involved.
    engine::GameObject* go = panel->cellViewPrefab();
    auto* row = go->GetComponent<MissionElement>();
    // The same row is filled again for each mission, so SetData has to set each widget both ways;
    // a label, sprite or reward holder left from the previous mission would fail the next check.
    auto shows = [&](const Mission& m, bool all) {
        row->SetData(m, panel->_spriteButton, panel->_spriteReward, all);
        return std::make_pair(row->txtButton->term(), row->imgButton->sprite());
    };
    // A claimed quest: its target twice, greyed "CLAIMED".
    EXPECT_EQ(shows(*Row(store->data_Quest, 3), false), std::make_pair(std::string("CLAIMED"), panel->_spriteButton.sprNone));
    EXPECT_EQ(row->txtProgress->text(), "3/3");
    // An unfinished quest goes somewhere.
    EXPECT_EQ(shows(*Row(store->data_Quest, 0), false), std::make_pair(std::string("GO"), panel->_spriteButton.sprGo));
    EXPECT_EQ(row->txtProgress->text(), "<color=#5ec277>0<color=#FFFFFF>/3");
    EXPECT_EQ(row->lcContent->text().text(), "Play 3 versus fights on Easy");
    EXPECT_FALSE(row->rewardHolder1->activeSelf());
    // The unfinished all-quests row shows a greyed claim, and its button does nothing.
    EXPECT_EQ(shows(store->missQuestAll, true), std::make_pair(std::string("CLAIM"), panel->_spriteButton.sprNone));
    EXPECT_TRUE(row->rewardHolder1->activeSelf());
    row->Button_Claim_Go();
    Step();
    EXPECT_EQ(Depth(), 1);
    // An achievement's description carries its (raised) target.
    store->LoadData_Achievement();
    // An achievement has no destination to go to, so its button reads CLAIM where the unfinished
    // quest 0 read GO.
    shows(*Row(store->data_Achievement, 3), false);
    EXPECT_EQ(row->lcContent->text().text(), "Spend 1000 coins");
    EXPECT_EQ(row->txtButton->term(), "CLAIM");

    // A complete quest's button opens the reward popup for it.
    DataMissionController::SetDataMission(TypeMission::Quest, 7, 600);
    store->LoadData_Quest();
    // The returned pair is ignored here; the call is made to give the row the mission that its
    // button acts on.
    shows(*Row(store->data_Quest, 7), false);
    // Progress is 600 but the text stops at the target.
    EXPECT_EQ(row->txtProgress->text(), "500/500");
    row->Button_Claim_Go();
    Step();
    EXPECT_EQ(TopName(), "PopupReward");
    engine::Destroy(go);
}

TEST_F(MissionsTest, GoOpensTheQuestsDestination) {
    auto* modes = ObjectPooling::ManagerFightMode.Get();
    struct Case {
        int id;
        const char* panel;
        FightMode mode;
        ModeNpc difficulty;
    };
    const Case cases[] = {
        {0, "SelectModePanel", FightMode::VersusMode, ModeNpc::Easy},
        {2, "SelectModePanel", FightMode::VersusMode, ModeNpc::Hard},
        {3, "LuckySpinPanel", FightMode::StoryMode, ModeNpc::Easy},
        {6, "SelectModePanel", FightMode::Tourament, ModeNpc::Easy},
        {8, "CollectionPanel", FightMode::StoryMode, ModeNpc::Easy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Mode and difficulty are put back before each case, so a value left by the case before
        // cannot satisfy the check. For quests 3 and 8 the unchanged StoryMode and Easy show that
        // their destinations leave both alone.
        modes->SetFightMode(FightMode::StoryMode);
        state->UserEmpty.versusMode = ModeNpc::Easy;
        MissionElement::GoMission(c.id);
        EXPECT_EQ(TopName(), c.panel);
        EXPECT_EQ(modes->fightMode, c.mode);
        EXPECT_EQ(state->UserEmpty.versusMode, c.difficulty);
        // Returns to the home screen so that panels do not pile up from one case to the next.
        menu->BackClick();
    }
}

TEST_F(MissionsTest, TheTabsAndDotsFollowTheLists) {
    // The value 1 selects the quest page.
    menu->OpenAchievementQuestPanel(1);
    EXPECT_TRUE(Shown("AchievementQuestPanel/PageQuest"));
    EXPECT_FALSE(Shown("AchievementQuestPanel/PageAchievement"));
    EXPECT_FALSE(Object("MainMenuCanvas/ButtonQuest/notif_Quest_Main")->activeSelf());
    // Any other value leaves the tabs as they are.
    panel->FirstOpenPanel(2);
    EXPECT_TRUE(Shown("AchievementQuestPanel/PageQuest"));
    ASSERT_EQ(Click("AchievementQuestPanel/TabAchievement"), engine::ClickResult::Clicked);
    EXPECT_TRUE(Shown("AchievementQuestPanel/PageAchievement"));
    // The two tabs exclude each other: turning the achievement tab on must turn this one off.
    EXPECT_FALSE(panel->tgQuest->isOn());
    EXPECT_EQ(panel->scroller_Achievement->numberOfCells(), MissionDatabase::kAchievementCount);

    // Spending coins completes quest 7: its dots light up.
    CoinGemController::THIS->Change_Coin(-500);
    EXPECT_TRUE(Object("MainMenuCanvas/ButtonQuest/notif_Quest_Main")->activeSelf());
    EXPECT_TRUE(Object("AchievementQuestPanel/TabQuest/notif_Quest")->activeSelf());
    // Claiming it through the popup puts them out again.
    auto* reward = Object("PopupReward")->GetComponent<PopupReward>();
    // Rebuilds the list so that the mission handed to the popup is the completed one.
    store->LoadData_Quest();
    reward->SetData(*Row(store->data_Quest, 7));
    // Claims the mission given by SetData, which therefore has to come first. The handler is
    // called directly, without opening the popup.
    reward->Button_Quest_No_Thank();
    // The dot goes out because quest 7 was the only claimable quest; another complete one would
    // keep it lit.
    EXPECT_FALSE(Object("MainMenuCanvas/ButtonQuest/notif_Quest_Main")->activeSelf());
    EXPECT_EQ(Record(TypeMission::Quest, 7).missionState, MissionState::CLAIMED);
}

}  // namespace
