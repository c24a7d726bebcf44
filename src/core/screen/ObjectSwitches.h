#pragma once

#include <QQmlListProperty>
#include <QQuickItem>

#include "engine/Component.h"

namespace solvira {

/// Hides its own item, on request or some time after it starts.
class Desativar : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, desativaComTempo, false)
    STATE(double, tempo)

public:
    Q_INVOKABLE void desativa() { item()->setVisible(false); }

protected:
    void onStart() override;
};

/// Shows a menu at a flowchart's call.
class AtivaFlowMenu : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(QQuickItem, menuFlow)

public:
    Q_INVOKABLE void AtivaMenuFlow();
};

/// Shows and hides a list of items together.
class AtivarDesativarOutroObj : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> objeto READ objeto)
    STATE(bool, desativarOnEnable, false)

public:
    QQmlListProperty<QQuickItem> objeto() { return {this, &objeto_}; }

    Q_INVOKABLE void AtivarObj() { setShown(true); }
    Q_INVOKABLE void DesativarObj() { setShown(false); }
    /// Shows the first item, a Transicao, and plays its fade without a load.
    Q_INVOKABLE void AtivarTransicaoFadeIn();

protected:
    void onEnable() override;

private:
    void setShown(bool shown);

    QList<QQuickItem*> objeto_;
};

}  // namespace solvira
