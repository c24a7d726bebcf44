#pragma once

#include <QString>

namespace solvira {

/// Why the authentication service refused a request. The numbers are the service's published codes.
enum class AuthError {
    None = 0,
    Failure = 1,
    InvalidCredential = 4,
    UserDisabled = 5,
    AccountExistsWithDifferentCredentials = 6,
    OperationNotAllowed = 7,
    EmailAlreadyInUse = 8,
    RequiresRecentLogin = 9,
    CredentialAlreadyInUse = 10,
    InvalidEmail = 11,
    WrongPassword = 12,
    TooManyRequests = 13,
    UserNotFound = 14,
    ProviderAlreadyLinked = 15,
    NoSuchProvider = 16,
    UserTokenExpired = 18,
    NetworkRequestFailed = 19,
    WeakPassword = 23,
    NoSignedInUser = 24,
    MissingEmail = 37,
    MissingPassword = 38,
};

/// Why a cloud request ended without a value.
struct CloudError {
    enum class Code {
        Cancelled,         ///< The player gave up, or a newer request took its place.
        Unavailable,       ///< Offline, timed out, or the service is down.
        NotFound,          ///< No such file, or no document to update.
        PermissionDenied,  ///< The access rules refuse it.
        Conflict,          ///< A transaction kept colliding with other writers.
        InvalidArgument,   ///< A malformed path or value.
        NotConfigured,     ///< The settings lack what this service or sign-in provider needs.
        Throttled,         ///< Too many requests.
        Auth,              ///< Refused by the authentication service: see `authError`.
        Internal,          ///< Anything else, such as an answer that makes no sense.
    };

    CloudError(Code code, QString message) : code(code), message(std::move(message)) {}
    CloudError(AuthError authError, QString message)
        : code(Code::Auth), authError(authError), message(std::move(message)) {}

    Code code;
    AuthError authError = AuthError::None;
    /// For the log, in English. Never holds a token or a password.
    QString message;
};

}  // namespace solvira
