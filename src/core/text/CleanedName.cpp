#include "core/text/CleanedName.hpp"

#include "core/text/Graphemes.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace kobble::core {
namespace {

bool isInvisible(UChar32 c) {
    const auto category = u_charType(c);
    return category == U_CONTROL_CHAR || category == U_FORMAT_CHAR;
}

bool isSeparator(UChar32 c) {
    const auto category = u_charType(c);
    return category == U_SPACE_SEPARATOR || category == U_LINE_SEPARATOR || category == U_PARAGRAPH_SEPARATOR;
}

} // namespace

std::string cleanedName(std::string_view name) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto length = static_cast<std::int32_t>(name.size());
    std::string kept;
    kept.reserve(name.size());
    // Where the kept text ends once the separators trailing it are trimmed.
    std::size_t keptEnd = 0;
    for (std::int32_t at = 0; at < length;) {
        const std::int32_t from = at;
        UChar32 c = 0;
        U8_NEXT(bytes, at, length, c);
        if (c >= 0 && isInvisible(c)) continue;
        const bool separator = c >= 0 && isSeparator(c);
        if (separator && kept.empty()) continue;
        kept.append(name.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(at - from)));
        if (!separator) keptEnd = kept.size();
    }
    kept.resize(keptEnd);
    return kept;
}

std::int64_t cleanedNameLength(std::string_view name) {
    return graphemeCount(cleanedName(name), maxNameCharacters + 1);
}

} // namespace kobble::core
