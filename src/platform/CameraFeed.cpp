/*
 * Opens and closes the front camera as the item's visibility and the camera permission change, and
 * paints the latest frame. Every trigger leads to refresh(), which alone opens or drops the
 * session; the session's callbacks then set the frame and the status.
 */
#include "platform/CameraFeed.h"

#include <QPainter>

#include "platform/Permissions.h"

namespace solvira {

CameraFeed::CameraFeed(QQuickItem* parent)
    : ScreenPaintedItem(parent), permissionChanges_(service<Permissions>().changed.subscribe([this] { refresh(); })) {}

void CameraFeed::paint(QPainter* painter) {
    if (frame_.isNull()) return;
    // The larger ratio fills the item and crops the rest: a 640x480 frame in a 400x400 item is
    // scaled by 0.83 to 533x400, losing about 67 at each side.
    const double scale = std::max(width() / frame_.width(), height() / frame_.height());
    QBrush picture(frame_);
    // Read from the last step up: the frame's centre moves to the origin, is scaled and mirrored
    // there, then lands on the item's centre.
    picture.setTransform(QTransform::fromTranslate(width() / 2, height() / 2)
                             .scale(-scale, scale)
                             .translate(-frame_.width() / 2.0, -frame_.height() / 2.0));
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(picture);
    painter->drawRoundedRect(boundingRect(), radius, radius);
}

void CameraFeed::componentComplete() {
    // Must come first: until the base class marks the item complete, refresh() treats it as not
    // shown.
    ScreenPaintedItem::componentComplete();
    refresh();
}

void CameraFeed::itemChange(ItemChange change, const ItemChangeData& data) {
    ScreenPaintedItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged) refresh();
}

void CameraFeed::refresh() {
    const bool shown = isComponentComplete() && window() && isVisible();
    if (!shown || !service<Permissions>().granted(Permission::Camera)) {
        session_.reset();
        return showNothing(shown ? NotAllowed : Off);
    }
    // An open session is kept, so a repeated trigger does not restart the camera.
    if (session_) return;
    // Set before open(), so that it cannot overwrite a status reported by a callback during the
    // call.
    showNothing(Starting);
    session_ = service<FrontCamera>().open(
        {.onFrame = [this](const QImage& frame) { showFrame(frame); }, .onLost = [this] { showNothing(NoCamera); }});
    if (!session_) showNothing(NoCamera);
}

void CameraFeed::showFrame(const QImage& frame) {
    frame_ = frame;
    update();
    aspectRatio = double(frame.width()) / frame.height();
    status = Live;
}

void CameraFeed::showNothing(Status reason) {
    frame_ = {};
    update();
    status = reason;
}

}  // namespace solvira
