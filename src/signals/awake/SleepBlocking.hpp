#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace kobble::signals {

// Why the desktop would not keep the computer awake.
struct [[nodiscard]] SleepRefusal {
    std::string message;
    bool operator==(const SleepRefusal&) const = default;
};

// Keeps the computer from idle sleep, and its display on when asked. The session's adapter takes
// inhibitor locks of the login manager.
class SleepBlocking {
public:
    struct Held {
        bool screenKept = false; // the display part held too; it may fail while the system part holds
    };

    virtual ~SleepBlocking() = default;

    // Whether the system part is held now.
    virtual bool isHolding() const = 0;
    // Drops what it holds, then holds again with `reason` shown to the user. A refusal holds
    // nothing and says so: the caller must not tell anyone the computer stays awake.
    [[nodiscard]] virtual std::expected<Held, SleepRefusal> hold(std::string_view reason,
                                                                 bool keepScreenOn) = 0;
    // Drops both parts; nothing happens when nothing is held.
    virtual void release() = 0;
};

} // namespace kobble::signals
