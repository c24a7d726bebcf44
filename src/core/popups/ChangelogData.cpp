/*
 * Shows the release notes as a ring of pages, opened by Changelog when the stored version text
 * differs from the running one. The pages come from a table, and showPage copies one of them into
 * the bound states.
 */
#include "core/popups/ChangelogData.h"

#include "core/save/AppVersion.h"
#include "engine/Table.h"
#include "platform/Preferences.h"

namespace solvira {

namespace {

struct ReleaseNotes {
    std::vector<TableValue> pages = TableValue::load("core/changelog.json")["pages"].items();
};

}  // namespace

void ChangelogData::Changelog() {
    Preferences& preferences = service<Preferences>();
    if (preferences.getText("changelog") == appVersion()) return;
    // Stored before opening, so a version without pages also counts as shown.
    preferences.setText("changelog", appVersion());
    open();
}

void ChangelogData::open() {
    showPage(0);
    popupChangeLog = !table<ReleaseNotes>().pages.empty();
}

void ChangelogData::showPage(int index) {
    const std::vector<TableValue>& pages = table<ReleaseNotes>().pages;
    const int count = static_cast<int>(pages.size());
    if (count == 0) return;
    // Adding count keeps the remainder from going negative: with 3 pages, -1 gives 2 and 3 gives
    // 0.
    selectedChangelog = (index + count) % count;
    const TableValue& page = pages[selectedChangelog];
    picture = page["picture"].as<QString>();
    title = page["title"].as<QString>();
    text = page["text"].as<QString>();
    textGl = QString("%1/%2").arg(selectedChangelog + 1).arg(count);
}

}  // namespace solvira
