#pragma once

#include <QVariantList>

#include "engine/Component.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// The tutorial's starter gift: one tap opens it, the next one takes it.
class ResourceScreenTut : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, flowchartTutorial)
    STATE(bool, showGift)
    /// The box is open.
    STATE(bool, showResource)
    STATE(QVariantList, resourceIcons)

public:
    Q_INVOKABLE void ClickInteraction();

private:
    void take();
};

}  // namespace solvira
