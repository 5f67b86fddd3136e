#pragma once

#include "platform/signals/calendar/EdsCalendar.hpp"
#include "platform/signals/calendar/EdsContacts.hpp"

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Evolution Data Server's client libraries bring 33 more libraries and 10 MB with them, so
// the program does not link them: a module of their own (src/platform/eds) is loaded when the
// first calendar or address book is opened. This is all the two sides share; the module uses
// nothing else of the program, and the program lends it what it must do the program's way.
namespace kobble::platform::eds {

struct Host {
    // A text from another program as the program shows it, at most `maxCharacters` long.
    std::optional<std::string> (*shownText)(std::string_view text, int maxCharacters);
    void (*log)(std::string_view category, const std::string& message);
};

struct Entry {
    // The module and the program were built together; a stray module of another build is refused.
    int version;
    std::expected<std::unique_ptr<EdsCalendar>, EdsCalendar::Error> (*openCalendar)(const Host& host);
    std::expected<std::unique_ptr<EdsContacts>, EdsContacts::Error> (*openContacts)(const Host& host);
};

inline constexpr int entryVersion = 1;
inline constexpr const char* entrySymbol = "kobble_eds_entry";

} // namespace kobble::platform::eds

extern "C" const kobble::platform::eds::Entry* kobble_eds_entry();
