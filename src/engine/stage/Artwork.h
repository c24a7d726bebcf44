#pragma once

#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QThreadPool>
#include <QVariantMap>

namespace solvira {

/// Turns the SVG files of data/ into images, and keeps the latest of them.
class Artwork {
public:
    struct Request {
        /// The path under data/, without ".svg".
        QString source;
        QColor tint;
        QVariantMap recolor;
        /// Of the image, in pixels.
        QSize size;
        /// Where the drawing lies in the image; the whole image when null.
        QRect area;
        bool mirror = false;
    };

    Artwork();

    /// Keeps renderings of large pictures in that folder too, so that a scene's backgrounds are drawn once an install
    /// rather than once a run. A damaged or unwritable kept rendering is drawn again.
    void keepRenderingsIn(const QString& folder);
    /// Deletes the kept renderings read least lately, off the main thread, once they fill more than their share of the
    /// disk.
    void pruneKeptRenderings() const;
    /// Returns once the renderings being written and the pruning are done, as destroying the artwork does.
    void finishKeeping() const { keeping_.waitForDone(); }

    /// The size that the file declares; empty, with a warning, when it is missing or damaged.
    QSizeF sizeOf(const QString& source);

    /// Null when the file is missing or the size is empty.
    QImage render(const Request& request);

    /// A picture that the program painted, kept between runs as large renderings are, under a key that names all that
    /// it shows; null when none is kept at that size.
    QImage readPainted(const QString& key, QSize size) const;
    /// Keeps a painted picture for later runs, when renderings are kept and it is large enough. Like a rendering, it is
    /// written off the main thread.
    void keepPainted(const QString& key, const QImage& image) const;

    /// Forgets the renderings that no picture shows.
    void dropUnshown();

    /// The bytes of the renderings held for later requests.
    qsizetype keptBytes() const { return images_.totalCost(); }

private:
    /// Whether a rendering of that size is kept between runs.
    bool keeps(QSize size) const;
    QString keptFileOf(const QString& identity) const;
    void keepInBackground(const QString& file, const QImage& image) const;

    QString keptFolder_;
    QHash<QString, QSizeF> sizes_;
    /// The file that keeps each rendering, by the rendering's key.
    QHash<QString, QString> keptFiles_;
    QCache<QString, QImage> images_;
    /// Writes and prunes kept renderings one at a time, off the main thread, since the disk may take longer than a
    /// frame.
    mutable QThreadPool keeping_;
};

}  // namespace solvira
