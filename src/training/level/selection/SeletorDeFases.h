#pragma once

#include <QVariantList>

#include "engine/Component.h"
#include "training/level/GameCatalog.h"

namespace solvira {

/// The free-play level selector of one game: three tabs of twelve levels.
class SeletorDeFases : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The game's id: "Rostos".
    STATE(QString, jogo)
    /// A further preference key that receives the chosen level; may be empty.
    STATE(QString, nomeDificuldade)

    STATE(solvira::GameInfo, info, allGames().front())
    /// The selected tab.
    STATE(int, dificuldadeAtual)
    /// The highest open level, 1 to 36.
    STATE(int, faseMaisAlta, 1)
    /// The tab's buttons, each `{level, open, stars}`.
    STATE(QVariantList, botoesFases)

public:
    Q_INVOKABLE void selecionaDificuldade(int dificuldade);
    /// Opens a 1-based level, unless it is still closed.
    Q_INVOKABLE void escolheFase(int level);

protected:
    void onAwake() override;
    void onStart() override;

private:
    void atualizarFases();

    bool leaving_ = false;
};

}  // namespace solvira
