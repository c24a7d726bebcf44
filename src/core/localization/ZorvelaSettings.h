/*
 * Builds the paths of the string table's files as folder, slash and name; ZorvelaManager adds the
 * extension when it loads one.
 */
#pragma once

#include <QString>

namespace solvira {

/// Where the files of the string table lie under data/.
struct ZorvelaSettings {
    static inline const QString RESOURCES_BASE_FOLDER = "Zorvela";
    static inline const QString COMPLETE_JSON_NAME = "_Zorvela";
    static inline const QString LANGUAGES_JSON_NAME = "_Languages";
    static inline const QString JSON_FILE_EXTENSION = ".txt";

    // Gives "Zorvela/_Languages", which is loaded as "Zorvela/_Languages.txt".
    static QString LanguagesJsonResourcesPath() { return GetStringFileResourcesPath(LANGUAGES_JSON_NAME); }
    static QString GetStringFileResourcesPath(const QString& fileNameNoExtension) {
        return RESOURCES_BASE_FOLDER + "/" + fileNameNoExtension;
    }
};

}  // namespace solvira
