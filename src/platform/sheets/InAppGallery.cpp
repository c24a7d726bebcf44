/*
 * Lets the player walk through folders, four tiles at a time, until a picture is chosen or the
 * sheet is closed. Entering a folder lists it afresh and shows its first page; closing sends the
 * chosen path, empty if there is none, to whoever asked.
 */
#include "platform/sheets/InAppGallery.h"

#include <QUrl>
#include <algorithm>

#include "engine/App.h"
#include "platform/Reply.h"

namespace solvira {
namespace {

constexpr int kTilesPerPage = 4;

}  // namespace

void GallerySheet::open(int tile) {
    // Tile 1 of page 2 is entry 2 * 4 + 1 = 9. A tile beyond the last entry is ignored.
    const int index = page * kTilesPerPage + tile;
    if (index < 0 || index >= entries_.size()) return;
    const QFileInfo entry = entries_[index];
    if (entry.isDir()) return enter(entry.absoluteFilePath());
    chosenPath_ = entry.absoluteFilePath();
    close();
}

void GallerySheet::goUp() {
    if (hasParent) enter(QFileInfo(folder_.absolutePath()).absolutePath());
}

void GallerySheet::showPage(int index) {
    // The clamp needs pageCount to be at least 1, which enter ensures before it calls this.
    page = std::clamp(index, 0, pageCount - 1);
    QVariantList shown;
    for (const QFileInfo& entry : entries_.mid(page * kTilesPerPage, kTilesPerPage)) {
        shown << QVariantMap{{"name", entry.fileName()},
                             {"url", QUrl::fromLocalFile(entry.absoluteFilePath())},
                             {"isFolder", entry.isDir()}};
    }
    tiles = shown;
}

void GallerySheet::enter(const QString& path) {
    folder_ = QDir(path);
    // Pictures come newest first, then the subfolders by name.
    entries_ = folder_.entryInfoList({"*.png", "*.jpg", "*.jpeg"}, QDir::Files | QDir::Readable, QDir::Time) +
               folder_.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // A pipe or a device, reached through a link, would hold its thumbnail's reader, and so the game, for ever.
    entries_.removeIf([](const QFileInfo& entry) { return !entry.isDir() && !entry.isFile(); });
    folderName = folder_.isRoot() ? "/" : folder_.dirName();
    hasParent = !folder_.isRoot() && QDir::cleanPath(folder_.absolutePath()) != top_;
    // Rounds up: 9 entries make (9 + 3) / 4 = 3 pages. An empty folder still has one.
    pageCount = std::max<int>(1, (entries_.size() + kTilesPerPage - 1) / kTilesPerPage);
    showPage(0);
}

void InAppGallery::pick(const QString&, QObject* context, Answer answer) {
    if (sheet_) sheet_->close();
    auto sheet =
        std::make_unique<GallerySheet>(QDir(picturesFolder_).exists() ? picturesFolder_ : QDir::homePath(), top_);
    Reply<const QString&> reply(context, std::move(answer));
    QObject::connect(sheet.get(), &Sheet::closed,
                     [reply, &gallery = *sheet]() mutable { reply(gallery.chosenPath()); });
    sheet_ = sheet.get();
    service<SheetHost>().present(std::move(sheet));
}

}  // namespace solvira
