#pragma once

#include "signals/SignalKinds.hpp"

#include <functional>
#include <memory>

namespace kobble::signals {

struct SignalEvent;
struct SignalSnapshot;

namespace detail {
struct HubState;
}

// A change of the snapshot. It runs under the hub's lock: keep it short and never call back into
// the hub from it.
using SnapshotMutation = std::function<void(SignalSnapshot&)>;

// What a source holds of the hub: a weak reach that writes into it while it lives and does
// nothing once it is gone, so a source never keeps the hub alive nor calls into a dead one.
class HubHandle {
public:
    HubHandle() = default; // reaches no hub
    explicit HubHandle(std::weak_ptr<detail::HubState> state) : state_(std::move(state)) {}

    // As SignalHub::update and SignalHub::emit.
    void update(const SnapshotMutation& mutation) const;
    void emit(const SignalEvent& event) const;
    // Reads the live snapshot into `out`; false, leaving it alone, when the hub is gone.
    bool read(SignalSnapshot& out) const;
    // The kinds the hub's readers need now; none once the hub is gone.
    SignalKinds needed() const;

private:
    std::weak_ptr<detail::HubState> state_;
};

} // namespace kobble::signals
