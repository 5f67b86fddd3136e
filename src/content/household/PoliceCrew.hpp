#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/Kind.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {

enum class PoliceVehicle { car, truck, chopper };
enum class OfficerTemper { strict, soft };
enum class OfficerRank { officer, pilot, sergeant, judge };

// "Patrol car", "Police truck", "Police helicopter", in the application's language.
std::string label(PoliceVehicle vehicle);
// Officers a vehicle brings before any sergeant or judge: a truck has room for a third.
constexpr int crewSize(PoliceVehicle vehicle) { return vehicle == PoliceVehicle::truck ? 3 : 2; }

// One member of a police crew; scenes address it by `id`.
struct PoliceOfficer {
    core::Uuid id;
    // The given name, without a title.
    std::string name;
    core::Kind kind = core::Kind::cat;
    OfficerTemper temper = OfficerTemper::strict;
    OfficerRank rank = OfficerRank::officer;

    // "Officer Maple", "Pilot Maple", "Sgt. Maple" or "Judge Maple", by rank.
    std::string title() const;
    // The traits the officer shows when it is treated as a pet, by temper.
    std::vector<std::string> traits() const;

    bool operator==(const PoliceOfficer&) const = default;
    template <class Self = PoliceOfficer>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("name", &Self::name),
                            core::field("kind", &Self::kind), core::field("temper", &Self::temper),
                            core::field("rank", &Self::rank));
    }
};

// The police that came to one hearing.
struct PoliceCrew {
    PoliceVehicle vehicle = PoliceVehicle::car;
    // In drawing order; the first leads.
    std::vector<PoliceOfficer> officers;
    std::optional<PoliceOfficer> sergeant;
    std::optional<PoliceOfficer> judge;
    // The reporter has cried wolf too often, so the crew takes its time.
    bool slow = false;

    // None only for a damaged crew without officers.
    std::optional<PoliceOfficer> lead() const;
    // The officers, then the sergeant and the judge when present.
    std::vector<PoliceOfficer> everyone() const;
    std::optional<PoliceOfficer> officer(const core::Uuid& id) const;
    // Scene role letters: "c", "d", "e" for the first three officers, "s" sergeant, "j" judge.
    std::map<std::string, core::Uuid> roles() const;

    // The string form a scene carries: compact JSON. Empty when the crew cannot be written.
    std::string encoded() const;
    // The crew of a string form; none for no text, one longer than `maxEncodedBytes`, one that does
    // not read as a crew, or one with no officers or more than `maxOfficers`.
    static std::optional<PoliceCrew> decoded(const std::optional<std::string_view>& text);
    static constexpr std::size_t maxEncodedBytes = 8192;
    static constexpr std::size_t maxOfficers = 8;

    bool operator==(const PoliceCrew&) const = default;
    template <class Self = PoliceCrew>
    static constexpr auto fields() {
        return core::fields(core::field("vehicle", &Self::vehicle), core::field("officers", &Self::officers),
                            core::field("sergeant", &Self::sergeant), core::field("judge", &Self::judge),
                            core::field("slow", &Self::slow));
    }
};

} // namespace kobble::content

template <>
struct kobble::core::EnumIds<kobble::content::PoliceVehicle> {
    static constexpr std::array<std::string_view, 3> ids{"car", "truck", "chopper"};
};

template <>
struct kobble::core::EnumIds<kobble::content::OfficerTemper> {
    static constexpr std::array<std::string_view, 2> ids{"strict", "soft"};
};

template <>
struct kobble::core::EnumIds<kobble::content::OfficerRank> {
    static constexpr std::array<std::string_view, 4> ids{"officer", "pilot", "sergeant", "judge"};
};

KOBBLE_CODEC(kobble::content::PoliceOfficer);
KOBBLE_CODEC(kobble::content::PoliceCrew);
