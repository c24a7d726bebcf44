/*
 * Answers a picture request by presenting a sheet and sending the path it holds once it closes.
 */
#include "platform/sheets/FileDialogPicker.h"

#include <QDir>

#include "engine/App.h"
#include "platform/Reply.h"

namespace solvira {

void PickerSheet::choose(const QUrl& file) {
    // Stored before closing, because the handler of the closed signal reads it.
    chosenPath_ = file.toLocalFile();
    close();
}

void FileDialogPicker::pick(const QString& title, QObject* context, Answer answer) {
    // Closing an earlier sheet lets its own request be answered before a new one is shown.
    if (sheet_) sheet_->close();
    auto sheet = std::make_unique<PickerSheet>();
    sheet->title = title;
    sheet->folder = QUrl::fromLocalFile(QDir(picturesFolder_).exists() ? picturesFolder_ : QDir::homePath());
    Reply<const QString&> reply(context, std::move(answer));
    QObject::connect(sheet.get(), &Sheet::closed, [reply, &picker = *sheet]() mutable { reply(picker.chosenPath()); });
    sheet_ = sheet.get();
    service<SheetHost>().present(std::move(sheet));
}

}  // namespace solvira
