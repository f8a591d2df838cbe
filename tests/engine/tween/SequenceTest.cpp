/*
 * Builds timelines of tweens, gaps and callbacks, then runs frames of chosen lengths and checks
 * positions and recorded events. A sequence takes over the tweens added to it, so the manager
 * counts and advances only the sequence, which moves its children by its own clock. The fixture
 * supplies one object to move and one empty sequence per test. A Ref that reads as false means the
 * tween or sequence has ended.
 */
#include "TweenFixture.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace {

class SequenceTest : public TweenTest
{
protected:
    Transform* body = GameObject::Create("body")->GetTransform();
    // Empty at the start of each test, so it has to be filled before the first frame or it ends
    // there.
    Ref<Sequence> seq = Sequence::Create();

    // Linear motion keeps the expected values simple: position is the travelled share of the time
    // multiplied by the distance.
    Ref<Tween> MoveY(float to, float duration) { return Linear(TweenLocalMoveY(body, to, duration)); }
    Ref<Tween> MoveX(float to, float duration) { return Linear(TweenLocalMoveX(body, to, duration)); }
    static Ref<Tween> Linear(Ref<Tween> t)
    {
        t->SetEase(Ease::Linear);
        return t;
    }
    float X() const { return body->GetLocalPosition().x; }
    float Y() const { return body->GetLocalPosition().y; }
};

TEST_F(SequenceTest, AppendedTweensPlayOneAfterAnother)
{
    seq->Append(MoveY(60, 1)).Append(MoveY(0, 1));
    EXPECT_FLOAT_EQ(seq->GetDuration(), 2.0f);
    EXPECT_EQ(seq->GetEase(), Ease::Linear);
    // Without the handover the manager would count three and advance the children twice.
    EXPECT_EQ(tweens.ActiveCount(), 1); // the children belong to the sequence now
    app.RunFrame(0.5);
    EXPECT_FLOAT_EQ(Y(), 30.0f);
    app.RunFrame(0.5);
    EXPECT_FLOAT_EQ(Y(), 60.0f);
    app.RunFrame(0.5);
    EXPECT_FLOAT_EQ(Y(), 30.0f); // the second started from where the first ended
    app.RunFrame(0.5);
    EXPECT_EQ(Y(), 0.0f);
    EXPECT_FALSE(seq);
}

TEST_F(SequenceTest, OneLongFrameHandsTheValueOverInOrder)
{
    seq->Append(MoveY(60, 1)).Append(MoveY(0, 1));
    // The first tween must be finished at 60 before the second reads its start value. Half way
    // from 60 to 0 is then 30; a start read too early would give 0.
    app.RunFrame(1.5);
    EXPECT_FLOAT_EQ(Y(), 30.0f);
}

TEST_F(SequenceTest, JoinedTweenPlaysAlongsideTheLastOne)
{
    // Join uses the start of the last appended tween, 0.5, not the end of the timeline. MoveX
    // therefore covers 0.5 to 1.5 and stretches the total. At 0.75 both are 0.25 in: Y is half way
    // down from 80, X a quarter of the way to -100.
    seq->Append(MoveY(80, 0.5f)).Append(MoveY(0, 0.5f)).Join(MoveX(-100, 1));
    EXPECT_FLOAT_EQ(seq->GetDuration(), 1.5f);
    app.RunFrame(0.75);
    EXPECT_FLOAT_EQ(Y(), 40.0f);
    EXPECT_FLOAT_EQ(X(), -25.0f);
    app.RunFrame(0.75);
    EXPECT_EQ(Y(), 0.0f);
    EXPECT_EQ(X(), -100.0f);
}

TEST_F(SequenceTest, InsertPlacesATweenAtATimeAndGrowsTheTimeline)
{
    // The inserted tween spans 0.5 to 2.5 and outlasts the appended one, so it sets the duration.
    // At 1.0 it has run 0.5 of its 2 seconds, which gives 2.5.
    seq->Append(MoveY(10, 1)).Insert(0.5f, MoveX(10, 2));
    EXPECT_FLOAT_EQ(seq->GetDuration(), 2.5f);
    app.RunFrame(0.25);
    EXPECT_EQ(X(), 0.0f);
    app.RunFrame(0.75);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    EXPECT_EQ(Y(), 10.0f);
    app.RunFrame(1.5);
    EXPECT_EQ(X(), 10.0f);
}

