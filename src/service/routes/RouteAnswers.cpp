#include "service/routes/RouteAnswers.hpp"

#include "core/text/CleanedName.hpp"
#include "core/text/Graphemes.hpp"
#include "core/text/Utf8.hpp"

#include <QRandomGenerator>
#include <algorithm>

namespace kobble::service::routes {
namespace {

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
    // A client sends its name cleaned: one with invisible characters or blanks at its ends left in
    // would pass for the name without them.
    return isPetName(name) && core::cleanedName(name) == name;
}

std::string randomId(std::size_t length) {
    return randomOf("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", length);
}

std::string randomCode(std::size_t length) { return randomOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", length); }

} // namespace kobble::service::routes
