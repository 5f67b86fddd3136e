#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cuts and trims of typed text that treat every Unicode line break and blank alike.
namespace kobble::helpers {

// The pieces between line breaks (line feed, carriage return and their pair, vertical tab, form
// feed, U+0085, U+2028, U+2029); empty pieces dropped.
std::vector<std::string> splitLines(std::string_view text);
// Trimmed of horizontal blanks: spaces, tabs and the other space separators.
std::string trimBlanks(std::string_view text);
// Trimmed of every white space and line break.
std::string trimWhite(std::string_view text);
// A name typed with a time or a date on the same line: trimmed of horizontal blanks and of the
// marks people put between the two (comma, hyphen, middle dot, colon), then cut to its first
// `limit` characters.
std::string entryName(std::string_view text, int limit);
// The first `limit` characters (code points) of the text, as they are.
std::string firstCharacters(std::string_view text, int limit);
// Unicode case mappings, independent of the process locale.
std::string lowerText(std::string_view text);
std::string upperText(std::string_view text);

} // namespace kobble::helpers
