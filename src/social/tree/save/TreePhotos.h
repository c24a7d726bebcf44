#pragma once

#include <QImage>

namespace solvira {

struct Person;

/// The relatives' photos, which stay on this device. A file's path comes from the person's id alone.
namespace TreePhotos {

/// Matches the name of every photo file.
inline constexpr const char* kNamePattern = "Arvore[0-9]*.png";

/// "Arvore<id>.png" in the data folder.
QString path(int personId);
/// The picture in a file, scaled down to a portrait's size; logs and gives a null one when it cannot be read.
QImage load(const QString& file);
/// The person's photo; null when there is none on this device.
QImage escolheFoto(const Person& person);
/// Writes the picture and notes it in the record. On failure the record stays as it was.
bool store(Person& person, const QImage& picture);
void remove(int personId);
void removeAll();

}  // namespace TreePhotos
}  // namespace solvira
