#pragma once

#include <optional>
#include <string>
#include <variant>

namespace kobble::app {

// Where the cloud copies stand. Cloud copies go to a folder the user picks, which their own sync
// client carries: until one is picked they are unsupported.
enum class CloudBackupStatus { unsupported, waitingForOnline, checking, unreachable, ready };

// `paused`: protection is on but the secret keeper no longer holds the password, so no backup is
// made until it is entered again.
enum class BackupProtection { off, on, paused };

// What one request for the backup password asks for.
struct BackupPasswordPrompt {
    // A new password typed twice; `problem` says why the previous attempt was refused.
    struct Set {
        std::optional<std::string> problem;
        bool operator==(const Set&) const = default;
    };
    // The password of one protected file, named for the user; `wrong` after a try that failed.
    struct Unlock {
        std::string name;
        bool wrong = false;
        bool operator==(const Unlock&) const = default;
    };
    // The password again while protection is paused.
    struct Reenter {
        bool wrong = false;
        bool operator==(const Reenter&) const = default;
    };
    std::variant<Set, Unlock, Reenter> ask;
    bool operator==(const BackupPasswordPrompt&) const = default;
};

} // namespace kobble::app
