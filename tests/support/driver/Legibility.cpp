#include "support/driver/Legibility.h"

#include <QQuickItem>
#include <set>

#include "engine/stage/Picture.h"
#include "engine/stage/Stage.h"
#include "support/driver/Driver.h"
#include "ui/containers/ShadedFace.h"

namespace solvira {

namespace {

constexpr int kSmallestText = 44;
constexpr double kSmallestTarget = 144;
constexpr double kNarrowestKey = 100;
constexpr double kSlack = 1;
// The font's lines are much taller than its letters, so boxes may overlap this far before the letters do.
constexpr double kLeadingShare = 0.4;
// How far ink may pass the edge of what holds it: a mark that covers its plate's rim, antialiasing.
constexpr double kSpillSlack = 6;
// A badge's centre lies this share of its size or less from the edge of its plate.
constexpr double kBadgeReach = 0.5;
// Where a control is tried for cover, as shares of its width and height: near its edges and at its centre.
constexpr double kProbes[] = {0.15, 0.5, 0.85};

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

QRectF canvasArea(const QQuickItem& item, const QRectF& local) {
    return item.mapRectToItem(&service<Stage>().canvas(), local);
}

bool isPainted(const QQuickItem& item) {
    return Screen::isShown(item) && item.width() > 0 && item.height() > 0;
}

/// What a text or picture is drawn on: the background of the control it is in, or its nearest ancestor that paints an
/// area: a plate, card or key, and for a text also a picture. Rectangles without a colour only arrange their children.
const QQuickItem* holderOf(const QQuickItem& item, bool picturesHold) {
    const QQuickItem* canvas = &service<Stage>().canvas();
    for (const QQuickItem* above = item.parentItem(); above && above != canvas; above = above->parentItem()) {
        // A button is drawn on its background; a slider's track or a list's face under its label holds nothing.
        if (above->inherits("QQuickControl")) {
            const auto* background = above->property("background").value<QQuickItem*>();
            if (background && background != &item && isPainted(*background) &&
                canvasArea(*background, background->boundingRect())
                    .adjusted(-kSpillSlack, -kSpillSlack, kSpillSlack, kSpillSlack)
                    .contains(canvasArea(*above, above->boundingRect()))) {
                return background;
            }
        }
        if (!isPainted(*above)) continue;
        // A plate: a rectangle, or a surface with its shadow.
        if ((above->inherits("QQuickRectangle") || qobject_cast<const ShadedFace*>(above)) &&
            above->property("color").value<QColor>().alpha() > 0) {
            return above;
        }
        if (picturesHold && (above->inherits("QQuickImage") || qobject_cast<const Picture*>(above))) return above;
    }
    return nullptr;
}

/// The parts of a picture that are on screen, and where its ink is.
QRectF inkOfPicture(const QQuickItem& item) {
    QRectF local = item.boundingRect();
    if (const auto* picture = qobject_cast<const Picture*>(&item)) {
        local = picture->paintedArea();
    } else if (item.property("fillMode").toInt() != 0) {  // An image that is not stretched keeps its shape.
        const QSizeF painted(item.property("paintedWidth").toDouble(), item.property("paintedHeight").toDouble());
        local = QRectF(QPointF((item.width() - painted.width()) / 2, (item.height() - painted.height()) / 2), painted);
        local &= item.boundingRect();
    }
    return cutToViews(item, canvasArea(item, local)) & service<Stage>().canvas().boundingRect();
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

/// "Card" for a QML type, "Rectangle" for a built-in one.
QString typeName(const QQuickItem& item) {
    QString name = item.metaObject()->className();
    name = name.section("_QMLTYPE_", 0, 0).section("_QML_", 0, 0);
    return name.startsWith("QQuick") ? name.mid(6) : name;
}

/// A badge is pinned to an edge or corner of its plate: its centre lies on the plate's outline.
bool isBadge(const QRectF& ink, const QRectF& room) {
    const double reach = kBadgeReach * std::min(ink.width(), ink.height());
    const QRectF outline = room.adjusted(-reach, -reach, reach, reach);
    return outline.contains(ink.center()) && !room.adjusted(reach, reach, -reach, -reach).contains(ink.center());
}

/// A text is held by pictures too, a picture only by plates; a picture may be a badge on its plate's edge.
void checkSpill(const QQuickItem& item, const QString& label, const QRectF& ink, bool isText, QStringList& problems) {
    const QQuickItem* holder = holderOf(item, isText);
    if (!holder || ink.isEmpty()) return;
    const QRectF room = cutToViews(*holder, canvasArea(*holder, holder->boundingRect()));
    if (room.adjusted(-kSpillSlack, -kSpillSlack, kSpillSlack, kSpillSlack).contains(ink)) return;
    if (!isText && isBadge(ink, room)) return;
    problems << QString("spills over its %1: %2").arg(typeName(*holder), label);
}

std::vector<const QQuickItem*> pictures() {
    std::vector<const QQuickItem*> found;
    const std::function<void(const QQuickItem&)> walk = [&](const QQuickItem& item) {
        if (!item.isVisible() || item.opacity() == 0) return;
        // A picture at another scale is popping in or out, and passes its plate's edge only for that moment.
        const bool isPicture = qobject_cast<const Picture*>(&item) || item.inherits("QQuickImage");
        if (isPicture && item.scale() == 1) found.push_back(&item);
        for (const QQuickItem* child : item.childItems()) walk(*child);
    };
    walk(service<Stage>().canvas());
    return found;
}

QString labelOfPicture(const QQuickItem& item) {
    const QRectF area = canvasArea(item, item.boundingRect());
    QString source = item.property("source").toString();
    return QString("%1 \"%2\" (%3 x %4 at %5, %6)")
        .arg(item.objectName(), source.section('/', -2))
        .arg(qRound(area.width()))
        .arg(qRound(area.height()))
        .arg(qRound(area.x()))
        .arg(qRound(area.y()));
}

bool isWithin(const QQuickItem* item, const QQuickItem& ancestor) {
    for (; item; item = item->parentItem()) {
        if (item == &ancestor) return true;
    }
    return false;
}

/// A control is covered when some of it is in reach and some is under another control, which would take the tap.
void checkCover(const std::vector<ScreenItem>& items, QStringList& problems) {
    const Screen screen(service<Stage>().canvas());
    std::set<const QQuickItem*> controls;
    for (const ScreenItem& item : items) {
        if (item.kind != ScreenItem::Kind::Text) controls.insert(item.source);
    }
    const auto controlAt = [&](const QQuickItem* hit) {
        for (; hit; hit = hit->parentItem()) {
            if (controls.contains(hit)) return hit;
        }
        return hit;
    };
    for (const ScreenItem& item : items) {
        if (item.kind == ScreenItem::Kind::Text) continue;
        const QRectF area = cutToViews(*item.source, item.area) & service<Stage>().canvas().boundingRect();
        bool reached = false;
        bool underLayer = false;
        std::set<const QQuickItem*> over;
        for (const double across : kProbes) {
            for (const double down : kProbes) {
                const QPointF probe = area.topLeft() + QPointF(area.width() * across, area.height() * down);
                const QQuickItem* hit = screen.firstHit(probe, *item.source);
                reached |= hit == item.source;
                const QQuickItem* other = controlAt(hit);
                if (other && other != item.source && !isWithin(item.source, *other)) over.insert(other);
                underLayer |= hit && !other;
            }
        }
        // Under a menu, popup or guide that keeps taps from it, the controls of that layer are meant to lie over it.
        if (!reached || underLayer) continue;
        for (const QQuickItem* other : over) {
            const auto found = std::ranges::find(items, other, &ScreenItem::source);
            problems << "covered control: " + labelOf(item) + " under " + labelOf(*found);
        }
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
    for (const ScreenItem& item : items) {
        if (item.kind == ScreenItem::Kind::Text) checkSpill(*item.source, labelOf(item), inkOf(item), true, problems);
    }
    for (const QQuickItem* picture : pictures()) {
        checkSpill(*picture, labelOfPicture(*picture), inkOfPicture(*picture), false, problems);
    }
    checkCover(items, problems);
    return problems;
}

}  // namespace solvira
