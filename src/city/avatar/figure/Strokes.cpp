#include "city/avatar/figure/Strokes.h"

#include <QBuffer>
#include <QDataStream>
#include <QPaintEngine>
#include <QPicture>

// The resolution that a recorded picture is painted against.
Q_GUI_EXPORT int qt_defaultDpiX();
// Declared outside the namespace, as the name would otherwise belong to solvira and not match the
// function that Qt exports.
Q_GUI_EXPORT int qt_defaultDpiY();

namespace solvira {
namespace {

/// The version of the bytes of a recorded picture, which its header holds after the tag and checksum.
int pictureVersion() {
    // Worked out once, from a throwaway picture. The painter has to end before the bytes are read,
    // because the picture is only complete then.
    static const int version = [] {
        QPicture picture;
        QPainter painter(&picture);
        painter.drawPoint(0, 0);
        painter.end();
        QDataStream header(QByteArray(picture.data(), picture.size()));
        // Four bytes of tag and two of checksum come before the version.
        header.skipRawData(6);
        quint16 major = 0;
        header >> major;
        return int(major);
    }();
    return version;
}

/// A value as a recorded picture gives it back, for the strokes to paint exactly as one: the bytes keep less than the
/// value held (a path's shape hints), which a painter may draw differently.
template <class T>
T asStored(const T& value) {
    QByteArray bytes;
    {
        // The inner scope finishes the writer before the bytes are read back. Writer and reader
        // need the same version, or the fields would be read in another layout than they were
        // written in.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(pictureVersion());
        out << value;
    }
    QDataStream in(bytes);
    in.setVersion(pictureVersion());
    T stored;
    in >> stored;
    return stored;
}

QColor tinted(const QColor& color, const std::vector<Strokes::Tint>& tints) {
    const QRgb rgb = color.rgb() & RGB_MASK;
    for (const Strokes::Tint& tint : tints) {
        if ((tint.standIn & RGB_MASK) != rgb) continue;
        // As the tint written in the drawing would read, with the stroke's own opacity.
        return QColor::fromRgba64(qRed(tint.tint) * 257, qGreen(tint.tint) * 257, qBlue(tint.tint) * 257,
                                  color.rgba64().alpha());
    }
    return color;
}

QPen tinted(const QPen& pen, const std::vector<Strokes::Tint>& tints) {
    // Gradient and patterned pens pass through as they are; setColor would replace such a brush
    // with a solid one.
    if (tints.empty() || pen.brush().style() != Qt::SolidPattern) return pen;
    const QColor color = tinted(pen.color(), tints);
    if (color == pen.color()) return pen;
    QPen changed = pen;
    changed.setColor(color);
    return changed;
}

QBrush tinted(const QBrush& brush, const std::vector<Strokes::Tint>& tints) {
    if (tints.empty() || brush.style() != Qt::SolidPattern) return brush;
    const QColor color = tinted(brush.color(), tints);
    if (color == brush.color()) return brush;
    QBrush changed = brush;
    changed.setColor(color);
    return changed;
}

}  // namespace

/// Keeps what the painter asks of a picture's engine, as a recorded picture does.
class StrokeEngine : public QPaintEngine {
public:
    // AllFeatures keeps QPainter from emulating gradients, transforms or opacity itself, so shapes
    // arrive in their own coordinates with the state beside them. The engine holds only a
    // reference, so the Strokes must outlive it.
    explicit StrokeEngine(Strokes& strokes) : QPaintEngine(AllFeatures), strokes_(strokes) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // QPainter reports only what has changed, and does so before the shape that needs it, so
    // appending keeps state and shapes in the right order. The transform is stored ahead of the
    // clips because a clip is replayed in the coordinates then in force.
    void updateState(const QPaintEngineState& state) override {
        std::vector<Strokes::Call>& calls = strokes_.calls_;
        const DirtyFlags flags = state.state();
        if (flags & DirtyPen) {
            // Kept as well as recorded, because reach() needs the pen's width for the shapes that
            // follow.
            pen_ = asStored(state.pen());
            calls.emplace_back(Strokes::Pen{pen_});
        }
        if (flags & DirtyBrush) calls.emplace_back(Strokes::Brush{asStored(state.brush())});
        if (flags & DirtyBrushOrigin) calls.emplace_back(Strokes::BrushOrigin{state.brushOrigin()});
        if (flags & DirtyBackground)
            calls.emplace_back(Strokes::Background{state.backgroundBrush().color(), state.backgroundMode()});
        if (flags & DirtyTransform) {
            transform_ = state.transform();
            calls.emplace_back(Strokes::Transform{transform_});
        }
        if (flags & DirtyClipEnabled) calls.emplace_back(Strokes::Clipping{state.isClipEnabled()});
        if (flags & DirtyClipRegion) calls.emplace_back(Strokes::ClipRegion{state.clipRegion(), state.clipOperation()});
        if (flags & DirtyClipPath)
            calls.emplace_back(Strokes::ClipPath{asStored(state.clipPath()), state.clipOperation()});
        if (flags & DirtyHints) calls.emplace_back(Strokes::Hints{state.renderHints()});
        if (flags & DirtyCompositionMode) calls.emplace_back(Strokes::Composition{state.compositionMode()});
        if (flags & DirtyOpacity) calls.emplace_back(Strokes::Opacity{state.opacity()});
    }

