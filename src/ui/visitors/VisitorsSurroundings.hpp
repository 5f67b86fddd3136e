#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "episodes/calendar/EventCalendar.hpp"
#include "episodes/engine/EngineInput.hpp"
#include "render/look/PetLook.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::brain {
class Brain;
}
namespace kobble::content {
struct ContentBundle;
}

namespace kobble::ui {

// The ways the visitors window writes a date.
enum class VisitorDate {
    monthDay,        // "Mar 28"
    day,             // "4"
    weekdayDay,      // "Thu 2"
    weekday,         // "Thursday"
    weekdayMonthDay, // "Thursday, April 2"
};

// What the visitors window and its pictures read of the household beyond the windows' household
// door. Each call is made on the main thread and reads anew. The visitors' views fill it over the application model
// (`VisitorsViews`).
class VisitorsSurroundings {
public:
    virtual ~VisitorsSurroundings();

    virtual const content::ContentBundle& content() const = 0;
    // The event running now, else the next one after the model's clock.
    virtual std::optional<episodes::EventCalendar::ActiveEvent> runningEvent() const = 0;
    virtual std::optional<episodes::EventCalendar::ActiveEvent> nextEvent() const = 0;
    // The engine's event calendar (its everyday items and rewards); null before there is one.
    virtual const episodes::EventCalendar* eventCalendar() const = 0;
    virtual core::Calendar calendar() const = 0;
    // The language the texts are shown in ("en", "de", ...).
    virtual std::string language() const = 0;
    // The date as the user's locale writes it in that way.
    virtual std::string writtenDate(VisitorDate way, core::Date date) const = 0;
    // Whether our icon set draws a symbol of that name.
    virtual bool hasIcon(std::string_view name) const = 0;
    // How the pictures draw a stray and a pet, by id; none for one not found.
    virtual std::optional<render::PetLook> stray(std::string_view strayId) const = 0;
    virtual std::optional<render::PetLook> pet(std::string_view petId) const = 0;
};

} // namespace kobble::ui
