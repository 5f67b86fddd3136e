#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "core/Kind.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "episodes/engine/EngineFwd.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {
struct AppSettings;
enum class StarterTask;
} // namespace kobble::app
namespace kobble::protocol {
struct ServiceSwitches;
}

namespace kobble::ui {

// What every window's view model reads of the household and how it acts on it: the household's
// time, the model's copy of the brain, an input for the brain or for the household's engine, a pet
// out onto the desktop or home, sending a stray away, the web services' switches, why the household
// could not be stored, the colour a coat is drawn in, what screen readers are told, whether the
// desktop asks for less motion, the locale shown times are written in, the pets put away, the
// first-run steps done, the household's settings and letting a pet out of its time-out. One door
// for all the windows, so no window's own surroundings repeat it.
// Main thread only; each call reads anew. The windows' module fills it over the running model
// (`ModelWindowHousehold`); the ui tests fake it (`test::FakeWindowHousehold`). It outlives the
// view models made from it.
class WindowHousehold {
public:
    virtual ~WindowHousehold();

    // The household's time.
    virtual core::Date now() const = 0;
    // The model's copy of the brain; null before there is a household.
    virtual const brain::Brain* brain() const = 0;
    virtual void act(brain::BrainInput input) = 0;
    virtual void actOnEngine(episodes::EngineInput input) = 0;
    // Out onto the desktop or home, within the user's limit of pets on screen; nothing where no
    // stage runs.
    virtual void toggleOut(const core::Uuid& pet) = 0;
    // The stray waves goodbye on the desktop and leaves.
    virtual void sendStrayAway() = 0;
    // Which web services are on, as the friends service last said.
    virtual const protocol::ServiceSwitches& switches() const = 0;
    // The model's latest storage problem; none while the household's storage is sound.
    virtual std::optional<std::string> storageError() const = 0;
    // The colour a pet of this coat and kind is drawn in, a guest's or a stray's as well as ours.
    virtual std::string fur(std::string_view coat, core::Kind kind) const = 0;
    // Spoken by screen readers, more urgently as `priority` grows (50 for a success, 90 for a
    // failure).
    virtual void announce(const std::string& text, int priority) = 0;
    // The desktop asks for less motion: what moves opens on its last frame.
    virtual bool reduceMotion() const = 0;
    // The user's locale and time zone, in which shown times and weekdays are written.
    virtual brain::DisplayLocale locale() const = 0;
    // Every pet off the desktop until the user brings them back; nothing where no stage runs.
    virtual bool isPutAway() const = 0;
    virtual void setPutAway(bool away) = 0;
    // A step of the first-run checklist done.
    virtual void completeStarter(app::StarterTask task) = 0;
    // The household's settings, and storing them whole: what changed applies.
    virtual const app::AppSettings& settings() const = 0;
    virtual void setSettings(app::AppSettings settings) = 0;
    // Ends the pet's time-out now; nothing where no stage runs.
    virtual void letOut(const core::Uuid& pet) = 0;
};

} // namespace kobble::ui
