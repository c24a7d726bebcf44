#pragma once

#include "core/save/GeneralGameManager.h"
#include "engine/Component.h"

namespace solvira {

/// One of the two areas that are bought with coins, for the town's places that belong to it.
class AreaLock : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Area { JogoLivre, AtividadesExtras };
    Q_ENUM(Area)

    STATE(Area, area, JogoLivre)
    STATE(bool, unlocked)

    Q_INVOKABLE void unlock() {
        record().Unlock();
        unlocked = true;
    }

protected:
    void onAwake() override { unlocked = record().unlocked; }

private:
    AreaData& record() const {
        return *area == JogoLivre ? playerSave().areas.jogoLivre : playerSave().areas.atividadesExtras;
    }
};

}  // namespace solvira
