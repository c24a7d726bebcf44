#pragma once

#include <QVariantList>

#include "cloud/CloudDocuments.h"
#include "social/friends/MessageBox.h"

namespace solvira {

/// The player's friends, kept up to date from the cloud.
class ListaAmigo : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::MessageBox, messageBox)
    /// Objects with `name` and `code`.
    STATE(QVariantList, amigos)
    STATE(int, qntdMeusAmigos)
    STATE(bool, limiteExcedido)
    /// The list's page is shown.
    STATE(bool, open)

public:
    /// Opens the page, which also clears the player's news.
    Q_INVOKABLE void VerLista();
    Q_INVOKABLE void VoltarLista() { open = false; }
    /// Takes the two players off each other's lists.
    Q_INVOKABLE void RemoverAmigo(const QString& code);

protected:
    void onStart() override;

private:
    void show(const DocumentList& entries);

    ListenerRegistration listener_;
};

}  // namespace solvira
