#pragma once

#include "brain/life/CourtEntry.hpp"
#include "brain/life/PoliceCrew.hpp"
#include "core/Date.hpp"
#include "core/EnumIds.hpp"
#include "core/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {

// What a case complains about.
enum class CaseKind { lateLoan, damage, heist, prank, caper, leak, subtweet, catfish, ruckus, fuss };

// Open and hearing are alive; the other five are closed, one per verdict.
enum class CaseStatus { open, hearing, dismissed, warning, timeOut, settled, backfired };

// Who closed a case.
enum class CaseDecider { officer, user };

constexpr bool isAlive(CaseStatus status) {
    return status == CaseStatus::open || status == CaseStatus::hearing;
}

// What a case is about.
struct CaseSubject {
    std::optional<core::Uuid> belonging;
    // A text key, localized when shown.
    std::optional<std::string> item;
    // Told where `item` is absent.
    std::string topic;
    std::optional<core::Uuid> memory;
    // Late loans: whole hours since the thing was borrowed.
    std::optional<int> hours;
    // A third pet: a caper's accomplice, the pet a ruckus went after.
    std::optional<core::Uuid> other;

    bool operator==(const CaseSubject&) const = default;
    static constexpr auto fields() {
        return core::fields(
            core::field("belonging", &CaseSubject::belonging), core::field("item", &CaseSubject::item),
            core::field("topic", &CaseSubject::topic), core::field("memory", &CaseSubject::memory),
            core::field("hours", &CaseSubject::hours), core::field("other", &CaseSubject::other));
    }
};

// One pet's complaint against another, from filing to its close.
struct PetCase {
    core::Uuid id;
    CaseKind kind = CaseKind::fuss;
    core::Uuid reporter;
    core::Uuid accused;
    CaseSubject subject;
    int filedDay = 0;
    core::Date filedAt;
    CaseStatus status = CaseStatus::open;
    std::optional<core::Uuid> officer;
    std::optional<PoliceCrew> crew;
    std::optional<CaseDecider> decidedBy;
    std::optional<core::Date> decidedAt;
    std::optional<int> closedDay;
    // The time-out the verdict gave, when no court followed.
    std::optional<int> minutes;
    // Strength of the case as a fraction.
    double evidence = 0;
    std::optional<bool> overnight;
    // Pets drawn in on the accused's side.
    std::optional<std::vector<core::Uuid>> supporters;
    std::optional<CourtRuling> court;
    std::optional<int> courtMinutes;

    // The reporter, the accused, the officer or a supporter.
    bool involves(const core::Uuid& pet) const;
    // The reporter is one of the two and the accused the other.
    bool isBetween(const core::Uuid& a, const core::Uuid& b) const {
        return (reporter == a && accused == b) || (reporter == b && accused == a);
    }

    bool operator==(const PetCase&) const = default;
    static constexpr auto fields() {
        return core::fields(
            core::field("id", &PetCase::id), core::field("kind", &PetCase::kind),
            core::field("reporter", &PetCase::reporter), core::field("accused", &PetCase::accused),
            core::field("subject", &PetCase::subject), core::field("filedDay", &PetCase::filedDay),
            core::field("filedAt", &PetCase::filedAt), core::field("status", &PetCase::status),
            core::field("officer", &PetCase::officer), core::field("crew", &PetCase::crew),
            core::field("decidedBy", &PetCase::decidedBy), core::field("decidedAt", &PetCase::decidedAt),
            core::field("closedDay", &PetCase::closedDay), core::field("minutes", &PetCase::minutes),
            core::field("evidence", &PetCase::evidence), core::field("overnight", &PetCase::overnight),
            core::field("supporters", &PetCase::supporters), core::field("court", &PetCase::court),
            core::field("courtMinutes", &PetCase::courtMinutes));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::CaseKind> {
    static constexpr std::array<std::string_view, 10> ids{
        "lateLoan", "damage", "heist", "prank", "caper", "leak", "subtweet", "catfish", "ruckus", "fuss",
    };
};

template <>
struct kobble::core::EnumIds<kobble::brain::CaseStatus> {
    static constexpr std::array<std::string_view, 7> ids{
        "open", "hearing", "dismissed", "warning", "timeOut", "settled", "backfired",
    };
};

template <>
struct kobble::core::EnumIds<kobble::brain::CaseDecider> {
    static constexpr std::array<std::string_view, 2> ids{"officer", "user"};
};
