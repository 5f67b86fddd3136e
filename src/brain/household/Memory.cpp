#include "brain/household/Memory.hpp"

#include "brain/household/FillOnce.hpp"
#include "brain/household/MemoryTemplates.hpp"
#include "content/text/Localization.hpp"
#include "content/text/Translations.hpp"

#include "core/codec/Json.hpp"
#include "core/time/ClockTexts.hpp"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace kobble::brain {
namespace {

constexpr std::string_view kPetPrefix = "pet:";
constexpr std::string_view kTimePrefix = "t:";
constexpr std::string_view kWeekdayPrefix = "wd:";

// Seconds since 1970 in plain decimal or exponent notation, nothing around them. Values that are
// not finite name no moment and are left to show as plain text.
std::optional<double> readSeconds(std::string_view text) {
    double seconds = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    if (error != std::errc{} || stop != end || !std::isfinite(seconds)) return std::nullopt;
    return seconds;
}

// None when ICU cannot write the moment, which then shows as plain text.
std::optional<std::string> written(std::string text) {
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

std::optional<std::string> shortTime(double seconds, const DisplayLocale& locale) {
    return written(core::ClockTexts{.calendar = locale.calendar, .locale = locale.id}.time(core::Date{seconds}));
}

std::optional<std::string> weekdayName(double seconds, const DisplayLocale& locale) {
    return written(core::ClockTexts{.calendar = locale.calendar, .locale = locale.id}.weekdayName(core::Date{seconds}));
}

std::string wholeSeconds(core::Date at) {
    return fmt::format("{:.0f}", std::trunc(at.secondsSince1970));
}

} // namespace

Memory Memory::make(core::Uuid id, core::Uuid owner, int day, core::Date at, MemoryKind kind,
                    std::vector<core::Uuid> actors, std::string templateText,
                    std::map<std::string, std::string> params, std::optional<double> salience, bool isGrudge,
                    bool resolved) {
    return Memory{id,
                  owner,
                  day,
                  at,
                  kind,
                  std::move(actors),
                  std::move(templateText),
                  std::move(params),
                  salience.value_or(startSalience(kind)),
                  isGrudge,
                  resolved};
}

std::string Memory::petParam(core::Uuid pet) {
    return std::string(kPetPrefix) + pet.text();
}

std::string Memory::timeParam(core::Date at) {
    return std::string(kTimePrefix) + wholeSeconds(at);
}

std::string Memory::weekdayParam(core::Date at) {
    return std::string(kWeekdayPrefix) + wholeSeconds(at);
}

std::string Memory::render(const PetNames& names, const DisplayLocale& locale,
                           const content::Translations& petTexts) const {
    // Counts first, by the plain digits they were stored as; names and times go in after.
    const std::string counted =
        content::Translations::fillCounts(petTexts(templates::current(templateText)), params, petTexts.language);
    return fillOnce(counted, [&](std::string_view name) -> std::optional<std::string> {
        const auto param = params.find(std::string(name));
        if (param == params.end()) return std::nullopt;
        return renderParam(param->second, names, locale, petTexts);
    });
}

std::string Memory::renderParam(std::string_view value, const PetNames& names, const DisplayLocale& locale,
                                const content::Translations& petTexts) {
    if (value.starts_with(kPetPrefix)) {
        if (const auto pet = core::Uuid::parse(value.substr(kPetPrefix.size()))) {
            const auto name = names.find(*pet);
            return name != names.end() ? name->second : content::L("a friend");
        }
    }
    if (value.starts_with(kTimePrefix)) {
        if (const auto seconds = readSeconds(value.substr(kTimePrefix.size()))) {
            if (auto text = shortTime(*seconds, locale)) return *std::move(text);
        }
    }
    if (value.starts_with(kWeekdayPrefix)) {
        if (const auto seconds = readSeconds(value.substr(kWeekdayPrefix.size()))) {
            if (auto text = weekdayName(*seconds, locale)) return *std::move(text);
        }
    }
    return petTexts(value);
}

} // namespace kobble::brain

KOBBLE_CODEC_DEFINE(kobble::brain::Memory);
