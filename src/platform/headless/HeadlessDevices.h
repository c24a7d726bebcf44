/*
 * Replaces the device's services for runs without a screen or sound card. Each class notes what
 * the game asks for in one shared Headless, and some read from it how to answer. They hold it by
 * reference, so it must outlive them.
 */
#pragma once

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/Reply.h"
#include "platform/ScheduledNotifications.h"
#include "platform/headless/Headless.h"
#include "platform/sheets/InAppGallery.h"
#include "platform/sheets/InAppSharing.h"

namespace solvira {

class HeadlessDevice : public Device {
public:
    HeadlessDevice(Headless& outside, Language language) : outside_(outside), language_(language) {}

    Language language() const override { return language_; }
    void keepScreenAwake(bool awake) override { outside_.screenKeptAwake = awake; }

private:
    Headless& outside_;
    Language language_;
};

class HeadlessAudio : public Audio {
public:
    explicit HeadlessAudio(Headless& outside) : outside_(outside) {}

    void stopEffects() override {}
    void stopNarration() override {}
    void pauseNarration(bool) override {}

private:
    void startMusic(const Clip& clip) override {
        // Music started at zero gain is not noted, so the list holds what could be heard. Effects
        // and narration are noted without such a check here.
        if (gain(Channel::Music) > 0) outside_.sounds << clip.name;
    }
    void haltMusic() override {}
    void startEffect(const Clip& clip) override { outside_.sounds << clip.name; }
    void startNarration(const QString& text, Language) override { outside_.narrations << text; }
    void gainsChanged() override {}

    Headless& outside_;
};

class HeadlessPicker : public QObject, public InAppGallery {
public:
    // Kept inside its folder, so that what a run sees does not depend on the rest of the machine.
    HeadlessPicker(Headless& outside, const QString& folder) : InAppGallery(folder, folder), outside_(outside) {}

    // Answers from the prepared list while it lasts, using up one entry per call; after that the
    // real gallery opens.
    void pick(const QString& title, QObject* context, Answer answer) override {
        if (outside_.picturesToPick.isEmpty()) return InAppGallery::pick(title, context, std::move(answer));
        // Goes through the reply's later instead of calling the answer inside pick.
        Reply<const QString&>(context, std::move(answer)).later(this, outside_.picturesToPick.takeFirst());
    }

private:
    Headless& outside_;
};

class HeadlessNotifications : public ScheduledNotifications {
public:
    HeadlessNotifications(Headless& outside, QString path)
        : ScheduledNotifications(std::move(path)), outside_(outside) {}

    // The list stands for what is on display now, not for all that was ever shown.
    void cancelAllDisplayed() override { outside_.displayedNotifications.clear(); }
    std::optional<QString> lastIntentData() const override { return std::nullopt; }

private:
    void display(const Notification& notification, const NotificationChannel&) override {
        outside_.displayedNotifications.push_back(notification);
    }

    Headless& outside_;
};

class HeadlessSharing : public InAppSharing {
public:
    HeadlessSharing(Headless& outside, QString picturesFolder)
        : InAppSharing(std::move(picturesFolder)), outside_(outside) {}

    // Notes the share first and then still passes it to InAppSharing, so a run can also go through
    // the in-app way of sharing.
    void share(const Share& share) override {
        outside_.shares.push_back(share);
        InAppSharing::share(share);
    }

private:
    Headless& outside_;
};

class HeadlessLinks : public Links {
public:
    explicit HeadlessLinks(Headless& outside) : outside_(outside) {}

private:
    // Without a browser it returns false and notes nothing, so openedLinks holds only links whose
    // launch succeeded.
    bool launch(const QUrl& url) override {
        if (outside_.hasBrowser) outside_.openedLinks << url.toString();
        return outside_.hasBrowser;
    }

    Headless& outside_;
};

}  // namespace solvira
