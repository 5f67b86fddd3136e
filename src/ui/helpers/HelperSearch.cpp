#include "ui/helpers/HelperSearch.hpp"

#include "content/catalogs/helpers/HelperDefinition.hpp"
#include "core/text/Folding.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace kobble::ui {

std::vector<std::string> HelperSearch::words(std::string_view query) {
    std::vector<std::string> out;
    std::string word;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(query.data());
    const auto length = static_cast<std::int32_t>(query.size());
    std::int32_t at = 0;
    while (at < length) {
        const std::int32_t start = at;
        UChar32 character = 0;
        U8_NEXT(bytes, at, length, character);
        if (character >= 0 && u_isUWhiteSpace(character)) {
            if (!word.empty()) out.push_back(std::exchange(word, {}));
            continue;
        }
        word.append(query.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

bool HelperSearch::matches(const content::HelperDefinition& helper, std::string_view query) {
    const std::string searched = core::foldText(helper.name + ' ' + helper.what + ' ' + helper.trigger);
    return std::ranges::all_of(words(query), [&](const std::string& word) {
        return searched.find(core::foldText(word)) != std::string::npos;
    });
}

} // namespace kobble::ui
