#pragma once

#include <vector>

#include "games/puzzles/garden/GardenLevel.h"
#include "training/difficulty/Nivel.h"

namespace solvira {

/// The garden's levels (data/garden/soko<N>.xsb) with their step limits and scores (data/garden/rules.json).
/// An `index` is the level's number less one.
struct RecordesSokoPassos {
    RecordesSokoPassos();

    int passosMin(int index) const { return static_cast<int>(fases.at(index).solution.size()); }
    Nivel nivel(int index) const;
    int limiteDePassos(int index) const;
    /// The rounds of a daily challenge that advance by one level before levels are drawn.
    int PegaNiveisNormais(int index) const;
    double score(int index, int moves) const;

    std::vector<GardenLevel> fases;
    double bonusPassos = 0;
    double bonusBase = 0;
    double multiplicador = 0;
    double multiplicadorFacil = 1;
    double multiplicadorMedio = 1;
    double multiplicadorDificil = 1;
    int ultimoNivelFacil = 0;
    int ultimoNivelMedio = 0;
    int niveisNormaisFacil = 0;
    int niveisNormaisMedio = 0;
    int inicioNiveisAleatorios = 0;
    /// The free hints and undos of each attempt.
    int dicas = 0;
    int voltas = 0;
};

}  // namespace solvira
