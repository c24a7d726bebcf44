/*
 * Shows a share on a sheet whose actions copy its text or picture or save the picture as a PNG,
 * each leaving its result in outcome. The service keeps a guarded pointer to the last sheet, which
 * the host owns.
 */
#include "platform/sheets/InAppSharing.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

#include "engine/App.h"
#include "engine/Clock.h"
#include "platform/Pictures.h"

namespace solvira {
namespace {

QString unusedPicturePath(const QString& folder) {
    const QString stem = folder + "/Solvira-" + service<Clock>().now().toString("yyyy-MM-dd-HHmmss");
    QString path = stem + ".png";
    // If stem.png and stem-2.png exist, the loop ends at stem-3.png.
    for (int number = 2; QFile::exists(path); ++number) path = stem + '-' + QString::number(number) + ".png";
    return path;
}

}  // namespace

ShareSheet::ShareSheet(const Share& share, QString picturesFolder) : picturesFolder_(std::move(picturesFolder)) {
    subject = share.subject;
    text = share.text;
    folderName = QDir(picturesFolder_).dirName();
    picturePath = share.picturePath;
    if (!share.picturePath.isEmpty()) picture_.load(share.picturePath);
}

void ShareSheet::copyText() {
    QGuiApplication::clipboard()->setText(text);
    outcome = TextCopied;
}

void ShareSheet::copyPicture() {
    QGuiApplication::clipboard()->setImage(picture_);
    outcome = PictureCopied;
}

void ShareSheet::save() {
    // The path is chosen once per sheet, so a repeated save, also after a failure, writes to the
    // same file.
    if (savedPath_.isEmpty()) savedPath_ = unusedPicturePath(picturesFolder_);
    outcome = savePng(picture_, savedPath_) ? Saved : SaveFailed;
}

void InAppSharing::share(const Share& share) {
    if (sheet_) sheet_->close();
    auto sheet = std::make_unique<ShareSheet>(share, picturesFolder_);
    sheet_ = sheet.get();
    service<SheetHost>().present(std::move(sheet));
}

}  // namespace solvira
