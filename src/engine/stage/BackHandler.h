#pragma once

#include "engine/Component.h"

namespace solvira {

/// Answers the back key while its item is shown. Of several, the highest `priority` wins, then the one shown last.
class BackHandler : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, priority)

public:
    /// Does what the back key does.
    static void goBack();

    Q_SIGNAL void back();

protected:
    void onEnable() override;

private:
    static inline Static<quint64> showings_;

    quint64 showing_ = 0;
};

}  // namespace solvira
