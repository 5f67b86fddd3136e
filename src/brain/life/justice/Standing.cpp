/*
 * Sorts a trouble score into one of five bands, and gives each band a localized short name and a
 * longer sentence.
 */
#include "brain/life/justice/Standing.hpp"

#include "content/text/Localization.hpp"

namespace kobble::brain {

Standing standingOf(double score) {
    // On each side the outer band must be tested before the inner one, since 0.8 also passes the
    // 0.35 test. The limits are inclusive: exactly 0.35 is a troublemaker and exactly -0.3 a good
    // citizen, while -0.5 fails the first three tests and stops at the fourth.
    if (score >= 0.7) return Standing::menace;
    if (score >= 0.35) return Standing::troublemaker;
    if (score <= -0.7) return Standing::modelCitizen;
    if (score <= -0.3) return Standing::goodCitizen;
    return Standing::regular;
}

std::string label(Standing standing) {
    switch (standing) {
    case Standing::menace: return content::L("Menace");
    case Standing::troublemaker: return content::L("Troublemaker");
    case Standing::regular: return content::L("Regular");
    case Standing::goodCitizen: return content::L("Good citizen");
    case Standing::modelCitizen: return content::L("Model citizen");
    }
    return {};
}

std::string sentence(Standing standing) {
    switch (standing) {
    case Standing::menace: return content::L("The police know this name. Trouble follows.");
    case Standing::troublemaker: return content::L("A bit of trouble lately.");
    case Standing::regular: return content::L("Nothing on file worth mentioning.");
    case Standing::goodCitizen: return content::L("Keeps things calm around here.");
    case Standing::modelCitizen: return content::L("The police wave hello. A model citizen.");
    }
    return {};
}

} // namespace kobble::brain