TEST_F(SequenceTest, IntervalDelaysWhatComesAfter)
{
    // Y moves from 0 to 1, nothing moves from 1 to 2, and X moves from 2 to 3.
    seq->Append(MoveY(10, 1)).AppendInterval(1).Append(MoveX(10, 1));
    EXPECT_FLOAT_EQ(seq->GetDuration(), 3.0f);
    app.RunFrame(1.5);
    EXPECT_EQ(Y(), 10.0f);
    EXPECT_EQ(X(), 0.0f);
    app.RunFrame(1);
    EXPECT_FLOAT_EQ(X(), 5.0f);
}

TEST_F(SequenceTest, CallbacksRunInTimelineOrder)
{
    seq->AppendCallback(Record("start"));
    seq->Append(Linear(MoveY(10, 1))->OnComplete(Record("tween done")).OnUpdate([] {}));
    // Added after the tween but placed inside it: callbacks run by their time, not by the order of
    // the calls.
    seq->InsertCallback(0.5f, Record("middle"));
    seq->AppendCallback(Record("end"));
    seq->OnComplete(Record("sequence done"));
    app.RunFrame(0.25);
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    app.RunFrame(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "middle"}));
    app.RunFrame(0.5);
    // Three events share time 1. The child completes first, then the callback appended behind it,
    // and the sequence itself comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "middle", "tween done", "end", "sequence done"}));
}

TEST_F(SequenceTest, RestartLoopsReplayTheTimelineAndCompleteOnce)
{
    seq->Append(MoveY(10, 1)).AppendCallback(Record("lap"));
    seq->SetLoops(2).OnComplete(Record("done"));
    // Half a second into the second pass: the first lap callback has run, and Y has started again
    // from 0.
    app.RunFrame(1.5);
    EXPECT_FLOAT_EQ(Y(), 5.0f);
    EXPECT_EQ(events, std::vector<std::string>{"lap"});
    app.RunFrame(0.5);
    EXPECT_EQ(Y(), 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"lap", "lap", "done"}));
}

