// The story dialogue: lines typed one per Next, Skip, the opening exchange
// holding back the fight and the closing one holding back the result.
#include "StoryFightFixture.h"
#include "engine/ui/Text.h"

namespace {

// Plays story fights whose levels carry short opening and closing exchanges, and checks that the
// dialogue holds back the fight start and later the win result. Begin selects a level and starts
// the fight. The tests then let time pass while a line is typed, call Next or Skip, and read the
// order of events from the trace. Typing takes time, so the waits decide which state is seen.
class StoryDialogueTest : public StoryFightFixture {
protected:
    // The base set-up clears and rebuilds the level list, so the lines must be added after it.
    // Level 1 gets both exchanges, level 2 only a closing one.
    void SetUp() override {
        StoryFightFixture::SetUp();
        auto& levels = pooling->storyDataConstance.elementStoryData;
        levels[1].listConversationStart = {{IdCharacterTold::NpcId, "LINE_NPC"}, {IdCharacterTold::NormalId, "LINE_PLAYER"}};
        levels[1].listConversationEnd = {{IdCharacterTold::NpcId, "LINE_END_0"}, {IdCharacterTold::NpcId, "LINE_END_1"}};
        levels[2].listConversationEnd = {{IdCharacterTold::NpcId, "LINE_END_0"}};
    }
    StoryConversation* Dialogue() const { return dynamic_cast<StoryConversation*>(StoryDialogue::THIS.Get()); }
    // The level must be chosen before the fight starts. The player is not waited for here, since
    // an opening exchange would still be holding the fight back.
    void Begin(int level) {
        pooling->storyData.currentMapOpen = level;
        StartFight(FightMode::StoryMode);
        Frames(3);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& l : TraceOf("story_line")) out.push_back(l["term"]);
        return out;
    }
    // Also copes with a player that does not exist yet, so it can be polled from the first frame.
    bool Released() const { return Player() && !Player()->isFreezeeControll; }
};

TEST_F(StoryDialogueTest, LinesAreTypedOnePerNextAndTheFightWaitsForTheExchange) {
    Begin(1);
    StoryConversation* d = Dialogue();
    ASSERT_TRUE(d && d->IsOpen());
    // While the line is typed, Next is hidden and the panel takes no input.
    Seconds(0.3f);
    EXPECT_FALSE(d->objNext->activeSelf());
    EXPECT_FALSE(d->cgThis->interactable);
    EXPECT_EQ(d->countStart, 0);
    EXPECT_TRUE(d->objToldNpc->activeSelf());
    // The line is still being typed at 0.3 s and complete by 0.8 s. The count goes up only when a
    // line is complete, so it moves from 0 to 1 here.
    Seconds(0.5f);
    EXPECT_TRUE(d->objNext->activeSelf());
    EXPECT_TRUE(d->cgThis->interactable);
    EXPECT_EQ(d->txtConversation->text(), "LINE_NPC");
    EXPECT_EQ(d->countStart, 1);
    EXPECT_EQ(TraceCount("fight_start"), 0);
    d->NextConversationStart();
    Seconds(0.8f);
    EXPECT_EQ(d->countStart, 2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"LINE_NPC", "LINE_PLAYER"}));
    EXPECT_EQ(TraceOf("story_line")[1]["player"], true);
    d->NextConversationStart();  // the list is done: the exchange closes, then the fight starts
    ASSERT_TRUE(StepUntil([&] { return Released(); }, 400));
    EXPECT_FALSE(d->IsOpen());
    EXPECT_EQ(TraceCount("fight_start"), 1);
}

TEST_F(StoryDialogueTest, SkipWhileTypingStartsTheFightOnceAndTheClosingExchangeKeepsItsFirstLine) {
    Begin(1);
    StoryConversation* d = Dialogue();
    ASSERT_TRUE(d && d->IsOpen());
    Seconds(0.3f);  // the first line is being typed
    d->Skip();
    // The second Skip finds the exchange already skipped and must not close it or start the fight
    // again, hence the counts of 1 below.
    d->Skip();
    ASSERT_TRUE(StepUntil([&] { return Released(); }, 400));
    EXPECT_EQ(TraceCount("fight_start"), 1);
    EXPECT_EQ(TraceCount("story_dialogue_closed"), 1);
    // The win plays the closing lines before the result, starting with the first.
    gm->GameWin();
    Seconds(1);
    EXPECT_TRUE(d->IsOpen());
    // Closing lines have a count of their own, so skipping the opening in mid-line must not move
    // it. A 1 here means just the first closing line has been typed.
    EXPECT_EQ(d->countEnd, 1);
    EXPECT_EQ(Lines().back(), "LINE_END_0");
    EXPECT_EQ(TraceCount("story_win"), 0);
    d->Skip();
    Seconds(0.5f);
    EXPECT_EQ(TraceCount("story_win"), 1);
}

TEST_F(StoryDialogueTest, ALevelWithClosingLinesOnlyStartsAtOnceAndTalksAfterTheWin) {
    Begin(2);
    EXPECT_FALSE(Dialogue()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return Released(); }, 400));
    gm->GameWin();
    EXPECT_TRUE(Dialogue()->IsOpen());
    Seconds(1);
    // The same Next call also moves the closing exchange on. Its only line is done, so this closes
    // it and lets the result through.
    Dialogue()->NextConversationStart();
    Seconds(0.5f);
    EXPECT_EQ(TraceCount("story_win"), 1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"LINE_END_0"});
}

TEST_F(StoryDialogueTest, ALevelWonBeforeHasNoDialogue) {
    pooling->storyData.isFirstWins[1] = true;
    Begin(1);
    EXPECT_FALSE(Dialogue()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return Released(); }, 400));
    gm->GameWin();
    // Checked with no time passing after the win, because without a closing exchange nothing
    // delays the result.
    EXPECT_EQ(TraceCount("story_win"), 1);
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
