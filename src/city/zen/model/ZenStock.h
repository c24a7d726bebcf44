#pragma once

#include "city/zen/model/AreaZenRecurso.h"

// What the player holds of each resource. Coins are in the wallet, everything else is in the stock.

namespace solvira {

struct Resource;

int amountHeld(const Resource& resource);
void creditResource(const Resource& resource, int quantity);
/// Grows the stock with zeros until it covers the resource table.
void coverResourceTable();

/// A kind that the table lacks cannot be paid, except for coins; with an empty table nothing can.
bool canPay(const Recurso& line);
bool canPay(const Cost& cost);
/// Does not test the amount, which may go below zero. A kind that the table lacks is not charged.
void pay(const Recurso& line);

}  // namespace solvira
