#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace kobble::content {

// Sets the process-wide translations at start-up: the application's texts in `appLanguage` (a
// locale name such as "pt_BR" or "pt-BR"; English when empty) and, when the user chose a language
// for the pets, the pets' texts in `petLanguage`. Never fails: what does not load stays English.
void loadTranslations(const std::filesystem::path& contentDirectory, std::string_view appLanguage,
                      std::optional<std::string_view> petLanguage);

} // namespace kobble::content
