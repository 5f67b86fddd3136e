#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kobble::app {

// A language the application offers, by the code its translation files use.
struct LanguageOption {
    enum class Status { ready, beta, soon };

    std::string_view code;
    std::string_view nativeName;
    Status status = Status::ready;

    bool operator==(const LanguageOption&) const = default;
};

// The offered languages, in the order the settings list them.
std::span<const LanguageOption> languageOptions();
// The option with exactly that code ("EN" is none).
std::optional<LanguageOption> languageOption(std::string_view code);

// The name in the application-language list: "Coming soon" languages cannot be picked there.
std::string languageLabel(const LanguageOption& option);
// The name in the pets' language list, where a language not ready for the application can
// already be picked: everything not ready is "Beta".
std::string petLanguageLabel(const LanguageOption& option);

} // namespace kobble::app

template <>
struct kobble::core::EnumIds<kobble::app::LanguageOption::Status> {
    static constexpr std::array<std::string_view, 3> ids{"ready", "beta", "soon"};
};
