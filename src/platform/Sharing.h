#pragma once

#include <QString>

namespace solvira {

struct Share {
    QString subject;
    QString text;
    QString picturePath = {};  ///< Empty shares the text alone.
};

/// The share sheet.
class Sharing {
public:
    virtual ~Sharing() = default;

    /// Opens the sheet over the current scene and returns at once.
    virtual void share(const Share& share) = 0;
};

}  // namespace solvira
