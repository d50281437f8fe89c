// The time-scale owner: the pause wins, each writer restores only its own.
#include "tests/game/fight/fighter/FighterFixture.h"

namespace {

class TimeScaleOwnerTest : public FighterFixture {};

TEST_F(TimeScaleOwnerTest, PauseWinsAndEachWriterReleasesOnlyItsOwn) {
    using W = TimeScaleWriter;
    struct Step { W writer; bool set; float value; float expected; };
    // The steps build on each other and cannot be reordered. When the pause goes, slow motion at
    // 0.5 and the knock-out at 0.4 are still claimed and the later claim counts. Releasing the
    // knock-out brings back 0.5, and with the last claim gone time runs at 1.
    const Step steps[] = {
        {W::SlowMotion, true, 0.5f, 0.5f},
        {W::Charge, true, 0.0f, 0.0f},       // the latest claim counts
        {W::Pause, true, 0.0f, 0.0f},
        {W::Charge, false, 0, 0.0f},         // the pause still holds
        {W::KnockOut, true, 0.4f, 0.0f},     // a ramp under the pause changes nothing
        {W::Pause, false, 0, 0.4f},          // back to what was there
        {W::KnockOut, false, 0, 0.5f},
        {W::HitStop, false, 0, 0.5f},        // releasing a claim never made is harmless
        {W::SlowMotion, false, 0, 1.0f},
    };
    for (const Step& s : steps) {
        if (s.set) TimeScaleOwner::Set(s.writer, s.value);
        else TimeScaleOwner::Release(s.writer);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), s.expected) << TimeScaleWriterName(s.writer);
        // The owner's own value and the engine's are both compared, so a claim that is kept but
        // not passed on to the engine would be noticed.
        EXPECT_FLOAT_EQ(TimeScaleOwner::Effective(), s.expected);
    }
    TimeScaleOwner::Set(W::Transformation, 0);
    TimeScaleOwner::Set(W::Pause, 0);
    TimeScaleOwner::ReleaseAll();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    TimeScaleOwner::Set(W::HitStop, -3);  // nonsense stops time rather than running it backwards
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(TimeScaleOwnerTest, PauseDuringTheKnockOutRampHoldsItAndTheRampGoesOnAfter) {
    MakePair();
    npc->currentHealth = 1;
    npc->GetHit(10, false, false, false, false, 0, false);
    ASSERT_TRUE(StepUntil([&] { return StateOf(npc) == "Dead"; }, 300));
    // A few frames take the ramp past its start, so the value kept next is one from the middle of
    // it.
    Frames(5);
    const float before = engine::Time::timeScale();
    TimeScaleOwner::Set(TimeScaleWriter::Pause, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    TimeScaleOwner::Release(TimeScaleWriter::Pause);
    // The same value as before shows that the ramp did not move on during the 30 paused frames.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), before);
    ASSERT_TRUE(StepUntil([&] { return !TimeScaleOwner::Holds(TimeScaleWriter::KnockOut); }, 200));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(TimeScaleOwnerTest, TimeScaleChangesAreTraced) {
    std::vector<std::string> lines;
    // Each line is copied into a string, because the view handed to the sink need not outlive the
    // call.
    engine::Trace::OpenSink([&](std::string_view l) { lines.emplace_back(l); });
    TimeScaleOwner::Set(TimeScaleWriter::SlowMotion, 0.5f);
    TimeScaleOwner::Release(TimeScaleWriter::SlowMotion);
    int claims = 0;
    for (const auto& l : lines)
        if (l.find("\"ev\":\"time_scale_claim\"") != std::string::npos && l.find("SlowMotion") != std::string::npos) ++claims;
    // Setting and releasing each write a claim line, which makes two.
    EXPECT_EQ(claims, 2);
}

}  // namespace
