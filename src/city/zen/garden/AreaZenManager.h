#pragma once

#include "city/zen/garden/DecoracaoAreaZen.h"
#include "city/zen/menus/AreaZenEscolherCategoria.h"
#include "city/zen/menus/AreaZenMelhorarItem.h"
#include "city/zen/menus/LimparAreaZen.h"
#include "city/zen/menus/MenuDescartarItem.h"
#include "city/zen/menus/MostrarDecoracoesAreaZen.h"

namespace solvira {

/// Runs a zen scene: loads its slots, sends a tap to the right menu, spends costs and unlocks the zen hub.
class AreaZenManager : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The area's name in the catalogue.
    STATE(QString, cena, AreaZenScriptableObj::kQuintal)
    REF(solvira::LimparAreaZen, menuLimparArea)
    REF(solvira::AreaZenEscolherCategoria, menuEscolherCategoria)
    REF(solvira::MostrarDecoracoesAreaZen, menuMostrarDecoracoes)
    REF(solvira::AreaZenMelhorarItem, menuMelhorarItem)
    REF(solvira::MenuDescartarItem, menuDescartarItem)

    STATE(QString, tituloFrase)
    STATE(QString, fundo)
    /// The kinds of resource to count on screen.
    STATE(QStringList, contadores)
    /// One DecoracaoAreaZen per slot.
    STATE(QVariantList, slotsDecoracoesScript)
    STATE(bool, acoesGrid)
    /// The news that the zen hub has just been unlocked.
    STATE(bool, menuAZHub)
    /// How many more slots must be decorated for that; 0 once it is unlocked, and outside the garden.
    STATE(int, missingForHub)
    /// The garden's tutorial has something to play at this visit; else it is made only if the player asks for help.
    Q_PROPERTY(bool tutorialDue READ tutorialDue CONSTANT)

public:
    static constexpr const char* kGardenScene = "AreaZen_Quintal";
    static constexpr const char* kHubScene = "AreaZen_Hub";

    /// The stock or the wallet changed.
    static inline StaticEvent<> AtualizarRecursos;

    /// Opens the menu that suits the slot's state.
    void ClicouBotao(int area);
    /// Closes a menu, or else leaves for the zen hub or the home hub.
    Q_INVOKABLE void ClicouBotaoVoltar();
    Q_INVOKABLE void FecharTodosMenus();
    Q_INVOKABLE void AcoesPanel() { acoesGrid = !acoesGrid; }
    Q_INVOKABLE void DestacaDecoracoes();

    /// Spends every line, without testing the amounts.
    void ConsomeRecursos(const Cost& cost);
    /// Records a slot's new state and shows it.
    void UpdateDecoration(int area, const DecoracoesAtuais& state);

    static bool tutorialDue();

    const AreaZenCena& dadosCena() const { return *dadosCena_; }
    DecoracaoAreaZen& slot(int area) const { return *slots_.at(area); }

    /// The slot last tapped, on which the menus act.
    int lastArea = 0;

protected:
    void onAwake() override;
    void onStart() override { CheckHubUnlock(); }
    void onDestroy() override;

private:
    void LoadData();
    void showSlots();
    void CheckHubUnlock();
    std::vector<AreaZenMenusBase*> menus() const;

    const AreaZenCena* dadosCena_ = nullptr;
    std::vector<DecoracaoAreaZen*> slots_;
};

}  // namespace solvira
