/*
 * Picks out of the brain's phone lists what the window shows, and turns it into short translated
 * texts and small values. The news comes from three finders, one each for posts, chats and calls,
 * whose results latestEvent compares by time. wallpaperLook gathers the owner's mood, fame and
 * closest contacts into one value, from which wallpaperCaption later makes its line. Names and
 * free text go through nameOf and cut, so that their length stays bounded wherever they appear.
 * Pets are handed out as pointers into the household, so callers must not keep them across a
 * change to it.
 */
#include "ui/phones/PhoneReads.hpp"

#include "brain/group/GroupLife.hpp"
#include "brain/household/Household.hpp"
#include "brain/life/group/PhoneTexts.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Moods.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "brain/phones/Phones.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"

#include <algorithm>

namespace kobble::ui::phones {

namespace {

namespace bp = brain::phones;

// A pet without an entry gives an empty name, not an error; the sentence around it is still built.
std::string nameOf(const brain::PetNames& names, const core::Uuid& pet) {
    const auto found = names.find(pet);
    return found == names.end() ? std::string() : core::firstGraphemes(found->second, nameShown);
}

std::string cut(const std::string& text) { return core::firstGraphemes(text, textShown); }

// Stops at the first post that passes, so it finds the newest only as long as the timeline runs
// newest first.
std::optional<PhoneEvent> postEvent(const brain::Brain& brain, const core::Uuid& pet, const brain::PetNames& names) {
    for (const auto& post : bp::timeline(brain, pet)) {
        // The title names the author, so announcing a burner post before it is exposed would give
        // away who wrote it.
        if (post.author == pet || post.removed || (post.burner && !post.exposed)) continue;
        return PhoneEvent{.id = "post-" + post.id.text(), .app = PhoneApp::squawk,
                          .title = content::L("{name} posted on Squawk", {{"name", nameOf(names, post.author)}}),
                          .text = cut(brain::postText(post, names)), .at = post.at};
    }
    return std::nullopt;
}

std::optional<PhoneEvent> chatEvent(const brain::Brain& brain, const core::Uuid& pet, const brain::DisplayLocale& locale) {
    const auto threads = bp::chatThreads(brain, pet, locale);
    // Points into `threads`, which must therefore stay alive and unchanged until the event is
    // built.
    const bp::ChatThread* picked = nullptr;
    for (const auto& thread : threads) {
        if (thread.lines.empty()) continue;
        // Compares the last line of each thread, so the order of the threads matters only at a
        // tie, where the earlier one stays. Empty threads are skipped above because back() needs a
        // line.
        if (!picked || picked->lines.back().at < thread.lines.back().at) picked = &thread;
    }
    if (!picked) return std::nullopt;
    const auto& line = picked->lines.back();
    return PhoneEvent{.id = "chat-" + line.id.text(), .app = PhoneApp::chatter,
                      .title = content::L("New in Chatter: {name}", {{"name", threadName(brain.household, *picked)}}),
                      .text = cut(line.text), .at = line.at};
}

std::optional<PhoneEvent> callEvent(const brain::Brain& brain, const core::Uuid& pet, const brain::PetNames& names) {
    // Like postEvent, this takes the first match and relies on the log running newest first.
    for (const auto& entry : bp::callLog(brain, pet)) {
        if (entry.answered || entry.outgoing) continue;
        return PhoneEvent{.id = "call-" + entry.id.text(), .app = PhoneApp::calls, .title = content::L("Missed call"),
                          .text = content::L("{name} rang. Nobody picked up.", {{"name", nameOf(names, entry.other)}}),
                          .at = entry.at};
    }
    return std::nullopt;
}

// How `from` feels about `to`, which need not match the other direction. Two pets without a
// relationship count as 0, so they sort between liked and disliked ones.
double affinity(const brain::Household& household, const core::Uuid& from, const core::Uuid& to) {
    const auto* relationship = household.relationship(from, to);
    return relationship ? relationship->affinity : 0;
}

} // namespace

std::vector<const brain::Pet*> rowPets(const brain::Household& household) {
    std::vector<const brain::Pet*> pets;
    for (const auto& pet : household.zida)
        if (!pet.isStray) pets.push_back(&pet);
    return pets;
}

const brain::Pet* shownPet(const brain::Household& household, const PhoneNavigation& navigation) {
    // A picked pet hides the start pet altogether: if the picked one has left the household, the
    // search goes on with the pets on the desktop, not with startPet.
    if (const auto wanted = navigation.petID ? navigation.petID : navigation.startPet) {
        if (const auto* pet = household.pet(*wanted)) return pet;
    }
    // A stray has no phone of its own: with only strays out, the row's first pet shows, and
    // with only strays at home, none.
    for (const auto& out : household.outZida())
        if (const auto* pet = household.pet(out.id); pet && !pet->isStray) return pet;
    const auto row = rowPets(household);
    return row.empty() ? nullptr : row.front();
}

std::optional<PhoneEvent> latestEvent(const brain::Brain& brain, const core::Uuid& pet, const brain::DisplayLocale& locale) {
    const auto names = brain.household.names();
    std::optional<PhoneEvent> latest;
    // The order of this list settles ties, since only a strictly later event replaces the one
    // held: a post and a chat line of the same moment give the post. The elements of an
    // initializer list are const, so `event` is a copy, and that copy is what gets moved.
    for (auto event : {postEvent(brain, pet, names), chatEvent(brain, pet, locale), callEvent(brain, pet, names)}) {
        if (event && (!latest || latest->at < event->at)) latest = std::move(event);
    }
    return latest;
}

std::string threadName(const brain::Household& household, const bp::ChatThread& thread) {
    if (const auto* group = std::get_if<bp::ChatThread::Group>(&thread.kind)) return cut(content::L(group->crew));
    return nameOf(household.names(), std::get<bp::ChatThread::Direct>(thread.kind).other);
}

std::optional<int> badge(PhoneApp app, const brain::Brain& brain, const core::Uuid& pet, core::Date now,
                         const brain::DisplayLocale& locale) {
    switch (app) {
    case PhoneApp::squawk: {
        const auto posts = bp::timeline(brain, pet);
        const int today = brain.household.day;
        // Counts by the household's own day number, not by the clock: on day 7, posts of day 7
        // (difference 0) and day 6 (1) count, one of day 5 (2) does not.
        return static_cast<int>(std::ranges::count_if(
            posts, [&](const brain::Post& post) { return post.author != pet && today - post.day < 2; }));
    }
    case PhoneApp::chatter: {
        const core::Date midnight = locale.calendar.startOfDay(now);
        // Asks the calendar for the next midnight because a day with a clock change is not 86400
        // seconds long; the fixed length only stands in when the calendar has no answer. Midnight
        // itself belongs to the day it begins, so no line counts on two days.
        const core::Date tomorrow = locale.calendar.addingDays(midnight, 1).value_or(midnight.adding(86400));
        int lines = 0;
        for (const auto& thread : bp::chatThreads(brain, pet, locale))
            lines += static_cast<int>(std::ranges::count_if(
                thread.lines, [&](const bp::ChatLine& line) { return !(line.at < midnight) && line.at < tomorrow; }));
        return lines;
    }
    case PhoneApp::calls: {
        const auto log = bp::callLog(brain, pet);
        return static_cast<int>(std::ranges::count_if(
            log, [](const bp::CallLogEntry& entry) { return !entry.answered && !entry.outgoing; }));
    }
    case PhoneApp::pics:
    case PhoneApp::pals:
    case PhoneApp::crumbs: return std::nullopt;
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new app is not handled.
    return std::nullopt;
}

bool isNight(core::Date now, const core::Calendar& calendar) {
    const int hour = calendar.hour(now);
    // The two halves of the night meet at midnight, hence the "or": 20 and 5 are night, 6 and 19
    // are day.
    return hour < 6 || hour >= 20;
}

// Filters the contacts, sorts them by affinity and takes the first two that still exist, then adds
// mood, night and fame.
WallpaperLook wallpaperLook(const brain::Brain& brain, const brain::Pet& pet, core::Date now,
                            const core::Calendar& calendar, bool focusing) {
    const auto& household = brain.household;
    std::vector<bp::PhoneContact> kept;
    for (const auto& contact : bp::phoneContacts(brain, pet.id)) {
        // Sharing a crew is enough by itself, whatever the label says, so a crew mate the owner
        // has beef with can qualify. A blocked contact never does.
        const bool close = contact.label == brain::RelationshipLabel::besties ||
                           contact.label == brain::RelationshipLabel::friends || contact.crew.has_value();
        if (!contact.blocked && close) kept.push_back(contact);
    }
    // Highest affinity first. The stable sort leaves equal ones in contact order, so the same two
    // friends are chosen on each call and the wallpaper does not flicker between them.
    std::ranges::stable_sort(kept, std::ranges::greater{},
                             [&](const bp::PhoneContact& contact) { return affinity(household, pet.id, contact.pet); });
    WallpaperLook look{.owner = pet.id, .focusing = focusing};
    for (const auto& contact : kept) {
        // The limit counts friends added, not contacts looked at: a contact missing from the
        // household uses up no place, and the next one moves up.
        if (look.friends.size() == 2) break;
        if (household.pet(contact.pet)) look.friends.push_back(contact.pet);
    }
    look.night = isNight(now, calendar);
    // While a simmer runs, the mood stored on the pet is shown; otherwise it is worked out afresh.
    look.mood = brain::simmers::running(brain, pet.id) ? pet.mood : brain::moods::derived(brain, pet.id);
    // Without an arc both flags keep their default of false, and since they test the same phase,
    // at most one of them is true.
    if (const auto arc = bp::arc(brain, pet.id)) {
        look.famous = arc->phase == brain::FamePhase::viral;
        look.cancelled = arc->phase == brain::FamePhase::cancelled;
    }
    return look;
}

std::string wallpaperCaption(const brain::Household& household, const WallpaperLook& look) {
    const auto names = household.names();
    if (look.friends.empty()) return {};
    if (look.friends.size() == 1) return content::L("with {name}", {{"name", nameOf(names, look.friends[0])}});
    // Reads just the first two friends, which is as many as wallpaperLook puts in.
    return content::L("with {first} and {second}",
                      {{"first", nameOf(names, look.friends[0])}, {"second", nameOf(names, look.friends[1])}});
}

std::string callWord(const bp::CallLogEntry& entry) {
    if (entry.answered) return content::L(entry.outgoing ? "Outgoing" : "Incoming");
    return content::L(entry.outgoing ? "Didn't pick up" : "call|Missed");
}

std::string relationshipWord(brain::RelationshipLabel label) {
    switch (label) {
    case brain::RelationshipLabel::besties: return content::L("besties");
    case brain::RelationshipLabel::friends: return content::L("friends");
    case brain::RelationshipLabel::tension: return content::L("tension");
    case brain::RelationshipLabel::beef: return content::L("beef");
    case brain::RelationshipLabel::neutral: return {};
    }
    return {};
}

} // namespace kobble::ui::phones
