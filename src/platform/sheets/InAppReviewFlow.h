#pragma once

#include "engine/State.h"
#include "platform/Review.h"
#include "platform/sheets/Sheet.h"

namespace solvira {

/// A desktop has no store to rate the app in, so this offers the app's page in the browser.
class ReviewSheet : public solvira::Sheet {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the review service")
    STATE(QString, address)
    /// No browser opened: the player is shown the address instead.
    STATE(bool, failed, false)

public:
    QString view() const override { return "ReviewView"; }
    Q_INVOKABLE void openPage();
};

class InAppReviewFlow : public Review {
public:
    void launch(QObject* context, std::function<void()> finished) override;
};

}  // namespace solvira
