// A story's tax effect: its words on the first line (space between them), then its parameters, one
// "key=value" a line. The roles "pet", "officer" and "tipster" are bound.

#include "FuzzCheck.hpp"

#include "brain/phones/PhoneEffects.hpp"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    const auto [first, rest] = fuzz::splitFirstLine(fuzz::textOf(data, size));
    std::vector<std::string> words;
    std::istringstream line{std::string(first)};
    for (std::string word; line >> word;) words.push_back(word);
    std::map<std::string, std::string> params;
    std::istringstream lines{std::string(rest)};
    for (std::string param; std::getline(lines, param);) {
        const auto equals = param.find('=');
        if (equals != std::string::npos) params[param.substr(0, equals)] = param.substr(equals + 1);
    }
    static const std::map<std::string, core::Uuid> roles{{"pet", core::Uuid::random()},
                                                         {"officer", core::Uuid::random()},
                                                         {"tipster", core::Uuid::random()}};

    const auto visit = brain::phones::readTaxVisit(words, roles, params);
    if (!visit) return 0;
    // A tax line prints what was paid: an amount read from the story is always a real one.
    fuzz::require(!visit->crumbs || *visit->crumbs > 0, "crumbs read from a story are more than none");
    if (visit->crumbs)
        fuzz::require(brain::phones::readCrumbs(std::to_string(*visit->crumbs)) == visit->crumbs,
                      "an amount reads back as itself");
    return 0;
}
