#pragma once

#include "core/time/Date.hpp"
#include "ui/home/HomeGrid.hpp"

#include <optional>
#include <string>

namespace kobble::app {
struct AppSettings;
}

namespace kobble::ui {

// The resident pet as the panel's header shows it.
struct PanelResident {
    std::string id; // the pet's, for its avatar
    std::string name;
    std::string tint; // "#RRGGBB", the pale disc behind the pet
};

// What the panel reads of the application and how it changes it. Each call is made on the main
// thread and reads anew. The panel's views fill it over the application model and what the
// program's stage lends the panel (`ModelPanel`).
class PanelSurroundings {
public:
    virtual ~PanelSurroundings();

    virtual HomeReads reads() const = 0;
    // Stores the settings whole and applies what changed.
    virtual void store(app::AppSettings settings) = 0;
    virtual std::optional<PanelResident> resident() const = 0;
    // "Miso is napping"; empty before the resident's first behaviour, and where no stage runs.
    virtual std::string residentStatus() const = 0;
    // When pets put away for a while come back by themselves, and forgetting it; none where
    // nothing keeps such a time.
    virtual std::optional<core::Date> backAt() const = 0;
    virtual void forgetReturn() = 0;
    // Why the household could not be stored; none while it is, or while storage is recovered.
    virtual std::optional<std::string> storageError() const = 0;
    virtual void saveNow() = 0;
    virtual void brb() = 0;
    virtual bool isPutAway() const = 0;
    virtual void setPutAway(bool away) = 0;
    virtual void quit() = 0;
    // Spoken by screen readers, more urgently as `priority` grows.
    virtual void announce(const std::string& text, int priority) = 0;

    // The domain of our feedback page (empty without one), and this program's version and build.
    virtual std::string domain() const = 0;
    virtual std::string version() const = 0;
    virtual std::string build() const = 0;
};

} // namespace kobble::ui
