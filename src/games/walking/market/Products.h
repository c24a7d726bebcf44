#pragma once

#include <QObject>
#include <QQmlEngine>

#include "engine/Table.h"
#include "games/walking/market/rules/Shelves.h"

namespace solvira {

/// The catalogue, for scenes.
class Products : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The ids on the shelf of this name; none for any other name.
    Q_INVOKABLE QStringList onShelf(const QString& name) const {
        const int shelf = shelfNamed(name);
        return shelf == kNoShelf ? QStringList() : table<MercadoWrapper>().mercado[shelf];
    }
    Q_INVOKABLE QString name(const QString& id) const { return gambiarraPraPegarNomes(id); }
    Q_INVOKABLE QString picture(const QString& id) const { return productPicture(id); }
};

}  // namespace solvira
