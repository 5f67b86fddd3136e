#pragma once

#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"

#include <expected>
#include <filesystem>
#include <optional>
#include <string>

namespace kobble::app {

// The user's language choices, kept beside the settings in the config folder: the application's
// language (none: the desktop's) and the pets' language (none: the application's).
struct LanguageChoices {
    std::optional<std::string> appLanguage;
    std::optional<std::string> petLanguage;

    bool operator==(const LanguageChoices&) const = default;

    template <class Self = LanguageChoices>
    static constexpr auto fields() {
        return core::fields(core::field("appLanguage", &Self::appLanguage),
                            core::field("petLanguage", &Self::petLanguage));
    }

    static constexpr const char* fileName = "language.json";
    static constexpr std::uintmax_t largestFile = 4096;

    // The choices in `file`; none chosen when it is missing, too large or unreadable.
    static LanguageChoices read(const std::filesystem::path& file);
    // Replaces `file` whole, so a crash leaves the old choices or the new ones.
    [[nodiscard]] std::expected<void, std::string> write(const std::filesystem::path& file) const;
};

} // namespace kobble::app

KOBBLE_CODEC(kobble::app::LanguageChoices);