TEST_F(SequenceTest, LoopsPassedInOneFrameStillRunTheirCallbacks)
{
    seq->Append(MoveY(10, 1)).AppendCallback(Record("lap"));
    seq->SetLoops(3).OnComplete(Record("done"));
    // One frame crosses three loop ends, and each pass still owes its callback before the single
    // completion.
    app.RunFrame(3);
    EXPECT_EQ(events, (std::vector<std::string>{"lap", "lap", "lap", "done"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwardsAndReturnToTheStart)
{
    body->SetLocalPosition({0, 0, 0});
    // The way back plays the children in reverse order, the second from 20 to 10 and then the
    // first from 10 to 0. Two loops of 2 seconds fill the eight half-second frames.
    seq->Append(MoveY(10, 1)).Append(MoveY(20, 1)).SetLoops(2, LoopType::Yoyo);
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        app.RunFrame(0.5);
        seen.push_back(Y());
    }
    EXPECT_EQ(seen, (std::vector<float>{5, 10, 15, 20, 15, 10, 5, 0}));
}

TEST_F(SequenceTest, EaseOfTheSequenceBendsItsClock)
{
    // The ease changes the sequence time before the children see it: 0.5 becomes 0.25, and the
    // linear child then gives 2.5.
    seq->Append(MoveY(10, 1)).SetEase(Ease::InQuad);
    app.RunFrame(0.5);
    EXPECT_FLOAT_EQ(Y(), 2.5f);
}

TEST_F(SequenceTest, DelayAndRealTimeApplyToTheWholeSequence)
{
    // Set on the sequence, these settings hold for its children too. The first half second is used
    // up by the delay, the next brings Y half way, although the time scale is 0.
    seq->Append(MoveY(10, 1)).SetDelay(0.5f).SetIgnoreTimeScale(true);
    Time::SetTimeScale(0);
    app.RunFrame(0.5);
    EXPECT_EQ(Y(), 0.0f);
    app.RunFrame(0.5);
    EXPECT_FLOAT_EQ(Y(), 5.0f);
}

TEST_F(SequenceTest, ChildDelayCountsInsideTheTimeline)
{
    // The delay lengthens the child's slot to 2 seconds, so MoveX starts at 2 and the total is 3.
    seq->Append(MoveY(10, 1)->SetDelay(1)).Append(MoveX(10, 1));
    EXPECT_FLOAT_EQ(seq->GetDuration(), 3.0f);
    app.RunFrame(1.5);
    EXPECT_FLOAT_EQ(Y(), 5.0f);
    app.RunFrame(1);
    EXPECT_FLOAT_EQ(X(), 5.0f);
}

TEST_F(SequenceTest, EndlessChildPlaysOnceInsideASequence)
{
    // An endless child would make the timeline infinite and MoveX unreachable. It counts as one
    // pass of 1 second instead.
    seq->Append(MoveY(10, 1)->SetLoops(-1, LoopType::Yoyo)).Append(MoveX(10, 1));
    EXPECT_FLOAT_EQ(seq->GetDuration(), 2.0f);
    app.RunFrame(2);
    EXPECT_EQ(Y(), 10.0f);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_FALSE(seq);
}

TEST_F(SequenceTest, SequencesNest)
{
    Ref<Sequence> inner = Sequence::Create();
    inner->Append(MoveY(10, 1)).Append(MoveY(0, 1));
    // The inner sequence acts as a single child that fills 1 to 3. It ends together with the outer
    // one.
    seq->Append(MoveX(10, 1)).Append(inner).AppendCallback(Record("after inner"));
    EXPECT_FLOAT_EQ(seq->GetDuration(), 3.0f);
    app.RunFrame(1.5);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_FLOAT_EQ(Y(), 5.0f);
    app.RunFrame(1.5);
    EXPECT_EQ(Y(), 0.0f);
    EXPECT_EQ(events, std::vector<std::string>{"after inner"});
    EXPECT_FALSE(inner);
}

TEST_F(SequenceTest, KillingASequenceKillsItsChildren)
{
    Ref<Tween> a = MoveY(10, 1);
    Ref<Tween> b = MoveX(10, 1);
    seq->Append(a).Append(b).OnComplete(Record("done"));
    app.RunFrame(0.5);
    seq->Kill();
    EXPECT_FALSE(seq);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    app.RunFrame(2);
    // Y stays where the kill left it, and the long frame afterwards brings neither movement nor
    // completion.
    EXPECT_FLOAT_EQ(Y(), 5.0f);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, KillingASequenceWithCompletionPlaysItToTheEnd)
{
    seq->Append(MoveY(10, 1)).AppendCallback(Record("callback")).Append(MoveX(10, 1)).OnComplete(Record("done"));
    app.RunFrame(0.5);
    // The rest of the timeline is played in order, including the callback and the X move that had
    // not started yet.
    seq->Kill(true);
    EXPECT_EQ(Y(), 10.0f);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "done"}));
}

