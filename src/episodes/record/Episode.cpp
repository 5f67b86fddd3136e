/*
 * Turns stored episodes into the text shown to the user. Titles, beats and teasers go through
 * render, which translates the English template and then fills its placeholders from the
 * parameters and the given names. Callers get those names from Episode::names when pets that have
 * left should still be named. The title's wrapper and the length of the absence use the
 * application's language instead.
 */
#include "episodes/record/Episode.hpp"

#include "brain/household/FillOnce.hpp"
#include "brain/household/MemoryTemplates.hpp"
#include "brain/pets/Pet.hpp"
#include "content/text/Localization.hpp"
#include "content/text/Localizer.hpp"
#include "content/text/Translations.hpp"
#include "core/codec/Json.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cmath>
#include <string>

KOBBLE_CODEC_DEFINE(kobble::episodes::EpisodeCast);
KOBBLE_CODEC_DEFINE(kobble::episodes::EpisodeBeat);
KOBBLE_CODEC_DEFINE(kobble::episodes::Episode);

namespace kobble::episodes {
namespace {

// The text with its first character in upper case; the rest unchanged.
std::string upperFirst(std::string_view text) {
    if (text.empty()) return {};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t next = 0;
    UChar32 first = 0;
    // Moves next past the whole character, which may take several bytes, and makes first negative
    // on malformed UTF-8; such text is returned unchanged.
    U8_NEXT(bytes, next, length, first);
    if (first < 0) return std::string(text);
    char head[U8_MAX_LENGTH];
    std::int32_t headLength = 0;
    UBool failed = false;
    // Encoded into its own buffer because the capital can differ in length: the dotless "ı" takes
    // two bytes, its capital "I" one. The mapping is one character to one, so "ß" stays as it is.
    U8_APPEND(head, headLength, U8_MAX_LENGTH, u_toupper(first), failed);
    if (failed) return std::string(text);
    return std::string(head, static_cast<std::size_t>(headLength)) + std::string(text.substr(next));
}

} // namespace

EpisodeCast EpisodeCast::of(const brain::Pet& pet) {
    return EpisodeCast{pet.id, pet.name, pet.kind, pet.coat, pet.outfit};
}

std::vector<EpisodeCast> EpisodeCast::of(const std::vector<brain::Pet>& pets) {
    std::vector<EpisodeCast> cast;
    cast.reserve(pets.size());
    for (const brain::Pet& pet : pets) cast.push_back(of(pet));
    return cast;
}

std::string EpisodeBeat::text(const brain::PetNames& names) const {
    return Episode::render(templateText, params, names);
}

double Episode::awayHours() const { return awayTo.since(awayFrom) / 3600.0; }

brain::PetNames Episode::names(const brain::PetNames& current) const {
    brain::PetNames out = current;
    if (cast) {
        // emplace does not overwrite, so a pet still in the household keeps its current name even
        // if it was renamed since; a departed one gets the stored name.
        for (const EpisodeCast& member : *cast) out.emplace(member.id, member.name);
    }
    return out;
}

std::string Episode::shortTitle(const brain::PetNames& names) const {
    return render(titleTemplate, titleParams, names);
}

std::string Episode::title(const brain::PetNames& names) const {
    return content::L("Episode {number}: {title}",
                      {{"number", std::to_string(number)}, {"title", shortTitle(names)}});
}

std::optional<std::string> Episode::nextTimeText(const brain::PetNames& names) const {
    if (!nextTime) return std::nullopt;
    return render(*nextTime, nextTimeParams, names);
}

std::string Episode::awayDescription() const {
    // Rounded before the unit is chosen: 47.4 hours reads as 47 hours, 47.5 as 2 days.
    const auto hours = static_cast<long long>(std::round(awayHours()));
    if (hours < 48) {
        return content::L("You were gone {hours, plural, one {# hour} other {# hours}}",
                          {{"hours", std::to_string(hours)}});
    }
    // Whole days, rounded down: 71 hours give 2.
    return content::L("You were gone {days, plural, one {# day} other {# days}}",
                      {{"days", std::to_string(hours / 24)}});
}

std::string Episode::render(std::string_view templateText, const TemplateParams& params,
                            const brain::PetNames& names, const brain::DisplayLocale& locale,
                            const content::Translations& petTexts) {
    // "{Key}" stands for the parameter "key" with its first letter raised; an exact key wins.
    std::map<std::string, const std::string*, std::less<>> raised;
    // The map points at the values in params, which outlive this call. The key "place" is entered
    // as "Place".
    for (const auto& [key, value] : params) raised.emplace(upperFirst(key), &value);

    // Translated before filling, since the lookup needs the template with its placeholders still
    // in it.
    return brain::fillOnce(petTexts(brain::templates::current(templateText)), [&](std::string_view name) -> std::optional<std::string> {
        if (const auto exact = params.find(std::string(name)); exact != params.end())
            return brain::Memory::renderParam(exact->second, names, locale, petTexts);
        // The letter is raised after rendering. Raising the stored value would spoil a reference
        // that begins with "pet:" before it could be turned into a name.
        if (const auto upper = raised.find(name); upper != raised.end())
            return upperFirst(brain::Memory::renderParam(*upper->second, names, locale, petTexts));
        return std::nullopt;
    });
}

std::string Episode::render(std::string_view templateText, const TemplateParams& params,
                            const brain::PetNames& names) {
    return render(templateText, params, names, brain::DisplayLocale::current(), *content::Localizer::zida());
}

} // namespace kobble::episodes
