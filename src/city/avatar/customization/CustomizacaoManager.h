#pragma once

#include "city/avatar/look/AvatarManagerV2.h"
#include "city/avatar/look/ChangeColorChar.h"

#include <QVariantList>

namespace solvira {

/// The customization screen: offers the open tab's choices, stores each as it is made, and reports a new look.
class CustomizacaoManager : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::AvatarManagerV2, avatarManager)
    REF(solvira::ChangeColorChar, changeColorChar)

    /// "genero", "cabelo", "barba", "camisa", "calca", "oculos" or "chapeu".
    STATE(QString, abaAberta, "genero")
    STATE(bool, masculino)
    /// The open tab's items as `{phrase, outfit}`, each tried on over the present look.
    STATE(QVariantList, itens)
    STATE(int, itemMarcado)
    STATE(solvira::AvatarFigure::Framing, itemFraming, AvatarFigure::Portrait)
    /// The open tab's colours as `{phrase, color}`; most tabs have none.
    STATE(QVariantList, cores)
    STATE(int, corMarcada)
    STATE(QString, coresPhrase)
    /// The daily task was counted on this visit.
    STATE(bool, desafioConcluido)

public:
    /// Raised after every choice.
    static inline StaticEvent<> clicouEmAlgo;

    Q_INVOKABLE void PegarAbaAberta(const QString& tab);
    /// Chooses and marks an item of the open tab; in the sex tab, 0 is male and 1 female.
    Q_INVOKABLE void MudarSpriteSelecao(int n);
    /// Chooses and marks a colour of the open tab.
    Q_INVOKABLE void MudarSpriteSelCores(int n);
    /// Reports a changed look and leaves for `scene`; it stays once when that completes the daily task.
    Q_INVOKABLE void VerificaMudanca(const QString& scene);

    void SetFemale();
    void SetMale();
    void SelecionarCorPele(const QString& tone);

protected:
    void onStart() override;

private:
    void GetCustom() { atOpening_ = storedLook(); }
    void store(const char* key, int number);
    void showLook();
    void showItems(const Look& look);
    void showColors(const Look& look);
    static void MudouDeRoupa();

    Look atOpening_;
    bool tutorial = false;
};

}  // namespace solvira
