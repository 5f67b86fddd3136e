#pragma once

#include <cstddef>
#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kobble::platform {

// A contact's anniversary, without the year.
struct EdsAnniversary {
    std::string name; // nickname, else given name
    int month = 0;    // 1 to 12
    int day = 0;      // 1 to 31

    bool operator==(const EdsAnniversary&) const = default;
};

// The anniversaries in the user's address books in Evolution Data Server. Blocking D-Bus calls:
// run them on a queue of its own, one at a time. Loaded from the module as `EdsCalendar` is.
class EdsContacts {
public:
    enum class [[nodiscard]] Error { unreachable };

    static constexpr std::size_t maxAnniversaries = 2000;
    static constexpr std::size_t maxBooks = 32;

    // Unreachable when no registry of sources answers on the session bus or the module cannot be
    // loaded.
    [[nodiscard]] static std::expected<std::unique_ptr<EdsContacts>, Error> open();
    EdsContacts() = default;
    virtual ~EdsContacts() = default;
    EdsContacts(const EdsContacts&) = delete;
    EdsContacts& operator=(const EdsContacts&) = delete;

    // Every book's contacts in its order; a contact without a name or a date without a day or
    // month is left out. Birthdays are not anniversaries.
    virtual std::vector<EdsAnniversary> anniversaries() = 0;

    // `changed` runs, on glib's main-context thread, when a book or its contacts change.
    virtual void watch(std::function<void()> changed) = 0;
};

} // namespace kobble::platform
