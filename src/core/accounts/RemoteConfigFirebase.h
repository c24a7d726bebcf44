#pragma once

#include "engine/Component.h"

namespace solvira {

/// Fetches the remote configuration when it starts, at most every 12 hours. Started offline, it never finishes.
class RemoteConfigFirebase : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The fetch has ended, whatever its outcome, and its values can be read.
    STATE(bool, finishedLoading)
    STATE(bool, loadSuccess)

public:
    /// The key's active value, or its default.
    QString GetStringData(const QString& key) const;
    bool GetBoolData(const QString& key) const;
    qint64 GetLongData(const QString& key) const;

protected:
    void onStart() override;
};

}  // namespace solvira
