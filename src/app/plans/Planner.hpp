#pragma once

#include "core/Uuid.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::helpers {
struct SchoolPlan;
struct PlannerGlance;
} // namespace kobble::helpers

namespace kobble::app {

// The school planner: the plan, its signals for the helpers and the calendar links that bring
// work into it. This object stands in where the program has none: the plan is empty, no signal
// is written, and connecting or syncing a link answers that links are not available.
class Planner {
public:
    // None on success, else the short sentence to show.
    using Answer = std::function<void(std::optional<std::string>)>;

    virtual ~Planner();
    // Once, when the live parts start: the stored plan and its signals.
    virtual void load() {}
    // Once a minute: the signals follow the clock hourly, and links are synced when due.
    virtual void minuteTick() {}
    virtual const helpers::SchoolPlan& plan() const;
    // An editor's change: stored and put in the signals.
    virtual void setPlan(helpers::SchoolPlan plan);
    // The home page's look at the school day; none for an empty plan.
    virtual std::optional<helpers::PlannerGlance> glance() const;

    virtual void connectCalendar(std::string typed, std::optional<std::string> name, Answer done);
    virtual void syncCalendar(const core::Uuid& link, Answer done);
    // With `keepRecord`, finished and past work of the link stays in the plan.
    virtual void disconnectCalendar(const core::Uuid& /*link*/, bool /*keepRecord*/) {}
    // Whether this computer still keeps the address of the connected link with that id.
    virtual bool linkHeld(const core::Uuid& /*link*/) const { return false; }
    // The label of the link an assignment's source names; none for work of no link.
    virtual std::optional<std::string> calendarTag(const std::optional<std::string>& /*source*/) const {
        return std::nullopt;
    }
};

} // namespace kobble::app
