#include "city/avatar/figure/Rig.h"

#include <QtMath>

#include <algorithm>

namespace solvira {
namespace {

// The measures that the art is drawn to.
constexpr double kUpperArm = 128;
constexpr double kForearm = 108;
constexpr double kThigh = 170;
constexpr double kShin = 164;
constexpr double kAnkleHeight = 36;
constexpr double kWaistToHip = 50;
constexpr double kWaistToShoulder = 188;
constexpr double kWaistToNape = 276;
constexpr double kNapeToFace = 56;
constexpr double kHeadScale = 1.14;
constexpr double kShortestSkirt = 0.7;
constexpr double kHipWidth = 42;

constexpr double kShrug = 0.14;        // Growth of the torso on the side of a raised shoulder.
constexpr double kCameraPitch = 0.2;   // The viewer looks down a little, so what is nearer is lower.
constexpr double kShortestBone = 0.5;  // A bone pointing at the viewer keeps this much of its length.

double sinDegrees(double degrees) {
    return std::sin(qDegreesToRadians(degrees));
}

double cosDegrees(double degrees) {
    return std::cos(qDegreesToRadians(degrees));
}

/// -1 for the viewer's left, 1 for the right.
double signOf(std::size_t side) {
    return side == 0 ? -1 : 1;
}

/// Projects a body pose for one view and lists its layers in painting order.
class FigureBuilder {
public:
    FigureBuilder(const BodyPose& body, const HeadPose& head, FigureView view, bool male)
        : body_(body), head_(head), view_(view), shoulderWidth_(male ? 82 : 71) {
        const double legLength = std::max(reach(body.legs[0]), reach(body.legs[1]));
        // A leaning figure sits back, so that it stays above its feet.
        const double x = isSide() ? -110 * sinDegrees(body.lean) : 0;
        waist_ = QTransform::fromTranslate(x, -(body.lift + kAnkleHeight + legLength + kWaistToHip));
        spine_ = isSide() ? turned(waist_, body.lean) : turned(waist_, body.sideBend);
        spineLength_ = isSide() ? 1 : std::max(0.7, cosDegrees(body.lean));
        if (isSide()) head_.turn = 1;
    }

    PlacedFigure build() {
        switch (view_) {
            case FigureView::Front:
                addHairBehind(figure_.layers, skull(), head_);
                addTrunk();
                addFace(figure_.layers, skull(), head_);
                addArm(0);
                addArm(1);
                break;
            case FigureView::Side:
                addArm(1);
                addHairBehind(figure_.layers, skull(), head_);
                addTrunk();
                addFace(figure_.layers, skull(), head_);
                addArm(0);
                break;
            case FigureView::Back:
                addArm(0);
                addArm(1);
                addTrunk();
                addBackOfHead(figure_.layers, skull());
                break;
        }
        return figure_;
    }

private:
    bool isSide() const { return view_ == FigureView::Side; }

    void add(const char* name, const QTransform& transform) { figure_.layers.push_back({name, transform}); }

    /// The bone as the viewer sees it: a vector of length 1 or less.
    QPointF project(const Bone& bone, double sign) const {
        const double out = sinDegrees(bone.outward);
        const double down = cosDegrees(bone.outward) * cosDegrees(bone.forward);
        if (isSide()) {
            // An arm raised sideways is shown swung away from the face, or it would vanish in its own shoulder.
            const double angle = std::abs(bone.outward) > 45 && bone.forward == 0 ? sign * bone.outward : bone.forward;
            return {sinDegrees(angle), cosDegrees(angle)};
        }
        const double toViewer =
            cosDegrees(bone.outward) * sinDegrees(bone.forward) * (view_ == FigureView::Front ? 1 : -1);
        const QPointF seen(sign * out, down + kCameraPitch * toViewer);
        const double length = std::max(std::hypot(seen.x(), seen.y()), 1e-6);
        return seen * std::clamp(length, kShortestBone, 1.03) / length;
    }

    /// How far below the hip the ankle is.
    double reach(const Limb& leg) const {
        return project(leg.upper, 1).y() * kThigh + project(leg.lower, 1).y() * kShin;
    }

    static double angleOf(QPointF direction) { return qRadiansToDegrees(std::atan2(-direction.x(), direction.y())); }

    /// Maps art that hangs down from the origin onto a bone that starts at `joint`.
    static QTransform along(const QTransform& parent, QPointF joint, QPointF direction) {
        const QTransform rotated = turned(moved(parent, joint.x(), joint.y()), angleOf(direction));
        return scaled(rotated, 1, std::hypot(direction.x(), direction.y()));
    }

