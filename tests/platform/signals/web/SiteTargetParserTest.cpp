/*
 * Feeds text to `SiteTargetParser::parse` and checks the two lists it returns: the targets it
 * read, and the skipped lines with a reason for each. Single lines come first, covering labels,
 * web addresses, host and port pairs and the ways each can fail. The later tests cover where plain
 * HTTP is allowed, how repeated and surplus targets are handled, and an equals sign inside a
 * query.
 */
#include "platform/signals/web/checks/SiteTargetParser.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using signals::SiteTarget;
using Skipped = SiteTargetParser::Skipped;
using namespace Qt::StringLiterals;

// Builds the expected port target. An IPv6 address has brackets in `url` but none in `host`, so
// the two are passed separately.
SiteTarget port(std::string url, std::string host, int number, std::optional<std::string> label = {}) {
    return {.kind = SiteTarget::Kind::port, .label = label, .url = url, .host = host, .port = number};
}

TEST(SiteTargetParser, ReadsEachLineAsATargetOrAReason) {
    struct Case {
        QString line;
        std::expected<SiteTarget, Skipped> read;
    };
    const SiteTarget shop{.kind = SiteTarget::Kind::web,
                          .label = "Shop",
                          .url = "https://shop.example.org/health",
                          .host = "shop.example.org"};
    // The scheme is lowered and the port rewritten as a plain number, so "+443" becomes 443. A
    // bare IPv6 address, for all its colons, still needs a port. 65536 is one past the highest
    // port, and "8o" ends in a letter. A label that is too long or holds a colon costs the whole
    // line, even when the address after it is good.
    const Case cases[] = {
        {u"Shop = https://shop.example.org/health"_s, shop},
        {u"https://shop.example.org:8443/"_s,
         SiteTarget{.url = "https://shop.example.org:8443/", .host = "shop.example.org", .port = 8443}},
        {u"192.168.1.20:5000"_s, port("tcp://192.168.1.20:5000", "192.168.1.20", 5000)},
        {u"TCP://203.0.113.5:+443"_s, port("tcp://203.0.113.5:443", "203.0.113.5", 443)},
        {u"[2001:db8::1]:22"_s, port("tcp://[2001:db8::1]:22", "2001:db8::1", 22)},
        {u"nas.example.org"_s, std::unexpected(Skipped::needsPort)},
        {u"2001:db8::1"_s, std::unexpected(Skipped::needsPort)},
        {u"[2001:db8::1]"_s, std::unexpected(Skipped::notAnAddress)},
        {u"nas.example.org:"_s, std::unexpected(Skipped::badPort)},
        {u"nas.example.org:0"_s, std::unexpected(Skipped::badPort)},
        {u"nas.example.org:65536"_s, std::unexpected(Skipped::badPort)},
        {u"nas.example.org:8o"_s, std::unexpected(Skipped::badPort)},
        {u"ftp://files.example.org"_s, std::unexpected(Skipped::notAnAddress)},
        {u"nas.example.org:80/status"_s, std::unexpected(Skipped::notAnAddress)},
        {u"https://me@shop.example.org/"_s, std::unexpected(Skipped::notAnAddress)},
        {u"-bad.example.org:80"_s, std::unexpected(Skipped::notAnAddress)},
        {u"This label is far too long to be a label, really = https://a.example.org"_s,
         std::unexpected(Skipped::notAnAddress)},
        {u"a:b = https://a.example.org"_s, std::unexpected(Skipped::notAnAddress)},
    };
    for (const auto& c : cases) {
        const auto result = SiteTargetParser::parse(c.line);
        if (c.read) {
            // Stops the test before `targets[0]` is read from an empty list.
            ASSERT_EQ(result.targets.size(), 1u) << c.line.toStdString();
            EXPECT_EQ(result.targets[0], *c.read) << c.line.toStdString();
        } else {
            // Comparing whole lists requires exactly one entry, carrying the line as it was typed.
            const std::vector<SiteTargetParser::SkippedLine> skipped{{c.line.toStdString(), c.read.error()}};
            EXPECT_EQ(result.skipped, skipped) << c.line.toStdString();
        }
    }
}

