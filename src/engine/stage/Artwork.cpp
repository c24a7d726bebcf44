#include "engine/stage/Artwork.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <charconv>

#include "engine/Content.h"
#include "engine/Log.h"

namespace solvira {

namespace {

constexpr qsizetype kCacheBytes = 10 * 1024 * 1024;
// Below that, a picture takes less time to draw than to read back; an icon of 116 pixels takes up to 1.6 ms to draw
// and 0.2 ms to read.
constexpr qsizetype kKeptPixelsAtLeast = 48 * 48;
/// How much of the renderings too small to keep on disk stay in memory once no picture shows them.
constexpr qsizetype kSmallBytesKept = 256 * 1024;
constexpr qint64 kKeptBytesAtMost = 96 * 1024 * 1024;
constexpr qint64 kKeptBytesAfterPruning = 64 * 1024 * 1024;
constexpr char kKeptMagic[4] = {'S', 'V', 'R', '1'};

struct KeptHeader {
    char magic[4];
    qint32 width;
    qint32 height;
};

/// The rendering kept in that file, or null when it is missing, damaged or of another size. The image shows the file's
/// pages as the system caches them, copied only where it is painted on: a scene's backgrounds come back at each visit
/// without fresh memory to fill.
QImage readKept(const QString& file, QSize size, bool touch) {
    const int descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {};
    const qsizetype pixelBytes = qsizetype(size.width()) * size.height() * 4;
    struct stat status {};
    void* mapped = MAP_FAILED;
    if (::fstat(descriptor, &status) == 0 && status.st_size == qint64(sizeof(KeptHeader)) + pixelBytes &&
        pixelBytes > 0) {
        mapped = ::mmap(nullptr, status.st_size, PROT_READ | PROT_WRITE, MAP_PRIVATE, descriptor, 0);
    }
    // Pruning goes by this date: a rendering read at every run is the last to go, however long ago it was drawn.
    if (mapped != MAP_FAILED && touch) ::futimens(descriptor, nullptr);
    ::close(descriptor);
    if (mapped == MAP_FAILED) return {};

    const auto unmap = [](void* mapping) {
        auto* header = static_cast<KeptHeader*>(mapping);
        ::munmap(mapping, sizeof(KeptHeader) + qsizetype(header->width) * header->height * 4);
    };
    const auto* header = static_cast<const KeptHeader*>(mapped);
    if (std::memcmp(header->magic, kKeptMagic, sizeof kKeptMagic) != 0 ||
        QSize(header->width, header->height) != size) {
        ::munmap(mapped, status.st_size);
        return {};
    }
    return {static_cast<uchar*>(mapped) + sizeof(KeptHeader),
            size.width(),
            size.height(),
            size.width() * 4,
            QImage::Format_ARGB32_Premultiplied,
            unmap,
            mapped};
}

void writeKept(const QString& file, const QImage& image) {
    QSaveFile kept(file);
    KeptHeader header{{}, image.width(), image.height()};
    std::memcpy(header.magic, kKeptMagic, sizeof kKeptMagic);
    kept.setDirectWriteFallback(false);
    if (!kept.open(QIODevice::WriteOnly) || kept.write(reinterpret_cast<const char*>(&header), sizeof header) < 0 ||
        kept.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) < 0 || !kept.commit()) {
        logInfo("A rendering could not be kept in " + file + ": " + kept.errorString());
    }
}

/// Deletes the renderings read least lately once they fill more than their share of the disk, down to well below it,
/// so that the next runs need not delete more.
void prune(const QString& folder) {
    const QFileInfoList kept = QDir(folder).entryInfoList(QDir::Files, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo& file : kept) total += file.size();
    if (total <= kKeptBytesAtMost) return;
    for (auto oldest = kept.rbegin(); total > kKeptBytesAfterPruning && oldest != kept.rend(); ++oldest) {
        if (QFile::remove(oldest->filePath())) total -= oldest->size();
    }
}

QByteArray readSvg(const QString& source) {
    QFile file(contentPath(source + ".svg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Reads only the root element, since most pictures of a scene are measured long before they are drawn.
QSizeF declaredSize(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    if (!xml.readNextStartElement()) return {};
    const QXmlStreamAttributes root = xml.attributes();
    const QSizeF stated(root.value("width").toDouble(), root.value("height").toDouble());
    const QList<QStringView> box = root.value("viewBox").split(' ', Qt::SkipEmptyParts);
    return stated.isEmpty() && box.size() == 4 ? QSizeF(box[2].toDouble(), box[3].toDouble()) : stated;
}

QString keyOf(const Artwork::Request& request) {
    // Written into one string, since a scene asks for a hundred pictures at each visit. Kept renderings are named
    // after it: the same request must spell the same key from one version to the next.
    QString key;
    key.reserve(request.source.size() + 64);
    key += request.source;
    key += request.tint.name();
    for (const auto& [from, to] : request.recolor.asKeyValueRange()) {
        key += from;
        key += to.value<QColor>().name();
    }
    for (const int number : {request.size.width(), request.size.height(), request.area.x(), request.area.y(),
                             request.area.width(), request.area.height(), int(request.mirror)}) {
        std::array<char, 12> digits{};
        const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
        key += u' ';
        key += QLatin1StringView(digits.data(), end - digits.data());
    }
    return key;
}

QByteArray coloured(QByteArray svg, const Artwork::Request& request) {
    // In two passes, so that a new colour is never taken for one that is still to be replaced.
    const auto marker = [](const QString& colour) { return '{' + colour.toUtf8().toHex() + '}'; };
    for (const QString& from : request.recolor.keys()) svg.replace(from.toUtf8(), marker(from));
    for (const auto& [from, to] : request.recolor.asKeyValueRange()) {
        svg.replace(marker(from), to.value<QColor>().name().toUtf8());
    }
    return request.tint.isValid() ? svg.replace("currentColor", request.tint.name().toUtf8()) : svg;
}

}  // namespace

Artwork::Artwork() : images_(kCacheBytes) {
    keeping_.setMaxThreadCount(1);
}

void Artwork::keepInBackground(const QString& file, const QImage& image) const {
    // A run that reads the file meanwhile finds it missing, or whole.
    keeping_.start([file, image] { writeKept(file, image); });
}

void Artwork::keepRenderingsIn(const QString& folder) {
    if (!QDir().mkpath(folder)) return logInfo("Renderings are not kept: " + folder + " cannot be made");
    keptFolder_ = folder;
    keptFiles_.clear();
}

void Artwork::pruneKeptRenderings() const {
    // Listing a full folder takes milliseconds, which the first screen would wait for on one processor.
    if (!keptFolder_.isEmpty()) keeping_.start([folder = keptFolder_] { prune(folder); });
}

void Artwork::dropUnshown() {
    // A picture on the screen holds its rendering in its texture too. Small ones, which are not kept on disk and come
    // back with the next screen's buttons and badges, stay while they take little room.
    qsizetype smallBytes = 0;
    for (const QString& key : images_.keys()) {
        const QImage& image = *images_.object(key);
        if (!image.isDetached()) continue;
        const bool small = qsizetype(image.width()) * image.height() < kKeptPixelsAtLeast;
        if (small && smallBytes + image.sizeInBytes() <= kSmallBytesKept) {
            smallBytes += image.sizeInBytes();
        } else {
            images_.remove(key);
        }
    }
}

bool Artwork::keeps(QSize size) const {
    return !keptFolder_.isEmpty() && qsizetype(size.width()) * size.height() >= kKeptPixelsAtLeast;
}

QString Artwork::keptFileOf(const QString& identity) const {
    // Qt's version stands for the renderer's.
    const QByteArray name =
        QCryptographicHash::hash((identity + u' ' + QString::fromLatin1(qVersion())).toUtf8(), QCryptographicHash::Sha1)
            .toHex();
    return keptFolder_ + u'/' + QString::fromLatin1(name) + ".rgba";
}

namespace {

/// The program's date stands for the code that paints a picture, which a new version may paint otherwise.
const QString& programDate() {
    static const QString date =
        QString::number(QFileInfo(QCoreApplication::applicationFilePath()).lastModified().toMSecsSinceEpoch());
    return date;
}

QString paintedIdentity(const QString& key, QSize size) {
    return QString("painted ") + key + u' ' + QString::number(size.width()) + u'x' + QString::number(size.height()) +
           u' ' + programDate();
}

}  // namespace

QImage Artwork::readPainted(const QString& key, QSize size) const {
    return keeps(size) ? readKept(keptFileOf(paintedIdentity(key, size)), size, true) : QImage();
}

void Artwork::keepPainted(const QString& key, const QImage& image) const {
    if (keeps(image.size())) {
        keepInBackground(keptFileOf(paintedIdentity(key, image.size())),
                         image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

QSizeF Artwork::sizeOf(const QString& source) {
    if (!sizes_.contains(source)) {
        sizes_[source] = declaredSize(readSvg(source));
        if (sizes_[source].isEmpty()) contentWarning("Missing picture: " + source);
    }
    return sizes_[source];
}

QImage Artwork::render(const Request& request) {
    if (request.size.isEmpty() || sizeOf(request.source).isEmpty()) return {};
    const QString key = keyOf(request);
    if (const QImage* kept = images_.object(key)) return *kept;
    QString keptFile;
    bool firstRead = false;
    if (keeps(request.size)) {
        // A scene shows its pictures again at each visit: the file is named, and its date set, once a run.
        keptFile = keptFiles_.value(key);
        if (keptFile.isEmpty()) {
            // The file's date and size stand for its content.
            const QFileInfo svg(contentPath(request.source + ".svg"));
            keptFile = keptFileOf(key + u' ' + QString::number(svg.lastModified().toMSecsSinceEpoch()) + u' ' +
                                  QString::number(svg.size()));
            keptFiles_.insert(key, keptFile);
            firstRead = true;
        }
    }
    if (QImage image = keptFile.isEmpty() ? QImage() : readKept(keptFile, request.size, firstRead); !image.isNull()) {
        images_.insert(key, std::make_unique<QImage>(image).release(), image.sizeInBytes());
        return image;
    }

    QImage image(request.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (request.mirror) painter.setTransform(QTransform(-1, 0, 0, 1, image.width(), 0));
    QSvgRenderer(coloured(readSvg(request.source), request))
        .render(&painter, request.area.isNull() ? image.rect() : request.area);
    painter.end();

    if (!keptFile.isEmpty()) keepInBackground(keptFile, image);
    images_.insert(key, std::make_unique<QImage>(image).release(), image.sizeInBytes());
    return image;
}

}  // namespace solvira
