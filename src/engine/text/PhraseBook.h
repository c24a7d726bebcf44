#pragma once

#include <QQmlEngine>

#include "engine/Event.h"
#include "engine/State.h"

namespace solvira {

/// The phrase table as QML sees it. Scenes use it through `Tr`.
class PhraseBook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    STATE(QString, language)

public:
    PhraseBook();

    Q_INVOKABLE QString lookUp(const QString& key, const QString& inLanguage) const;

private:
    Subscription languageChange_;
};

}  // namespace solvira
