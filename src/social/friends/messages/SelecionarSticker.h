#pragma once

#include "engine/Component.h"
#include "platform/Preferences.h"
#include "social/friends/messages/Stickers.h"

namespace solvira {

/// The sticker picker. Each time it is shown it is back at the first page, with sticker "1" chosen.
class SelecionarSticker : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, page)
    /// The names on that page.
    STATE(QStringList, stickers)
    STATE(QString, ultimoStiker)

public:
    Q_INVOKABLE void showPage(int index) {
        page = index;
        stickers = table<Stickers>().pages.at(index);
    }

    Q_INVOKABLE void UltimoSticker(const QString& name) {
        ultimoStiker = name;
        service<Preferences>().setText("ultimoStiker", name);
        service<Preferences>().setInt("sticketToggleGroup", page);
    }

protected:
    void onEnable() override {
        showPage(0);
        UltimoSticker("1");
    }
};

}  // namespace solvira
