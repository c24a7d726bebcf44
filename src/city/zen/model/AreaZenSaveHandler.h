#pragma once

#include <vector>

#include "core/save/records/AreaZenData.h"

namespace solvira {

struct AreaZenCena;

/// What a slot holds.
struct DecoracoesAtuais {
    int decoracao = 0;
    int nivel = AreaZenData::kNivelSujo;  ///< -2 littered, -1 clean and empty, else the decoration's level.
    QString tipoObj = "Flores";

    bool decoracaoCleaned() const { return nivel != AreaZenData::kNivelSujo; }
    bool decorated() const { return nivel >= 0; }
};

/// What the zen area's save records mean.
namespace AreaZenSaveHandler {

/// The record in the current save. Fetch it anew each time: a load replaces it.
AreaZenData& data();

/// Gives every scene of the catalogue a record.
void VerificaSave();
/// Fills the scene's record on the first visit.
void InicializaCena(const AreaZenCena& cena);

/// One state per slot of the scene. A slot whose record is missing or unreadable is littered, and a level is capped at
/// the decoration's highest.
std::vector<DecoracoesAtuais> GetDecoracoesNaCena(const AreaZenCena& cena);
/// The number of decorated slots; 0 for a scene without a record.
int countDecorated(const QString& cena);

/// The highest level that a decoration has reached; 0 without a record.
int PegaNivelMaximo(const QString& nome, int id);
/// Whether the decoration is owned.
bool JaComprouItem(const QString& nome, int id);

/// Records a clean or a decorated slot. A decoration's own level never goes down.
void SalvaUmaDecoracao(const AreaZenCena& cena, int area, const DecoracoesAtuais& state);

bool GetHubUnlockStatus();
/// Whether enough of the garden is decorated for the zen hub.
bool hubIsEarned();

}  // namespace AreaZenSaveHandler

}  // namespace solvira
