#pragma once

#include "core/FriendsBounds.hpp"
#include "core/codec/DecodeError.hpp"
#include "core/text/CleanedName.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::core::bounds {

// Walks a record of the friends service and keeps the first value past its bound, named by its
// path from the top: the client so reads the service's replies, and the service the bodies
// households send, by one rule. `Records` derives from it and says in its `record` overloads which
// bound each member keeps to. Every name it walks is cleaned in place first, as a household's own
// is, so no end shows or keeps the invisible characters another sent. Every check after the first
// problem does nothing.
template <class Records>
class Walk {
public:
    std::optional<DecodeError> problem() && { return std::move(problem_); }

    // The records the client and the service both hold, whose members they name alike.
    template <class Pet>
    void petSummary(Pet& pet) {
        name("name", pet.name);
        text("kind", pet.kind);
        text("coat", pet.coat);
        text("mood", pet.mood);
        ids("outfit", pet.outfit);
    }

    template <class Summary>
    void householdSummary(Summary& summary) {
        records("zida", summary.zida, maxSummaryPets);
        text("mood", summary.mood);
        count("beefs", summary.beefs);
    }

    template <class Pet>
    void visitingPet(Pet& pet) {
        name("name", pet.name);
        text("kind", pet.kind);
        text("coat", pet.coat);
        ids("traits", pet.traits);
        ids("outfit", pet.outfit);
    }

    template <class Label>
    void crossLabel(Label& label) {
        name("pet", label.pet);
        name("otherPet", label.otherPet);
        name("otherHousehold", label.otherHousehold);
        text("label", label.label);
    }

    template <class T>
    void records(std::string_view key, std::vector<T>& items, std::size_t most) {
        check(key, items.size() <= most, "Expected at most " + std::to_string(most) + " items.");
        within(key, [&] { elements(items); });
    }

    template <class T>
    void elements(std::vector<T>& items) {
        for (std::size_t i = 0; i < items.size() && !problem_; ++i)
            within("[" + std::to_string(i) + "]", [&] { static_cast<Records&>(*this).record(items[i]); });
    }

    template <class Inner>
    void within(std::string_view key, Inner&& inner) {
        if (problem_) return;
        const auto length = path_.size();
        path_ = joined(key);
        inner();
        path_.resize(length);
    }

    void text(std::string_view key, const std::string& value, std::size_t most = maxTextBytes) {
        check(key, value.size() <= most, "Expected at most " + std::to_string(most) + " bytes.");
    }

    // Ids and codes that name something in a request: never empty.
    void code(std::string_view key, const std::string& value, std::size_t most) {
        check(key, !value.empty() && value.size() <= most,
              "Expected 1 to " + std::to_string(most) + " bytes.");
    }

    void name(std::string_view key, std::string& value) {
        if (problem_) return;
        value = cleanedName(value);
        check(key, cleanedNameLength(value) <= maxNameCharacters,
              "Expected a name of at most " + std::to_string(maxNameCharacters) + " characters.");
    }

    void ids(std::string_view key, const std::vector<std::string>& values) {
        check(key, values.size() <= maxPetIds, "Expected at most " + std::to_string(maxPetIds) + " ids.");
        for (std::size_t i = 0; i < values.size(); ++i)
            within(key, [&] { text("[" + std::to_string(i) + "]", values[i]); });
    }

    void count(std::string_view key, std::int64_t value) {
        check(key, value >= 0, "Expected a count of zero or more.");
    }

    void check(std::string_view key, bool holds, std::string message) {
        if (problem_ || holds) return;
        problem_ = DecodeError{joined(key), std::move(message)};
    }

private:
    std::string joined(std::string_view key) const {
        if (path_.empty() || key.starts_with('[')) return path_ + std::string(key);
        return path_ + "." + std::string(key);
    }

    std::string path_;
    std::optional<DecodeError> problem_;
};

} // namespace kobble::core::bounds
