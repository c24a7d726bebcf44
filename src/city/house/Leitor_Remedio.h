#pragma once

#include <QVariantList>
#include <vector>

#include "engine/Component.h"

namespace solvira {

struct Remedy {
    QString nome;
    QString barcode;
};

/// The medications of data/house/remedios.json.
struct RemedyCollection {
    std::vector<Remedy> remedies;

    void loadFromFile();
    /// Malformed text, or a "remedios" that is no array, leaves the list empty; a missing key gives the empty text.
    void loadFromJson(const QByteArray& text);
};

/// The medication list that the bedroom's cabinet shows.
class Leitor_Remedio : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Objects with `nome` and `barcode`.
    STATE(QVariantList, remedios)

protected:
    void onStart() override;
};

}  // namespace solvira
