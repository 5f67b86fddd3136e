#include "brain/life/justice/CaseFact.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>

namespace kobble::brain {

namespace {

std::string nameOf(const PetNames& names, const core::Uuid& pet) {
    const auto found = names.find(pet);
    return found != names.end() ? found->second : content::L("a friend");
}

std::string statement(CaseKind kind) {
    switch (kind) {
    case CaseKind::damage: return "{reporter} says {accused} broke the {item}.";
    case CaseKind::heist: return "{reporter} says {accused} took the snacks.";
    case CaseKind::prank: return "{reporter} says {accused} pulled a prank.";
    case CaseKind::caper: return "{reporter} says {accused} pulled a caper.";
    case CaseKind::leak: return "{reporter} says {accused} sent them a message about themselves.";
    case CaseKind::subtweet: return "{reporter} says {accused} posted about them.";
    case CaseKind::catfish: return "{reporter} says {accused} had a second account.";
    case CaseKind::ruckus: return "{reporter} says {accused} made a ruckus.";
    case CaseKind::fuss: return "{reporter} says {accused} was {item}.";
    case CaseKind::lateLoan: break;
    }
    return {};
}

// The closed statuses other than a backfire: by an officer, by the user, and by nobody named.
struct ClosedTemplates {
    const char* officer;
    const char* user;
    const char* nobody;
};

std::optional<ClosedTemplates> closedTemplates(CaseStatus status) {
    switch (status) {
    case CaseStatus::dismissed:
        return ClosedTemplates{content::LK("Dismissed by {officer}."), content::LK("You dismissed it."),
                               content::LK("Dropped.")};
    case CaseStatus::warning:
        return ClosedTemplates{content::LK("A warning from {officer}."), content::LK("You gave a warning."),
                               content::LK("You gave a warning.")};
    case CaseStatus::timeOut:
        return ClosedTemplates{
            content::LK("A time-out of {count, plural, one {# minute} other {# minutes}} from {officer}."),
            content::LK("A time-out of {count, plural, one {# minute} other {# minutes}} from you."),
            content::LK("A time-out of {count, plural, one {# minute} other {# minutes}} from you.")};
    case CaseStatus::settled:
        return ClosedTemplates{content::LK("{officer} got them to shake paws."),
                               content::LK("You got them to shake paws."),
                               content::LK("They sorted it out.")};
    default: return std::nullopt;
    }
}

std::optional<std::string> officerName(const PetCase& petCase, const PetNames& names) {
    if (petCase.decidedBy != CaseDecider::officer && petCase.status != CaseStatus::hearing) return std::nullopt;
    if (petCase.crew) {
        // A damaged crew without officers names nobody.
        if (const auto lead = petCase.crew->lead()) return lead->title();
        return std::nullopt;
    }
    if (!petCase.officer) return std::nullopt;
    const auto found = names.find(*petCase.officer);
    if (found == names.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> courtOutcome(const PetCase& petCase) {
    if (!petCase.court || !petCase.crew || !petCase.crew->judge) return std::nullopt;
    const content::TextValues values{{"judge", petCase.crew->judge->title()},
                                     {"count", std::to_string(petCase.courtMinutes.value_or(0))}};
    switch (*petCase.court) {
    case CourtRuling::secondChance: return content::L("{judge} gave a second chance.", values);
    case CourtRuling::service:
        return content::L("{judge} ruled community service: {count, plural, one {# minute} other {# minutes}}.", values);
    case CourtRuling::grounded:
        return content::L("{judge} ruled grounded at home: {count, plural, one {# minute} other {# minutes}}.", values);
    }
    return std::nullopt;
}

} // namespace

std::string CaseFact::text(const PetCase& petCase, const PetNames& names) {
    std::optional<std::string> other;
    if (petCase.subject.other) {
        if (const auto found = names.find(*petCase.subject.other); found != names.end()) other = found->second;
    }
    return text(petCase.kind, nameOf(names, petCase.reporter), nameOf(names, petCase.accused),
                petCase.subject.item.value_or(petCase.subject.topic), other, petCase.subject.hours.value_or(0));
}

std::string CaseFact::text(CaseKind kind, const std::string& reporter, const std::string& accused,
                           const std::string& item, const std::optional<std::string>& other, int hours) {
    // An item or topic may be a text key of its own.
    const std::string shownItem = content::L(item);
    if (kind == CaseKind::lateLoan) {
        const bool days = hours >= 24;
        const int count = days ? hours / 24 : std::max(hours, 1);
        const content::TextValues values{
            {"owner", reporter}, {"borrower", accused}, {"item", shownItem}, {"count", std::to_string(count)}};
        return days ? content::L("{owner} says {borrower} still has the {item}. It's been {count, plural, one {# day} "
                                 "other {# days}}.",
                                 values)
                    : content::L("{owner} says {borrower} still has the {item}. It's been {count, plural, one {# hour} "
                                 "other {# hours}}.",
                                 values);
    }
    content::TextValues values{{"reporter", reporter}, {"accused", accused}, {"item", shownItem}};
    if (other && kind == CaseKind::caper) {
        values.emplace("other", *other);
        return content::L("{reporter} says {accused} and {other} pulled a caper.", values);
    }
    if (other && kind == CaseKind::ruckus) {
        values.emplace("other", *other);
        return content::L("{reporter} says {accused} went after {other} and made a ruckus.", values);
    }
    return content::L(statement(kind), values);
}

std::string CaseFact::outcome(const PetCase& petCase, const PetNames& names) {
    if (auto court = courtOutcome(petCase)) return std::move(*court);
    const auto officer = officerName(petCase, names);
    switch (petCase.status) {
    case CaseStatus::open: return content::L("Waiting for you.");
    case CaseStatus::hearing:
        return officer ? content::L("{officer} is on the case.", {{"officer", *officer}}) : content::L("Waiting for you.");
    case CaseStatus::backfired:
        return content::L("It backfired: {reporter} got the time-out.", {{"reporter", nameOf(names, petCase.reporter)}});
    default: break;
    }
    const auto templates = closedTemplates(petCase.status);
    if (!templates) return {};
    const content::TextValues values{{"officer", officer.value_or("")},
                                     {"count", std::to_string(petCase.minutes.value_or(0))}};
    if (petCase.decidedBy == CaseDecider::user) return content::L(templates->user, values);
    return content::L(officer ? templates->officer : templates->nobody, values);
}

std::string CaseFact::line(const PetCase& petCase, const PetNames& names) {
    // One key for the pair, so a language whose sentences run on without a space says so.
    return content::L("{fact} {outcome}", {{"fact", text(petCase, names)}, {"outcome", outcome(petCase, names)}});
}

} // namespace kobble::brain