    void drawPath(const QPainterPath& path) override {
        // Curves stay within the hull of their control points, so this rectangle covers the path,
        // though it can be larger than the path itself.
        reach(path.controlPointRect());
        strokes_.calls_.emplace_back(Strokes::Path{asStored(path)});
    }
    void drawEllipse(const QRectF& rect) override {
        reach(rect);
        strokes_.calls_.emplace_back(Strokes::Ellipse{rect});
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int index = 0; index < count; ++index) {
            reach(rects[index]);
            strokes_.calls_.emplace_back(Strokes::Rect{rects[index]});
        }
    }
    void drawRects(const QRect* rects, int count) override {
        // The temporary array lives until the call returns, and the other overload has copied the
        // rectangle by then.
        for (int index = 0; index < count; ++index) drawRects(std::array{QRectF(rects[index])}.data(), 1);
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int index = 0; index < count; ++index) {
            // A line drawn from (10, 0) to (0, 5) would give a width of -10, so it is normalized
            // before the pen's margin is added.
            reach(QRectF(lines[index].p1(), lines[index].p2()).normalized());
            strokes_.calls_.emplace_back(Strokes::Line{lines[index]});
        }
    }
    void drawLines(const QLine* lines, int count) override {
        for (int index = 0; index < count; ++index) drawLines(std::array{QLineF(lines[index])}.data(), 1);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPolygonF polygon(points, points + count);
        reach(polygon.boundingRect());
        // A polyline stays open and its fill rule goes unused. Convex polygons share the winding
        // rule, which fills them just as the odd-even one would.
        strokes_.calls_.emplace_back(Strokes::Polygon{std::move(polygon), mode == PolylineMode,
                                                      mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill});
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
        QPolygonF polygon;
        for (int index = 0; index < count; ++index) polygon << QPointF(points[index]);
        drawPolygon(polygon.constData(), count, mode);
    }
    // Pixmaps, images and text are only counted, not kept; recordView() warns when a layer had
    // some.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++strokes_.leftOut_; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        ++strokes_.leftOut_;
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { ++strokes_.leftOut_; }
    void drawTextItem(const QPointF&, const QTextItem&) override { ++strokes_.leftOut_; }

private:
    void reach(const QRectF& area) {
        // Wide enough for a pen's mitred corners.
        const qreal pen = pen_.style() == Qt::NoPen ? 0 : std::max<qreal>(1, pen_.widthF());
        // The margin is added before mapping, so it grows with the drawing: a pen 4 wide under a
        // scale of 2 adds 8 on each side. Clips are not considered, so the bounds may exceed what
        // shows.
        strokes_.bounds_ |= transform_.mapRect(area.adjusted(-pen, -pen, pen, pen));
    }

    Strokes& strokes_;
    QPen pen_;
    QTransform transform_;
};

namespace {

/// A device that keeps strokes; it measures as an empty recorded picture does.
class StrokeDevice : public QPaintDevice {
public:
    explicit StrokeDevice(Strokes& strokes) : engine_(strokes) {}
    ~StrokeDevice() override = default;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    // The resolution has to be the one that Strokes::paint() divides by, or replayed strokes would
    // change size. Width and height fall to the default, 0.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmDpiX:
            case PdmPhysicalDpiX: return qt_defaultDpiX();
            case PdmDpiY:
            case PdmPhysicalDpiY: return qt_defaultDpiY();
            case PdmNumColors: return 16777216;
            case PdmDepth: return 24;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
            default: return 0;
        }
    }

