/*
 * Checks the easing curves as plain functions from progress to eased progress. One table lists the
 * curves for the checks at and beyond both ends, a second groups them into families for the
 * symmetry checks, and a few fixed values tell one shape from another. Neither table is derived
 * from the enum, so a new curve is tested only once it is added by hand.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using engine::ApplyEase;
using engine::Ease;

// The name serves only to identify the curve in a failure message.
struct Curve {
    Ease ease;
    const char* name;
};

const Curve kCurves[] = {
    {Ease::Linear, "Linear"},       {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuint, "InQuint"},     {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InCirc, "InCirc"},       {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"}, {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"}, {Ease::InBounce, "InBounce"},     {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};

// The in, out and in-out forms of one family.
struct Family {
    Ease in, out, inOut;
};
// Linear has no in and out forms, so it appears only in the table above.
const Family kFamilies[] = {
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint}, {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack},    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const Curve& c : kCurves) {
        EXPECT_NEAR(ApplyEase(c.ease, 0.0f), 0.0f, 1e-6f) << c.name;
        EXPECT_NEAR(ApplyEase(c.ease, 1.0f), 1.0f, 1e-6f) << c.name;
        EXPECT_NEAR(ApplyEase(c.ease, -0.5f), 0.0f, 1e-6f) << c.name << " clamps below";
        EXPECT_NEAR(ApplyEase(c.ease, 1.5f), 1.0f, 1e-6f) << c.name << " clamps above";
    }
}

TEST(Ease, OutMirrorsInAndInOutIsSymmetric) {
    for (const Family& f : kFamilies) {
        // The samples run 0.05, 0.15 and so on up to about 0.95, which skips the midpoint; it gets
        // its own check after the loop.
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            EXPECT_NEAR(ApplyEase(f.out, t), 1.0f - ApplyEase(f.in, 1.0f - t), 1e-5f) << int(f.out) << " at " << t;
            EXPECT_NEAR(ApplyEase(f.inOut, t) + ApplyEase(f.inOut, 1.0f - t), 1.0f, 1e-5f) << int(f.inOut);
        }
        EXPECT_NEAR(ApplyEase(f.inOut, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(Ease, KnownValuesOfTheCurves) {
    EXPECT_FLOAT_EQ(ApplyEase(Ease::Linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InCubic, 0.5f), 0.125f);
    // In the first half the curve is 4t³, and 4 · 0.25³ = 0.0625.
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(ApplyEase(Ease::InQuint, 0.5f), 0.03125f);
    // A quarter circle: √(1 - 0.5²) = √0.75.
    EXPECT_NEAR(ApplyEase(Ease::OutCirc, 0.5f), 0.8660254f, 1e-6f);
    EXPECT_LT(ApplyEase(Ease::InBack, 0.2f), 0.0f) << "back pulls back first";
    EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1.0f) << "and overshoots at the end";
    EXPECT_NEAR(ApplyEase(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-5f) << "the first bounce touches 1";
    // Halfway lies in the second bounce, between its touches of 1, where the curve has climbed
    // just above that bounce's low point of 0.75.
    EXPECT_NEAR(ApplyEase(Ease::OutBounce, 0.5f), 0.765625f, 1e-5f);
}

TEST(Ease, TheDefaultIsQuadraticEaseOut) { EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad); }

}  // namespace
