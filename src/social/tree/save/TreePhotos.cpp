/*
 * Keeps the relatives' pictures as PNG files in the data folder, one for each person id. The
 * record's photo flag, not the presence of a file, decides whether escolheFoto looks for a picture
 * at all.
 */
#include "social/tree/save/TreePhotos.h"

#include <QDir>
#include <QFile>

#include "engine/App.h"
#include "engine/Log.h"
#include "platform/Files.h"
#include "platform/Pictures.h"
#include "social/tree/save/Person.h"

namespace solvira::TreePhotos {

namespace {
constexpr int kLongestSide = 300;
}

QString path(int personId) {
    return service<Files>().path(QString("Arvore%1.png").arg(personId));
}

QImage load(const QString& file) {
    QImage picture = loadPicture(file, kLongestSide);
    if (picture.isNull()) logInfo("Couldn't load texture from " + file);
    return picture;
}

QImage escolheFoto(const Person& person) {
    return person.photo ? load(path(person.id)) : QImage();
}

bool store(Person& person, const QImage& picture) {
    // The record changes only once the file is written, so a failed write leaves the earlier flag
    // and path standing.
    if (!savePng(picture, path(person.id))) return false;
    person.photo = true;
    person.photoPath = path(person.id);
    return true;
}

void remove(int personId) {
    QFile::remove(path(personId));
}

void removeAll() {
    QDir folder(service<Files>().dataFolder());
    for (const QString& name : folder.entryList({kNamePattern}, QDir::Files)) folder.remove(name);
}

}  // namespace solvira::TreePhotos
