#pragma once

#include "cloud/Document.h"
#include "social/friends/MessageBox.h"

namespace solvira {

/// Deletes all that the cloud and the device hold about the player. The device's copy goes last, and only when
/// everything else has gone, so that a failed attempt can simply be repeated.
class DeletarConta : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Stage { Idle, Asking, Deleting, Deleted };
    Q_ENUM(Stage)

    REF(solvira::MessageBox, messageBox)
    STATE(Stage, stage, Idle)

    Q_INVOKABLE void deletarConta();
    /// Signs out, forgets the preferences and closes the game.
    Q_INVOKABLE void MainMenuScene();

protected:
    void onQuit() override;

private:
    Routine deleteEverything();
    Routine removeSaves(QString uid);
    Routine listDocuments(QString uid);
    Routine freeOlderListCode(QString uid, QString code);
    Routine listFriendships(QString uid, QString code);
    static void forgetLocally();

    DocumentWrites removals_;
    bool failed_ = false;
};

}  // namespace solvira
