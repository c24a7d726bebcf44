/*
 * Reads the wander area, the spots and the coats once, on construction, then reports fewer than
 * two spots or fewer than kFewestCoats coats as a failure of the field concerned.
 */
#include "games/walking/kittens/Yard.h"

#include "engine/Table.h"
#include "games/walking/kittens/KittenRules.h"

namespace solvira {

Yard::Yard() {
    const TableValue file = TableValue::load("kittens/yard.json");
    maxMinHW = QRectF(file["wanderMin"].as<QPointF>(), file["wanderMax"].as<QPointF>());
    posFinal = file["posFinal"].list<QPointF>();
    prefabsGatinhos = file["prefabsGatinhos"].toVariant().toList();
    if (posFinal.size() < 2) file["posFinal"].fail("must have two spots or more");
    if (prefabsGatinhos.size() < kFewestCoats) file["prefabsGatinhos"].fail("has too few coats for the guided level");
}

}  // namespace solvira
