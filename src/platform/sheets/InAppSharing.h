#pragma once

#include <QImage>
#include <QPointer>

#include "engine/State.h"
#include "platform/Sharing.h"
#include "platform/sheets/Sheet.h"

namespace solvira {

/// Shows what is shared, and lets the player copy it or keep the picture.
class ShareSheet : public solvira::Sheet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the sharing service")
    Q_PROPERTY(bool hasPicture READ hasPicture CONSTANT)
    Q_PROPERTY(double pictureAspect READ pictureAspect CONSTANT)

public:
    enum Outcome { Nothing, TextCopied, PictureCopied, Saved, SaveFailed };
    Q_ENUM(Outcome)

    STATE(QString, subject)
    STATE(QString, text)
    STATE(QString, picturePath)
    /// Of the player's last action.
    STATE(Outcome, outcome, Nothing)
    /// The name of the folder that save() writes to.
    STATE(QString, folderName)

    ShareSheet(const Share& share, QString picturesFolder);

    QString view() const override { return "ShareView"; }
    bool hasPicture() const { return !picture_.isNull(); }
    double pictureAspect() const { return hasPicture() ? double(picture_.width()) / picture_.height() : 1; }

    Q_INVOKABLE void copyText();
    Q_INVOKABLE void copyPicture();
    /// Writes the picture under a name that no file has yet; saving again adds no second copy.
    Q_INVOKABLE void save();

private:
    QImage picture_;
    QString picturesFolder_;
    QString savedPath_;
};

class InAppSharing : public Sharing {
public:
    explicit InAppSharing(QString picturesFolder) : picturesFolder_(std::move(picturesFolder)) {}

    void share(const Share& share) override;

private:
    QString picturesFolder_;
    QPointer<Sheet> sheet_;
};

}  // namespace solvira
