/*
 * Drives tweens on a small real scene frame by frame and checks the values they set, when they
 * finish and what stops them. Each test starts from the picture that SetUp loads, calls a Tween
 * function, lets time pass with Step or Advance, and then reads the element back. End actions
 * share one counter, so a test can tell an action that ran once from one that ran twice or not at
 * all.
 */
#include "foundation/animation/Tween.h"
#include "foundation/SmallSceneTest.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"

namespace {

class TweenTest : public SmallSceneTest {
protected:
    void SetUp() override {
        // The parent is shifted, scaled and turned, so local and world coordinates differ and a
        // tween that mixes them up misses its target.
        Build(R"(Node { x: 100.3; y: 7; scale: 0.7; rotation: 20; ImageWidget { id: image; color: "red" } }
                 Slider { id: slider })");
        image = Named<Image>("image");
        Step();
    }

    Image* image = nullptr;
    int ends = 0;
    Action countEnd = [this] { ++ends; };
};

TEST_F(TweenTest, LerpReportsRisingValuesAndEndsOnceOnTheTarget) {
    std::vector<double> steps;
    std::vector<double> endValues;
    Tween::FloatLerp(
        0, 10, 1, true, [&](double value) { steps.push_back(value); },
        [&](double value) { endValues.push_back(value); });
    // The first value arrives during the call itself, before a frame has passed.
    ASSERT_EQ(steps.size(), 1);
    Advance(2);

    ASSERT_EQ(steps.size(), 60);
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    // Sixty values cover the one second, so the thirtieth stands at 30 / 60 of the way from 0 to
    // 10.
    EXPECT_NEAR(steps[29], 5, 1e-6);
    EXPECT_THAT(endValues, testing::ElementsAre(10));
}

TEST_F(TweenTest, NoDurationAndNoFrameTimeStillGiveNumbers) {
    // The step after this makes a frame whose scaled time is zero, which would be a divisor of
    // zero for careless arithmetic.
    Time::SetScale(0);
    Step();
    Tween::ScaleLerp(image, {2, 2, 2}, 0, true, countEnd);
    Tween::ImageFillAmountTowards(image, 1, 0, true, countEnd);
    EXPECT_EQ(image->LocalScale(), QVector3D(2, 2, 2));
    EXPECT_EQ(image->FillAmount(), 1);
    // The targets are already set, but the end actions wait for the next frame.
    EXPECT_EQ(ends, 0);
    Step();
    EXPECT_EQ(ends, 2);
}

TEST_F(TweenTest, OnlyRealTimeTweensMoveWhileTheGameIsPaused) {
    Time::SetScale(0);
    Step();
    Tween::ImageFillAmountLerp(image, 0, 0.5, true);
    Tween::ImageAlphaLerp(image, 0, 0.5, false);
    Advance(1);
    // The tween started with true stays at its old value; the one started with false has run to
    // its end.
    EXPECT_EQ(image->FillAmount(), 1);
    EXPECT_EQ(image->Color(), QColor(255, 0, 0, 0));
}

TEST_F(TweenTest, EulerAnglesTakeTheLongWayAndRotationsTheShortOne) {
    image->SetLocalEuler({0, 0, 350});
    Tween::RotateEulerLerp(image, {0, 0, 10}, 1, false, true);
    Advance(0.5);
    // Taken as plain numbers, halfway from 350 to 10 is 180. The rotation below instead crosses 0,
    // covering 20 degrees at 20 degrees per second.
    EXPECT_NEAR(image->LocalEuler().z(), 180, 10);

    Tween::StopAllTween();
    image->SetLocalEuler({0, 0, 350});
    Tween::RotateTowards(image, QQuaternion::fromEulerAngles(0, 0, 10), 20, false, true, countEnd);
    Advance(0.5);
    EXPECT_NEAR(image->LocalEuler().z(), 0, 1);
    Advance(0.6);
    EXPECT_EQ(ends, 1);
}

TEST_F(TweenTest, TowardsKeepsItsSpeedAndArrivesThroughATurnedParent) {
    image->SetWorldPosition({});
    // The way is 500 long (300, 400, 500), so at speed 500 it takes one second and half of it
    // leaves 250.
    Tween::MoveTowards(image, {300, 400, 0}, 500, true, true, countEnd);
    const Routine standstill = Tween::SliderValueTowards(Named<Slider>("slider"), 1, 0, true, countEnd);
    Advance(0.5);
    EXPECT_NEAR(image->WorldPosition().length(), 250, 10);
    Advance(1);
    EXPECT_NEAR(image->WorldPosition().distanceToPoint({300, 400, 0}), 0, 0.01);
    EXPECT_EQ(ends, 1);
    // With speed 0 the slider gets nowhere, so its tween keeps running and does not add to the
    // count.
    EXPECT_TRUE(standstill.IsRunning());
}

TEST_F(TweenTest, NoEndActionAfterAStopOrOnceTheElementIsGone) {
    const Routine fill = Tween::ImageFillAmountLerp(image, 0, 1, true, countEnd);
    const Routine grow = Tween::ScaleLerp(image, {2, 2, 2}, 1, true, countEnd);
    const Routine move = Tween::MoveTowards(image, {100, 0, 0}, 100, false, true, countEnd);
    Advance(0.25);
    Tween::StopTween(fill);
    Advance(0.25);
    // A quarter of the second had passed at the stop, so 0.75 is left, and the later frames must
    // not change it.
    EXPECT_NEAR(image->FillAmount(), 0.75, 0.02);

    // Both remaining tweens still point at this element. They must notice that it is gone, finish,
    // and leave their end action out.
    delete image;
    Step();
    EXPECT_FALSE(grow.IsRunning());
    EXPECT_FALSE(move.IsRunning());
    EXPECT_EQ(ends, 0);
}

} // namespace
