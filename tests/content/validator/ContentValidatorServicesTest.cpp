/*
 * Runs the service checks on a small bundle that passes, spoils it in one way per row and compares
 * the exact issue texts that come back. serviceBundle puts the good bundle together from the
 * service and helper makers, each row's function changes it, and check passes it to the service
 * step alone. Rows reach services by position: 0 is chat, 1 is cloud9 and 2 is maps. Each row
 * needs an unspoilt bundle, since the first one clears the very list that later ones index.
 */
#include "content/fixtures/ValidatorSpoiltRows.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/validator/ContentValidator.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using testing::expectRows;
using testing::SpoiltRow;
using Row = SpoiltRow<ContentBundle>;

WebURL address(std::string_view text) {
    return WebURL::parse(text).value();
}

// Both addresses are https, so a service made here can only be reported for the id, name or kind
// that the caller passes.
ServiceDefinition service(std::string id, std::string name, std::string kind) {
    return {std::move(id), std::move(name), std::move(kind), address("https://status.example.org/feed"),
            address("https://status.example.org/")};
}

// Only the id is set, because these rows depend on nothing but whether a helper with the id status
// is present.
HelperDefinition helper(std::string id) {
    HelperDefinition made;
    made.id = std::move(id);
    return made;
}

// The status helper with three services; one name is a brand, which services may carry, and one
// is exactly 24 characters.
ContentBundle serviceBundle() {
    ContentBundle bundle;
    // The status helper has to stay last: a row removes it with pop_back to get a bundle that
    // needs no services.
    bundle.helpers.helpers = {helper("weather"), helper("status")};
    // The three names differ because a shared name is an issue of its own.
    bundle.services.services = {service("chat", "Slack", "slack"), service("cloud9", "Cloud Nine", "aws"),
                                service("maps", "Twenty Four Letters Long", "statuspage")};
    return bundle;
}

// Calling serviceIssues instead of validate keeps the rest of this sparse bundle out of the
// results.
ContentValidator::Issues check(const ContentBundle& bundle) {
    return ContentValidator::serviceIssues(bundle);
}

TEST(ContentValidatorServices, Services) {
    expectRows(serviceBundle(),
               std::vector<Row>{
                   {"the status helper without services",
                    [](auto& b) { b.services.services.clear(); },
                    {"services.json › services: the status helper needs services"}},
                   {"no services and no status helper",
                    [](auto& b) {
                        // An empty service list is only an issue while the status helper is there,
                        // so taking away both gives none.
                        b.services.services.clear();
                        b.helpers.helpers.pop_back();
                    },
                    {}},
                   {"ids that are not lowercase letters and digits",
                    [](auto& b) {
                        // A capital, a hyphen and an empty text each break the id rule. The empty
                        // id leaves the location ending in its dot, as "services.".
                        b.services.services[0].id = "Chat";
                        b.services.services[1].id = "cloud-9";
                        b.services.services[2].id = "";
                    },
                    {"services.json › services.Chat: id must be lowercase letters and digits",
                     "services.json › services.cloud-9: id must be lowercase letters and digits",
                     "services.json › services.: id must be lowercase letters and digits"}},
                   {"an id used twice",
                    [](auto& b) { b.services.services[2].id = "chat"; },
                    {"services.json › services.chat: id used twice"}},
                   {"an unknown kind",
                    [](auto& b) { b.services.services[1].kind = "rss"; },
                    {"services.json › services.cloud9: unknown kind rss"}},
                   {"a name of 25 characters",
                    [](auto& b) { b.services.services[2].name += "!"; },
                    {"services.json › services.maps: name must be 1 to 24 characters"}},
                   {"an empty name",
                    [](auto& b) { b.services.services[2].name = ""; },
                    {"services.json › services.maps: name must be 1 to 24 characters"}},
                   {"banned words other than brands",
                    [](auto& b) { b.services.services[1].name = "Ghost Google"; },
                    {"services.json › services.cloud9: banned.supernatural: ghost"}},
                   {"addresses that are not https",
                    [](auto& b) {
                        // Three ways of not being https: another scheme, https with no host, and a
                        // bare path. Feed and page are both covered.
                        b.services.services[0].feed = address("http://status.example.org/feed");
                        b.services.services[1].page = address("https:///status");
                        b.services.services[2].feed = address("/feed");
                    },
                    {"services.json › services.chat: feed must be an https address",
                     "services.json › services.cloud9: page must be an https address",
                     "services.json › services.maps: feed must be an https address"}},
                   {"three services with one name give one issue",
                    [](auto& b) {
                        // All three names become equal, yet the issue comes once, at the list and
                        // not at a service.
                        for (auto& entry : b.services.services)
                            entry.name = "Cloud";
                    },
                    {"services.json › services: two services share a name"}},
                   {"the checks of one service in order",
                    [](auto& b) {
                        // The repeated id is reported before the kind, the name and the address.
                        // The feed stays https, so only the page is named.
                        b.services.services.push_back(service("chat", "", "rss"));
                        b.services.services.back().page = address("ftp://status.example.org");
                    },
                    {"services.json › services.chat: id used twice",
                     "services.json › services.chat: unknown kind rss",
                     "services.json › services.chat: name must be 1 to 24 characters",
                     "services.json › services.chat: page must be an https address"}},
               },
               check);
}

} // namespace
} // namespace kobble::content
