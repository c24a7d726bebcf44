/*
 * Turns a head pose into named layers appended back to front, so the order of the pushes is the
 * painting order. Each layer starts from the matrix of the face's middle and gets its own shift,
 * squeeze or mirroring, which suggests depth. The hair behind is a separate step because the front
 * and side views list the trunk between it and the face.
 */
#include "city/avatar/figure/HeadRig.h"

#include <algorithm>
#include <array>

namespace solvira {
namespace {

// The measures that the faces are drawn to.
constexpr double kEyeDistance = 28;
constexpr double kFaceDepth = 19;
constexpr double kGlassesEdge = 49;
constexpr double kTempleLength = 40;
constexpr double kTempleEnd = 65;
constexpr double kHairDepth = 3;

void addEye(Layers& layers, const QTransform& face, const HeadPose& head, double sign) {
    const QTransform centre = moved(face, sign * kEyeDistance, -2);
    const QTransform eye = scaled(centre, sign, 1);
    if (head.eyesClosed > 0.7) {
        layers.push_back({"eye-closed", eye});
    } else if (head.expression == Expression::Happy) {
        layers.push_back({"eye-happy", eye});
    } else {
        const double open = 1 - head.eyesClosed;
        layers.push_back({"eye", scaled(eye, 1, open)});
        layers.push_back({"iris", moved(scaled(centre, 1, open), head.gaze.x() * 6, head.gaze.y() * 4.5)});
        layers.push_back({"eyelid", scaled(eye, 1, open)});
    }
}

// The array follows the order of Expression, so a new value needs its mouth at the same position;
// at() throws past the end.
QString mouthOf(Expression expression) {
    constexpr std::array kMouths{"mouth-calm", "mouth-happy", "mouth-sad", "mouth-serene", "mouth-blowing"};
    return kMouths.at(static_cast<std::size_t>(expression));
}

QString browOf(Expression expression) {
    if (expression == Expression::Happy) return "brow-happy";
    return expression == Expression::Sad ? "brow-sad" : "brow-calm";
}

/// A turn or a nod slides each layer by how far in front of the neck it sits, which reads as depth.
QTransform atDepth(const QTransform& skull, const HeadPose& head, double depth) {
    return moved(skull, head.turn * depth, head.nod * depth * 0.7);
}

}  // namespace

// The negative depth slides this hair against the face: a turn of 1 moves it 7 left and the face
// 19 right.
void addHairBehind(Layers& layers, const QTransform& skull, const HeadPose& head) {
    layers.push_back({"hair-behind", atDepth(skull, head, -7)});
}

void addFace(Layers& layers, const QTransform& skull, const HeadPose& head) {
    const double narrowing = 1 - 0.14 * std::abs(head.turn);
    const double flattening = 1 - 0.1 * std::abs(head.nod);
    const QTransform face = scaled(atDepth(skull, head, kFaceDepth), narrowing, flattening);

    // The far ear slips behind the cheek.
    for (const double sign : {-1.0, 1.0})
        layers.push_back({"ear", scaled(moved(skull, -sign * 12 * std::max(0.0, sign * head.turn), 0), sign, 1)});
    layers.push_back({"head", skull});
    layers.push_back({"face", face});
    addEye(layers, face, head, -1);
    addEye(layers, face, head, 1);
    layers.push_back({"beard", moved(skull, head.turn * 2, head.nod * 5)});
    layers.push_back({"chin", face});
    layers.push_back({mouthOf(head.expression), face});
    layers.push_back({"moustache", face});
    layers.push_back({"nose", moved(face, head.turn * 6, head.nod * 2)});
    layers.push_back({browOf(head.expression), face});
    for (const double sign : {-1.0, 1.0}) {
        // Each temple stretches from the edge of the glasses to 65 from the skull's middle. Facing
        // front, the right one scales by (65 - 49) / 40 = 0.4. At a turn of 1 its hinge is at
        // 61.14 and about 0.1 is left, while the left one reaches about -1.05, the minus mirroring
        // it.
        const double hinge = head.turn * kFaceDepth + sign * kGlassesEdge * narrowing;
        const QTransform temple = moved(skull, hinge, head.nod * 11);
        layers.push_back({"temple", scaled(temple, (sign * kTempleEnd - hinge) / kTempleLength, 1)});
    }
    layers.push_back({"glasses", face});
    layers.push_back({"hair", atDepth(skull, head, kHairDepth)});
    layers.push_back({"hat", atDepth(skull, head, kHairDepth)});
    layers.push_back({"brim", moved(atDepth(skull, head, kHairDepth), head.turn * 20, 0)});
}

void addBackOfHead(Layers& layers, const QTransform& skull) {
    layers.push_back({"ear", skull});
    layers.push_back({"ear", scaled(skull, -1, 1)});
    for (const char* name : {"head", "hair", "hat"}) layers.push_back({name, skull});
}

}  // namespace solvira
