#pragma once

#include <QColor>
#include <QQuickItem>
#include <vector>

namespace solvira {

/// A control, field or text as the player sees it. Lengths are canvas pixels.
struct ScreenItem {
    enum class Kind { Control, Input, Text };

    QString name;
    Kind kind;
    QRectF area;
    /// For a control, its accessible name.
    QString text;
    int pixelSize;
    QColor color;
    bool enabled;
    bool reachable;
    bool truncated;
    const QQuickItem* source;
};

/// Reads the canvas the way a player would: what is shown where, and what lies on top.
class Screen {
public:
    explicit Screen(QQuickItem& canvas) : canvas_(canvas) {}

    /// Lets the layouts come to rest by drawing a frame.
    void settle() const;
    /// While a frame is being drawn on purpose.
    static bool isDrawing;

    /// Every item with this objectName, hidden ones too.
    std::vector<QQuickItem*> named(const QString& name) const;
    std::vector<ScreenItem> items() const;

    QRectF areaOf(const QQuickItem& item) const { return item.mapRectToItem(&canvas_, QRectF({}, item.size())); }
    static bool isShown(const QQuickItem& item);
    /// Its centre is on screen, and nothing that takes input lies over it there.
    bool isReachable(const QQuickItem& item) const;
    /// From the top down, the first item at a canvas point that is `wanted` or takes input; null when there is none.
    const QQuickItem* firstHit(QPointF point, const QQuickItem& wanted) const;

private:
    QQuickItem& canvas_;
};

}  // namespace solvira
