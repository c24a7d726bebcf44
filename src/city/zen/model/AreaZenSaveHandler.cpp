/*
 * Reads and writes the zen area's part of the save and checks it against the catalogue. A slot's
 * record holds its state and a text with type and id; the level comes from the decoration's own
 * record, so slots with the same decoration share it. loadSlot() puts the two together and falls
 * back to litter for what it cannot read. SalvaUmaDecoracao() is the way back into the save.
 */
#include "city/zen/model/AreaZenSaveHandler.h"

#include <algorithm>

#include "city/zen/model/AreaZenScriptableObj.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"

namespace solvira::AreaZenSaveHandler {

namespace {

const AreaZenData::Decoracao* decorationRecord(const QString& nome, int id) {
    const auto& records = data().decoracoes;
    const auto found = std::ranges::find(records, AreaZenData::nomeDecoracao(nome, id), &AreaZenData::Decoracao::nome);
    return found == records.end() ? nullptr : &*found;
}

// The text is "type,id", such as "Flores,2". With any other number of parts isNumber stays false
// and the slot is refused, as it is for an unknown type or one that a fixed slot does not take.
std::optional<DecoracoesAtuais> readSlot(const AreaZenSlot& slot, int state, const QString& text) {
    const QStringList parts = text.split(',');
    bool isNumber = false;
    const int id = parts.size() == 2 ? parts[1].toInt(&isNumber) : 0;
    const AreaZenObjetoSO* type = AreaZenScriptableObj::instance().GetTipo(parts[0]);
    if (!isNumber || !type || (slot.fixo && type->tipoObj != slot.tipoObj)) return std::nullopt;

    // A clean slot needs no id that exists in the catalogue, so it is settled before has() is
    // asked.
    if (state == AreaZenData::kAreaLimpa) return DecoracoesAtuais{0, AreaZenData::kNivelLimpo, type->tipoObj};
    if (state != AreaZenData::kAreaDecorada || !type->has(id)) return std::nullopt;
    // A stored level of 5 becomes 2 when the decoration has three levels, and a negative one
    // becomes 0.
    const int level = std::clamp(PegaNivelMaximo(type->tipoObj, id), 0, type->objetos[id].highestLevel());
    return DecoracoesAtuais{id, level, type->tipoObj};
}

DecoracoesAtuais loadSlot(const AreaZenCena& cena, size_t area) {
    const DecoracoesAtuais littered{.tipoObj = cena.areas[area].tipoObj};
    const AreaZenData::Cena* record = data().GetCena(cena.nomeArea);
    if (!record || area >= record->areaPossuiDecoracao.size()) return littered;
    const int state = record->areaPossuiDecoracao[area];
    // Plain litter returns here, before the text is read, and so logs no warning.
    if (state == AreaZenData::kAreaSuja) return littered;

    const QString text = area < record->decorNaCena.size() ? record->decorNaCena[area] : QString();
    if (const auto loaded = readSlot(cena.areas[area], state, text)) return *loaded;
    logWarning(QString("Slot %1 of the zen scene \"%2\" cannot be read; it is littered.").arg(area).arg(cena.nomeArea));
    return littered;
}

}  // namespace

AreaZenData& data() {
    return playerSave().areas.areaZen;
}

void VerificaSave() {
    for (const AreaZenCena& cena : AreaZenScriptableObj::instance().cenas) data().AddCena(cena.nomeArea, cena.evento);
}

void InicializaCena(const AreaZenCena& cena) {
    const AreaZenData::Cena* record = data().GetCena(cena.nomeArea);
    // A record can exist without having been filled, so its presence alone does not end the call.
    if (record && record->initialized) return;
    QStringList types;
    for (const AreaZenSlot& slot : cena.areas) types << slot.tipoObj;
    data().InicializaCena(cena.nomeArea, types, cena.evento);
}

std::vector<DecoracoesAtuais> GetDecoracoesNaCena(const AreaZenCena& cena) {
    std::vector<DecoracoesAtuais> states;
    for (size_t area = 0; area < cena.areas.size(); ++area) states.push_back(loadSlot(cena, area));
    return states;
}

int countDecorated(const QString& cena) {
    const AreaZenData::Cena* record = data().GetCena(cena);
    return record ? static_cast<int>(std::ranges::count(record->areaPossuiDecoracao, AreaZenData::kAreaDecorada)) : 0;
}

int PegaNivelMaximo(const QString& nome, int id) {
    const AreaZenData::Decoracao* record = decorationRecord(nome, id);
    return record ? record->nivel : 0;
}

bool JaComprouItem(const QString& nome, int id) {
    const AreaZenData::Decoracao* record = decorationRecord(nome, id);
    // Without a record PegaNivelMaximo() gives 0, which looks like level 0, so ownership is read
    // from the record itself.
    return record && record->nivel >= 0;
}

void SalvaUmaDecoracao(const AreaZenCena& cena, int area, const DecoracoesAtuais& state) {
    data().AddCena(cena.nomeArea, cena.evento);
    // GetCena() is dereferenced unchecked, which is why AddCena() comes first.
    data().GetCena(cena.nomeArea)->UpdateTotalDecoracoes(static_cast<int>(cena.areas.size()));
    data().UpdateDecoracaoCena(cena.nomeArea, state.tipoObj, state.decoracao, state.nivel, area,
                               state.decorated() ? AreaZenData::kAreaDecorada : AreaZenData::kAreaLimpa);
}

bool GetHubUnlockStatus() {
    return data().hubUnlocked;
}

bool hubIsEarned() {
    const int needed = AreaZenScriptableObj::instance().numeroDecoracaoDesbloqueioHub;
    return countDecorated(AreaZenScriptableObj::kQuintal) >= needed;
}

}  // namespace solvira::AreaZenSaveHandler
