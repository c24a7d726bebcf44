#include "ui/containers/ShadedFace.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>

#include "engine/App.h"
#include "engine/stage/Stage.h"

namespace solvira {

namespace {

/// How a picture spans one direction of what it covers. An end piece is drawn at its own pixels and a middle pixel
/// stretched between them, unless the ends would overlap: then the picture spans all of it. Pieces are whole pixels
/// long, the middle too: the renderer rounds where each piece starts and how long it is, and a piece of a fraction
/// would part from the next by a pixel, or cover it.
struct Span {
    double start = 0;
    double length = 0;
    int lead = 0;
    int trail = 0;
    bool split = false;
    /// Pixels of the picture, and the units they show in it.
    int pixels = 1;
    double drawnLength = 0;

    Span(double start, double length, double leadUnits, double trailUnits, double scale)
        : start(start), length(length) {
        const auto pixelsOf = [scale](double units) { return std::max(0, int(std::ceil(units * scale - 1e-6))); };
        lead = pixelsOf(leadUnits);
        trail = pixelsOf(trailUnits);
        split = (lead + trail) / scale <= length + 1e-9;
        pixels = split ? lead + 1 + trail : std::max(1, pixelsOf(length));
        drawnLength = split ? pixels / scale : length;
    }

    struct Piece {
        double from;
        double to;
        int source;
        int sourceLength;
    };

    std::vector<Piece> pieces(double scale) const {
        if (!split) return {{start, start + length, 0, pixels}};
        const int middle = std::max(0, int(std::lround(length * scale)) - lead - trail);
        const double middleFrom = start + lead / scale;
        const double middleTo = middleFrom + middle / scale;
        std::vector<Piece> all;
        if (lead > 0) all.push_back({start, middleFrom, 0, lead});
        if (middle > 0) all.push_back({middleFrom, middleTo, lead, 1});
        if (trail > 0) all.push_back({middleTo, middleTo + trail / scale, lead + 1, trail});
        return all;
    }
};

using Painting = std::function<void(QPainter&, QSizeF)>;

/// All that a picture shows, in its pixels: its size, how far the surface reaches in them, its corner, the shadow's
/// elevation or the line's width, and its colours.
struct Kind {
    bool shadow = false;
    int pixelsX = 0;
    int pixelsY = 0;
    long drawnX = 0;
    long drawnY = 0;
    long corner = 0;
    long reach = 0;
    QRgba64 color;
    QRgba64 line;

    bool operator==(const Kind&) const = default;
};

/// A length to a 1024th of a pixel.
long fine(double value) {
    return std::lround(value * 1024);
}

/// Pictures that patches show, one for each window and kind. The latest are kept a while after the last patch that
/// showed them goes, since the next screen mostly shows the same cards and buttons again and would paint them anew.
class Pictures {
public:
    std::shared_ptr<QSGTexture> get(QQuickWindow* window, const Kind& kind, const Span& x, const Span& y,
                                    const Painting& paint) {
        const Key key{window, kind};
        const QMutexLocker lock(&mutex_);
        if (std::shared_ptr<QSGTexture> known = shown_.value(key).lock()) {
            keep(key, known, qsizetype(x.pixels) * y.pixels * 4);
            return known;
        }
        if (shown_.size() > 64) shown_.removeIf([](const auto& entry) { return entry.value().expired(); });
        if (!windows_.contains(window)) {
            windows_.insert(window);
            // Textures go with the scene graph that made them, on its thread.
            QObject::connect(
                window, &QQuickWindow::sceneGraphInvalidated, window, [this, window] { forget(window); },
                Qt::DirectConnection);
            QObject::connect(window, &QObject::destroyed, [this, window] {
                forget(window);
                const QMutexLocker lock(&mutex_);
                windows_.remove(window);
            });
        }

        QImage picture(x.pixels, y.pixels, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.scale(x.pixels / x.drawnLength, y.pixels / y.drawnLength);
        paint(painter, {x.drawnLength, y.drawnLength});
        painter.end();
        std::shared_ptr<QSGTexture> texture(window->createTextureFromImage(picture));
        shown_.insert(key, texture);
        keep(key, texture, picture.sizeInBytes());
        return texture;
    }

    qsizetype keptBytes() {
        const QMutexLocker lock(&mutex_);
        return keptBytes_;
    }

private:
    struct Key {
        QQuickWindow* window;
        Kind kind;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed) {
            const Kind& k = key.kind;
            return qHashMulti(seed, key.window, k.shadow, k.pixelsX, k.pixelsY, k.drawnX, k.drawnY, k.corner, k.reach,
                              quint64(k.color), quint64(k.line));
        }
    };

    /// Enough for the surfaces of a few screens; most pictures are a corner's pixels square.
    static constexpr int kKeptAtMost = 160;

