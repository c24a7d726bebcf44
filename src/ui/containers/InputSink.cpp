/*
 * Opts in to all mouse buttons and touch, which a plain QQuickItem does not accept, and holds on
 * to the grabs it gets.
 */
#include "ui/containers/InputSink.h"

namespace solvira {

InputSink::InputSink(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
}

void InputSink::mousePressEvent(QMouseEvent* event) {
    setKeepMouseGrab(true);
    event->accept();
}

void InputSink::touchEvent(QTouchEvent* event) {
    setKeepTouchGrab(true);
    event->accept();
}

}  // namespace solvira
