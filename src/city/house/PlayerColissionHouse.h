#pragma once

#include "city/house/Waypoint_2.h"

namespace solvira {

/// Acts when the avatar comes to rest in a collider tagged "Mercado", "Remedio", "Quarto" or "Sala".
class PlayerColissionHouse : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Waypoint_2, walker)
    /// The market, and the other room.
    STATE(QString, sceneName)
    STATE(QString, sceneName2)
    /// The question about the market, and the medication list.
    STATE(bool, menuConfirma)
    STATE(bool, scanObject)
    STATE(bool, fade)

public:
    Q_INVOKABLE void irMercado() { leaveFor(sceneName); }
    Q_INVOKABLE void ficarCasa() { menuConfirma = false; }
    Q_INVOKABLE void closeReader() { scanObject = false; }

protected:
    void onEnable() override;
    void onFixedUpdate() override;
    /// Until it has looked where a walk ended.
    bool needsFrames() const override { return walked_; }

private:
    void arriveIn(const QString& zone);
    void leaveFor(const QString& scene);

    /// The door found the play window open.
    bool jogosAtivos = false;
    bool walked_ = false;
};

}  // namespace solvira
