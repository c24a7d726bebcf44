#pragma once

#include "engine/Component.h"

namespace solvira {

/// The release notes (data/core/changelog.json), shown once for each version of the app.
class ChangelogData : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The popup is open.
    STATE(bool, popupChangeLog, false)
    /// The page on show: its picture, the phrase keys of its words, and its counter ("1/3").
    STATE(QString, picture)
    STATE(QString, title)
    STATE(QString, text)
    STATE(QString, textGl)

public:
    /// Opens the popup, unless this version's notes have been shown.
    Q_INVOKABLE void Changelog();
    Q_INVOKABLE void open();
    Q_INVOKABLE void close() { popupChangeLog = false; }
    /// Both wrap around.
    Q_INVOKABLE void NextChangelog() { showPage(selectedChangelog + 1); }
    Q_INVOKABLE void PreviousChangelog() { showPage(selectedChangelog - 1); }

private:
    void showPage(int index);

    int selectedChangelog = 0;
};

}  // namespace solvira
