#pragma once

#include <QStringList>

#include "engine/Component.h"

namespace solvira {

/// Free-play progress in one game at a time: the highest level, and the averages of its level reports.
class RelatorioProgresso : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The phrase keys of the games' names.
    STATE(QStringList, games)
    STATE(int, jogo)
    STATE(QString, imgBottom)
    STATE(bool, hasProgress)
    STATE(QString, textoFase)
    /// The share of the game's levels that is reached.
    STATE(double, levelShare)
    /// Empty for a game that reports no stars.
    STATE(QString, textoEstrela)
    STATE(double, starShare)
    /// The other statistics, one line each.
    STATE(QStringList, textoLabel)

public:
    Q_INVOKABLE void escolhaDropDown(int escolha);

protected:
    void onEnable() override;

private:
    void atualizarTexto(int escolha);
};

}  // namespace solvira
