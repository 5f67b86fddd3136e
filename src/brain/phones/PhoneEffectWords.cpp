// How the words of a story's tax effect read; kept apart from the effects themselves so the input
// harness reads them as the brain does.
#include "brain/phones/PhoneEffects.hpp"

#include "core/codec/EnumIds.hpp"

#include <charconv>

namespace kobble::brain::phones {

namespace {

std::optional<core::Uuid> boundAt(const std::vector<std::string>& words, std::size_t at,
                                  const std::map<std::string, core::Uuid>& roles) {
    // "-" stands for no pet, whatever the story binds to it.
    if (at >= words.size() || words[at] == "-") return std::nullopt;
    const auto bound = roles.find(words[at]);
    if (bound == roles.end()) return std::nullopt;
    return bound->second;
}

std::optional<std::string> param(const std::map<std::string, std::string>& params, const std::string& key) {
    const auto found = params.find(key);
    if (found == params.end()) return std::nullopt;
    return found->second;
}

} // namespace

std::optional<int> readCrumbs(std::string_view text) {
    // from_chars takes a "-" but not a "+".
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

std::optional<TaxVisit> readTaxVisit(const std::vector<std::string>& words, const std::map<std::string, core::Uuid>& roles,
                                     const std::map<std::string, std::string>& params) {
    if (words.size() < 3) return std::nullopt;
    const auto kind = core::enumFromId<TaxKind>(words[0]);
    const auto outcome = core::enumFromId<TaxOutcome>(words[1]);
    const auto pet = boundAt(words, 2, roles);
    if (!kind || !outcome || !pet) return std::nullopt;
    TaxVisit visit{.kind = *kind, .outcome = *outcome, .pet = *pet};
    visit.officer = boundAt(words, 3, roles);
    visit.informant = boundAt(words, 4, roles);
    visit.topic = param(params, "thing");
    if (const auto belonging = param(params, "belonging")) visit.belonging = core::Uuid::parse(*belonging);
    if (const auto crumbs = param(params, "crumbs")) visit.crumbs = readCrumbs(*crumbs);
    return visit;
}

} // namespace kobble::brain::phones
