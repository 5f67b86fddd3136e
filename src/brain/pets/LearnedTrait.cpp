#include "brain/pets/LearnedTrait.hpp"

#include "content/text/Localization.hpp"

#include "core/codec/Json.hpp"

namespace kobble::brain {

namespace {

struct LearnedTexts {
    std::string_view label;
    std::string_view profileLine;
};

// In case order.
constexpr std::array<LearnedTexts, core::caseCount<LearnedID>()> kTexts{{
    {"Night owl", "You work past midnight, so it sleeps all day."},
    {"Early bird", "You start early, so it does too."},
    {"Hates Mondays", "Your Mondays are back-to-back meetings."},
    {"Loves focus time", "It naps on your window while your timer runs."},
    {"Dark mode fan", "You like it dark. So does it."},
    {"Quiet nights", "Quiet after 10pm suits it."},
    {"Break buddy", "Stretches when you do."},
    {"Gamer buddy", "Cheers when you finish a session."},
    {"Meeting survivor", "Brings you a medal on Fridays."},
}};

const LearnedTexts& textsOf(LearnedID id) {
    return kTexts[static_cast<std::size_t>(id)];
}

} // namespace

std::string_view englishLabel(LearnedID id) {
    return textsOf(id).label;
}

std::string label(LearnedID id) {
    return content::L(textsOf(id).label);
}

std::string profileLine(LearnedID id) {
    return content::L(textsOf(id).profileLine);
}

} // namespace kobble::brain

KOBBLE_CODEC_DEFINE(kobble::brain::LearnedTrait);
