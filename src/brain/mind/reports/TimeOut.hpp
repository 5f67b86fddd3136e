#pragma once

#include "core/codec/Codec.hpp"
#include "core/time/Date.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/codec/Record.hpp"
#include "core/Uuid.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace kobble::brain {

// How a pet sits out a sentence.
enum class SentenceKind { stool, service, grounded };

// How a time-out ended.
enum class TimeOutEnd { served, letOut, petted, cheered, interrupted, gone };

// The whole minutes a sentence of a kind may run, both ends included.
struct SentenceMinutes {
    int shortest = 0;
    int longest = 0;
    constexpr bool contains(int minutes) const { return minutes >= shortest && minutes <= longest; }
};

constexpr SentenceMinutes sentenceMinutes(SentenceKind kind) {
    switch (kind) {
    case SentenceKind::stool: return {3, 10};
    case SentenceKind::service: return {20, 30};
    case SentenceKind::grounded: return {30, 120};
    }
    return {3, 10};
}

// A sentence that ran its course or was ended kindly leaves room to make up; one cut short by a
// scene or by a pet leaving does not.
constexpr bool mayMakeUp(TimeOutEnd how) {
    return how == TimeOutEnd::served || how == TimeOutEnd::letOut || how == TimeOutEnd::petted ||
           how == TimeOutEnd::cheered;
}

// A sentence being served now. Lives in the running brain only: a restart lets everyone off.
struct TimeOut {
    core::Uuid id;
    core::Uuid pet;
    SentenceKind kind = SentenceKind::stool;
    std::optional<core::Uuid> caseID;
    std::optional<core::Uuid> other;
    bool companion = false;
    core::Date since;
    core::Date until;

    // The planned length in whole minutes, halves away from zero: 90 seconds are 2.
    int minutes() const;
    // Seconds left at `at`, never below 0.
    double remaining(core::Date at) const;
    // How far along at `at`, 0 to 1; 1 for a sentence that ends where it starts.
    double progress(core::Date at) const;

    bool operator==(const TimeOut&) const = default;
    template <class Self = TimeOut>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("pet", &Self::pet),
                            core::field("kind", &Self::kind), core::field("caseID", &Self::caseID),
                            core::field("other", &Self::other), core::field("companion", &Self::companion),
                            core::field("since", &Self::since), core::field("until", &Self::until));
    }
};

} // namespace kobble::brain

template <>
struct kobble::core::EnumIds<kobble::brain::SentenceKind> {
    static constexpr std::array<std::string_view, 3> ids{"stool", "service", "grounded"};
};

template <>
struct kobble::core::EnumIds<kobble::brain::TimeOutEnd> {
    static constexpr std::array<std::string_view, 6> ids{"served", "letOut", "petted", "cheered", "interrupted", "gone"};
};

KOBBLE_CODEC(kobble::brain::TimeOut);
