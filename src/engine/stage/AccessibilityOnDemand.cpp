#include "engine/stage/AccessibilityOnDemand.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSet>

namespace solvira {

namespace {

class StandIn;

/// The stand-ins alive, which go when accessibility turns on.
QSet<StandIn*>& standIns() {
    static QSet<StandIn*> all;
    return all;
}

/// An item's interface while nothing listens: invalid, so that no event is sent for the item.
class StandIn : public QAccessibleInterface {
public:
    explicit StandIn(QObject* item) : item_(item) { standIns().insert(this); }
    ~StandIn() override { standIns().remove(this); }
    Q_DISABLE_COPY_MOVE(StandIn)

    bool isValid() const override { return false; }
    QObject* object() const override { return item_; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override { return {}; }

private:
    QObject* item_;
};

/// Whether a screen reader has turned accessibility on, as the platform announces it to the observers.
bool turnedOn = false;

/// Consulted before the toolkit's own factories, as the last one installed.
QAccessibleInterface* standInWhileOff(const QString&, QObject* object) {
    if (turnedOn || QAccessible::isActive() || !qobject_cast<QQuickItem*>(object)) return nullptr;
    return new StandIn(object);
}

class DropStandInsWhenOn : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        turnedOn = active;
        if (!active) return;
        const QList<StandIn*> all = standIns().values();
        // The cache deletes each one, which takes it out of the set.
        for (StandIn* standIn : all) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(standIn));
    }
};

}  // namespace

void makeAccessibleInterfacesOnDemand() {
    static DropStandInsWhenOn observer;
    QAccessible::installFactory(&standInWhileOff);
    QAccessible::installActivationObserver(&observer);
}

}  // namespace solvira
