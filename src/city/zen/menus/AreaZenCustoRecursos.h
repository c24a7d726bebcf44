#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include "city/zen/model/AreaZenRecurso.h"
#include "engine/State.h"

namespace solvira {

/// A cost, as a menu shows it.
class AreaZenCustoRecursos : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a menu")
    /// Per line, what `Resource::shown` gives, with `held` and `met`.
    STATE(QVariantList, lines)
    STATE(bool, podeComprar)
    /// The name of the first kind that the player is short of.
    STATE(QString, missing)

public:
    using QObject::QObject;

    /// Shows the cost, and tells whether the player can pay every line.
    bool VerificaSePodeComprar(const Cost& cost);
};

}  // namespace solvira
