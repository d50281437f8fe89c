#pragma once
// The store of quest and achievement progress, kept across scenes. Each
// mission's record is kept under its type's name followed by its id
// ("Achievement0", "Quest3"). Loading a list rebuilds its rows with their
// states (complete or not) and sorts them; loading the quests first resets
// them when a new calendar day has begun since "LastDateQuest".
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/DateTime.h"
#include "game/core/Mission.h"
#include "game/core/MissionDatabase.h"

class DataMissionController : public engine::Component {
public:
    static inline engine::Weak<DataMissionController> THIS;
    static constexpr const char* kLastDateQuest = "LastDateQuest";

    MissionDatabase questDatabase;
    MissionDatabase achievementDatabase;
    std::vector<Mission> data_Quest;  // every quest but the all-quests one
    std::vector<Mission> data_Achievement;
    Mission missQuestAll;
    bool hasNotif_Quest = false;
    bool hasNotif_Achievement = false;

    // Read the two authored databases at creation (tests that set them switch it off first).
    bool useAuthoredContents = true;

    static std::string KeyOf(TypeMission type, int id);
    // Adds value to the mission's progress and stores the record (no flush).
    static void SetDataMission(TypeMission type, int id, float value);
    // The stored record; a new one (progress 0) when none is stored or it is unreadable.
    static MissionProgress GetMission(int id, TypeMission type);

    // Claims a mission: a quest becomes CLAIMED; an achievement's target grows
    // by its base target (2, 3, 4 ... times the base) and it stays claimable
    // while its progress covers the new target.
    void SetDataMission_Claim(TypeMission type, int id);

    void LoadData_Quest();
    void LoadData_Achievement();
    // Stamps today and stores a fresh record for every quest.
    void Reset_Quest();

    // Whether the quests of a stamp are due a reset at `now`: a missing or
    // unreadable stamp, a whole day or more since it, or an earlier year,
    // month or day of month (each compared by itself).
    static bool IsQuestResetDue(bool hasStamp, std::string_view stamp, DateTime now);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void SaveRecord(const MissionProgress& record);
    static void SetStateInMemory(Mission& row);
    static void SortList(std::vector<Mission>& list);
};
