#pragma once

#include "core/Date.hpp"
#include "core/Record.hpp"
#include "core/Uuid.hpp"

#include <string>
#include <vector>

namespace kobble::brain {

// A guest's bond with one host pet it has met.
struct GuestBond {
    core::Uuid hostPet;
    double affinity = 0;
    bool crush = false;

    bool operator==(const GuestBond&) const = default;
    static constexpr auto fields() {
        return core::fields(core::field("hostPet", &GuestBond::hostPet),
                            core::field("affinity", &GuestBond::affinity),
                            core::field("crush", &GuestBond::crush));
    }
};

// A friend's pet staying with the household as a guest.
struct GuestStay {
    // The friends service's visit id; identifies the stay.
    std::string visit;
    // Stays the same across the pet's visits: friend id, "|", pet name.
    std::string key;
    core::Uuid guestID;
    std::string name;
    // A kind id kept as text: a guest of a kind we do not know still loads.
    std::string kind;
    std::string coat;
    std::vector<std::string> traits;
    // The friend household's display name.
    std::string home;
    core::Date arrived;
    // How welcome the guest feels, -100 to 100.
    double warmth = 0;
    // In the order of first meeting.
    std::vector<GuestBond> bonds;
    core::Date nextBeatAt;
    int beats = 0;
    int petted = 0;
    int treats = 0;
    bool extended = false;
    bool wantsHome = false;
    bool sentHome = false;

    int contacts() const { return beats + petted + treats + (extended ? 1 : 0); }

    bool operator==(const GuestStay&) const = default;
    static constexpr auto fields() {
        return core::fields(
            core::field("visit", &GuestStay::visit), core::field("key", &GuestStay::key),
            core::field("guestID", &GuestStay::guestID), core::field("name", &GuestStay::name),
            core::field("kind", &GuestStay::kind), core::field("coat", &GuestStay::coat),
            core::field("traits", &GuestStay::traits), core::field("home", &GuestStay::home),
            core::field("arrived", &GuestStay::arrived), core::field("warmth", &GuestStay::warmth),
            core::field("bonds", &GuestStay::bonds), core::field("nextBeatAt", &GuestStay::nextBeatAt),
            core::field("beats", &GuestStay::beats), core::field("petted", &GuestStay::petted),
            core::field("treats", &GuestStay::treats), core::field("extended", &GuestStay::extended),
            core::field("wantsHome", &GuestStay::wantsHome), core::field("sentHome", &GuestStay::sentHome));
    }
};

} // namespace kobble::brain
