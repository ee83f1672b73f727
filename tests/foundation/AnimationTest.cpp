/*
 * Checks animations by stepping time and comparing values at chosen moments. The first tests cover
 * single values and sequences, with their delays, loops and callbacks. The next ones make sure
 * that nothing runs on after a kill or the loss of an owner or target, and that overlapping
 * effects leave the node where it was. The last two build QML decorations and follow them through
 * showing, hiding, starting and stopping.
 */
#include "foundation/SmallSceneTest.h"
#include "foundation/animation/AnimationHelper.h"
#include "platform/animation/Animate.h"

namespace {

using testing::ElementsAre;
using AnimationTest = SmallSceneTest;

TEST_F(AnimationTest, DelayEaseAndLoopsShapeTheValue) {
    double value = -1;
    int completions = 0;
    const Animation animation = Animate::Value(&scope, 0, 100, 1, [&](double now) { value = now; })
                                    .SetEase(Ease::InQuad)
                                    .SetDelay(1)
                                    .SetLoops(2, LoopType::Yoyo)
                                    .OnComplete([&] { ++completions; });
    // The delay of 1 leaves the value untouched at 0.5, and it starts at time 1. Half way, InQuad
    // gives 0.5 squared, or 25; the yoyo then passes 25 again on its way back from 100.
    for (const double expected : {-1, 0, 25, 100, 25}) {
        Step(0.5);
        EXPECT_DOUBLE_EQ(value, expected);
    }
    animation.Pause();
    Step(5);
    EXPECT_EQ(completions, 0);

    animation.Play();
    Step(5);
    // A further step after the end must not count a second completion.
    Step(5);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(animation.IsActive());
}

TEST_F(AnimationTest, SequenceStartsEachPartWhereTheLastOneLeftOff) {
    Build("Node { id: node }");
    Node* node = Named("node");
    node->SetLocalPosition({});
    QStringList calls;
    Animate::NewSequence(&scope)
        .AppendCallback([&] { calls << "first"; })
        .Append(Animate::Scale(node, 3, 1).SetEase(Ease::Linear))
        .Join(Animate::MoveY(node, 100, 2).SetEase(Ease::Linear))
        .AppendInterval(1)
        .Append(Animate::Scale(node, 2, 1).SetEase(Ease::Linear).OnComplete([&] { calls << "shrunk"; }))
        .OnComplete([&] { calls << "end"; });

    // The joined move starts together with the first scale, so after half a second the scale is
    // half way from 1 to 3 and the move a quarter of the way to 100.
    Step(0.5);
    EXPECT_EQ(node->scale(), 2);
    EXPECT_EQ(node->LocalPosition().y(), 25);
    // At 3.5 the move has ended at 2 and the interval at 3. The last part is half done and runs
    // from 3 to 2, so it took its start when it began, not when it was built.
    Step(3);
    EXPECT_EQ(node->scale(), 2.5);
    EXPECT_EQ(node->LocalPosition().y(), 100);
    Step(1);
    EXPECT_THAT(calls, ElementsAre("first", "shrunk", "end"));
}

TEST_F(AnimationTest, LoopingSequencesRewindOrPlayBackwards) {
    Build("Node { id: a } Node { id: b }");
    Animate::NewSequence(&scope)
        .Append(Animate::Scale(Named("a"), 2, 1).SetEase(Ease::Linear))
        .Append(Animate::Scale(Named("b"), 2, 1).SetEase(Ease::Linear))
        .SetLoops(Animation::Endless, LoopType::Yoyo);
    int laps = 0;
    Animate::NewSequence(&scope).AppendInterval(1).AppendCallback([&] { ++laps; }).SetLoops(3);

    using Scales = std::pair<double, double>;
    // Half a second of offset puts the samples in the middle of a part. Time 2.5 lies on the way
    // back and shows the same picture as 1.5, and 5.5 is in the next forward run.
    Step(0.5);
    for (const Scales& expected : {Scales{2, 1.5}, {2, 1.5}, {1.5, 1}, {1.5, 1}, {2, 1.5}}) {
        Step(1);
        EXPECT_EQ(Scales(Named("a")->scale(), Named("b")->scale()), expected);
    }
    // Three loops of one second ended long ago, and the count must have stopped with them.
    EXPECT_EQ(laps, 3);
}

TEST_F(AnimationTest, FallsSilentWhenKilledOrWithItsOwnerOrTarget) {
    Build("Node { id: kept } Node { id: doomed }");
    const Action unexpected = [] { ADD_FAILURE() << "A callback ran after the end"; };
    auto owner = std::make_unique<Scope>();
    Animate::Scale(Named("kept"), 2, 1).OnComplete(unexpected).Kill();
    Animate::Scale(Named("doomed"), 2, 1).OnComplete(unexpected);
    Animate::MoveX(Named("kept"), 9, 1).SetOwner(owner.get()).OnComplete(unexpected);
    // The sequence kills itself from its own callback, and the callback due at the same moment
    // must no longer run.
    const Sequence suicidal = Animate::NewSequence(&scope);
    suicidal.AppendCallback([&] { suicidal.Kill(); }).AppendCallback(unexpected);
    Animate::NewSequence(owner.get())
        .AppendInterval(0.5)
        .AppendCallback([&] { owner.reset(); })
        .AppendCallback(unexpected);

    Advance(0.25);
    delete Named("doomed");
    Advance(2);
    // Shows that the callback did run, so the silence is not that of a sequence that never
    // started.
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(Named("kept")->scale(), 1);
}

TEST_F(AnimationTest, OverlappingShakesAndPunchesLeaveNoTrace) {
    Build("Camera { id: camera; anchors.fill: parent }");
    Node* camera = Named("camera");
    // Each round starts while the last is still shaking. An effect that came to rest at the place
    // it found would leave the camera displaced.
    for (int round = 0; round < 3; ++round) {
        Animate::Shake(camera);
        Animate::PunchScale(camera, 0.2, 0.4);
        Advance(0.1);
        EXPECT_GT(camera->LocalPosition().length(), 1);
    }
    Advance(1);
    EXPECT_NEAR(camera->LocalPosition().length(), 0, 1e-3);
    EXPECT_NEAR(camera->scale(), 1, 1e-5);
}

TEST_F(AnimationTest, DecorationsLoopWhileShownAndRestWhileHidden) {
    Build(R"(Node { id: page
        Rotate { id: rays; mSpeed: 90; mDirection: -1; pulse: true; targetScale: Qt.vector3d(1.2, 1.2, 1.2) }
        HeartBeat { id: heart; endValue: 1.5; duration: 0.3 }
        AnimationHelper { id: helper; startWhenEnabled: true; alpha.img: glow; alpha.duration: 0.3
            jump.tr: glow; jump.endValue: 30; jump.ease: Ease.OutQuad; jump.loopType: LoopType.Restart }
        ImageWidget { id: glow } })");
    const auto look = [&] {
        return std::vector<double>{Named("rays")->scale(), Named("heart")->scale(), Named<Image>("glow")->Alpha()};
    };
    Advance(0.3);
    EXPECT_THAT(look(), testing::Pointwise(testing::DoubleNear(0.03), {1.2, 1.5, 0.1}));
    // 90 degrees a second for 0.3 seconds, turned by the direction of -1.
    EXPECT_NEAR(Named("rays")->LocalEuler().z(), -27, 0.1);
    Advance(0.3);
    EXPECT_THAT(look(), testing::Pointwise(testing::DoubleNear(0.03), {1.0, 1.0, 1.0}));

