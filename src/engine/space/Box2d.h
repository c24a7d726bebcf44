/*
 * Converts points between Qt's doubles and Box2D's floats, so large or fine coordinates lose
 * precision.
 */
#pragma once

#include <box2d/box2d.h>

#include <QPointF>

namespace solvira {

inline b2Vec2 toBox2d(QPointF point) {
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

inline QPointF fromBox2d(b2Vec2 vector) {
    return {vector.x, vector.y};
}

}  // namespace solvira
