#include "service/routes/RouteAnswers.hpp"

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

} // namespace

bool isShortText(std::string_view text, std::int64_t limit) {
    return core::isUtf8(text) && core::graphemeCount(text, limit + 1) <= limit;
}

bool isDisplayName(std::string_view name) {
    if (!core::isUtf8(name) || hasControl(name)) return false;
    const std::int64_t count = core::graphemeCount(name, 25);
    return count >= 1 && count <= 24 && name.front() != ' ' && name.back() != ' ';
}

std::string randomId(std::size_t length) {
    static constexpr std::string_view alphabet =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string id(length, '0');
    for (char& c : id)
        c = alphabet[QRandomGenerator::system()->bounded(static_cast<int>(alphabet.size()))];
    return id;
}

} // namespace kobble::service::routes
