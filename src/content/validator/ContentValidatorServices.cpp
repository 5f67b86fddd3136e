/*
 * Checks the list of services and, when the status helper exists, that the list isn't empty.
 * serviceIssues walks the list once and passes each service to entryIssues, together with the set
 * of ids seen so far. Repeated names are found at the end by counting.
 */
#include "content/bundle/ContentBundle.hpp"
#include "content/validator/ContentValidator.hpp"
#include "content/validator/ContentValidatorSteps.hpp"
#include "content/text/TextMeasure.hpp"

#include <algorithm>
#include <set>

namespace kobble::content {

namespace {

using Issues = ContentValidator::Issues;

constexpr std::string_view servicesFile = "services.json";
constexpr std::string_view statusHelper = "status";
// The message in entryIssues spells this limit out, so the two must change together.
constexpr std::int64_t longestName = 24;

void addServiceIssue(Issues& issues, std::string location, std::string message) {
    issues.push_back({std::string(servicesFile), std::move(location), std::move(message)});
}

// The empty test is needed because all_of holds for an empty range. "mail2" passes; "Mail" and
// "mail-2" fail.
bool isServiceID(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

bool isHttpsAddress(const WebURL& address) {
    return address.scheme() == "https" && !address.host().empty();
}

void entryIssues(Issues& issues, const ServiceDefinition& service, std::set<std::string, std::less<>>& seen) {
    const auto location = "services." + service.id;
    if (!isServiceID(service.id)) addServiceIssue(issues, location, "id must be lowercase letters and digits");
    // The set lives in the caller and grows from call to call, so the first use of an id is silent
    // and each later one is reported.
    if (!seen.insert(service.id).second) addServiceIssue(issues, location, "id used twice");
    const auto& kinds = ServiceCatalog::kinds;
    if (std::find(kinds.begin(), kinds.end(), service.kind) == kinds.end()) {
        addServiceIssue(issues, location, "unknown kind " + service.kind);
    }
    const auto nameLength = graphemeCount(service.name);
    if (nameLength < 1 || nameLength > longestName) addServiceIssue(issues, location, "name must be 1 to 24 characters");
    // Service names are brand names by nature.
    for (const auto& violation : ContentRules::bannedWords(service.name)) {
        // Only the brand rule is waived for names; other banned words are still reported.
        if (violation.rule != "banned.brand") addServiceIssue(issues, location, violation.description());
    }
    if (!isHttpsAddress(service.feed)) addServiceIssue(issues, location, "feed must be an https address");
    if (!isHttpsAddress(service.page)) addServiceIssue(issues, location, "page must be an https address");
}

} // namespace

ContentValidator::Issues ContentValidator::serviceIssues(const ContentBundle& bundle) {
    Issues issues;
    const auto& services = bundle.services.services;
    if (bundle.helpers.helper(statusHelper) != nullptr && services.empty()) {
        addServiceIssue(issues, "services", "the status helper needs services");
    }
    std::set<std::string, std::less<>> seenIDs;
    std::set<std::string, std::less<>> names;
    for (const auto& service : services) {
        entryIssues(issues, service, seenIDs);
        names.insert(service.name);
    }
    // Names are compared exactly. Names A, B, A leave 2 in the set against 3 services, which gives
    // one issue for the whole list.
    if (names.size() < services.size()) addServiceIssue(issues, "services", "two services share a name");
    return issues;
}

} // namespace kobble::content
