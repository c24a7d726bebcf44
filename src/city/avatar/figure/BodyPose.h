#pragma once

#include <array>

namespace solvira {

/// Where one bone of a limb points, in degrees from hanging straight down.
struct Bone {
    double forward = 0;
    double outward = 0;
};

/// An arm or a leg.
struct Limb {
    Bone upper;
    Bone lower;
    double tip = 0;  ///< Forward turn of the hand against the forearm, or of the foot against the ground.
};

/// The body's joints, independent of the side it is seen from. Index 0 is the limb on the viewer's left,
/// which is the near one in the side view.
struct BodyPose {
    std::array<Limb, 2> arms{};
    std::array<Limb, 2> legs{};
    std::array<double, 2> shoulderLift{};  ///< 0 relaxed to 1 shrugged.
    double shoulderForward = 0;            ///< -1 drawn back to 1 rounded forward.
    double lean = 0;                       ///< Degrees forward.
    double sideBend = 0;                   ///< Degrees toward the viewer's right.
    double breath = 0;                     ///< 0 empty to 1 full chest.
    double lift = 0;                       ///< Height of the lower foot above the ground, in art units.
};

enum class Stance { Stand, Walk, Push, Throw, Run, Jump, Duck, Wave, Cheer };

/// Seconds that one cycle of the stance takes at normal speed; 0 for a stance that is held still.
double cycleSeconds(Stance stance);

/// The stance at `phase`, the fraction of its cycle that has passed.
BodyPose poseOf(Stance stance, double phase);

/// The pose `amount` (0 to 1) of the way from one pose to another.
BodyPose blend(const BodyPose& from, const BodyPose& to, double amount);

}  // namespace solvira
