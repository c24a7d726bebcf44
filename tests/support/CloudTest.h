#pragma once

#include "support/AppTest.h"

namespace solvira {

class EmbeddedCloud;

/// An AppTest whose data folders share one cloud of their own.
class CloudTest : public AppTest {
protected:
    static constexpr const char* kEmail = "ana@example.com";
    static constexpr const char* kPassword = "girassol";

    CloudTest();

    /// Starts the app on the data folder of that name, `minutesLater` than the last run began.
    void useDevice(const QString& name, int minutesLater = 10, const QString& firstScene = {});
    /// Signs in, creating the account at its first use, and waits for its save.
    void signIn(const QString& email = kEmail);
    /// Completes the open social sign-in sheet with a new local login.
    void submitSocialLogin();
    /// Lets the cloud answer and the save load.
    void settle();
    static EmbeddedCloud& cloud();
};

}  // namespace solvira
