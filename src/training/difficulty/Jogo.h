#pragma once

namespace solvira {

/// The eight games. The difficulty table and the challenge table number them differently: never cast between them.
enum class Jogo { Corrida, Gatinhos, Mercado, Jardim, Origami, Imas, Rostos, Contador };

}  // namespace solvira
