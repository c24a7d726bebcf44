#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include "engine/State.h"
#include "social/tree/save/Person.h"

namespace solvira {

/// What the open form holds. Nothing of it reaches the tree until the form is accepted.
class PersonDraft : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Every health item that can be ticked, by its stored name.
    Q_PROPERTY(QStringList healthItems READ healthItems CONSTANT)
    STATE(QString, name)
    STATE(QString, date)
    STATE(QString, weight)
    STATE(QStringList, saude)
    /// The person's photo, or the picked one, as an image.
    STATE(QVariant, retrato, QImage())

public:
    QStringList healthItems() const;

    /// Starts over from a record, dropping whatever an earlier form left.
    void fillFrom(const Person& person);
    /// Copies the draft to the record; an empty date or weight leaves the record's. False when the photo is not stored.
    bool applyTo(Person& person) const;
    /// The name without stray blanks.
    QString tidyName() const { return name->simplified(); }

    Q_INVOKABLE bool hasHealthItem(const QString& item) const { return saude->contains(item); }
    Q_INVOKABLE void setHealthItem(const QString& item, bool on);
    /// Lets the player pick a photo.
    Q_INVOKABLE void SelecionaAtualizaFoto();

    /// The picked file is not a picture.
    Q_SIGNAL void photoRefused();

private:
    /// Null until a picture is picked.
    QImage textureFoto;
};

}  // namespace solvira