    struct Kept {
        Key key;
        std::shared_ptr<QSGTexture> texture;
        qsizetype bytes;
    };

    /// Puts the picture first among those kept, and lets the least lately used go beyond the bounds.
    void keep(const Key& key, std::shared_ptr<QSGTexture> texture, qsizetype bytes) {
        const auto known = std::ranges::find(kept_, key, &Kept::key);
        if (known == kept_.begin() && known != kept_.end()) return;
        if (known != kept_.end()) {
            keptBytes_ -= known->bytes;
            kept_.erase(known);
        }
        kept_.push_front({key, std::move(texture), bytes});
        keptBytes_ += bytes;
        while (!kept_.empty() && (int(kept_.size()) > kKeptAtMost || keptBytes_ > ShadedFace::keptPictureBytesAtMost)) {
            keptBytes_ -= kept_.back().bytes;
            kept_.pop_back();
        }
    }

    void forget(QQuickWindow* window) {
        std::vector<std::shared_ptr<QSGTexture>> going;
        const QMutexLocker lock(&mutex_);
        for (auto kept = kept_.begin(); kept != kept_.end();) {
            if (kept->key.window != window) {
                ++kept;
                continue;
            }
            keptBytes_ -= kept->bytes;
            going.push_back(std::move(kept->texture));
            kept = kept_.erase(kept);
        }
        shown_.removeIf([window](const auto& entry) { return entry.key().window == window; });
    }

    QMutex mutex_;
    QHash<Key, std::weak_ptr<QSGTexture>> shown_;
    std::deque<Kept> kept_;
    qsizetype keptBytes_ = 0;
    QSet<QQuickWindow*> windows_;
};

Pictures& pictures() {
    static Pictures all;
    return all;
}

std::shared_ptr<QSGTexture> sharedPicture(QQuickWindow* window, const Kind& kind, const Span& x, const Span& y,
                                          const Painting& paint) {
    return pictures().get(window, kind, x, y, paint);
}

/// A picture drawn in pieces: its corners as they are, its edges and middle stretched.
class PatchNode : public QSGNode {
public:
    ~PatchNode() override { clear(); }

    void show(QQuickWindow* window, std::shared_ptr<QSGTexture> texture, const Span& x, const Span& y, double scale) {
        const std::vector<Span::Piece> columns = x.pieces(scale);
        const std::vector<Span::Piece> rows = y.pieces(scale);
        auto* child = static_cast<QSGImageNode*>(firstChild());
        for (const Span::Piece& row : rows) {
            for (const Span::Piece& column : columns) {
                const bool made = !child;
                // A piece joins the tree whole: the renderer looks at its picture as soon as it is added.
                if (made) child = window->createImageNode();
                child->setFiltering(QSGTexture::Nearest);
                child->setTexture(texture.get());
                child->setRect(QRectF(QPointF(column.from, row.from), QPointF(column.to, row.to)));
                child->setSourceRect(column.source, row.source, column.sourceLength, row.sourceLength);
                if (made) appendChildNode(child);
                child = static_cast<QSGImageNode*>(child->nextSibling());
            }
        }
        while (child) {
            auto* next = static_cast<QSGImageNode*>(child->nextSibling());
            removeChildNode(child);
            delete child;
            child = next;
        }
        texture_ = std::move(texture);
    }

    void clear() {
        while (QSGNode* child = firstChild()) {
            removeChildNode(child);
            delete child;
        }
        texture_.reset();
    }

private:
    std::shared_ptr<QSGTexture> texture_;
};

class FaceNode : public QSGNode {
public:
    FaceNode() {
        appendChildNode(&shadow);
        appendChildNode(&face);
        shadow.setFlag(OwnedByParent, false);
        face.setFlag(OwnedByParent, false);
    }

    PatchNode shadow;
    PatchNode face;
};

}  // namespace

qsizetype ShadedFace::keptPictureBytes() {
    return pictures().keptBytes();
}

void FaceBorder::setColor(const QColor& color) {
    if (color == color_ && valid_) return;
    color_ = color;
    valid_ = color_.alpha() > 0 && std::round(width_) >= 1;
    Q_EMIT changed();
}

void FaceBorder::setWidth(double width) {
    if (width == width_ && valid_) return;
    width_ = width;
    valid_ = color_.alpha() > 0 && std::round(width_) >= 1;
    Q_EMIT changed();
}

ShadedFace::ShadedFace(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(&border_, &FaceBorder::changed, this, &QQuickItem::update);
    connect(&service<Stage>().canvas(), &QQuickItem::scaleChanged, this, &QQuickItem::update);
}

void ShadedFace::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
    Q_EMIT colorChanged();
}

