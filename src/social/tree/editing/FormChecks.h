#pragma once

#include <QDate>

#include "social/tree/editing/TreeWarning.h"
#include "social/tree/save/ArvorePeople.h"

// What the tree's three forms accept. Each check gives its first objection.

namespace solvira {

/// A whole "dd/MM/yyyy" date from 1800 to the present year.
TreeRefusal validarData(const QString& text, QDate today);
/// Whole years since a date that `validarData` accepts.
int ageOn(QDate today, const QString& birthDate);

TreeRefusal checkPlayerForm(const QString& name, const QString& date, QDate today);
TreeRefusal checkCreationForm(const ArvorePeople& tree, const QString& name, const QString& date, QDate today);
TreeRefusal checkEditForm(const ArvorePeople& tree, int id, const QString& name, const QString& date, QDate today);

}  // namespace solvira
