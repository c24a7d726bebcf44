#pragma once

#include <QStringList>

#include "engine/Component.h"

namespace solvira {

/// What the plain "Home" and "OnBoarding" scenes do to the save, until the hub and the onboarding replace them.
class InterimFlow : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The scenes that the hub offers.
    STATE(QStringList, places)

public:
    /// Accepts the privacy policy, ends the first run and goes to the start menu.
    Q_INVOKABLE void finishOnboarding();
    Q_INVOKABLE void open(const QString& scene);

protected:
    void onStart() override;
};

}  // namespace solvira
