/*
 * Checks the surprise catalog in three independent passes, each of which builds and returns its
 * own issue list, so they can run in any order. One applies the text rules to the optional name,
 * gift and chat lists; one checks the surprises themselves and looks up their moods and line keys;
 * one covers the interview scenes and topics. Lookups go into the bundle, so its line pools have
 * to be filled before the surprises are checked.
 */
#include "content/validator/SurpriseChecks.hpp"

#include "content/bundle/ContentBundle.hpp"
#include "content/catalogs/story/DirectedSurprises.hpp"
#include "content/validator/ContentValidatorSteps.hpp"
#include "content/validator/TextChecks.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <set>

namespace kobble::content {

namespace {

using Issues = ContentValidator::Issues;
using Kind = InterviewTopic::Kind;

constexpr std::array<std::string_view, 2> interviewScenes{"news.street", "news.ambush"};
constexpr std::string_view newsPrefix = "news.";
// Bare names, because placeholdersIn strips the braces; the constant below keeps them, because it
// is searched for in the raw text.
constexpr std::array<std::string_view, 3> topicPlaceholders{"a", "b", "other"};
constexpr std::string_view otherPet = "{other}";

void addSurpriseIssue(Issues& issues, std::string location, std::string message) {
    issues.push_back({std::string(surprisesFile), std::move(location), std::move(message)});
}

// Rival and crush topics are about another pet, so their question must name it.
bool aboutAnotherPet(Kind kind) {
    return kind == Kind::rival || kind == Kind::crush;
}

// Each kind has its own minimum: 6 for polls, 3 for every other kind.
std::size_t fewestTopics(Kind kind) {
    return kind == Kind::poll ? 6 : 3;
}

void topicTextIssues(Issues& issues, const InterviewTopic& topic, std::string_view text,
                     const std::string& location) {
    TextChecks::lineRuleIssues(issues, text, {}, surprisesFile, location);
    for (const auto& name : TextChecks::placeholdersIn(text)) {
        if (std::find(topicPlaceholders.begin(), topicPlaceholders.end(), name) == topicPlaceholders.end()) {
            addSurpriseIssue(issues, location, "unknown placeholder {" + name + "}");
        }
    }
    // {other} is a known placeholder and gets past the loop above, so its misuse in a topic about
    // nobody else needs this separate test.
    if (!aboutAnotherPet(topic.kind) && text.find(otherPet) != std::string_view::npos) {
        addSurpriseIssue(issues, location, "{other} in a topic that is not about another pet");
    }
}

void topicIssues(Issues& issues, const std::vector<InterviewTopic>& topics) {
    std::set<std::string, std::less<>> seen;
    for (const auto& topic : topics) {
        const auto location = "interviewTopics." + topic.id;
        if (!seen.insert(topic.id).second) addSurpriseIssue(issues, location, "id used twice");
        topicTextIssues(issues, topic, topic.ask, location + ".ask");
        topicTextIssues(issues, topic, topic.answer, location + ".answer");
        topicTextIssues(issues, topic, topic.wrap, location + ".wrap");
        // Only the question has to name the other pet; the answer and the wrap may use {other} or
        // leave it out.
        if (aboutAnotherPet(topic.kind) && topic.ask.find(otherPet) == std::string::npos) {
            // The doubled braces are fmt's escape and print as {other}.
            addSurpriseIssue(issues, location,
                fmt::format("a {} question has to name {{other}}", core::enumId(topic.kind)));
        }
    }
    // Goes through every kind rather than the topics present, so a kind without a single topic is
    // reported too, with a count of 0. Five poll topics give "5 topics, need 6". Topics that share
    // an id are counted separately.
    for (const auto kind : core::allCases<Kind>()) {
        const auto count = static_cast<std::size_t>(std::count_if(
            topics.begin(), topics.end(), [&](const InterviewTopic& topic) { return topic.kind == kind; }));
        if (count < fewestTopics(kind)) {
            addSurpriseIssue(issues, "interviewTopics",
                fmt::format("{}: {} topics, need {}", core::enumId(kind), count, fewestTopics(kind)));
        }
    }
}

} // namespace

SurpriseChecks::Issues SurpriseChecks::interviewIssues(const ContentBundle& bundle) {
    Issues issues;
    const auto& surprises = bundle.surprises;
    for (const auto scene : interviewScenes) {
        if (surprises.surprise(scene) == nullptr) addSurpriseIssue(issues, "surprises", fmt::format("no scene {}", scene));
    }
    for (const auto& surprise : surprises.surprises) {
        // The microphone rule covers every surprise whose id starts with the prefix, not just the
        // two required scenes.
        if (!surprise.id.starts_with(newsPrefix)) continue;
        for (const auto& step : surprise.steps) {
            if (step.action == SurpriseStep::Action::mic && !step.actor) {
                addSurpriseIssue(issues, "surprises." + surprise.id, "mic needs an actor");
            }
        }
    }
    topicIssues(issues, listOr(surprises.interviewTopics));
    return issues;
}

SurpriseChecks::Issues SurpriseChecks::listIssues(const ContentBundle& bundle) {
    const std::string file(surprisesFile);
    const auto& catalog = bundle.surprises;
    Issues issues;
    // Pointers to the optional lists, so that one loop can serve all three without copying them.
    const std::pair<const std::optional<std::vector<std::string>>*, std::string_view> lists[] = {
        {&catalog.crewNames, "crewNames"}, {&catalog.gifts, "gifts"}, {&catalog.chatTopics, "chatTopics"}};
    for (const auto& [list, location] : lists) {
        // An absent list is allowed and gives no issue.
        if (!*list) continue;
        for (const auto& text : **list)
            TextChecks::textIssues(issues, text, file, location);
    }
    return issues;
}

SurpriseChecks::Issues SurpriseChecks::surpriseIssues(const ContentBundle& bundle) {
    const std::string file(surprisesFile);
    Issues issues;
    // These are looked up by id, so renaming or removing one in the catalog shows up here as an
    // issue.
    for (const std::string_view id : DirectedSurprises::all)
        if (bundle.surprises.surprise(id) == nullptr)
            issues.push_back({file, "surprises", "no surprise " + std::string(id) + ", which the household starts"});
    for (const auto& surprise : bundle.surprises.surprises) {
        const std::string at = "surprises." + surprise.id;
        // A pack's weight joins the household's draws: infinite or negative would swamp or break them.
        if (!std::isfinite(surprise.weight) || surprise.weight < 0)
            issues.push_back({file, at, "the weight is a finite number of 0 or more"});
        for (const auto& step : surprise.steps) {
            // Written as a negated range so that NaN, which fails every comparison, is reported as
            // well. Both ends are allowed: 0 and 600 pass, 600.5 does not. A step without seconds
            // is not tested.
            if (step.seconds && !(*step.seconds >= 0 && *step.seconds <= maxStepSeconds))
                issues.push_back({file, at,
                                  fmt::format("{} seconds {} outside 0 to {}", core::enumId(step.action),
                                              *step.seconds, maxStepSeconds)});
            if (step.mood && !ContentValidator::moods.contains(*step.mood))
                issues.push_back({file, at, "unknown mood " + *step.mood});
            // A step names a key of the line pools, not the words themselves, so what matters is
            // that a pool with that key exists.
            if (step.line && !bundle.lines.pools.contains(*step.line)) {
                issues.push_back({file, at, "no lines for key " + *step.line});
            }
        }
        // Choices are optional and come last in the loop body, so skipping ahead here leaves no
        // other check undone.
        if (!surprise.choices) continue;
        for (const auto& choice : *surprise.choices) {
            // The label is text in its own right and goes through the text rules; the choice's
            // line is again a key into the pools.
            TextChecks::textIssues(issues, choice.label, file, at + ".choices");
            if (choice.line && !bundle.lines.pools.contains(*choice.line)) {
                issues.push_back({file, at, "no lines for key " + *choice.line});
            }
        }
    }
    return issues;
}

} // namespace kobble::content
