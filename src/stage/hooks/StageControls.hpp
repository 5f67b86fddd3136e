#pragma once

#include "core/Mood.hpp"
#include "core/Uuid.hpp"
#include "stage/types/HideReason.hpp"

#include <QPointF>

#include <optional>
#include <string>

namespace kobble::stage {

struct StageSettings;

// The stage as a whole, as the application drives it: hiding, putting away, its settings, where
// the pets stand and the moods they show. The controller fills it; where no stage runs nothing
// hides, no pet is put away, stands anywhere or shows a mood, and settings go nowhere.
class StageControls {
public:
    virtual ~StageControls() = default;
    virtual bool isHidden() const { return false; }
    virtual void setHidden(bool /*hidden*/, HideReason /*reason*/) {}
    // Pets put away (the pause hot key, the tray, a request): none are on the desktop.
    virtual bool isPutAway() const { return false; }
    virtual void putAway() {}
    // The pets vanish at once, without the walk home.
    virtual void poofAway() {}
    // Every setting the stage acts on, handed over at the start and whenever one of them changes.
    virtual void apply(const StageSettings& /*settings*/) {}
    // Where the pet stands, in stage points.
    virtual std::optional<QPointF> position(const core::Uuid& /*pet*/) const { return std::nullopt; }
    // The display the pet stands on now, by its UUID text.
    virtual std::optional<std::string> displayUUID(const core::Uuid& /*pet*/) const { return std::nullopt; }
    // The pet shows `mood` for `seconds`, then its own mood again.
    virtual void emote(const core::Uuid& /*pet*/, core::Mood /*mood*/, double /*seconds*/) {}
    // Every pet out goes over to the largest display (a laptop just docked to bigger ones).
    virtual void moveToLargestDisplay() {}
};

} // namespace kobble::stage
