#pragma once

#include "platform/sheets/Sheet.h"

class QQuickItem;

namespace solvira {

/// Shows the device services' sheets on an overlay of the stage. No view is loaded before it is needed.
class StageSheets : public SheetHost {
public:
    void present(std::unique_ptr<Sheet> sheet) override;

private:
    QQuickItem* layer_ = nullptr;
};

}  // namespace solvira
