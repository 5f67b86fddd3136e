#pragma once

#include "brain/mind/reports/TimeOut.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::brain {

// What the judge ruled on the accused.
enum class CourtRuling { secondChance, service, grounded };

// The ruling's name, in the application's language.
std::string label(CourtRuling ruling);

// The sentence a ruling sends the accused to; none for a second chance.
constexpr std::optional<SentenceKind> sentenceOf(CourtRuling ruling) {
    switch (ruling) {
    case CourtRuling::secondChance: return std::nullopt;
    case CourtRuling::service: return SentenceKind::service;
    case CourtRuling::grounded: return SentenceKind::grounded;
    }
    return std::nullopt;
}

// The court decision a hearing plan carries; never stored.
struct CourtPlan {
    CourtRuling ruling = CourtRuling::secondChance;
    // Absent when the ruling has no sentence.
    std::optional<int> minutes;
    bool operator==(const CourtPlan&) const = default;
};

// One ruling in a pet's court history.
struct CourtEntry {
    core::Uuid id;
    int day = 0;
    CourtRuling ruling = CourtRuling::secondChance;
    std::optional<int> minutes;
    // The judge's name, without the title.
    std::string judge;
    std::optional<core::Uuid> caseID;
    // Set once the sentence has been served.
    std::optional<bool> finished;

    // "Judge Maple".
    std::string judgeTitle() const;
    // "today", "yesterday" or "3 days ago", from the household's pet day.
    std::string when(int today) const;
    // "Community service · Judge Maple · 3 days ago".
    std::string line(int today) const;

    bool operator==(const CourtEntry&) const = default;
    template <class Self = CourtEntry>
    static constexpr auto fields() {
        return core::fields(
            core::field("id", &Self::id), core::field("day", &Self::day),
            core::field("ruling", &Self::ruling), core::field("minutes", &Self::minutes),
            core::field("judge", &Self::judge), core::field("caseID", &Self::caseID),
            core::field("finished", &Self::finished));
    }
};

// Most court entries a pet's record keeps and reads back.
inline constexpr std::size_t courtKept = 8;

} // namespace kobble::brain

namespace kobble::core {

template <class T>
struct JsonCodec;

// A pet's court list: only the newest `courtKept` entries are read.
template <>
struct JsonCodec<std::vector<brain::CourtEntry>> {
    static Json encode(const std::vector<brain::CourtEntry>& entries);
    static std::vector<brain::CourtEntry> decode(const Json& j);
};

} // namespace kobble::core

template <>
struct kobble::core::EnumIds<kobble::brain::CourtRuling> {
    static constexpr std::array<std::string_view, 3> ids{"secondChance", "service", "grounded"};
};

KOBBLE_CODEC(kobble::brain::CourtEntry);
