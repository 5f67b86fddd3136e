#pragma once

#include "core/Uuid.hpp"
#include "core/time/Date.hpp"
#include "friends/records/Friend.hpp"
#include "scene/views/menus/PetMenu.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kobble::content {
struct StrayDefinition;
}
namespace kobble::stage {
struct StagePet;
}

namespace kobble::app {

// The pet of a nearby sender as its note shows it.
struct NearbyPet {
    std::string name;
    std::string kind;
    std::string coat;
    std::vector<std::string> outfit;
    bool operator==(const NearbyPet&) const = default;
};

// A note from a nearby computer that a courier pet brings.
struct NearbyNote {
    core::Uuid id;
    struct Sender {
        NearbyPet pet;
        bool operator==(const Sender&) const = default;
    } from;
    bool operator==(const NearbyNote&) const = default;
};

// The mark of a household: its initial on its colour swatch.
struct HouseholdBadge {
    std::string initial;
    std::string hex;
    std::string inkHex;
    bool operator==(const HouseholdBadge&) const = default;
};

// The friends client and its glue. Not built yet: nothing is polled, no friend is listed, nobody
// visits, no courier walks, guests have no menus, take no treats and are not sent home, and no
// visiting pet can be called back.
class Friends {
public:
    virtual ~Friends();
    // Seconds between two polls of the service.
    virtual double pollInterval() const { return 300; }
    virtual void refresh() {}
    // Makes the live link to the service reconnect at once, when there is one.
    virtual void resetLiveLink() {}

    // The friends whose friendship both sides accepted, in the service's order; none without a
    // friends identity. The model decides which of them the atlas shows, and in what order.
    virtual std::vector<friends::Friend> atlasFriends() const { return {}; }
    // Visits coming to this household, in the service's order.
    virtual std::vector<friends::Visit> incomingVisits() const { return {}; }
    // Told on the main thread after each change of the friends or the visits listed, so that open
    // views read again; a watcher that is gone is dropped.
    virtual void watch(std::weak_ptr<const std::function<void()>> /*watcher*/) {}
    // Visit id to the time until which its leaving guest stays on the stage.
    virtual std::map<std::string, core::Date> guestExit() const { return {}; }
    // Visits whose guests are no longer shown.
    virtual std::set<std::string> settledGuests() const { return {}; }
    virtual std::optional<NearbyNote> nearbyCourier() const { return std::nullopt; }

    virtual void refreshBadgeSlots() {}
    virtual HouseholdBadge badge(const std::string& /*household*/, const std::string& /*name*/) const { return {}; }
    virtual std::optional<stage::StagePet> nearbyCourierPet() const;
    virtual std::optional<scene::PetMenu> guestMenu(const core::Uuid& /*guest*/, const friends::Visit&) {
        return std::nullopt;
    }
    virtual std::optional<scene::PetMenu> strayMenu(const core::Uuid& /*guest*/, const content::StrayDefinition&) {
        return std::nullopt;
    }
    virtual void guestPetted(const friends::Visit&) {}
    virtual void nearbyCourierClicked() {}
    // Sends a treat back home with a visiting guest, and sends a guest home; `done` gets the
    // sentence that tells how it went, or none when nothing was sent.
    virtual void sendTreatBack(const friends::Visit&, std::function<void(std::optional<std::string>)> done) {
        done(std::nullopt);
    }
    virtual void sendGuestHome(const friends::Visit&, std::function<void(std::optional<std::string>)> done) {
        done(std::nullopt);
    }
    // Calls a visiting pet home early; `done` gets the sentence that tells how it went, or none when
    // no call was made.
    virtual void callBack(const core::Uuid& /*pet*/, std::function<void(std::optional<std::string>)> done) {
        done(std::nullopt);
    }
};

} // namespace kobble::app
