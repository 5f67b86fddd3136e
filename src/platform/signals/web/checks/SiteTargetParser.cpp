/*
 * Turns typed text into site targets of two kinds: web addresses, and servers given as host and
 * port. The scheme decides the path, and each address ends as either a target or a reason for
 * skipping it. Plain HTTP is accepted only for hosts that isOnYourNetwork counts as local; the
 * site probe applies the same test to redirects, so changing it changes both.
 */
#include "platform/signals/web/checks/SiteTargetParser.hpp"

#include "platform/signals/web/OptionLines.hpp"

#include <QStringList>
#include <QUrl>

namespace kobble::platform {
namespace {

using signals::SiteTarget;
using SiteSkip = SiteTargetParser::Skipped;

constexpr qsizetype longestHost = 253;

bool isAsciiLetterOrDigit(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

std::optional<std::string> labelText(const std::optional<QString>& label) {
    if (!label) return std::nullopt;
    return label->toStdString();
}

std::expected<SiteTarget, SiteSkip> webTarget(const std::optional<QString>& label, QStringView address) {
    // Strict mode refuses malformed addresses where QUrl's default would repair them.
    const QUrl url(address.toString(), QUrl::StrictMode);
    // An address carrying a user name or password is refused too, so neither ends up in the
    // target's url.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return std::unexpected(SiteSkip::notAnAddress);
    if (url.scheme() == u"http" && !SiteTargetParser::isOnYourNetwork(url.host()))
        return std::unexpected(SiteSkip::plainHTTP);
    // QUrl gives -1 when no port is written; the target then has none, not the scheme's default.
    const int port = url.port();
    return SiteTarget{.kind = SiteTarget::Kind::web,
                      .label = labelText(label),
                      .url = url.toString(QUrl::FullyEncoded).toStdString(),
                      .host = url.host().toStdString(),
                      .port = port < 0 ? std::nullopt : std::optional(port)};
}

// A decimal port from 1 to 65535, an optional sign in front.
std::optional<int> portNumber(QStringView text) {
    // "+80" reads as 80. "-80" passes this digit check but fails the range below, and a lone sign
    // is no port.
    if (text.startsWith(u'+') || text.startsWith(u'-')) {
        if (text.size() == 1) return std::nullopt;
        for (QChar c : text.sliced(1))
            if (c < u'0' || c > u'9') return std::nullopt;
    }
    bool read = false;
    const int port = text.toInt(&read, 10);
    // "0" and "65536" are read but fall outside the range; a number too large for an int is not
    // read at all.
    if (!read || port < 1 || port > 65535) return std::nullopt;
    return port;
}

} // namespace

SiteTargetParser::Result SiteTargetParser::parse(QStringView text) {
    Result result;
    readOptionText(text, maxTargets, SiteSkip::tooMany, &SiteTargetParser::target, result.targets,
                   result.skipped);
    return result;
}

std::expected<SiteTarget, SiteSkip> SiteTargetParser::target(const std::optional<QString>& label,
                                                             QStringView address) {
    // The lower-case copy serves the scheme tests only; the address itself keeps its typed case.
    const QString lower = address.toString().toLower();
    if (lower.startsWith(u"https://") || lower.startsWith(u"http://")) return webTarget(label, address);
    if (lower.startsWith(u"tcp://")) address = address.sliced(6);
    if (address.contains(u"://") || address.contains(u'/')) return std::unexpected(SiteSkip::notAnAddress);
    const auto split = hostAndPort(address);
    // Separates a good host lacking its port from text that is no host: "nas" and an unbracketed
    // "fe80::1" need a port, while "my_nas" is not an address because of the underscore.
    if (!split) return std::unexpected(isHost(address) ? SiteSkip::needsPort : SiteSkip::notAnAddress);
    if (!isHost(split->host)) return std::unexpected(SiteSkip::notAnAddress);
    const auto port = portNumber(split->port);
    if (!port) return std::unexpected(SiteSkip::badPort);
    const QString bracketed = split->host.contains(u':') ? u'[' + split->host + u']' : split->host;
    const QUrl url(QStringLiteral("tcp://") + bracketed + u':' + QString::number(*port), QUrl::StrictMode);
    if (!url.isValid()) return std::unexpected(SiteSkip::notAnAddress);
    return SiteTarget{.kind = SiteTarget::Kind::port,
                      .label = labelText(label),
                      .url = url.toString(QUrl::FullyEncoded).toStdString(),
                      .host = split->host.toStdString(),
                      .port = *port};
}

// Only splits, without judging the parts: ":22" gives an empty host, which isHost then refuses.
std::optional<SiteTargetParser::HostAndPort> SiteTargetParser::hostAndPort(QStringView address) {
    if (address.startsWith(u'[')) {
        const qsizetype close = address.indexOf(u']');
        if (close < 0) return std::nullopt;
        const auto after = address.sliced(close + 1);
        if (!after.startsWith(u':')) return std::nullopt;
        return HostAndPort{address.sliced(1, close - 1).toString(), after.sliced(1).toString()};
    }
    const qsizetype colon = address.indexOf(u':');
    // Without brackets there must be exactly one colon, as in "nas:22"; with more, the port could
    // not be told from the end of an IPv6 address.
    if (colon < 0 || address.indexOf(u':', colon + 1) >= 0) return std::nullopt;
    return HostAndPort{address.first(colon).toString(), address.sliced(colon + 1).toString()};
}

bool SiteTargetParser::isHost(QStringView text) {
    if (text.isEmpty() || text.size() > longestHost) return false;
    if (text.contains(u':')) {
        for (QChar c : text)
            if (!isHexDigit(c) && c != u':' && c != u'.') return false;
        // A check of characters and colons, not of full IPv6 form: "1:2:3" passes here and is left
        // to the strict QUrl in target.
        return text.count(u':') >= 2;
    }
    for (QChar c : text)
        if (!isAsciiLetterOrDigit(c) && c != u'.' && c != u'-') return false;
    return !text.startsWith(u'.') && !text.startsWith(u'-') && !text.endsWith(u'.');
}

bool SiteTargetParser::isOnYourNetwork(QStringView host) {
    const QString lower = host.toString().toLower();
    if (lower == u"localhost" || lower.endsWith(u".local") || lower.endsWith(u".localhost")) return true;
    // A single name such as "nas" has no public domain, so it counts as local.
    if (!lower.contains(u'.') && !lower.contains(u':')) return true;
    // Ordinary names can start with "fc" or "fd" as well, so the colon decides: "fd00::1" is
    // local, "fd.example.com" is not.
    if (lower == u"::1" || lower.startsWith(u"fe80:") || lower.startsWith(u"fc") || lower.startsWith(u"fd"))
        return lower.contains(u':');
    // Four numbers and nothing else: "10.0.0.1.example.com" is a public name.
    std::vector<int> numbers;
    for (const auto& piece : lower.split(u'.')) {
        bool read = false;
        const int number = piece.toInt(&read, 10);
        // The order matters: an empty piece fails to read before front() is reached. The digit
        // test refuses "+10", which toInt would accept.
        if (!read || number < 0 || number > 255 || !piece.front().isDigit()) return false;
        numbers.push_back(number);
    }
    if (numbers.size() != 4) return false;
    return numbers[0] == 10 || numbers[0] == 127 || (numbers[0] == 169 && numbers[1] == 254) ||
           (numbers[0] == 192 && numbers[1] == 168) ||
           (numbers[0] == 172 && numbers[1] >= 16 && numbers[1] <= 31);
}

} // namespace kobble::platform
