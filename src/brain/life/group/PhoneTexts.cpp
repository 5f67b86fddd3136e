#include "brain/life/group/PhoneTexts.hpp"

#include "content/text/Localization.hpp"
#include "content/text/Localizer.hpp"

#include <algorithm>
#include <array>

namespace kobble::brain {

namespace {

std::string nameOf(const std::optional<core::Uuid>& pet, const PetNames& names) {
    if (pet) {
        const auto found = names.find(*pet);
        if (found != names.end()) return found->second;
    }
    return content::L("a friend");
}

// Plain replacement, left to right: a filled-in word is never searched again.
void replaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

std::string_view noteSentence(ChatNoteKind kind) {
    switch (kind) {
    case ChatNoteKind::wrongChat: return "{pet} sent a message about {subject} to {subject}. Oops.";
    case ChatNoteKind::leftOnRead: return "{other} left {pet} on read.";
    case ChatNoteKind::formed: return "{pet} made the group chat {crew}.";
    case ChatNoteKind::joined: return "{pet} joined {crew}.";
    case ChatNoteKind::left: return "{pet} left {crew}.";
    case ChatNoteKind::phoneHome: return "{pet} phoned {other} from {place}'s.";
    case ChatNoteKind::phoneAway: return "{pet} phoned {other} from {place}.";
    }
    return "";
}

std::string_view taxSentence(TaxOutcome outcome) {
    switch (outcome) {
    case TaxOutcome::declared: return "{pet} owned up to {topic}. Nothing to pay.";
    case TaxOutcome::owes: return "{pet} paid {crumbs, plural, one {# crumb} other {# crumbs}} for {topic}.";
    case TaxOutcome::clear: return "{officer} found nothing on {pet}.";
    case TaxOutcome::warning: return "{officer} gave {pet} a warning about {topic}.";
    case TaxOutcome::backfired:
        return "{informant}'s tip was wrong. {informant} paid {crumbs, plural, one {# crumb} other {# crumbs}}.";
    }
    return "";
}

constexpr std::array<std::array<std::string_view, 3>, 6> rumorClaims{{
    {content::LPK("{teller} says {about} and {other} had a fight."),
     content::LPK("{teller} says {about} and {other} had a HUGE fight."),
     content::LPK("{teller} says {about} and {other} fought and the whole house heard.")},
    {content::LPK("{teller} says {about} likes {other}."),
     content::LPK("{teller} says {about} really, REALLY likes {other}."),
     content::LPK("{teller} says {about} thinks about {other} all day.")},
    {content::LPK("{teller} says {about} took something of {other}'s."),
     content::LPK("{teller} says {about} took something of {other}'s and hid it."),
     content::LPK("{teller} says {about} pulled the heist of the century on {other}.")},
    {content::LPK("{teller} says {about} pranked {other}."),
     content::LPK("{teller} says {about} pranked {other} twice."),
     content::LPK("{teller} says {about} pranked {other} in front of everyone.")},
    {content::LPK("{teller} says {about} and {other} made up."),
     content::LPK("{teller} says {about} and {other} are best friends now."),
     content::LPK("{teller} says {about} and {other} are basically twins now.")},
    {content::LPK("{teller} says {about} and {other} made a scene."),
     content::LPK("{teller} says {about} and {other} made a HUGE scene, on camera."),
     content::LPK("{teller} says {about} and {other} made the biggest scene ever, live.")},
}};

} // namespace

std::string_view rumorClaim(RumorTopic topic, int spin) {
    return rumorClaims.at(static_cast<std::size_t>(topic)).at(static_cast<std::size_t>(std::clamp(spin, 0, 2)));
}

std::string rumorSentence(const Rumor& rumor, const PetNames& names, const DisplayLocale& locale) {
    const content::Translations& petTexts = *content::Localizer::zida();
    std::string text = petTexts(rumorClaim(rumor.topic, rumor.spin));
    const auto nameOf = [&](const core::Uuid& pet) {
        return Memory::renderParam(Memory::petParam(pet), names, locale, petTexts);
    };
    replaceAll(text, "{teller}", nameOf(rumor.lastTeller));
    replaceAll(text, "{about}", nameOf(rumor.about));
    replaceAll(text, "{other}", nameOf(rumor.other));
    return text;
}

std::string postText(const Post& post, const PetNames& names) {
    std::string text = (*content::Localizer::zida())(post.templateText);
    replaceAll(text, "{about}", nameOf(post.about, names));
    replaceAll(text, "{item}", content::L(post.item ? *post.item : "thing"));
    replaceAll(text, "{topic}", content::L(post.topic ? *post.topic : "it"));
    return text;
}

bool showsAuthor(const Post& post, const std::optional<core::Uuid>& viewer) {
    return !post.burner || post.exposed || viewer == post.author;
}

std::string replyLine(ReplyKind kind, const std::string& name) {
    switch (kind) {
    case ReplyKind::cheer: return content::L("{name} cheered.", {{"name", name}});
    case ReplyKind::laugh: return content::L("{name} laughed.", {{"name", name}});
    case ReplyKind::heart: return content::L("{name} sent a heart.", {{"name", name}});
    case ReplyKind::shade: return content::L("{name} commented: \"sure.\"", {{"name", name}});
    }
    return name;
}

std::string noteText(const ChatNote& note, const PetNames& names) {
    return content::L(noteSentence(note.kind), {
                                                   {"pet", nameOf(note.pet, names)},
                                                   {"other", nameOf(note.other, names)},
                                                   {"subject", nameOf(note.subject, names)},
                                                   {"crew", content::L(note.crew ? *note.crew : "the chat")},
                                                   {"place", note.place ? *note.place : content::L("a friend")},
                                               });
}

std::string taxLine(const TaxRecord& record, const PetNames& names) {
    return content::L(taxSentence(record.outcome), {
                                                       {"pet", nameOf(record.pet, names)},
                                                       {"informant", nameOf(record.informant, names)},
                                                       {"officer", nameOf(record.officer, names)},
                                                       {"topic", content::L(record.topic)},
                                                       {"crumbs", std::to_string(record.crumbs)},
                                                   });
}

} // namespace kobble::brain
