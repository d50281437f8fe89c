#pragma once
// Keys of the five main stored records.
class StaticValue {
public:
    static constexpr const char* Tourament = "TouramentData";
    static constexpr const char* Story = "StoryData";
    static constexpr const char* Collection = "Collection";
    static constexpr const char* MissionStory = "MissionStoryData";
    static constexpr const char* UserEmpty = "UserEmpty";
};
