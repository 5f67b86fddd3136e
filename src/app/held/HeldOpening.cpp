/*
 * Answers, from a path or a text, whether opening a file would run it, how its path is written as
 * a URL and whether a text is a web address. The functions keep no state and do not depend on one
 * another.
 */
#include "app/held/HeldOpening.hpp"

#include "content/catalogs/WebURL.hpp"
#include "helpers/options/TextCuts.hpp"

#include <array>
#include <filesystem>
#include <fstream>

namespace kobble::app::opening {

namespace {

constexpr std::array<char, 4> elfMagic{0x7f, 'E', 'L', 'F'};

bool startsLikeAProgram(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, 4> head{};
    file.read(head.data(), head.size());
    // Two bytes are enough for a script, while the ELF mark needs all four. A file that cannot be
    // opened yields no bytes and counts as neither.
    if (file.gcount() >= 2 && head[0] == '#' && head[1] == '!') return true;
    return file.gcount() == static_cast<std::streamsize>(head.size()) && head == elfMagic;
}

} // namespace

bool runsWhenOpened(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Directories leave before the permission test, because their execute bits allow entering
    // them, not running them.
    if (error || std::filesystem::is_directory(status)) return false;
    if (helpers::lowerText(std::filesystem::path(path).extension().string()) == ".desktop") return true;
    using std::filesystem::perms;
    const auto executable = perms::owner_exec | perms::group_exec | perms::others_exec;
    if ((status.permissions() & executable) != perms::none) return true;
    return startsLikeAProgram(path);
}

std::string fileUrl(const std::string& path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            // A space (0x20) becomes "%20". The byte is unsigned, so 0xC3 indexes 12 and 3 for
            // "%C3" instead of going negative.
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 0xF];
        }
    }
    return url;
}

bool isWebAddress(const std::string& text) {
    const auto url = content::WebURL::parse(text);
    if (!url) return false;
    const auto scheme = helpers::lowerText(url->scheme());
    return scheme == "http" || scheme == "https";
}

} // namespace kobble::app::opening
