#pragma once

#include "cloud/Document.h"
#include "social/friends/profile/ListaAmigo.h"

namespace solvira {

/// The player's public profile: creating it, its friend code, and adding a friend by theirs.
class MeuPerfil : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::ListaAmigo, amigoLista)
    REF(solvira::MessageBox, messageBox)
    /// The stored profile has been looked for.
    STATE(bool, known)
    /// Empty without a profile.
    STATE(QString, codigoAmigoText)
    /// A request is under way, and the buttons rest.
    STATE(bool, busy)

public:
    Q_INVOKABLE void criarNovoPerfil(const QString& name);
    Q_INVOKABLE void AdicionarNovoAmigo(const QString& typedCode);

    /// The typed code has been dealt with, and its field may be emptied.
    Q_SIGNAL void codeSpent();

protected:
    void onStart() override;

private:
    void SetupPanel();
    void takeProfile(const QString& name, const QString& code);
    void criarNovoPerfil2(const QString& name, int drawsLeft);
    void befriend(const QString& friendId, const QJsonObject& entry, qsizetype qntdAmigosDele);
    void fail(const QString& notice);
};

}  // namespace solvira