    QTransform chest() const {
        const auto [left, right] = body_.shoulderLift;
        const double swell = 1 + 0.09 * body_.breath - 0.06 * body_.shoulderForward;
        const double height = spineLength_ * (1 + kShrug * (left + right) / 2 + 0.05 * body_.breath);
        const double slope = isSide() ? 0 : (left - right) * kShrug * kWaistToShoulder / (2 * shoulderWidth_);
        return scaled(QTransform(spine_).shear(0, slope), swell, height);
    }

    QTransform neck() const { return moved(spine_, 0, kWaistToNape * (1 - spineLength_) - 7 * body_.breath); }

    QTransform skull() const {
        const QTransform nape = moved(neck(), isSide() ? 6 : 0, -kWaistToNape + 5 * head_.nod);
        // The head stays nearly upright however far the body leans.
        const double angle = head_.tilt - (isSide() ? 0.7 * body_.lean : 0);
        return scaled(moved(turned(nape, angle), 0, -kNapeToFace), kHeadScale, kHeadScale);
    }

    void addTrunk() {
        addLeg(1);
        addLeg(0);
        add("hips", waist_);
        addSkirt();
        add("neck", neck());
        add("torso", chest());
    }

    void addSkirt() {
        // It rides up as the knees rise.
        const double thighs = (body_.legs[0].upper.forward + body_.legs[1].upper.forward) / 2;
        const double length = std::max(kShortestSkirt, cosDegrees(thighs));
        if (!isSide()) {
            add("skirt", scaled(waist_, 1, length));
            return;
        }
        // One copy follows each leg, so that the skirt opens with the stride.
        const auto swingOf = [](const Limb& leg) { return 0.72 * leg.upper.forward + 0.08 * leg.lower.forward; };
        const auto [rear, front] = std::minmax({swingOf(body_.legs[0]), swingOf(body_.legs[1])});
        for (const double swing : {front, rear})
            add("skirt", moved(scaled(turned(moved(waist_, 0, kWaistToHip), -swing), 1, length), 0, -kWaistToHip));
    }

    void addLeg(std::size_t side) {
        const Limb& leg = body_.legs[side];
        const double sign = signOf(side);
        const QPointF hip(sign * (isSide() ? 6 : kHipWidth), kWaistToHip);
        const QPointF thigh = project(leg.upper, sign);
        const QPointF shin = project(leg.lower, sign);
        const QPointF knee = hip + thigh * kThigh;
        const QPointF ankle = knee + shin * kShin;
        const QTransform foot = moved(waist_, ankle.x(), ankle.y());
        add("thigh", along(waist_, hip, thigh));
        add("foot", isSide() ? turned(foot, -leg.tip) : scaled(foot, sign, 1));
        add("shin", along(waist_, knee, shin));
    }

    void addArm(std::size_t side) {
        const Limb& arm = body_.arms[side];
        const double sign = signOf(side);
        const double x = isSide() ? sign * 8 + 18 * body_.shoulderForward : sign * shoulderWidth_;
        const QPointF shoulder = spine_.inverted().map(chest().map(QPointF(x, -kWaistToShoulder)));
        const QTransform parent = isSide() ? turned(moved(spine_, shoulder.x(), shoulder.y()), -body_.lean)
                                           : moved(spine_, shoulder.x(), shoulder.y());
        const QPointF upper = project(arm.upper, sign);
        const QPointF lower = project(arm.lower, sign);
        const QPointF elbow = upper * kUpperArm;
        const QPointF wrist = elbow + lower * kForearm;
        const double handAngle = angleOf(lower) - (isSide() ? arm.tip : 0);
        // The thumb points forward, or toward the body.
        const double thumb = isSide() ? -1 : (lower.y() < 0 ? -sign : sign);
        const QTransform hand = scaled(turned(moved(parent, wrist.x(), wrist.y()), handAngle), thumb, 1);
        add("upper-arm", along(parent, {}, upper));
        add("hand", hand);
        add("forearm", along(parent, elbow, lower));
        if (side == 1) figure_.hand = hand.map(QPointF(0, 30));
    }

    const BodyPose& body_;
    HeadPose head_;
    FigureView view_;
    double shoulderWidth_;
    QTransform waist_;
    QTransform spine_;
    double spineLength_ = 1;
    PlacedFigure figure_;
};

}  // namespace

PlacedFigure placeFigure(const BodyPose& body, const HeadPose& head, FigureView view, bool male) {
    return FigureBuilder(body, head, view, male).build();
}

}  // namespace solvira
