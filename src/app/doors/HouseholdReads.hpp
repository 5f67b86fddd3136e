#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"
#include "helpers/state/HelperState.hpp"
#include "render/look/PetLook.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace kobble::content {
struct ContentBundle;
struct HelperCatalog;
}
namespace kobble::helpers {
struct HelperPreferences;
}
namespace kobble::persistence {
class AppDatabase;
}

namespace kobble::app {

struct AppSettings;

// What a feature reads of the household as the main thread holds it. Every read answers anew: a
// reference it returns stays good until the next change of that part comes back to the main
// thread (the brain's copy after each engine change, the settings after each `setSettings`), so a
// caller reads again rather than keeping one across a change.
class HouseholdReads {
public:
    virtual ~HouseholdReads();

    // The main thread's copy of the brain, as of the last engine change that came back.
    virtual const brain::Brain& brain() const = 0;
    // The stored settings, as of the last `setSettings`.
    virtual const AppSettings& settings() const = 0;
    // The helpers the user chose: the groups and each helper's own setting.
    virtual helpers::HelperPreferences preferences() const = 0;
    // The helpers' focus or study run under way, if any.
    virtual std::optional<helpers::HelperState::Focus> focus() const = 0;
    // The content folder's catalogs, lines and translations, the same for the whole run.
    virtual const content::ContentBundle& content() const = 0;
    // The helper catalogue as the views show it, with the friends service's coming-soon marks.
    virtual const content::HelperCatalog& helperCatalog() const = 0;
    // The name of every pet that may appear on the stage, the household's and its guests', by id.
    virtual std::map<core::Uuid, std::string> names() const = 0;
    // The pet is away on one of the household life's errands (a vacation, a loan, a school run).
    virtual bool onErrand(const core::Uuid& pet) const = 0;
    // The pet holds something for the user.
    virtual bool holding(const core::Uuid& pet) const = 0;
    // How a pet on the stage looks there, the household's or a guest; none for one not there.
    virtual std::optional<render::PetLook> look(const core::Uuid& pet) const = 0;
    // The user asked for a calm day, and it is still that pet day.
    virtual bool gentleDayOn() const = 0;
    // The live parts have started: the stage has its pets and the loop runs.
    virtual bool started() const = 0;
    // The household may be written now: its storage was read, and no restore or import is
    // replacing it. A feature that stores something of its own asks this before each write.
    virtual bool writable() const = 0;
    // The household's database; none while none is open (storage recovery, the tests of a
    // feature that stores nothing): then nothing is stored.
    virtual std::shared_ptr<persistence::AppDatabase> database() const = 0;
};

} // namespace kobble::app
