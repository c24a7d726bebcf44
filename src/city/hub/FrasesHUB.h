#pragma once

#include "city/hub/FrasesTabela.h"
#include "engine/Component.h"

namespace solvira {

/// A kind word that changes every so often and follows the language.
class FrasesHUB : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The seconds that each phrase stays.
    STATE(double, timeToChange, 20)
    STATE(QString, textoFrasesMotivacao)

protected:
    void onEnable() override;
    void onStart() override;

private:
    void ChangePhrase();
    void ChangedLanguage();

    FrasesTabela::traducao novaFrase;
};

}  // namespace solvira
