#pragma once

#include <QStringList>
#include <vector>

#include "engine/Table.h"

namespace solvira {

/// The picker's pages, from data/friends/stickers.json. A sticker's picture is data/FriendMessages/<name>.svg.
struct Stickers {
    static constexpr QLatin1String kFolder{"FriendMessages/"};

    std::vector<QStringList> pages = TableValue::load("friends/stickers.json")["pages"].list<QStringList>();

    /// The name of the shipped sticker at a message's path; empty for any other path, which another player chose.
    QString nameAt(const QString& path) const {
        const QString name = path.startsWith(kFolder) ? path.mid(kFolder.size()) : QString();
        return std::ranges::any_of(pages, [&](const QStringList& page) { return page.contains(name); }) ? name
                                                                                                        : QString();
    }
};

}  // namespace solvira
