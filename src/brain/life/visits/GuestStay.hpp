#pragma once

#include "brain/life/visits/Farewell.hpp"
#include "core/time/Date.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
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
    template <class Self = GuestBond>
    static constexpr auto fields() {
        return core::fields(core::field("hostPet", &Self::hostPet),
                            core::field("affinity", &Self::affinity),
                            core::field("crush", &Self::crush));
    }
};

// A relationship label a guest takes home about one host pet: "crush", "besties" or "beef".
struct GuestLabel {
    core::Uuid hostPet;
    std::string label;
    bool operator==(const GuestLabel&) const = default;
};

// A friend's pet staying with the household as a guest.
struct GuestStay {
    static constexpr double warmFarewell = 18;
    static constexpr double quietAfter = 1200; // seconds without a contact
    static constexpr double sentHomeWarmth = 6;
    static constexpr std::size_t labelsKept = 3;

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
    Farewell farewell(core::Date now) const;
    // At most three, the strongest first; a guest that wants home takes a beef with the host it
    // likes least ahead of all.
    std::vector<GuestLabel> labels() const;

    bool operator==(const GuestStay&) const = default;
    template <class Self = GuestStay>
    static constexpr auto fields() {
        return core::fields(
            core::field("visit", &Self::visit), core::field("key", &Self::key),
            core::field("guestID", &Self::guestID), core::field("name", &Self::name),
            core::field("kind", &Self::kind), core::field("coat", &Self::coat),
            core::field("traits", &Self::traits), core::field("home", &Self::home),
            core::field("arrived", &Self::arrived), core::field("warmth", &Self::warmth),
            core::field("bonds", &Self::bonds), core::field("nextBeatAt", &Self::nextBeatAt),
            core::field("beats", &Self::beats), core::field("petted", &Self::petted),
            core::field("treats", &Self::treats), core::field("extended", &Self::extended),
            core::field("wantsHome", &Self::wantsHome), core::field("sentHome", &Self::sentHome));
    }
};

} // namespace kobble::brain

KOBBLE_CODEC(kobble::brain::GuestBond);
KOBBLE_CODEC(kobble::brain::GuestStay);
