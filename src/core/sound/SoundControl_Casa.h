#pragma once

#include "engine/Component.h"

namespace solvira {

/// The three sound switches of the options. A switch that is on means that its channel is audible.
class SoundControl_Casa : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, musicaOffToggle, true)
    STATE(bool, efeitosOffToggle, true)
    STATE(bool, narracoesOffToggle, true)

public:
    Q_INVOKABLE void MutarMusica(bool on);
    Q_INVOKABLE void MutarSfx(bool on);
    Q_INVOKABLE void MutarNarracoes(bool on);

protected:
    void onEnable() override;
    void onDestroy() override;
};

}  // namespace solvira
