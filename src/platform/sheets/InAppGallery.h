#pragma once

#include <QDir>
#include <QPointer>

#include "engine/State.h"
#include "platform/PicturePicker.h"
#include "platform/sheets/Sheet.h"

namespace solvira {

/// Pages through the pictures and subfolders of a folder. Closing it cancels.
class GallerySheet : public solvira::Sheet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the picture picker")
    STATE(QString, folderName)
    STATE(bool, hasParent)
    /// The page's entries as {name, url, isFolder}, pictures first.
    STATE(QVariantList, tiles)
    STATE(int, page)
    STATE(int, pageCount)

public:
    /// Opens at `folder`; with a `top`, never goes above it.
    explicit GallerySheet(const QString& folder, const QString& top = {}) : top_(QDir::cleanPath(top)) {
        enter(folder);
    }

    QString view() const override { return "GalleryView"; }
    const QString& chosenPath() const { return chosenPath_; }

    /// Enters the tile's folder, or chooses its picture and closes.
    Q_INVOKABLE void open(int tile);
    Q_INVOKABLE void goUp();
    Q_INVOKABLE void showPage(int index);

private:
    void enter(const QString& path);

    const QString top_;
    QDir folder_;
    QFileInfoList entries_;
    QString chosenPath_;
};

/// A gallery of our own: the toolkit's file dialog has tiny text and shows no pictures.
class InAppGallery : public PicturePicker {
public:
    /// With a `top`, the gallery never goes above that folder.
    explicit InAppGallery(QString picturesFolder, QString top = {})
        : picturesFolder_(std::move(picturesFolder)), top_(std::move(top)) {}

    /// The gallery has its own translated title.
    void pick(const QString& title, QObject* context, Answer answer) override;

private:
    QString picturesFolder_;
    QString top_;
    QPointer<Sheet> sheet_;
};

}  // namespace solvira
