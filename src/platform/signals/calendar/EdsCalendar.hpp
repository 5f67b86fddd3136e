#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// One occurrence of an event as Evolution Data Server tells it, texts already bounded.
struct EdsEvent {
    std::string itemId; // the calendar's id and the event's UID: unique across calendars
    std::optional<std::string> title;
    std::int64_t start = 0; // seconds since 1970
    std::int64_t end = 0;
    bool allDay = false;
    bool free = false;        // TRANSP:TRANSPARENT
    bool declined = false;    // the user's own attendee entry says so
    bool notAnswered = false; // needs action, or no answer at all
    std::string calendarId;
    std::string calendarTitle;
    std::optional<std::string> location;
    std::optional<std::string> url;
    std::optional<std::string> notes; // for finding a meeting link, not shown

    bool operator==(const EdsEvent&) const = default;
};

// An incomplete task (VTODO) with a due time.
struct EdsTask {
    std::string itemId;
    std::optional<std::string> title;
    std::int64_t due = 0;
    std::string listId;
    std::string listTitle;

    bool operator==(const EdsTask&) const = default;
};

// A calendar or task list, for the user to choose from.
struct EdsList {
    std::string id;
    std::string title;

    bool operator==(const EdsList&) const = default;
};

// The user's calendars and task lists in Evolution Data Server (what GNOME Calendar, Evolution and
// the online accounts keep). Every call is a blocking D-Bus call: run it on a queue of its own.
// Not safe to call from two threads at once. Its client libraries are loaded with the first one
// opened, from a module of their own (EdsModule.hpp): a desktop that never asks pays nothing.
class EdsCalendar {
public:
    enum class [[nodiscard]] Error { unreachable, refused };

    // The most of each a reading keeps: a busy calendar over the look-ahead stays far below.
    static constexpr std::size_t maxEvents = 1000;
    static constexpr std::size_t maxTasks = 500;
    static constexpr std::size_t maxLists = 64;

    // Connects to the registry of sources; unreachable when no registry answers on the session bus
    // or the module cannot be loaded.
    [[nodiscard]] static std::expected<std::unique_ptr<EdsCalendar>, Error> open();
    EdsCalendar() = default;
    virtual ~EdsCalendar() = default;
    EdsCalendar(const EdsCalendar&) = delete;
    EdsCalendar& operator=(const EdsCalendar&) = delete;

    // Occurrences overlapping [from, to), repeating events expanded, in each calendar's order.
    virtual std::vector<EdsEvent> events(std::int64_t from, std::int64_t to) = 0;
    // Incomplete tasks due within [from, to]; tasks without a due time are left out.
    virtual std::vector<EdsTask> tasks(std::int64_t from, std::int64_t to) = 0;
    virtual std::vector<EdsList> calendars() = 0;
    virtual std::vector<EdsList> taskLists() = 0;
    // A task in the default task list, due at `due` (to the minute) with an alarm at `due`.
    [[nodiscard]] virtual std::expected<void, Error> addTask(const std::string& title, std::int64_t due) = 0;

    // `changed` runs whenever a calendar or task list, or what one holds, changes. EDS tells it
    // on a thread of the calendar's own; it must only hand work on. Replaces an earlier watch.
    virtual void watch(std::function<void()> changed) = 0;
};

} // namespace kobble::platform
