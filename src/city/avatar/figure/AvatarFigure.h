#pragma once

#include "city/avatar/figure/BodyPose.h"
#include "city/avatar/figure/Outfit.h"
#include "engine/State.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace solvira {

class FigureCanvas;
struct HeadPose;

/// Draws an outfit in a pose. It repaints only when something changes; README.md lists the joints' ranges.
class AvatarFigure : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    // Pose, Mood and the first five of Preset keep the order of Stance, Expression and jogoAtual.
    enum Pose { Stand, Walk, Push, Throw, Run, Jump, Duck, Wave, Cheer };
    Q_ENUM(Pose)
    enum Facing { Front, Back, Left, Right };
    Q_ENUM(Facing)
    enum Mood { Calm, Happy, Sad, Serene, Blowing };
    Q_ENUM(Mood)
    enum Framing { FullBody, UpperBody, Portrait, Torso, Legs };
    Q_ENUM(Framing)
    enum Preset { Gatinhos, Corrida, Jardim, Mercado, Exercicios, OfScene, LastPlace, Player };
    Q_ENUM(Preset)

    STATE(solvira::Outfit, outfit)
    STATE(Pose, pose, Stand)
    STATE(Facing, facing, Front)
    STATE(Mood, mood, Calm)
    STATE(Framing, framing, FullBody)
    STATE(double, speed, 1)
    STATE(bool, shadow, true)
    /// Crops a close-up to the circle that fits the item.
    STATE(bool, round)

    STATE(double, headTurn)
    STATE(double, headNod)
    STATE(double, headTilt)
    STATE(double, gazeX)
    STATE(double, gazeY)
    STATE(double, eyesClosed)
    STATE(double, leftShoulder)
    STATE(double, rightShoulder)
    STATE(double, shouldersForward)
    STATE(double, leftArm)
    STATE(double, leftElbow)
    STATE(double, rightArm)
    STATE(double, rightElbow)
    STATE(double, sideBend)
    STATE(double, breath)

    /// Where the hand that throws and waves is, in the item's coordinates.
    Q_PROPERTY(QPointF hand READ hand NOTIFY handChanged)

public:
    explicit AvatarFigure(QQuickItem* parent = nullptr);

    QPointF hand() const { return hand_; }
    /// Moves the animation on by a stretch of game time; does nothing for a figure at rest.
    void advance(double seconds);
    /// Whether `advance` would change anything: a pose plays, or the figure blends into a new one.
    bool isMoving() const;
    /// Plays the pose from its beginning.
    Q_INVOKABLE void restart();

Q_SIGNALS:
    void handChanged();
    /// The throw is over, and the figure stands again.
    void poseFinished();
    /// The pose plays from its beginning.
    void restarted();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private Q_SLOTS:
    void redraw();

private:
    bool isPlaying() const;
    BodyPose animatedPose() const;
    BodyPose jointedPose() const;
    HeadPose headPose() const;
    QTransform artToItem() const;

    FigureCanvas* canvas_;
    Stance stance_ = Stance::Stand;
    double phase_ = 0;
    BodyPose blendFrom_;
    double blendLeft_ = 0;
    QPointF hand_;
};

}  // namespace solvira
