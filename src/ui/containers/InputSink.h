#pragma once

#include <QQuickItem>

namespace solvira {

/// Takes every mouse, touch and wheel event and keeps it. A MouseArea would let a DragHandler beneath it take over a
/// finger.
class InputSink : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit InputSink(QQuickItem* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

}  // namespace solvira
