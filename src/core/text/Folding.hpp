#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::core {

// Text as it is compared when case and accents must not matter: case folded, accents dropped
// ("München" and "munchen" fold alike), lower case. Independent of the process locale.
std::string foldText(std::string_view text);
// Case folded only, accents and marks kept: for matching words of any script whatever their case.
std::string foldCase(std::string_view text);
// Lower case by the rules of the language ("tr" lowers "I" to a dotless i); the root rules for
// an empty or unknown language.
std::string lowerCase(std::string_view text, std::string_view language);
// Upper case by the same rules ("ß" becomes "SS").
std::string upperCase(std::string_view text, std::string_view language);

// The order in which the texts are listed to the user: by the rules of the process's language
// (ICU's default locale), case not counting; texts that compare equal keep their order. Indices
// into `texts`.
std::vector<std::size_t> collatedOrder(const std::vector<std::string>& texts);

// The runs of letters and digits of the text, in order; every other character separates them.
std::vector<std::string> letterRuns(std::string_view text);
// The runs of characters with a numeric value (the digits of any script among them), in order.
std::vector<std::string> numberRuns(std::string_view text);

} // namespace kobble::core