void ShadedFace::setRadius(double radius) {
    if (radius == radius_) return;
    radius_ = radius;
    update();
    Q_EMIT radiusChanged();
}

void ShadedFace::setElevation(double elevation) {
    if (elevation == elevation_) return;
    elevation_ = elevation;
    update();
    Q_EMIT elevationChanged();
}

void ShadedFace::setShadowColor(const QColor& color) {
    if (color == shadowColor_) return;
    shadowColor_ = color;
    update();
    Q_EMIT shadowColorChanged();
}

void ShadedFace::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) update();
}

QSGNode* ShadedFace::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* node = static_cast<FaceNode*>(oldNode);
    const double w = width();
    const double h = height();
    if (w <= 0 || h <= 0) {
        delete node;
        return nullptr;
    }
    // Screen pixels for each of the face's units.
    const double scale = std::max(service<Stage>().canvas().scale(), 0.01) * window()->effectiveDevicePixelRatio();
    const double corner = std::clamp(radius_, 0.0, std::min(w, h) / 2);
    const double elevation = shadowColor_.alpha() > 0 ? std::max(elevation_, 0.0) : 0;
    double leastDrop = 1;
    for (const Layer& layer : layers) leastDrop = std::min(leastDrop, layer.drop);
    const Span shadowX(-elevation / 2, w + elevation, corner + elevation / 2, corner + elevation / 2, scale);
    const Span shadowY(0, h + elevation, corner + elevation / 2, corner + elevation * (1 - leastDrop / 2), scale);
    const int shadowPieces = elevation > 0 ? int(shadowX.pieces(scale).size() * shadowY.pieces(scale).size()) : 0;

    const double line = std::min(border_.shown(), std::min(w, h) / 2);
    const QColor lineColor = border_.color();
    const double edge = std::max(corner, line);
    const Span faceX(0, w, edge, edge, scale);
    const Span faceY(0, h, edge, edge, scale);
    const int facePieces =
        color_.alpha() > 0 || line > 0 ? int(faceX.pieces(scale).size() * faceY.pieces(scale).size()) : 0;

    // The software renderer places a piece added to a node that it already draws as if it stood at the window's
    // corner: a new set of pieces comes in a new node, whole.
    if (node && (node->shadow.childCount() != shadowPieces || node->face.childCount() != facePieces)) {
        delete node;
        node = nullptr;
    }
    if (!node) node = new FaceNode;

    if (shadowPieces > 0) {
        const Span& x = shadowX;
        const Span& y = shadowY;
        const Kind kind{.shadow = true,
                        .pixelsX = x.pixels,
                        .pixelsY = y.pixels,
                        .drawnX = fine(x.drawnLength * scale),
                        .drawnY = fine(y.drawnLength * scale),
                        .corner = fine(corner * scale),
                        .reach = fine(elevation * scale),
                        .color = shadowColor_.rgba64()};
        const QColor color = shadowColor_;
        auto picture = sharedPicture(window(), kind, x, y, [&](QPainter& painter, QSizeF size) {
            for (const Layer& layer : layers) {
                const double drop = layer.drop * elevation;
                QColor shade = color;
                shade.setAlphaF(color.alphaF() * layer.opacity);
                const QRectF cast((elevation - drop) / 2, 0, size.width() - elevation + drop,
                                  size.height() - elevation + drop);
                painter.setBrush(shade);
                painter.drawRoundedRect(cast, corner + drop / 2, corner + drop / 2);
            }
        });
        node->shadow.show(window(), std::move(picture), x, y, scale);
    }

    if (facePieces > 0) {
        const Span& x = faceX;
        const Span& y = faceY;
        const Kind kind{.pixelsX = x.pixels,
                        .pixelsY = y.pixels,
                        .drawnX = fine(x.drawnLength * scale),
                        .drawnY = fine(y.drawnLength * scale),
                        .corner = fine(corner * scale),
                        .reach = fine(line * scale),
                        .color = color_.rgba64(),
                        .line = lineColor.rgba64()};
        const QColor fill = color_;
        auto picture = sharedPicture(window(), kind, x, y, [&](QPainter& painter, QSizeF size) {
            const QRectF whole(QPointF(), size);
            if (line > 0) {
                painter.setBrush(lineColor);
                painter.drawRoundedRect(whole, corner, corner);
                // The inside takes the place of the line beneath it, smoothed edge and all, even where it lets light
                // through.
                const double inner = std::max(corner - line, 0.0);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.setBrush(fill);
                painter.drawRoundedRect(whole.adjusted(line, line, -line, -line), inner, inner);
            } else {
                painter.setBrush(fill);
                painter.drawRoundedRect(whole, corner, corner);
            }
        });
        node->face.show(window(), std::move(picture), x, y, scale);
    }
    return node;
}

}  // namespace solvira
