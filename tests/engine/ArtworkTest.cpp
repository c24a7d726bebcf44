#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine/stage/Artwork.h"

namespace solvira {
namespace {

constexpr QSize kSize{400, 200};

void write(const QString& file, const QByteArray& content) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
}

/// Dates the file as written that many seconds ago, and makes it that many bytes long when given a size.
void age(const QString& file, qint64 seconds, qint64 bytes = -1) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::ReadWrite));
    if (bytes >= 0) {
        ASSERT_TRUE(out.resize(bytes));  // Sparse: it takes no room on the disk.
    }
    ASSERT_TRUE(out.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

QByteArray halves(const char* right) {
    return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 2">)"
                      R"(<rect width="2" height="2" fill="#00ff00"/><rect x="2" width="2" height="2" fill=")") +
           right + R"("/></svg>)";
}

class KeptRenderings : public testing::Test {
protected:
    void SetUp() override { write(svg + ".svg", halves("#ff0000")); }

    /// Returns once the rendering is kept.
    QImage render() {
        Artwork artwork;
        artwork.keepRenderingsIn(kept);
        const QImage image = artwork.render({.source = svg, .size = kSize});
        artwork.finishKeeping();
        return image;
    }

    QStringList keptFiles() const { return QDir(kept).entryList(QDir::Files); }

    QTemporaryDir folder;
    const QString svg = folder.filePath("swatch");
    const QString kept = folder.filePath("kept");
};

TEST_F(KeptRenderings, AreReadByTheNextRun) {
    EXPECT_EQ(render().pixelColor(300, 100), QColor("#ff0000"));
    ASSERT_EQ(keptFiles().size(), 1);

    // Painted over, the kept rendering shows that it is what the next run reads.
    const QString file = kept + u'/' + keptFiles().front();
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadWrite));
    const QByteArray bytes = stored.readAll();
    QByteArray blue = bytes;
    for (qsizetype pixel = bytes.size() - kSize.width() * kSize.height() * 4; pixel < bytes.size(); pixel += 4) {
        blue.replace(pixel, 4, QByteArray::fromHex("ff0000ff"));  // Blue, in the little-endian order of ARGB.
    }
    stored.seek(0);
    stored.write(blue);
    stored.close();
    EXPECT_EQ(render().pixelColor(300, 100), QColor("#0000ff"));
}

TEST_F(KeptRenderings, AreDrawnAgainWhenDamagedOrWhenThePictureChanges) {
    render();
    const QString file = kept + u'/' + keptFiles().front();
    QFile(file).resize(100);
    EXPECT_EQ(render().pixelColor(300, 100), QColor("#ff0000"));
    EXPECT_EQ(QFileInfo(file).size(), 12 + kSize.width() * kSize.height() * 4);

    // Of the same size, so that only its date tells that it changed.
    write(svg + ".svg", halves("#ffff00"));
    QFile changed(svg + ".svg");
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    changed.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    changed.close();
    EXPECT_EQ(render().pixelColor(300, 100), QColor("#ffff00"));
}

TEST_F(KeptRenderings, ThoseReadLatelyOutlastPruning) {
    render();
    const QString used = kept + u'/' + keptFiles().front();
    // Drawn long ago and read at every run since, beside a rendering of another picture that no run reads now and one
    // of a recent day.
    age(used, 3 * 86400);
    age(kept + "/unread.rgba", 2 * 86400, 20 * 1024 * 1024);
    age(kept + "/recent.rgba", 3600, 78 * 1024 * 1024);
    EXPECT_EQ(render().pixelColor(300, 100), QColor("#ff0000"));

    Artwork artwork;
    artwork.keepRenderingsIn(kept);
    artwork.pruneKeptRenderings();
    artwork.finishKeeping();
    // Down to well under the limit, so that the next runs need not prune again.
    EXPECT_EQ(keptFiles(), QStringList{QFileInfo(used).fileName()});
}

TEST_F(KeptRenderings, SmallPicturesAreNotKept) {
    Artwork artwork;
    artwork.keepRenderingsIn(kept);
    EXPECT_FALSE(artwork.render({.source = svg, .size = {40, 20}}).isNull());
    artwork.finishKeeping();
    EXPECT_TRUE(keptFiles().isEmpty());
}

TEST_F(KeptRenderings, OnlyThoseStillShownStayInMemory) {
    Artwork artwork;
    const QImage shown = artwork.render({.source = svg, .size = kSize});
    artwork.render({.source = svg, .size = kSize / 2});
    // Too small to keep on disk, it is kept in memory for the next screen.
    const qsizetype small = artwork.render({.source = svg, .size = {40, 20}}).sizeInBytes();
    artwork.dropUnshown();
    EXPECT_EQ(artwork.keptBytes(), shown.sizeInBytes() + small);
    EXPECT_EQ(artwork.render({.source = svg, .size = kSize / 2}).pixelColor(150, 50), QColor("#ff0000"));
}

}  // namespace
}  // namespace solvira
