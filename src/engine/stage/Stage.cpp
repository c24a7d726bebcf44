/*
 * Holds the window, the QML engine and a canvas of fixed width scaled to the window, with scenes,
 * overlays and a starting cover stacked on it as children. A change of the window's size runs
 * `fitCanvas`, which resizes the layers and then emits `canvasResized`. The first frame swapped
 * with a scene in place emits `shown`, once, which releases the work held by `afterFirstFrame`.
 * Key presses pass through the event filter, which turns Escape and Back into a step back.
 */
#include "engine/stage/Stage.h"

#include <QQmlComponent>
#include <QSGRectangleNode>

#include "engine/Log.h"
#include "engine/stage/AccessibilityOnDemand.h"
#include "engine/stage/BackHandler.h"

namespace solvira {

namespace {

/// A sheet of the theme's paper, drawn without QML.
class Paper : public QQuickItem {
public:
    Paper() { setFlag(ItemHasContents); }

    /// The theme's `paper`.
    static constexpr QRgb kColour = 0xFFF8EC;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        auto* sheet = static_cast<QSGRectangleNode*>(old);
        if (!sheet) sheet = window()->createRectangleNode();
        sheet->setRect(boundingRect());
        // `kColour` has no alpha, but this QColor constructor ignores alpha and gives an opaque
        // colour.
        sheet->setColor(QColor(kColour));
        return sheet;
    }
    void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override {
        QQuickItem::geometryChange(geometry, oldGeometry);
        update();
    }
};

}  // namespace

Stage::Stage() {
    makeAccessibleInterfacesOnDemand();
    qml_.addImportPath("qrc:/qt/qml");
    window_.setColor(QColor("#050D4F"));
    window_.installEventFilter(this);
    canvas_.setParentItem(window_.contentItem());
    // `fitCanvas` sets x as the left edge of the scaled canvas, which holds only when scaling
    // starts from this corner.
    canvas_.setTransformOrigin(QQuickItem::TopLeft);
    connect(&window_, &QWindow::widthChanged, this, &Stage::fitCanvas);
    connect(&window_, &QWindow::heightChanged, this, &Stage::fitCanvas);
    // After the two connections, so that this resize already fits the canvas.
    window_.resize(kCanvasWidth, kCanvasHeight);
    firstFrame_ = connect(
        &window_, &QQuickWindow::frameSwapped, this,
        [this] {
            // Frames before the first scene do not count. A call queued before the disconnect may
            // still arrive, which `shown_` catches.
            if (!hasScene_ || shown_) return;
            // Set before the signal, so that work which calls `afterFirstFrame` again runs at
            // once.
            shown_ = true;
            disconnect(firstFrame_);
            shown();
        },
        // Queued, so that what waits for the first frame comes after the drawing is done, not inside it.
        Qt::QueuedConnection);
}

Stage::~Stage() {
    // Members go in reverse order, the canvas before the window; a late signal of the window must
    // not reach `fitCanvas` by then.
    window_.disconnect(this);
}

QUrl Stage::urlOf(const QString& file) {
    return file.startsWith('/') ? QUrl::fromLocalFile(file) : QUrl("qrc:/qt/qml/Solvira/" + file);
}

std::unique_ptr<QQuickItem> Stage::create(const QString& file, const QVariantMap& properties) {
    QQmlComponent component(&qml_, urlOf(file));
    std::unique_ptr<QObject> made(component.isReady() ? component.createWithInitialProperties(properties) : nullptr);
    // Also catches a file whose root object is not an item; `made` then deletes that object.
    if (!qobject_cast<QQuickItem*>(made.get())) {
        contentWarning(file + " gives no item: " + component.errorString().trimmed());
        return nullptr;
    }
    return std::unique_ptr<QQuickItem>(static_cast<QQuickItem*>(made.release()));
}

void Stage::afterFirstFrame(const std::function<void()>& work) {
    if (shown_) return work();
    connect(this, &Stage::shown, this, work, Qt::SingleShotConnection);
}

void Stage::showScene(QQuickItem& scene) {
    // Scenes lie at 0, overlays at 1 and the cover at 2. The scene stays the caller's: only its
    // visual parent changes.
    place(scene, 0);
    scene.setFocus(true);
    hasScene_ = true;
    // The scene's own curtain takes its place.
    cover_.reset();
}

void Stage::coverUntilFirstScene() {
    if (hasScene_) return;
    cover_ = std::make_unique<Paper>();
    place(*cover_, 2);
}

QQuickItem* Stage::addOverlay(const QString& file, const QVariantMap& properties) {
    std::unique_ptr<QQuickItem> overlay = create(file, properties);
    if (!overlay) return nullptr;
    place(*overlay, 1);
    return overlays_.emplace_back(std::move(overlay)).get();
}

void Stage::place(QQuickItem& layer, double z) {
    layer.setSize(canvas_.size());
    layer.setZ(z);
    layer.setParentItem(&canvas_);
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->key() != Qt::Key_Escape && press->key() != Qt::Key_Back) return false;
    // A held key goes back once; its repeats are swallowed all the same.
    if (!press->isAutoRepeat()) BackHandler::goBack();
    return true;
}

void Stage::fitCanvas() {
    const QSizeF room = window_.size();
    if (room.isEmpty()) return;
    // A window of 540 by 1200 gives min(0.5, 0.625) = 0.5, no margin and a canvas 2400 high. One
    // of 1920 by 1080 gives 0.5625, a margin of 656 and a height of 1920.
    const double scale = std::min(room.width() / kCanvasWidth, room.height() / kCanvasHeight);
    const double margin = std::floor((room.width() - kCanvasWidth * scale) / 2);
    canvas_.setScale(scale);
    canvas_.setX(margin);
    // With margins at the sides, layers that reach past the canvas would otherwise draw on them.
    canvas_.setClip(margin > 0);
    canvas_.setSize({kCanvasWidth, std::round(room.height() / scale)});
    for (QQuickItem* layer : canvas_.childItems()) layer->setSize(canvas_.size());
    // Last, so that listeners find the new scale and the layers already resized.
    Q_EMIT canvasResized();
}

}  // namespace solvira