TEST_F(SequenceTest, KillTargetFindsTweensInsideSequences)
{
    Tweenable* other = MakeTweenable();
    Ref<Tween> onOther = TweenTweenable(other, 10, 1);
    seq->Append(MoveY(10, 1)).Join(onOther).OnComplete(Record("done"));
    app.RunFrame(0.5);
    EXPECT_TRUE(tweens.IsTweening(other));
    // The search reaches into the sequence, but only the matching child ends. The sequence keeps
    // its other child and still completes.
    EXPECT_EQ(tweens.KillTarget(other), 1);
    EXPECT_FALSE(onOther);
    EXPECT_TRUE(seq);
    app.RunFrame(0.5);
    EXPECT_FLOAT_EQ(other->value, 5.0f);
    EXPECT_EQ(Y(), 10.0f);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(SequenceTest, KillTargetOfASequenceKillsItAndItsChildren)
{
    Tweenable* owner = MakeTweenable();
    Ref<Tween> child = MoveY(10, 1);
    seq->Append(child).SetTarget(owner);
    // The count is 1 although the child ends as well: the child targets body, so only the sequence
    // matches.
    EXPECT_EQ(tweens.KillTarget(owner), 1);
    EXPECT_FALSE(seq);
    EXPECT_FALSE(child);
}

TEST_F(SequenceTest, ChildWhoseTargetIsDestroyedIsSkipped)
{
    Tweenable* doomed = MakeTweenable();
    seq->Append(TweenTweenable(doomed, 10, 1)->OnComplete(Record("doomed done")))
        .Join(MoveY(10, 1))
        .OnComplete(Record("done"));
    app.RunFrame(0.5);
    // Destroyed between two frames, so the child must be dropped before its setter touches the
    // object. Its own completion is left out, while the rest of the sequence goes on.
    Object::DestroyImmediate(doomed->GetGameObject());
    app.RunFrame(0.5);
    EXPECT_EQ(Y(), 10.0f);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(SequenceTest, SequenceOnADestroyedTargetEndsQuietly)
{
    seq->Append(MoveY(10, 1)).SetTarget(body).OnComplete(Record("done"));
    app.RunFrame(0.5);
    Object::Destroy(body->GetGameObject());
    // A hundred default frames last well over the remaining half second, so a completion would
    // have shown up.
    app.RunFrames(100);
    EXPECT_FALSE(seq);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, BadAdditionsAreRefusedWithAnError)
{
    Ref<Tween> t = MoveY(10, 1);
    seq->Append(t);
    Ref<Sequence> second = Sequence::Create();
    second->Append(t);
    EXPECT_TRUE(log.Contains("Sequence: a tween can belong to one sequence only"));
    seq->Append(seq);
    EXPECT_TRUE(log.Contains("Sequence: cannot add a sequence to itself"));
    // This one is accepted, which makes seq a child of second; adding second to seq next would
    // close a circle.
    second->Append(seq);
    seq->Append(second);
    EXPECT_TRUE(log.Contains("Sequence: a tween can belong to one sequence only"));
    Ref<Tween> dead = MoveX(1, 1);
    dead->Kill();
    second->Append(dead);
    EXPECT_TRUE(log.Contains("Sequence: cannot add a tween that has ended"));
    // Of t, seq and dead, only seq got in.
    EXPECT_EQ(second->GetChildCount(), 1);
}

TEST_F(SequenceTest, AddingFromItsOwnCallbackIsRefused)
{
    // The callback runs while the sequence is walking its timeline, so the addition is refused and
    // "late" is not recorded even after the sequence has finished.
    seq->AppendCallback([this] { seq->AppendCallback(Record("late")); });
    seq->Append(MoveY(1, 1));
    app.RunFrame(0.5);
    EXPECT_TRUE(log.Contains("Sequence: cannot add to a sequence from inside its own playing"));
    app.RunFrame(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, CallbackMayKillItsSequence)
{
    // Both callbacks sit at time 1 and the frame covers the whole timeline, so the kill must stop
    // the playing at once, before the next callback and the completion.
    seq->Append(MoveY(10, 1)).AppendCallback([this] { seq->Kill(); }).AppendCallback(Record("after kill"));
    seq->OnComplete(Record("done"));
    app.RunFrame(2);
    EXPECT_FALSE(seq);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, TweenThatAlreadyRanFollowsTheSequenceClockOnceAdded)
{
    // The fixture's sequence is not used here and would otherwise end by itself in the first
    // frame.
    seq->Kill();
    Ref<Tween> t = MoveY(10, 1);
    app.RunFrame(0.5);
    EXPECT_FLOAT_EQ(Y(), 5.0f);
    Ref<Sequence> later = Sequence::Create(); // built in one go: an empty sequence ends on its first frame
    // Once added, the tween drops the half second it had already run. Y therefore goes back from 5
    // to 2.5 in the next frame.
    later->AppendInterval(0.5f).Append(t);
    app.RunFrame(0.75); // 0.25 into the tween, which keeps the start value it read
    EXPECT_FLOAT_EQ(Y(), 2.5f);
    app.RunFrame(0.75);
    EXPECT_EQ(Y(), 10.0f);
}

TEST_F(SequenceTest, EmptySequenceCompletesOnItsFirstFrame)
{
    seq->OnComplete(Record("done"));
    app.RunFrame();
    EXPECT_EQ(events, std::vector<std::string>{"done"});
    EXPECT_FALSE(seq);
}

} // namespace
