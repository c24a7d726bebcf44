#pragma once

#include "engine/Component.h"

namespace solvira {

/// A developer's aid for checking Zorvela labels: in its scene, the key P selects language 0 and O language 1.
class testandoMudanca : public solvira::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TestandoMudanca)

protected:
    void onAwake() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace solvira
