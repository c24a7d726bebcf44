#include "support/Sight.h"

#include <QQuickWindow>
#include <vector>

#include "support/driver/Driver.h"
#include "ui/containers/ShadedFace.h"

namespace solvira {
namespace {

// A surface this faint, or fainter, still lets the player see through it; a soft shadow is about 0.06.
constexpr double kSeeThrough = 0.25;
// A cover over less than this share of the item, such as the rounded edge of a card beside it, hides nothing.
constexpr double kHiddenShare = 0.05;

struct Painted {
    const QQuickItem* item;
    double opacity;
};

/// Every visible item in the order of painting, with its opacity as the player sees it.
void paintOrder(const QQuickItem& item, double opacity, std::vector<Painted>& out) {
    if (!item.isVisible()) return;
    opacity *= item.opacity();
    out.push_back({&item, opacity});
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (const QQuickItem* child : children) paintOrder(*child, opacity, out);
}

bool isWithin(const QQuickItem* item, const QQuickItem& ancestor) {
    for (; item; item = item->parentItem()) {
        if (item == &ancestor) return true;
    }
    return false;
}

/// How much of a surface the player sees at this opacity: zero unless it paints a solid colour.
double coverStrength(const Painted& painted) {
    if (!painted.item->inherits("QQuickRectangle") && !qobject_cast<const ShadedFace*>(painted.item)) return 0;
    return painted.opacity * painted.item->property("color").value<QColor>().alphaF();
}

}  // namespace

QString whatHides(const QQuickItem& item) {
    const QQuickWindow* window = item.window();
    if (!window) return "no window";
    std::vector<Painted> order;
    paintOrder(*window->contentItem(), 1, order);
    const auto self = std::ranges::find(order, &item, &Painted::item);
    if (self == order.end()) return "not painted";
    if (self->opacity < 1 - kSeeThrough) return QString("faded to %1").arg(self->opacity);

    const QRectF area = item.mapRectToScene(QRectF({}, item.size()));
    const double size = area.width() * area.height();
    if (size <= 0) return "no size";
    for (auto above = self + 1; above != order.end(); ++above) {
        if (isWithin(above->item, item) || coverStrength(*above) < kSeeThrough) continue;
        const QRectF overlap = above->item->mapRectToScene(QRectF({}, above->item->size())).intersected(area);
        if (overlap.width() * overlap.height() > kHiddenShare * size) {
            const QQuickItem* named = above->item;
            while (named->parentItem() && named->objectName().isEmpty()) named = named->parentItem();
            return QString("covered by %1 in %2").arg(above->item->metaObject()->className(), named->objectName());
        }
    }
    return {};
}

namespace {

constexpr double kFrame = Driver::kFrameMilliseconds / 1000.0;

}  // namespace

Sighting watchSighting(Driver& driver, const std::function<const QQuickItem*()>& place,
                       const std::function<bool()>& shown, double limit) {
    Sighting seen;
    double clear = 0;
    for (double t = 0; t < limit; t += kFrame) {
        const QQuickItem* item = place();
        const QString hidden = item ? whatHides(*item) : QString("missing");
        const bool visible = hidden.isEmpty();
        if (shown()) {
            if (!seen.appeared) {
                seen.appeared = true;
                seen.clearBefore = clear;
            }
            if (!visible && !std::exchange(seen.shownCovered, true)) seen.hiddenBy = hidden;
            if (visible && !seen.shownCovered) seen.seen += kFrame;
        } else if (seen.appeared) {
            return seen;
        }
        clear = visible ? clear + kFrame : 0;
        driver.frame();
    }
    return seen;
}

double secondsInSightUntil(Driver& driver, const std::function<const QQuickItem*()>& place,
                           const std::function<bool()>& done, double limit) {
    double seen = 0;
    for (double t = 0; t < limit; t += kFrame) {
        if (done()) return seen;
        const QQuickItem* item = place();
        seen = item && inSight(*item) ? seen + kFrame : 0;
        driver.frame();
    }
    return -1;
}

}  // namespace solvira