    // Hides the page in mid-swing, so that a decoration that kept running would show a change.
    Advance(0.1);
    Named("page")->SetActive(false);
    EXPECT_EQ(Named("heart")->scale(), 1);
    const auto hidden = look();
    const QVector3D place = Named("glow")->LocalPosition();
    Advance(0.4);
    EXPECT_EQ(look(), hidden);
    EXPECT_EQ(Named("glow")->LocalPosition(), place);

    Named("page")->SetActive(true);
    Advance(0.1);
    // Compares value by value, so all three must have moved again, not just one.
    EXPECT_THAT(look(), testing::Pointwise(testing::Ne(), hidden));
}

TEST_F(AnimationTest, HelperThatIsStartedByHandWaitsForInitializeAndStopsInPlace) {
    Build("AnimationHelper { id: helper; pulse.tr: icon; pulse.endValue: 2 } Node { id: icon }");
    auto* helper = Named<UI::Tools::AnimationHelper>("helper");
    Advance(0.5);
    EXPECT_EQ(Named("icon")->scale(), 1);

    helper->Initialize();
    Advance(0.5);
    helper->StopAnimation();
    Advance(0.25);
    // The icon stays half way from 1 to 2: stopping neither goes back to the start nor jumps to
    // the end.
    EXPECT_NEAR(Named("icon")->scale(), 1.5, 1e-5);
}

} // namespace
