#pragma once

#include "core/save/records/AreaData.h"
#include "core/save/records/RecursosData.h"

#include <QStringList>

#include <vector>

namespace solvira {

/// The zen area. An operation on an unknown scene or a negative area is logged and ignored.
struct AreaZenData : AreaData {
    /// The values of `Cena::areaPossuiDecoracao`.
    static constexpr int kAreaSuja = 0, kAreaLimpa = 1, kAreaDecorada = 2;
    /// The decoration levels that stand for a littered and for an empty area.
    static constexpr int kNivelSujo = -2, kNivelLimpo = -1;

    struct Cena {
        QString nomeCena;
        std::vector<int> areaPossuiDecoracao;
        std::vector<QString> decorNaCena;  ///< Per area "type,id", or empty.
        bool initialized = false;
        bool evento = false;  ///< The scene belongs to a seasonal event.

        /// Grows both lists to `totalDecoracoes` areas.
        void UpdateTotalDecoracoes(int totalDecoracoes);
    };

    struct Decoracao {
        QString nome;             ///< "type,id".
        int nivel = kNivelLimpo;  ///< The highest level reached.
    };

    bool hubUnlocked = false;
    RecursosData recursos;
    bool patched = false;  ///< The zen-area upgrade step has run.
    std::vector<Cena> cenas;
    std::vector<Decoracao> decoracoes;

    /// Opens the zen hub, marks the zen tutorials as seen and saves at once.
    void DesbloquearHub();
    /// Adds the scene when missing, prepares its untouched areas (clean in an event, else littered) and saves at once.
    void InicializaCena(const QString& cena, const QStringList& tipoObjetos, bool evento);
    /// Adds a scene record unless one of that name exists.
    void AddCena(const QString& sceneName, bool evento);
    /// The scene record of that name, or null. Valid until the next scene is added.
    Cena* GetCena(const QString& sceneName);
    /// Copies of the seasonal-event scenes, in stored order.
    std::vector<Cena> GetCenasEvento() const;

    void LimparArea(const QString& cena, int area);
    void SalvaAreaSuja(const QString& cena, int area);
    /// Records what stands in an area, and the decoration's level. The type "Fundo" is never recorded.
    void UpdateDecoracaoCena(const QString& cena, const QString& tipoObj, int id, int nivel, int area, int possuiDecor);
    /// Grows the lists of the scene at `cenaIndex` until the area `qtd` exists.
    void VerificaQtdAreas(int cenaIndex, int qtd);

    void AddDecoracao(const QString& tipoObj, int id, int nivel);
    /// Adds the decoration or raises its level; a level never goes down.
    void UpdateDecoracao(const QString& tipoObj, int id, int nivel);
    /// The stored name of a decoration.
    static QString nomeDecoracao(const QString& tipoObj, int id);

private:
    Cena* setAreaState(const QString& cena, int area, int state);
};

}  // namespace solvira
