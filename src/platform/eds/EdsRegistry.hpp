#pragma once

#include "platform/eds/EdsGlib.hpp"

#include <libedataserver/libedataserver.h>

#include <memory>

namespace kobble::platform::eds {

// A reader's state over a new registry of sources, whose changes it is told of through its
// `slot`; none when no registry answers on the session bus. `State` holds `registry` and `slot`.
// Called on the thread whose loop dispatches the registry's signals.
template <class State>
std::unique_ptr<State> stateOverRegistry() {
    GErrorSlot error;
    ESourceRegistry* registry = registryAnswers(error) ? e_source_registry_new_sync(nullptr, error.out()) : nullptr;
    if (!registry) return nullptr;
    auto made = std::make_unique<State>();
    made->registry = adopt(registry);
    for (const char* signal : registrySignals) connectChange(registry, signal, made->slot, true);
    return made;
}

} // namespace kobble::platform::eds
