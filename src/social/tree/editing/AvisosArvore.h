#pragma once

#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// Has a flowchart say the tree's warnings.
class AvisosArvore : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, flowchart)

public:
    Q_INVOKABLE void mostraTexto(const QString& text);

protected:
    void onEnable() override;
};

}  // namespace solvira
