#pragma once

#include "engine/Component.h"

namespace solvira {

/// Puts the slashes into a day/month/year date as it is typed: `onEdited: text = mask.format(text)`.
class BirthDateFormat : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The length of the field's text before the edit; set it when the field is filled by other means.
    STATE(int, prevLength)

public:
    /// What the field should hold after an edit that left `text` in it.
    Q_INVOKABLE QString format(QString text);
};

}  // namespace solvira
