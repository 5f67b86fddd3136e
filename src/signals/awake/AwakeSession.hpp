#pragma once

#include "core/time/Date.hpp"
#include "signals/awake/AwakeInputs.hpp"
#include "signals/awake/AwakeKind.hpp"

#include <optional>
#include <variant>

namespace kobble::signals {

// When a pet keeps the computer from idle sleep: while downloads run or coding agents work, or for
// as long as the user asked. A pure state machine: it reads no clock and holds nothing itself; the
// model applies each change to its SleepBlocking.
//
// A hold that a limit (battery, heat, length) or the user ends is suppressed: no new hold starts
// until a step sees no work at all, so the same work does not start it again at once; only a
// request the user makes by hand starts meanwhile.
class AwakeSession {
public:
    struct Started {
        AwakeKind kind;
        bool keepsScreen = false;
        bool operator==(const Started&) const = default;
    };
    struct Switched {
        AwakeKind kind;
        bool operator==(const Switched&) const = default;
    };
    struct Stopped {
        AwakeEnd end;
        bool operator==(const Stopped&) const = default;
    };
    struct Unchanged {
        bool operator==(const Unchanged&) const = default;
    };
    using Change = std::variant<Unchanged, Started, Switched, Stopped>;

    static constexpr int batteryFloor = 30;       // percent, automatic holds on battery
    static constexpr int manualBatteryFloor = 15; // percent, the user's holds on battery
    static constexpr double grace = 120;          // seconds an automatic hold outlives its work
    static constexpr double longestAutomatic = 14'400;
    static constexpr double longestManual = 28'800;

    // One step.
    Change update(const AwakeInputs& inputs);
    // The user lets the computer sleep now.
    Change letGo();
    // The user asked for a hold of their own: it starts at the next step even while a let-go or a
    // limit suppresses holds. The work that was let go stays suppressed after it.
    void askedByHand() { askedByHand_ = true; }

    // The limit that forbids holding `kind` now, counting its length from `since`.
    static std::optional<AwakeEnd> limit(AwakeKind kind, const AwakeInputs& inputs,
                                         std::optional<core::Date> since);

    std::optional<AwakeKind> holding() const { return holding_; }
    bool keepsScreen() const { return keepsScreen_; }
    std::optional<core::Date> since() const { return since_; } // the first start; a switch keeps it

    bool operator==(const AwakeSession&) const = default;

private:
    Change hold(AwakeKind kind, const AwakeInputs& inputs);
    Change end(AwakeEnd why, bool suppress);

    std::optional<AwakeKind> holding_;
    bool keepsScreen_ = false;
    std::optional<core::Date> since_;
    std::optional<core::Date> lastWork_; // the last step that wanted a hold
    bool suppressed_ = false;
    bool askedByHand_ = false;
};

} // namespace kobble::signals
