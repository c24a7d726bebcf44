#pragma once

#include <QQmlComponent>

#include "engine/Component.h"
#include "engine/space/WorldItem.h"

namespace solvira {

/// The pins of a chain and the rope of hinged nodes that grows from each pin to the next. Declare it in a WorldView.
class LineController : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// A WorldItem with a Collider.
    REF(QQmlComponent, pin)
    /// A WorldItem with a NodesScript.
    REF(QQmlComponent, nodes)
    /// There is a pin on the board.
    STATE(bool, strung)

public:
    /// The rope has caught up with the last pin.
    bool lineOrigami() const { return !tip_; }
    /// Where the nodes are, from the first pin to the last.
    std::vector<QPointF> nodePositions() const;

    /// Adds a pin, and starts a segment towards it.
    void CriarPin(QPointF position);
    /// Takes away the last pin and the segment that leads to it.
    void RemoveNodes();

protected:
    void onFixedUpdate() override;
    /// While the rope still grows towards its newest pin.
    bool needsFrames() const override { return tip_.has_value(); }

private:
    struct Segment {
        WorldItem* pin = nullptr;
        std::vector<WorldItem*> nodesList;
    };

    void addNode();
    WorldItem* spawn(QQmlComponent& from, QPointF position, double rotation) const;

    std::vector<Segment> segments_;
    /// How far the last segment has come, while it grows.
    std::optional<QPointF> tip_;
};

}  // namespace solvira
