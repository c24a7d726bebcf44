#pragma once

#include <QImage>
#include <QVariant>

#include "engine/Component.h"
#include "social/tree/editing/Relations.h"

namespace solvira {

/// The action panel of the selected person.
class ButtonsArvore : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, personId)
    STATE(QString, personName)
    STATE(QString, birthDate)
    STATE(QVariant, portrait, QImage())

public:
    /// Opens a form for the person with that id: to add that kind of relative or, without one, to edit.
    static inline StaticEvent<int, std::optional<LinkKind>> newPerson;
    /// Raised with true when a button opens a form: panning is blocked.
    static inline StaticEvent<bool> buttonDrag;
    /// The relation rules refuse the new relative.
    static inline StaticEvent<QString> avisoCriar;

    /// One of the four buttons: "Pais", "Conjuge", "Filhos" or "Edit".
    Q_INVOKABLE void escolherTipo(const QString& kind);

protected:
    void onEnable() override;

private:
    void escolheuPessoa(const Person& person, const QImage& photo);
};

}  // namespace solvira
