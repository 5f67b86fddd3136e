#pragma once

#include "core/Ed25519.hpp"
#include "protocol/live/LivePoke.hpp"
#include "service/routes/HouseholdPokes.hpp"
#include "service/routes/Rates.hpp"
#include "service/store/Store.hpp"
#include "service/web/WebDesk.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::service::routes {

// What the routes work with: the store, the clock and where changes are told.
struct ServiceContext {
    store::Store& store;
    // Milliseconds since 1970.
    std::function<std::int64_t()> now;
    // None: no household is told.
    HouseholdPokes* pokes = nullptr;
    // The operator's keys for sender passes and look passes.
    core::ed25519::KeyPair deliveryPassKey;
    core::ed25519::KeyPair lookPassKey;
    // The folder of content packs ("index.json" and a file per pack), when the service offers any.
    std::optional<std::filesystem::path> packs;
    // The signed status document, as households fetch it.
    std::string status = "{}";
    // How long an invitation stays good, in milliseconds.
    std::int64_t inviteLifetime = 7 * 24 * 3600 * 1000LL;
    Rates rates{store};
    // What answers the web routes from the public sources; none when the config has no "web".
    web::WebDesk* web = nullptr;

    // Tells the household that something of the kind changed for it.
    void poke(const std::string& household, protocol::LivePoke kind) const {
        if (pokes) pokes->poke(household, kind);
    }
};

} // namespace kobble::service::routes