TEST(SiteTargetParser, AllowsPlainHttpOnlyOnTheUsersNetwork) {
    const std::pair<QString, bool> hosts[] = {
        {u"192.168.0.9"_s, true},    {u"10.1.2.3"_s, true},
        {u"172.16.0.1"_s, true},     {u"172.31.255.255"_s, true},
        {u"169.254.1.1"_s, true},    {u"127.0.0.1"_s, true},
        {u"printer"_s, true},        {u"nas.local"_s, true},
        {u"LOCALHOST"_s, true},      {u"[fd00::1]"_s, true},
        {u"[::1]"_s, true},          {u"172.32.0.1"_s, false},
        {u"example.org"_s, false},   {u"fd.example.org"_s, false},
        {u"8.8.8.8"_s, false},       {u"10.0.0.1.example.org"_s, false},
        {u"192.168.1.300"_s, false},
        // The edges of each private range.
        {u"10.255.255.255"_s, true}, {u"11.0.0.0"_s, false},
        {u"172.15.255.255"_s, false}, {u"169.255.0.1"_s, false},
        {u"192.169.0.1"_s, false},   {u"0.0.0.0"_s, false},
        {u"[fe80::1]"_s, true},      {u"[fc00::1]"_s, true},
        {u"[0:0:0:0:0:0:0:1]"_s, true}, // the loopback written out
        {u"[fec0::1]"_s, false},     {u"[2001:db8::1]"_s, false},
        {u"[::ffff:192.168.1.1]"_s, false}, {u"fc00.example.org"_s, false},
    };
    for (const auto& [host, local] : hosts) {
        // The scheme is in capitals, so these rows also need it recognised whatever its case.
        const auto result = SiteTargetParser::parse(u"HTTP://"_s + host + u"/"_s);
        EXPECT_EQ(result.targets.size(), local ? 1u : 0u) << host.toStdString();
        if (!local) {
            ASSERT_EQ(result.skipped.size(), 1u) << host.toStdString();
            // Refused hosts must fail for plain HTTP in particular, not as unreadable addresses.
            EXPECT_EQ(result.skipped[0].reason, Skipped::plainHTTP) << host.toStdString();
        }
    }
}

TEST(SiteTargetParser, KeepsTheFirstOfEachTargetAndAtMostTen) {
    // Mixes a comment, a blank line, leading spaces and three kinds of line break, U+2028 among
    // them. The second copy of the router's address has no label but is still the same target.
    QString text = u"# my servers\r\n\n  Router = 192.168.1.1:80 \u2028tcp://192.168.1.1:80\n"_s;
    // Adds ten more addresses to the router, eleven in all, so the one ending in .11 is over the
    // limit.
    for (int i = 2; i <= 11; ++i)
        text += u"192.168.1.%1:80\n"_s.arg(i);
    const auto result = SiteTargetParser::parse(text);
    ASSERT_EQ(result.targets.size(), 10u);
    EXPECT_EQ(result.targets[0].label, "Router");
    EXPECT_EQ(result.targets[0].name(), "Router");
    EXPECT_EQ(result.targets[9].name(), "192.168.1.10:80");
    // The comment, the blank line and the repeat leave no entry here; only the surplus target is
    // reported.
    const std::vector<SiteTargetParser::SkippedLine> skipped{{"192.168.1.11:80", Skipped::tooMany}};
    EXPECT_EQ(result.skipped, skipped);
}

TEST(SiteTargetParser, LeavesAQueryWithAnEqualsSignWhole) {
    const auto result = SiteTargetParser::parse(u"https://a.example.org/?check=full"_s);
    ASSERT_EQ(result.targets.size(), 1u);
    EXPECT_EQ(result.targets[0].label, std::nullopt);
    EXPECT_EQ(result.targets[0].url, "https://a.example.org/?check=full");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
