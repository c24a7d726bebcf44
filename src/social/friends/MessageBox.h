#pragma once

#include "engine/Component.h"

namespace solvira {

/// The popup of the friends area. A notice is named by the stem of its two phrases, under "Cafeteria/Avisos/".
class MessageBox : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Empty while the box is hidden.
    STATE(QString, notice)
    STATE(bool, success)

public:
    void ShowSuccessMessage(const QString& name) { ShowMessage(name, true); }
    void ShowFailBox(const QString& name) { ShowMessage(name, false); }
    Q_INVOKABLE void hide() { notice = QString(); }

private:
    void ShowMessage(const QString& name, bool isSuccess) {
        success = isSuccess;
        notice = "Cafeteria/Avisos/" + name;
    }
};

}  // namespace solvira
