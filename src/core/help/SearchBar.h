#pragma once

#include <QStringList>

#include "engine/Component.h"

namespace solvira {

/// The FAQ's search.
class SearchBar : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The phrase keys of the questions that the search leaves out.
    STATE(QStringList, hidden)
    STATE(bool, nothingFound, false)

public:
    /// Keeps the questions whose words, answer or keywords contain `input`, in any letter case.
    Q_INVOKABLE void Pesquisa(const QString& input);
};

}  // namespace solvira
