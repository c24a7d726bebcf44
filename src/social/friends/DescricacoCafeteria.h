#pragma once

#include "engine/Component.h"

namespace solvira {

/// The cafeteria's door: the friends area is open only to a signed-in player who is online.
class DescricacoCafeteria : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Entry { NoInternet, SignedOut, Open };
    Q_ENUM(Entry)

    STATE(Entry, entry, NoInternet)
    /// The menu is open, and the watch on the connection rests.
    STATE(bool, menu)
    /// A player was signed in when the scene began. Only then can the friends area open before the scene is loaded
    /// again, so only then is it built.
    STATE(bool, member)

    Q_INVOKABLE void EventTransitionAnalitics();

protected:
    void onAwake() override;
    void onFixedUpdate() override;
    /// It only looks for what events change: the network, or a sign-in.
    bool needsFrames() const override { return false; }

private:
    void SetupCafeteria();

    /// Who was signed in when the scene began.
    QString uid_;
};

}  // namespace solvira
