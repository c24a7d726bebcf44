#pragma once

#include "engine/Component.h"

namespace solvira {

/// The language choice of the options. Option 0 is English and option 1 Portuguese, unless `switched`.
class ChangeLanguageDropdown : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, switched, false)
    STATE(int, currentIndex, 1)

public:
    /// Sets and stores the language of the phrase table. The Zorvela table does not follow it.
    Q_INVOKABLE void EscolhaDropDown(int escolha);

protected:
    void onStart() override;
};

}  // namespace solvira
