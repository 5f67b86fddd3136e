#pragma once

#include "brain/life/justice/TaxRecord.hpp"
#include "core/Uuid.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the words of a story's phone and tax effects read. Story content is outside input: a word
// that does not read as what its place asks for reads as nothing.
namespace kobble::brain::phones {

// A number of crumbs: decimal digits with an optional sign. Junk, overflow and amounts of 0 or less
// read as none, so the Tax Office names a real amount instead.
std::optional<int> readCrumbs(std::string_view text);

// A Tax Office visit as a tax effect's words and the story's parameters give it.
struct TaxVisit {
    TaxKind kind = TaxKind::audit;
    TaxOutcome outcome = TaxOutcome::clear;
    core::Uuid pet;
    std::optional<core::Uuid> officer;
    std::optional<core::Uuid> informant;
    std::optional<std::string> topic;
    std::optional<core::Uuid> belonging;
    std::optional<int> crumbs;

    bool operator==(const TaxVisit&) const = default;
};

// None when the kind or outcome is unknown or the pet's role is not bound.
std::optional<TaxVisit> readTaxVisit(const std::vector<std::string>& words, const std::map<std::string, core::Uuid>& roles,
                                     const std::map<std::string, std::string>& params);

} // namespace kobble::brain::phones
