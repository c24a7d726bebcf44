#include "support/driver/Legibility.h"

#include "engine/stage/Stage.h"
#include "support/driver/Driver.h"

namespace solvira {

namespace {

constexpr int kSmallestText = 44;
constexpr double kSmallestTarget = 144;
constexpr double kNarrowestKey = 100;
constexpr double kSlack = 1;
// The font's lines are much taller than its letters, so boxes may overlap this far before the letters do.
constexpr double kLeadingShare = 0.4;

QString labelOf(const ScreenItem& item) {
    return QString("%1 \"%2\" (%3 x %4 at %5, %6)")
        .arg(item.name, item.text.left(40))
        .arg(qRound(item.area.width()))
        .arg(qRound(item.area.height()))
        .arg(qRound(item.area.x()))
        .arg(qRound(item.area.y()));
}

/// What scrolls or is panned may lie outside the canvas; it is cut to every view that holds it.
QRectF cutToViews(const QQuickItem& item, QRectF area) {
    const QQuickItem* canvas = &service<Stage>().canvas();
    for (const QQuickItem* above = item.parentItem(); above && above != canvas; above = above->parentItem()) {
        if (above->clip() || above->inherits("QQuickFlickable"))
            area &= above->mapRectToItem(canvas, above->boundingRect());
    }
    return area;
}

/// Where a text's letters are, which may be much less than its item.
QRectF inkOf(const ScreenItem& text) {
    const QQuickItem& item = *text.source;
    const QSizeF ink(item.property("contentWidth").toDouble(), item.property("contentHeight").toDouble());
    const auto share = [](int alignment, int middle, int end) { return alignment == middle ? 0.5 : alignment == end; };
    const double across = share(item.property("horizontalAlignment").toInt(), Qt::AlignHCenter, Qt::AlignRight);
    const double down = share(item.property("verticalAlignment").toInt(), Qt::AlignVCenter, Qt::AlignBottom);
    const QRectF local(QPointF((item.width() - ink.width()) * across, (item.height() - ink.height()) * down), ink);
    const double leading = text.pixelSize * kLeadingShare;
    const QRectF letters = item.mapRectToItem(&service<Stage>().canvas(), local.adjusted(0, leading, 0, -leading));
    return cutToViews(item, letters);
}

bool leavesCanvas(const QRectF& area) {
    const QRectF canvas = service<Stage>().canvas().boundingRect().adjusted(-kSlack, -kSlack, kSlack, kSlack);
    return !area.isEmpty() && !canvas.contains(area);
}

void checkControl(const ScreenItem& control, QStringList& problems) {
    const double narrowest = control.name.startsWith("key") ? kNarrowestKey : kSmallestTarget;
    if (control.area.width() < narrowest - kSlack || control.area.height() < kSmallestTarget - kSlack) {
        problems << "small control: " + labelOf(control);
    }
    if (control.text.trimmed().isEmpty()) problems << "control without a name: " + labelOf(control);
}

void checkText(const ScreenItem& text, QStringList& problems) {
    if (text.pixelSize < kSmallestText) problems << "small text: " + labelOf(text);
    if (text.truncated || leavesCanvas(inkOf(text))) problems << "cut-off text: " + labelOf(text);
}

void checkOverlaps(const std::vector<ScreenItem>& items, QStringList& problems) {
    std::vector<std::pair<const ScreenItem*, QRectF>> seen;
    for (const ScreenItem& item : items) {
        if (item.kind != ScreenItem::Kind::Text || !item.reachable) continue;
        const QRectF ink = inkOf(item);
        for (const auto& [other, otherInk] : seen) {
            if (ink.intersects(otherInk)) problems << "overlapping texts: " + labelOf(*other) + ", " + labelOf(item);
        }
        seen.emplace_back(&item, ink);
    }
}

}  // namespace

QStringList legibilityProblems(Driver& driver) {
    QStringList problems;
    const std::vector<ScreenItem> items = driver.items();
    for (const ScreenItem& item : items) {
        if (item.kind == ScreenItem::Kind::Control) checkControl(item, problems);
        if (item.kind == ScreenItem::Kind::Text) checkText(item, problems);
    }
    checkOverlaps(items, problems);
    return problems;
}

}  // namespace solvira
