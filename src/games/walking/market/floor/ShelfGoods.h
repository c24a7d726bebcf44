#pragma once

#include <QQuickItem>

#include "engine/State.h"

namespace solvira {

/// The goods of a shelf as they stand on it, seen from the floor: three rows of three. One item makes their pictures,
/// which a Repeater would make a delegate each, for a few milliseconds more at every visit of the store.
class ShelfGoods : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// A shelf's name, as in `Products.onShelf`.
    STATE(QString, shelf)

public:
    explicit ShelfGoods(QQuickItem* parent = nullptr);

private:
    void stock();
};

}  // namespace solvira
