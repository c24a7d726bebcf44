#pragma once

#include <QImage>
#include <memory>

#include "engine/Event.h"
#include "engine/State.h"
#include "engine/stage/ScreenPaintedItem.h"
#include "platform/FrontCamera.h"

namespace solvira {

/// The front camera's live picture, mirrored and cropped to fill the item. The camera runs only while the item is
/// visible and the player has allowed it; otherwise nothing is drawn and `status` says why.
class CameraFeed : public solvira::ScreenPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Status { Off, NotAllowed, NoCamera, Starting, Live };
    Q_ENUM(Status)

    STATE(Status, status, Off)
    /// Width over height of the camera's frames.
    STATE(double, aspectRatio, 1)
    /// Of the item's corners.
    STATE(double, radius, 0)

    explicit CameraFeed(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

protected:
    bool hasPicture() const override { return !frame_.isNull(); }
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void refresh();
    void showFrame(const QImage& frame);
    void showNothing(Status reason);

    Subscription permissionChanges_;
    QImage frame_;
    std::unique_ptr<FrontCamera::Session> session_;
};

}  // namespace solvira
