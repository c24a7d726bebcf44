/*
 * Pairs a picker with the sheet it presents: the sheet keeps the chosen path, and the picker reads
 * it on closing.
 */
#pragma once

#include <QPointer>
#include <QUrl>

#include "engine/State.h"
#include "platform/PicturePicker.h"
#include "platform/sheets/Sheet.h"

namespace solvira {

/// A file dialog for pictures. Closing it cancels.
class PickerSheet : public Sheet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the picture picker")
    STATE(QString, title)
    STATE(QUrl, folder)

public:
    QString view() const override { return "PickerView"; }
    Q_INVOKABLE void choose(const QUrl& file);
    const QString& chosenPath() const { return chosenPath_; }

private:
    // Stays empty until choose runs, so a cancelled dialog answers with an empty path.
    QString chosenPath_;
};

class FileDialogPicker : public PicturePicker {
public:
    explicit FileDialogPicker(QString picturesFolder) : picturesFolder_(std::move(picturesFolder)) {}

    void pick(const QString& title, QObject* context, Answer answer) override;

private:
    QString picturesFolder_;
    // Does not own the sheet, and becomes null once it is deleted.
    QPointer<Sheet> sheet_;
};

}  // namespace solvira
