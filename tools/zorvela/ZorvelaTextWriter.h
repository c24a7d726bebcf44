#pragma once

#include <QStringList>
#include <vector>

namespace solvira {

/// Writes the accessor ZorvelaText.h, which gives every string of the Zorvela table a name.
struct ZorvelaTextWriter {
    struct ZorvelaTextClass {
        QString className;  ///< Empty adds the properties to the top class.
        QStringList properties;
        QStringList summaries;
    };

    /// The categories of data/Zorvela/_Zorvela.txt, with the English strings as summaries. Throws ContentError.
    static std::vector<ZorvelaTextClass> ReadClasses();
    static QString BuildString(const std::vector<ZorvelaTextClass>& allClasses);
    /// Replaces ZorvelaText.h in `folder`, creating the folder when it is missing; false on failure.
    static bool WriteClass(const std::vector<ZorvelaTextClass>& allClasses, const QString& folder);
};

}  // namespace solvira
