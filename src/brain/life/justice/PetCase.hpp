#pragma once

#include "brain/life/justice/CourtEntry.hpp"
#include "brain/mind/reports/CaseAnswers.hpp"
#include "content/household/PoliceCrew.hpp"
#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <cstddef>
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

// The closed status of the verdict's own name.
constexpr CaseStatus statusOf(CaseVerdict verdict) {
    switch (verdict) {
    case CaseVerdict::dismissed: return CaseStatus::dismissed;
    case CaseVerdict::warning: return CaseStatus::warning;
    case CaseVerdict::timeOut: return CaseStatus::timeOut;
    case CaseVerdict::settled: return CaseStatus::settled;
    case CaseVerdict::backfired: return CaseStatus::backfired;
    }
    return CaseStatus::warning;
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
    template <class Self = CaseSubject>
    static constexpr auto fields() {
        return core::fields(
            core::field("belonging", &Self::belonging), core::field("item", &Self::item),
            core::field("topic", &Self::topic), core::field("memory", &Self::memory),
            core::field("hours", &Self::hours), core::field("other", &Self::other));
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
    std::optional<content::PoliceCrew> crew;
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
    template <class Self = PetCase>
    static constexpr auto fields() {
        return core::fields(
            core::field("id", &Self::id), core::field("kind", &Self::kind),
            core::field("reporter", &Self::reporter), core::field("accused", &Self::accused),
            core::field("subject", &Self::subject), core::field("filedDay", &Self::filedDay),
            core::field("filedAt", &Self::filedAt), core::field("status", &Self::status),
            core::field("officer", &Self::officer), core::field("crew", &Self::crew),
            core::field("decidedBy", &Self::decidedBy), core::field("decidedAt", &Self::decidedAt),
            core::field("closedDay", &Self::closedDay), core::field("minutes", &Self::minutes),
            core::field("evidence", &Self::evidence), core::field("overnight", &Self::overnight),
            core::field("supporters", &Self::supporters), core::field("court", &Self::court),
            core::field("courtMinutes", &Self::courtMinutes));
    }
};

// Most cases the household keeps and reads back.
inline constexpr std::size_t casesKept = 60;

} // namespace kobble::brain

namespace kobble::core {

template <class T>
struct JsonCodec;

// The household's cases: a case that cannot be read is logged and dropped alone, only the newest
// `casesKept` are read, and an evidence that is no fraction reads as the kind's usual one.
template <>
struct JsonCodec<std::vector<brain::PetCase>> {
    static Json encode(const std::vector<brain::PetCase>& cases);
    static std::vector<brain::PetCase> decode(const Json& j);
};

} // namespace kobble::core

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

KOBBLE_CODEC(kobble::brain::CaseSubject);
KOBBLE_CODEC(kobble::brain::PetCase);
