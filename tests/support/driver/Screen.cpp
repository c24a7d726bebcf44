/*
 * Reads the Qt Quick item tree below the canvas and describes what it finds as ScreenItem records.
 * Item types are told by class name and their values read through dynamic properties, so a
 * property that does not exist reads as zero or empty instead of failing. Positions are those of
 * the last layout, so settle() has to run before the queries when something has changed.
 * Reachability comes from a hit test that goes through the tree from the topmost item down.
 */
#include "support/driver/Screen.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFont>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <optional>

namespace solvira {

namespace {

/// Walks the tree in order; `visit` says whether to go into an item's children.
template <class Visit>
void walk(QQuickItem& item, const Visit& visit) {
    if (!visit(item)) return;
    const QList<QQuickItem*> children = item.childItems();
    // A visit may delete items that are still to come.
    for (const QPointer<QQuickItem>& child : QList<QPointer<QQuickItem>>(children.begin(), children.end())) {
        // The QPointer turns null when its item is deleted, and that item is skipped.
        if (child) walk(*child, visit);
    }
}

// The attached Accessible object is a QObject child of its item, not a visual child. Without one
// the result is an invalid QVariant, whose role reads as 0 and matches no control.
QVariant accessible(const QQuickItem& item, const char* property) {
    for (const QObject* child : item.children()) {
        if (child->inherits("QQuickAccessibleAttached")) return child->property(property);
    }
    return {};
}

std::optional<ScreenItem::Kind> kindOf(const QQuickItem& item) {
    using enum ScreenItem::Kind;
    if (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) return Input;
    if (item.inherits("QQuickText")) {
        // Icon glyphs are text items too, but hold no words to read, so they are left out like
        // empty texts.
        const bool isIcon = item.property("font").value<QFont>().family().startsWith("Material Icons");
        return isIcon || item.property("text").toString().isEmpty() ? std::nullopt : std::optional(Text);
    }
    if (item.inherits("QQuickAbstractButton") || item.inherits("QQuickSlider")) return Control;
    switch (accessible(item, "role").toInt()) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::ComboBox:
        case QAccessible::Link:
        case QAccessible::ListItem:
        case QAccessible::PageTab:
        case QAccessible::RadioButton:
        case QAccessible::Slider: return Control;
        default: return std::nullopt;
    }
}

QString textOf(const QQuickItem& item, ScreenItem::Kind kind) {
    // displayText is what the field shows, so a password comes out masked.
    if (kind == ScreenItem::Kind::Input && item.inherits("QQuickTextInput")) {
        return item.property("displayText").toString();
    }
    const QString name = kind == ScreenItem::Kind::Control ? accessible(item, "name").toString() : QString();
    return name.isEmpty() ? item.property("text").toString() : name;
}

bool isTruncated(const QQuickItem& text) {
    constexpr double kSlack = 2;
    // A text 200 wide counts as cut off from a content width above 202.
    return text.property("truncated").toBool() || text.property("contentWidth").toDouble() > text.width() + kSlack;
}

int pixelSizeOf(const QQuickItem& item) {
    // A text that shrinks to fit tells its real size only through fontInfo.
    if (item.property("fontSizeMode").toInt() != 0) {
        return item.property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
    }
    const QVariant font = item.property("font");
    // QFont gives -1 when its size was set in points; that becomes 0, as for an item without a
    // font.
    return font.isValid() ? std::max(font.value<QFont>().pixelSize(), 0) : 0;
}

bool takesInput(const QQuickItem& item) {
    // A Text claims the left button only for its links.
    return item.isEnabled() && item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
}

/// From the top down, the first item under a point of the window that is `wanted` or takes input.
const QQuickItem* firstHit(const QQuickItem& item, QPointF point, const QQuickItem& wanted) {
    if (!item.isVisible()) return nullptr;
    const bool isInside = item.contains(item.mapFromScene(point));
    // Only a clipping item rules out its children here; otherwise they may reach beyond their
    // parent and still be hit.
    if (item.clip() && !isInside) return nullptr;
    // Checked before the children, so a button's own contents never count as covering it.
    if (&item == &wanted) return &item;

    QList<QQuickItem*> children = item.childItems();
    // Siblings of equal z keep their order, and later ones lie on top. Children A, B, C with z 0,
    // 1, 0 sort to A, C, B and are tried as B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    const QQuickItem* self = isInside && takesInput(item) ? &item : nullptr;
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (const QQuickItem* hit = firstHit(**child, point, wanted)) return hit;
    }
    return self;
}

}  // namespace

// Static, because the driver's event filter reads it without having a Screen.
bool Screen::isDrawing = false;

void Screen::settle() const {
    // A frame lays out only what asked to be laid out; forcing every layout would hide one that Qt forgot to ask for.
    QQuickWindow* window = canvas_.window();
    if (!window) return;
    // Puts the earlier value back on every way out, exceptions included.
    const QScopedValueRollback drawing(isDrawing, true);
    QEvent frame(QEvent::UpdateRequest);
    // sendEvent() delivers at once, so the layout is done when settle() returns.
    QCoreApplication::sendEvent(window, &frame);
}

std::vector<QQuickItem*> Screen::named(const QString& name) const {
    std::vector<QQuickItem*> found;
    walk(canvas_, [&](QQuickItem& item) {
        if (item.objectName() == name) found.push_back(&item);
        return true;
    });
    return found;
}

std::vector<ScreenItem> Screen::items() const {
    std::vector<ScreenItem> found;
    walk(canvas_, [&](QQuickItem& item) {
        // Returning false leaves out everything below as well, since a parent's zero opacity hides
        // its children.
        if (!item.isVisible() || item.opacity() == 0) return false;
        if (const auto kind = kindOf(item)) {
            found.push_back({.name = item.objectName(),
                             .kind = *kind,
                             .area = areaOf(item),
                             .text = textOf(item, *kind),
                             .pixelSize = pixelSizeOf(item),
                             .color = item.property("color").value<QColor>(),
                             .enabled = item.isEnabled(),
                             .reachable = isReachable(item),
                             .truncated = *kind == ScreenItem::Kind::Text && isTruncated(item),
                             .source = &item});
        }
        // Controls are entered too, so a button and the label inside it appear as two entries.
        return true;
    });
    return found;
}

bool Screen::isShown(const QQuickItem& item) {
    // isVisible() already takes the ancestors into account, but opacity() is each item's own, so
    // every level is checked.
    for (const QQuickItem* level = &item; level; level = level->parentItem()) {
        if (level->opacity() == 0) return false;
    }
    return item.isVisible();
}

// Only the centre counts: a control covered at its edges is still reachable.
bool Screen::isReachable(const QQuickItem& item) const {
    const QPointF centre = areaOf(item).center();
    return canvas_.contains(centre) && firstHit(centre, item) == &item;
}

const QQuickItem* Screen::firstHit(QPointF point, const QQuickItem& wanted) const {
    // The qualified name picks the free function, which the member of the same name hides.
    return solvira::firstHit(canvas_, canvas_.mapToScene(point), wanted);
}

}  // namespace solvira
