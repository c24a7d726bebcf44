/*
 * Computes each stance as a set of joint angles from its phase alone, with no state between calls.
 * Walking, running and pushing share one striding cycle, a throw blends between key postures, and
 * the rest are fixed or sway with a sine. Phase runs from 0 to 1, and the repeating stances end
 * where they began, so that the wrap does not show. The blend functions mix postures joint by
 * joint, for the throw as well as for callers.
 */
#include "city/avatar/figure/BodyPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solvira {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr Limb kRestingArm{{-3, 9}, {10, 3}};
constexpr Limb kRestingLeg{{0, 1}, {0, 0}};

BodyPose standing() {
    return {.arms = {kRestingArm, kRestingArm}, .legs = {kRestingLeg, kRestingLeg}};
}

/// How far the limbs swing in a way of moving, in degrees.
struct Gait {
    double stride;
    double knee;
    double armSwing;
    double elbow;
    double lean;
};

BodyPose striding(const Gait& gait, double phase) {
    BodyPose pose = standing();
    pose.lean = gait.lean;
    for (std::size_t side = 0; side < 2; ++side) {
        // The second side runs half a cycle behind the first: at phase 0.25 one leg is fully
        // forward and the other fully back.
        const double angle = kTurn * phase + (side == 0 ? 0 : std::numbers::pi);
        const double swing = std::sin(angle);
        // The knee folds while the leg travels forward through the air.
        const double fold = gait.knee * std::max(0.0, std::cos(angle + 0.35)) + gait.knee / 8;
        // For a walk at phase 0.25, the first side has 18 + 3 = 21 degrees of thigh and a fold of
        // only 40 / 8 = 5, which leaves the shin at 16 and the foot at 9.6.
        const double thigh = gait.stride * swing + gait.lean;
        pose.legs[side] = {{thigh, 0}, {thigh - fold, 0}, 0.6 * (thigh - fold)};
        // Each arm swings against the leg on its own side.
        const double arm = -gait.armSwing * swing;
        pose.arms[side] = {{arm - gait.lean, 9}, {arm + gait.elbow, 2}};
    }
    return pose;
}

BodyPose running(double phase) {
    BodyPose pose = striding({.stride = 32, .knee = 88, .armSwing = 36, .elbow = 78, .lean = 10}, phase);
    // The square gives two hops a cycle, one for each step, with the peak of 34 at phases 0.25 and
    // 0.75, when the legs are furthest apart.
    pose.lift = 34 * std::pow(std::sin(kTurn * phase), 2);
    return pose;
}

BodyPose pushing(double phase) {
    BodyPose pose = striding({.stride = 18, .knee = 34, .armSwing = 0, .elbow = 0, .lean = 0}, phase);
    // Set after striding, which would otherwise add the lean to the thighs too. The arms have no
    // swing because they are replaced as a whole.
    pose.lean = 16;
    pose.arms = {Limb{{42, 20}, {80, -24}, 76}, Limb{{50, 20}, {86, -24}, 76}};
    return pose;
}

/// An underarm toss: wind up, swing, settle.
BodyPose throwing(double phase) {
    BodyPose windUp = standing();
    windUp.arms[1] = {{-38, 24}, {-14, 30}};
    windUp.lean = -3;
    BodyPose release = standing();
    release.arms = {Limb{{-22, 14}, {0, 8}}, Limb{{96, 62}, {128, 48}, 10}};
    release.legs[0] = {{14, 1}, {2, 0}};
    release.lean = 7;

    constexpr double kWoundUp = 0.22;
    constexpr double kReleased = 0.52;
    if (phase < kWoundUp) return blend(standing(), windUp, phase / kWoundUp);
    // Halfway between these key phases, at 0.37, the arm is halfway from wound up to released.
    if (phase < kReleased) return blend(windUp, release, (phase - kWoundUp) / (kReleased - kWoundUp));
    // Squaring makes the return start slowly: at 0.76, half of the time left has passed but only a
    // quarter of the way back. Phase 1 is exactly the standing pose, where a finished throw stays.
    return blend(release, standing(), std::pow((phase - kReleased) / (1 - kReleased), 2));
}

