/*
 * Keeps the zen scenes, the state and decoration of each of their areas, and the list of owned
 * decorations with their levels. Changes to an area go through `setAreaState`, which finds the
 * scene, makes room for the area and sets `dirty`. Only `DesbloquearHub` and `InicializaCena` ask
 * for a save themselves; after the other changes that is left to the caller.
 */
#include "core/save/records/AreaZenData.h"

#include "core/save/GeneralGameManager.h"
#include "core/save/records/Padding.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "platform/Preferences.h"

#include <algorithm>

namespace solvira {

// The two lists run in parallel, indexed by area, and have to be padded together. New areas start
// out as dirty ones.
void AreaZenData::Cena::UpdateTotalDecoracoes(int totalDecoracoes) {
    padTo(areaPossuiDecoracao, totalDecoracoes, kAreaSuja);
    padTo(decorNaCena, totalDecoracoes);
}

void AreaZenData::DesbloquearHub() {
    for (const char* key : {"OnboardingAreaZen", "TutorialAreaZen", "PresenteAreaZen"})
        service<Preferences>().setInt(key, 1);
    // Set before `saveData`, so that the save already holds the unlocking.
    hubUnlocked = dirty = true;
    GeneralGameManager::instance().saveData();
}

void AreaZenData::InicializaCena(const QString& cena, const QStringList& tipoObjetos, bool evento) {
    AddCena(cena, evento);
    Cena& record = *GetCena(cena);
    const int areas = static_cast<int>(tipoObjetos.size());
    record.UpdateTotalDecoracoes(areas);
    const int state = evento ? kAreaLimpa : kAreaSuja;
    for (int area = 0; area < areas; ++area) {
        // Areas that are already clean or decorated keep their state, so a scene can be
        // initialised again without losing progress.
        if (record.areaPossuiDecoracao[area] != kAreaSuja) continue;
        // Not covered by the next call, which ignores the type "Fundo" and would leave such an
        // area's state unset.
        setAreaState(cena, area, state);
        UpdateDecoracaoCena(cena, tipoObjetos[area], 0, evento ? kNivelLimpo : kNivelSujo, area, state);
    }
    record.initialized = dirty = true;
    GeneralGameManager::instance().saveSoon();
}

void AreaZenData::AddCena(const QString& sceneName, bool evento) {
    if (GetCena(sceneName)) return;
    Cena& cena = cenas.emplace_back();
    cena.nomeCena = sceneName;
    cena.evento = evento;
    dirty = true;
}

// Points into `cenas`, so changes made through it alter the record itself; null for an unknown
// scene.
AreaZenData::Cena* AreaZenData::GetCena(const QString& sceneName) {
    const auto found = std::ranges::find(cenas, sceneName, &Cena::nomeCena);
    return found == cenas.end() ? nullptr : &*found;
}

std::vector<AreaZenData::Cena> AreaZenData::GetCenasEvento() const {
    std::vector<Cena> events;
    std::ranges::copy_if(cenas, std::back_inserter(events), &Cena::evento);
    return events;
}

void AreaZenData::LimparArea(const QString& cena, int area) {
    setAreaState(cena, area, kAreaLimpa);
}

void AreaZenData::SalvaAreaSuja(const QString& cena, int area) {
    setAreaState(cena, area, kAreaSuja);
}

void AreaZenData::UpdateDecoracaoCena(const QString& cena, const QString& tipoObj, int id, int nivel, int area,
                                      int possuiDecor) {
    // This type takes up no area and is not listed as owned.
    if (tipoObj == "Fundo") return;
    Cena* record = setAreaState(cena, area, possuiDecor);
    if (!record) return;
    record->decorNaCena[area] = nomeDecoracao(tipoObj, id);
    UpdateDecoracao(tipoObj, id, nivel);
}

void AreaZenData::VerificaQtdAreas(int cenaIndex, int qtd) {
    if (cenaIndex < 0 || cenaIndex >= std::ssize(cenas)) {
        logWarning(QString("There is no zen scene at index %1.").arg(cenaIndex));
        return;
    }
    // `qtd` acts as the highest area index: 7 makes room for eight areas, 0 to 7.
    cenas[cenaIndex].UpdateTotalDecoracoes(qtd + 1);
    dirty = true;
}

void AreaZenData::AddDecoracao(const QString& tipoObj, int id, int nivel) {
    // Does not look for an existing entry; `UpdateDecoracao` does, and comes here only for a new
    // name.
    decoracoes.push_back({nomeDecoracao(tipoObj, id), nivel});
    dirty = true;
}

void AreaZenData::UpdateDecoracao(const QString& tipoObj, int id, int nivel) {
    const auto owned = std::ranges::find(decoracoes, nomeDecoracao(tipoObj, id), &Decoracao::nome);
    if (owned == decoracoes.end()) return AddDecoracao(tipoObj, id, nivel);
    // A level never drops: an owned decoration at level 3 stays there when 1 is passed.
    owned->nivel = std::max(owned->nivel, nivel);
    dirty = true;
}

QString AreaZenData::nomeDecoracao(const QString& tipoObj, int id) {
    // The key of the owned list and of `decorNaCena`, such as "Mesa,2" for type "Mesa" and id 2.
    return tipoObj + ',' + QString::number(id);
}

AreaZenData::Cena* AreaZenData::setAreaState(const QString& cena, int area, int state) {
    Cena* record = GetCena(cena);
    if (!record || area < 0) {
        logWarning(QString("There is no area %1 in the zen scene \"%2\".").arg(area).arg(cena));
        return nullptr;
    }
    // An area beyond the present lists is added, not refused: area 4 pads them to five entries.
    record->UpdateTotalDecoracoes(area + 1);
    record->areaPossuiDecoracao[area] = state;
    dirty = true;
    return record;
}

}  // namespace solvira
