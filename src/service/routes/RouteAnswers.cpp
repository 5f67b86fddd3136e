#include "service/routes/RouteAnswers.hpp"

#include "core/text/CleanedName.hpp"
#include "core/text/Graphemes.hpp"
#include "core/text/Utf8.hpp"

#include <QRandomGenerator>
#include <algorithm>

namespace kobble::service::routes {
namespace {

bool hasControl(std::string_view text) {
    return std::ranges::any_of(text,
                               [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Unicode's bidirectional controls: one in a name reorders what is shown after it, so a name could
// pass for another or turn the words around it.
constexpr std::string_view kBidiControls[] = {"\u061C", "\u200E", "\u200F", "\u202A", "\u202B", "\u202C",
                                              "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069"};

// In UTF-8 no character's bytes appear inside another's, so finding the bytes finds the character.
bool hasBidiControl(std::string_view text) {
    return std::ranges::any_of(kBidiControls,
                               [&](std::string_view control) { return text.find(control) != text.npos; });
}

std::string randomOf(std::string_view alphabet, std::size_t length) {
    std::string id(length, '0');
    for (char& c : id)
        c = alphabet[QRandomGenerator::system()->bounded(static_cast<int>(alphabet.size()))];
    return id;
}

} // namespace

bool isShortText(std::string_view text, std::int64_t limit) {
    return core::isUtf8(text) && core::graphemeCount(text, limit + 1) <= limit;
}

bool isPetName(std::string_view name) {
    if (!core::isUtf8(name)) return false;
    const std::int64_t count = core::cleanedNameLength(name);
    return count >= 1 && count <= core::maxNameCharacters;
}

bool isDisplayName(std::string_view name) {
    // A pet's name with the stricter form a household's name always had.
    return isPetName(name) && !hasControl(name) && !hasBidiControl(name) && name.front() != ' ' &&
           name.back() != ' ';
}

std::string randomId(std::size_t length) {
    return randomOf("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", length);
}

std::string randomCode(std::size_t length) { return randomOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", length); }

} // namespace kobble::service::routes