private:
    // Mutable because paintEngine() is const, yet has to hand out an engine that the painter can
    // change.
    mutable StrokeEngine engine_;
};

}  // namespace

Strokes Strokes::record(const std::function<void(QPainter&)>& draw) {
    Strokes strokes;
    StrokeDevice device(strokes);
    QPainter painter(&device);
    draw(painter);
    // Ended here and not by the destructor, which would run only after the return value is made,
    // so that the recording is complete by then.
    painter.end();
    return strokes;
}

// Leaves its pen, brush, transform, clip and other state on the painter, so the caller wraps it in
// save() and restore(), as FigurePainter::paint() does. The painter must be active, since its
// device is read.
void Strokes::paint(QPainter& painter, const std::vector<Tint>& tints) const {
    // As a recorded picture is painted: its transforms follow the painter's, at the picture's resolution.
    QTransform world = painter.transform();
    const QPaintDevice* device = painter.device();
    // With a default of 96 dots per inch, a device of 192 doubles the drawing.
    world.scale(qreal(device->logicalDpiX()) / qreal(qt_defaultDpiX()),
                qreal(device->logicalDpiY()) / qreal(qt_defaultDpiY()));
    // Set at once, for shapes recorded before the first Transform call.
    painter.setTransform(world);
    for (const Call& call : calls_) {
        // The branch is picked by the type of the call. A new kind of call without a branch here
        // would be skipped silently.
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, Pen>) {
                    painter.setPen(tinted(value.pen, tints));
                } else if constexpr (std::is_same_v<T, Brush>) {
                    painter.setBrush(tinted(value.brush, tints));
                } else if constexpr (std::is_same_v<T, BrushOrigin>) {
                    painter.setBrushOrigin(value.origin);
                } else if constexpr (std::is_same_v<T, Background>) {
                    painter.setBackground(value.color);
                    painter.setBackgroundMode(value.mode);
                } else if constexpr (std::is_same_v<T, Transform>) {
                    // Each recorded transform is the whole one of its moment, so it replaces the
                    // last instead of adding to it. The left factor applies first: with a recorded
                    // shift of 10 and a world scale of 2, x = 1 lands at 22, where the reverse
                    // order would give 12.
                    painter.setTransform(value.transform * world);
                } else if constexpr (std::is_same_v<T, Clipping>) {
                    painter.setClipping(value.enabled);
                } else if constexpr (std::is_same_v<T, ClipRegion>) {
                    painter.setClipRegion(value.region, value.operation);
                } else if constexpr (std::is_same_v<T, ClipPath>) {
                    painter.setClipPath(value.path, value.operation);
                } else if constexpr (std::is_same_v<T, Hints>) {
                    // Only these two hints are carried over, switched off as well as on; the
                    // painter's others stay as they were.
                    painter.setRenderHint(QPainter::Antialiasing, value.hints.testFlag(QPainter::Antialiasing));
                    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                                          value.hints.testFlag(QPainter::SmoothPixmapTransform));
                } else if constexpr (std::is_same_v<T, Composition>) {
                    painter.setCompositionMode(value.mode);
                } else if constexpr (std::is_same_v<T, Opacity>) {
                    // Replaces the painter's own opacity and does not multiply with it.
                    painter.setOpacity(value.opacity);
                } else if constexpr (std::is_same_v<T, Path>) {
                    painter.drawPath(value.path);
                } else if constexpr (std::is_same_v<T, Ellipse>) {
                    painter.drawEllipse(value.rect);
                } else if constexpr (std::is_same_v<T, Rect>) {
                    painter.drawRect(value.rect);
                } else if constexpr (std::is_same_v<T, Line>) {
                    painter.drawLine(value.line);
                } else if constexpr (std::is_same_v<T, Polygon>) {
                    if (value.polyline) {
                        painter.drawPolyline(value.points);
                    } else {
                        painter.drawPolygon(value.points, value.fill);
                    }
                }
            },
            call);
    }
}

}  // namespace solvira