BodyPose jumping() {
    return {.arms = {Limb{{-58, 30}, {-10, 40}}, Limb{{62, 30}, {130, -20}}},
            .legs = {Limb{{78, 4}, {22, 0}, 8}, Limb{{-12, 4}, {-72, 0}, -70}},
            .lean = 9};
}

BodyPose ducking() {
    return {.arms = {Limb{{-4, 16}, {88, -10}}, Limb{{14, 16}, {100, -10}}},
            .legs = {Limb{{96, 18}, {-34, -4}}, Limb{{84, 18}, {-46, -4}}},
            .lean = 54};
}

BodyPose waving(double phase) {
    BodyPose pose = standing();
    // The forearm swings between 144 and 176 degrees, nearly upright, while the upper arm holds
    // still.
    pose.arms[1] = {{0, 52}, {0, 160 + 16 * std::sin(kTurn * phase)}};
    pose.shoulderLift[1] = 0.25;
    pose.sideBend = -2;
    return pose;
}

BodyPose cheering(double phase) {
    // The sine of half a turn is 0 at both ends of the cycle and 1 in the middle, so each cycle is
    // one hop of 20 units.
    const double bounce = std::abs(std::sin(std::numbers::pi * phase));
    const Limb arm{{0, 122 + 14 * bounce}, {0, 168 - 10 * bounce}};
    const Limb leg{{0, 3}, {0, 1}};
    return {.arms = {arm, arm}, .legs = {leg, leg}, .shoulderLift = {0.3, 0.3}, .lift = 20 * bounce};
}

Bone blend(const Bone& from, const Bone& to, double amount) {
    // Angles are mixed as plain numbers, without taking the shorter way round: from -38 to 96 an
    // arm passes through 0, hanging down.
    return {std::lerp(from.forward, to.forward, amount), std::lerp(from.outward, to.outward, amount)};
}

Limb blend(const Limb& from, const Limb& to, double amount) {
    return {blend(from.upper, to.upper, amount), blend(from.lower, to.lower, amount),
            std::lerp(from.tip, to.tip, amount)};
}

}  // namespace

double cycleSeconds(Stance stance) {
    switch (stance) {
        case Stance::Walk: return 0.9;
        case Stance::Push: return 1.0;
        case Stance::Throw: return 0.6;
        case Stance::Run: return 0.64;
        case Stance::Wave:
        case Stance::Cheer: return 0.7;
        // Stand, Jump and Duck come here; callers must not divide by this 0.
        default: return 0;
    }
}

BodyPose poseOf(Stance stance, double phase) {
    switch (stance) {
        case Stance::Walk: return striding({.stride = 18, .knee = 40, .armSwing = 20, .elbow = 16, .lean = 3}, phase);
        case Stance::Push: return pushing(phase);
        case Stance::Throw: return throwing(phase);
        case Stance::Run: return running(phase);
        case Stance::Jump: return jumping();
        case Stance::Duck: return ducking();
        case Stance::Wave: return waving(phase);
        case Stance::Cheer: return cheering(phase);
        default: return standing();
    }
}

BodyPose blend(const BodyPose& from, const BodyPose& to, double amount) {
    BodyPose pose;
    for (std::size_t side = 0; side < 2; ++side) {
        pose.arms[side] = blend(from.arms[side], to.arms[side], amount);
        pose.legs[side] = blend(from.legs[side], to.legs[side], amount);
        pose.shoulderLift[side] = std::lerp(from.shoulderLift[side], to.shoulderLift[side], amount);
    }
    // A joint missing from this list would stay at 0 in every blended pose, so a new one has to be
    // added here.
    for (const auto joint :
         {&BodyPose::shoulderForward, &BodyPose::lean, &BodyPose::sideBend, &BodyPose::breath, &BodyPose::lift})
        pose.*joint = std::lerp(from.*joint, to.*joint, amount);
    return pose;
}

}  // namespace solvira
