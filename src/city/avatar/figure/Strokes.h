#pragma once

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRegion>

#include <functional>
#include <variant>
#include <vector>

namespace solvira {

/// What a painter drew, kept as the painter's own calls and painted again as they were, in place of a recorded
/// picture that is read back from its bytes at every painting. The colours of the strokes can be swapped as they are
/// painted, so that one recording serves every set of tints.
class Strokes {
public:
    /// A colour put in place of another, matched on red, green and blue: the stroke keeps its own opacity.
    struct Tint {
        QRgb standIn;
        QRgb tint;
    };

    /// Records what `draw` paints on the painter that it is given.
    static Strokes record(const std::function<void(QPainter&)>& draw);

    /// Paints the strokes in the painter's present transform, each stand-in colour in its tint.
    void paint(QPainter& painter, const std::vector<Tint>& tints = {}) const;

    /// Where the strokes reach, in the recording's units, with their pens' widths.
    QRectF boundingRect() const { return bounds_; }
    /// How many calls the recording could not keep (pictures and text), which are left out when painting.
    int leftOut() const { return leftOut_; }

    struct Pen {
        QPen pen;
    };
    struct Brush {
        QBrush brush;
    };
    struct BrushOrigin {
        QPointF origin;
    };
    struct Background {
        QColor color;
        Qt::BGMode mode;
    };
    struct Transform {
        QTransform transform;
    };
    struct Clipping {
        bool enabled;
    };
    struct ClipRegion {
        QRegion region;
        Qt::ClipOperation operation;
    };
    struct ClipPath {
        QPainterPath path;
        Qt::ClipOperation operation;
    };
    struct Hints {
        QPainter::RenderHints hints;
    };
    struct Composition {
        QPainter::CompositionMode mode;
    };
    struct Opacity {
        qreal opacity;
    };
    struct Path {
        QPainterPath path;
    };
    struct Ellipse {
        QRectF rect;
    };
    struct Rect {
        QRectF rect;
    };
    struct Line {
        QLineF line;
    };
    struct Polygon {
        QPolygonF points;
        bool polyline;
        Qt::FillRule fill;
    };
    using Call = std::variant<Pen, Brush, BrushOrigin, Background, Transform, Clipping, ClipRegion, ClipPath, Hints,
                              Composition, Opacity, Path, Ellipse, Rect, Line, Polygon>;

private:
    friend class StrokeEngine;

    std::vector<Call> calls_;
    QRectF bounds_;
    int leftOut_ = 0;
};

}  // namespace solvira
