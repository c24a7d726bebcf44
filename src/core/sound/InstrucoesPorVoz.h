#pragma once

#include "engine/Component.h"

namespace solvira {

/// Reads aloud what the dialogue boxes say, while the narration is switched on.
class InstrucoesPorVoz : public Component {
protected:
    void onEnable() override;

private:
    void narrate(const QString& line);
};

}  // namespace solvira
