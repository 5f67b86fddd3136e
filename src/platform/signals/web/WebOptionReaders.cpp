/*
 * Turns typed site and followed-feed options into callbacks for the app, by handing the text to
 * two parsers. The same parsers serve two callers: the option readers take a whole text and return
 * just the accepted entries, while the list editor's readers take one line and answer with either
 * a read line or the problem to show. Both sides therefore agree on what counts as a valid line.
 */
#include "platform/signals/web/WebOptionReaders.hpp"

#include "helpers/lists/RuleListReaders.hpp"
#include "platform/signals/web/feeds/FollowedFeedParser.hpp"
#include "platform/signals/web/OptionLines.hpp"
#include "platform/signals/web/checks/SiteTargetParser.hpp"

namespace kobble::platform {

namespace {

using helpers::LineReading;
using helpers::ListProblemKind;

// Reasons without a case here, tooMany among them, are shown as notAnAddress.
ListProblemKind siteProblem(SiteTargetParser::Skipped reason) {
    switch (reason) {
    case SiteTargetParser::Skipped::needsPort:
        return ListProblemKind::needsPort;
    case SiteTargetParser::Skipped::plainHTTP:
        return ListProblemKind::plainHTTP;
    case SiteTargetParser::Skipped::badPort:
        return ListProblemKind::badPort;
    default:
        return ListProblemKind::notAnAddress;
    }
}

ListProblemKind feedProblem(FollowedFeedParser::Skipped reason) {
    switch (reason) {
    case FollowedFeedParser::Skipped::plainHTTP:
        return ListProblemKind::plainHTTP;
    case FollowedFeedParser::Skipped::needsChannelID:
        return ListProblemKind::needsChannelID;
    default:
        return ListProblemKind::notAnAddress;
    }
}

// What the list shows of a line: its address, without the label.
std::string addressOf(const QString& line) {
    return splitLabel(line).address.toStdString();
}

LineReading site(std::string_view text, core::Date, const core::Calendar&) {
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const auto read = SiteTargetParser::parse(line);
    // A parser result with neither target nor skip reason still becomes a problem, so the editor
    // gets an answer for every line and front() is not called on an empty list.
    if (read.targets.empty())
        return read.skipped.empty() ? ListProblemKind::notAnAddress : siteProblem(read.skipped.front().reason);
    const auto& target = read.targets.front();
    return helpers::ReadLine{target.url, target.label, addressOf(line), {}, {}};
}

LineReading feed(std::string_view text, core::Date, const core::Calendar&) {
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const auto read = FollowedFeedParser::parse(line);
    if (read.feeds.empty())
        return read.skipped.empty() ? ListProblemKind::notAnAddress : feedProblem(read.skipped.front().reason);
    const auto& followed = read.feeds.front();
    return helpers::ReadLine{followed.url, followed.label, addressOf(line), {}, {}};
}

} // namespace

app::OptionReaders webOptionReaders() {
    return {
        .siteTargets = [](const std::string& text) { return SiteTargetParser::parse(QString::fromStdString(text)).targets; },
        .followedFeeds =
            [](const std::string& text) { return FollowedFeedParser::parse(QString::fromStdString(text)).feeds; },
    };
}

helpers::ListReaders optionListReaders() {
    // Starts from the rule readers and replaces two entries; the others stay as they came.
    auto readers = helpers::ruleListReaders();
    readers.sites = site;
    readers.feeds = feed;
    return readers;
}

} // namespace kobble::platform
