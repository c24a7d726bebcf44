#pragma once

#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// What a press on a person's card does.
class ArvorePersonControl : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, personId)
    /// The card inside the action panel, which stands for the selected person.
    STATE(bool, _fake)
    REF(solvira::Flowchart, tutorial)

public:
    /// The first relative, whom the tutorial talks about.
    static constexpr int kFirstRelative = 1;

    /// The person with this id is selected.
    static inline StaticEvent<int> idPerson;
    /// Asks to centre on the person with this id; with `Person::kNobody`, to close the action panel.
    static inline StaticEvent<int> movePessoa;

    Q_INVOKABLE void press();
};

}  // namespace solvira
