/*
 * Builds the open app's screen for the shown pet as one map for QML. `appScreen` takes the app
 * from `navigation_`, starts from that app's tile and moves the map into the builder for that app,
 * which adds its list and its `note` and hands it back. Nothing is kept between calls: the
 * builders read the brain afresh and change no state. Ids go out as text, and free text is cut to
 * a shown length on the way.
 */
#include "ui/phones/PhonesModel.hpp"

#include "app/doors/HouseholdReads.hpp"

#include "brain/household/Household.hpp"
#include "brain/life/group/PhoneTexts.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/phones/PhoneViews.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "ui/phones/PhoneReads.hpp"
#include "ui/phones/PhoneTimes.hpp"
#include "ui/phones/PhoneVariants.hpp"

#include <algorithm>

// The six apps' screens, as the window's QML reads them.
namespace kobble::ui {

namespace {

// A pet with no entry in `names` gives an empty string rather than failing, so callers need no
// check of their own. The cut counts graphemes, not bytes, so a joined emoji or an accented letter
// is kept whole or left off whole.
QString shownName(const brain::PetNames& names, const core::Uuid& pet) {
    const auto found = names.find(pet);
    return found == names.end() ? QString() : phones::q(core::firstGraphemes(found->second, phones::nameShown));
}

// The same grapheme cut as for names, with the longer texts' own limit.
QString shownText(const std::string& text) { return phones::q(core::firstGraphemes(text, phones::textShown)); }

// The words for an app whose list is empty. The switch has no default, so a compiler can warn when
// an app is added without a case here; the last return only serves a value outside the enum.
QString emptyNote(phones::PhoneApp app) {
    switch (app) {
    case phones::PhoneApp::squawk: return phones::q(content::L("Nothing posted yet. The pets post about what happens between them, so give it a day."));
    case phones::PhoneApp::chatter: return phones::q(content::L("No chats yet."));
    case phones::PhoneApp::calls: return phones::q(content::L("No calls yet."));
    case phones::PhoneApp::pics: return phones::q(content::L("No selfies yet. Put them in something new."));
    case phones::PhoneApp::crumbs: return phones::q(content::L("The Tax Office hasn't been in touch."));
    case phones::PhoneApp::pals: return {};
    }
    return {};
}

} // namespace

// An empty map means there is no screen to draw: either no pet is shown or the window stands on
// the home screen.
QVariantMap PhonesModel::appScreen() const {
    const brain::Brain& brain = household_.brain();
    const brain::Pet* shown = pet();
    if (!shown || !navigation_.app) return {};
    const phones::PhoneApp app = *navigation_.app;
    QVariantMap screen = phones::tile(app);
    // Follows the open thread alone, whichever app is showing.
    screen.insert("back", navigation_.thread.has_value());
    // Each case gives the map away with `std::move` and returns at once, so the emptied `screen`
    // is not read again. The return after the switch is reached only by a value outside the six,
    // and then gives the bare tile with its `back`.
    switch (app) {
    case phones::PhoneApp::squawk: return feedScreen(brain, *shown, std::move(screen));
    case phones::PhoneApp::chatter: return chatsScreen(brain, *shown, std::move(screen));
    case phones::PhoneApp::calls: return callsScreen(brain, *shown, std::move(screen));
    case phones::PhoneApp::pics: return picsScreen(brain, *shown, std::move(screen));
    case phones::PhoneApp::pals: return palsScreen(brain, *shown, std::move(screen));
    case phones::PhoneApp::crumbs: return crumbsScreen(brain, *shown, std::move(screen));
    }
    return screen;
}

// The feed as this pet sees it. Names, time and locale are read once before the loop, so the ages
// of all posts on one screen are measured from the same moment.
QVariantMap PhonesModel::feedScreen(const brain::Brain& brain, const brain::Pet& pet, QVariantMap screen) const {
    const auto names = brain.household.names();
    const core::Date now = door_.now();
    const auto locale = door_.locale();
    auto timeline = brain::phones::timeline(brain, pet.id);
    // Keeps the front of the timeline in the order the brain gave it. The guard matters: `resize`
    // alone would pad a shorter timeline with blank posts.
    if (timeline.size() > phones::feedShown) timeline.resize(phones::feedShown);
    QVariantList posts;
    for (const auto& post : timeline) {
        // Asked for the pet whose phone is open, not for the post alone, so one post can be
        // anonymous on one phone and signed on another.
        const bool hidden = !brain::showsAuthor(post, pet.id);
        // Whether the household still has a pet record for the author. Only the avatar depends on
        // it; the name comes from `names`, which is looked up separately.
        const bool known = brain.household.pet(post.author) != nullptr;
        QVariantList replies;
        // A removed post keeps its place in the feed, but its replies stay behind.
        if (!post.removed)
            for (const auto& reply : post.replies) {
                // A replier without a known name still gets a line, written with an empty name.
                const auto name = names.find(reply.pet);
                replies.push_back(shownText(brain::replyLine(reply.kind, name == names.end() ? std::string() : name->second)));
            }
        // What is hidden must be hidden in every field: an anonymous post gives no avatar id as
        // well as no name, or the picture would tell who wrote it. Taking a post down works the
        // same way: one with 4 likes and 2 replies goes out with the fixed text, 0 likes and no
        // replies. A burner post counts as a second account only once it is exposed. Sizes are
        // cast to int because QVariant has no plain fit for `size_t`.
        posts.push_back(QVariantMap{
            {"id", phones::q(post.id.text())},
            {"avatar", hidden || !known ? QString() : phones::q(post.author.text())},
            {"name", hidden ? phones::q(content::L("An anonymous account")) : shownName(names, post.author)},
            {"when", phones::q(phones::relativeTime(post.at, now, locale))},
            {"removed", post.removed},
            {"body", post.removed ? phones::q(content::L("This post was taken down.")) : shownText(brain::postText(post, names))},
            {"likes", post.removed ? 0 : static_cast<int>(post.likes.size())},
            {"subtweet", post.subtweet && !post.removed},
            {"ratioed", post.ratioed},
            {"secondAccount", post.burner && post.exposed},
            {"replies", replies}});
    }
    screen.insert("note", posts.isEmpty() ? emptyNote(phones::PhoneApp::squawk) : QString());
    screen.insert("posts", posts);
    return screen;
}

// Gives one of two shapes, told apart by `open`: a thread with `lines` and `typing`, or the list
// with `threads`. Both set `note`.
QVariantMap PhonesModel::chatsScreen(const brain::Brain& brain, const brain::Pet& pet, QVariantMap screen) const {
    const auto threads = brain::phones::chatThreads(brain, pet.id, door_.locale());
    // The threads are worked out anew at each call, so the remembered id may match none of them.
    // That ends at `end()`, just like no open thread, and the list is shown instead.
    const auto open = navigation_.thread
                          ? std::ranges::find(threads, *navigation_.thread, &brain::phones::ChatThread::id)
                          : threads.end();
    screen.insert("open", open != threads.end());
    if (open != threads.end()) {
        const int total = static_cast<int>(open->lines.size());
        const auto count = navigation_.shown.find(open->id);
        const int shown = std::clamp(count == navigation_.shown.end() ? total : count->second, 0, total);
        QVariantList lines;
        for (int i = 0; i < shown; ++i)
            lines.push_back(QVariantMap{{"id", phones::q(open->lines[i].id.text())}, {"text", shownText(open->lines[i].text)}});
        screen.insert("lines", lines);
        // True while lines are still to come: 2 of 5 shown gives true, 5 of 5 false.
        screen.insert("typing", shown < total);
        // Tests the whole thread, not the shown part, so a reveal that stands at 0 lines isn't
        // called quiet.
        screen.insert("note", total == 0 ? phones::q(content::L("Quiet in here.")) : QString());
        return screen;
    }
    QVariantList rows;
    for (const auto& thread : threads) {
        // Null for any thread that isn't direct. `known` tests it first, and the avatar below
        // reads `direct` only when `known` is true, so a group never reaches through the null
        // pointer.
        const auto* direct = std::get_if<brain::phones::ChatThread::Direct>(&thread.kind);
        const bool known = direct && brain.household.pet(direct->other) != nullptr;
        rows.push_back(QVariantMap{
            {"id", phones::q(thread.id)},
            {"title", phones::q(phones::threadName(brain.household, thread))},
            {"last", thread.lines.empty() ? phones::q(content::L("Group chat")) : shownText(thread.lines.back().text)},
            {"group", thread.isGroup()},
            {"avatar", known ? phones::q(direct->other.text()) : QString()}});
    }
    screen.insert("threads", rows);
    screen.insert("note", rows.isEmpty() ? emptyNote(phones::PhoneApp::chatter) : QString());
    return screen;
}

QVariantMap PhonesModel::callsScreen(const brain::Brain& brain, const brain::Pet& pet, QVariantMap screen) const {
    const auto names = brain.household.names();
    const core::Date now = door_.now();
    const auto locale = door_.locale();
    QVariantList rows;
    for (const auto& entry : brain::phones::callLog(brain, pet.id)) {
        // Splits the unanswered calls: one the pet received has this set, while one it made and
        // nobody took has `answered` false and this false too.
        const bool missedIncoming = !entry.answered && !entry.outgoing;
        rows.push_back(QVariantMap{
            {"id", phones::q(entry.id.text())},
            {"name", shownName(names, entry.other)},
            {"word", phones::q(phones::callWord(entry))},
            {"when", phones::q(phones::relativeTime(entry.at, now, locale))},
            {"symbol", entry.answered && entry.outgoing ? "phone.arrow.up.right" : "phone.arrow.down.left"},
            {"answered", entry.answered},
            {"missedIncoming", missedIncoming}});
    }
    screen.insert("calls", rows);
    screen.insert("note", rows.isEmpty() ? emptyNote(phones::PhoneApp::calls) : QString());
    return screen;
}

// Each cell carries the post's id and not the author's, since `ModelPhoneLooks::selfie` finds its
// picture by post.
QVariantMap PhonesModel::picsScreen(const brain::Brain& brain, const brain::Pet& pet, QVariantMap screen) const {
    QVariantList cells;
    for (const auto& post : brain::phones::selfies(brain, pet.id))
        cells.push_back(QVariantMap{{"id", phones::q(post.id.text())}, {"likes", static_cast<int>(post.likes.size())}});
    screen.insert("selfies", cells);
    screen.insert("note", cells.isEmpty() ? emptyNote(phones::PhoneApp::pics) : QString());
    return screen;
}

QVariantMap PhonesModel::palsScreen(const brain::Brain& brain, const brain::Pet& pet, QVariantMap screen) const {
    QVariantList rows;
    for (const auto& contact : brain::phones::phoneContacts(brain, pet.id)) {
        const auto* other = brain.household.pet(contact.pet);
        // A contact may name a pet the household no longer finds. It is left out, so each row has
        // a real name behind it.
        if (!other) continue;
        // `label` is the enum's id, which stays the same in every language; `chip` is the word to
        // read. A crew's name is translated before it is cut, because a shortened text would no
        // longer match its translation key.
        rows.push_back(QVariantMap{
            {"pet", phones::q(contact.pet.text())},
            {"name", phones::q(core::firstGraphemes(other->name, phones::nameShown))},
            {"label", phones::q(core::enumId(contact.label))},
            {"chip", phones::q(phones::relationshipWord(contact.label))},
            {"crush", contact.crush},
            {"blocked", contact.blocked},
            {"crew", contact.crew ? phones::q(core::firstGraphemes(content::L(*contact.crew), phones::nameShown)) : QString()}});
    }
    screen.insert("pals", rows);
    // Empty even when there are no rows, but still set, so QML reads a string and not undefined.
    screen.insert("note", QString());
    return screen;
}

// One row per tax record. `declared` is true for that single outcome and false for every other;
// the wording of the line comes from the brain.
QVariantMap PhonesModel::crumbsScreen(const brain::Brain& brain, const brain::Pet& pet, QVariantMap screen) const {
    const auto names = brain.household.names();
    QVariantList rows;
    for (const auto& record : brain::phones::taxHistory(brain, pet.id))
        rows.push_back(QVariantMap{{"id", phones::q(record.id.text())},
                                   {"declared", record.outcome == brain::TaxOutcome::declared},
                                   {"line", shownText(brain::taxLine(record, names))}});
    // Asked of the brain as its own figure, not added up from the rows.
    screen.insert("paid", brain::phones::crumbsPaid(brain, pet.id));
    screen.insert("records", rows);
    screen.insert("note", rows.isEmpty() ? emptyNote(phones::PhoneApp::crumbs) : QString());
    return screen;
}

} // namespace kobble::ui
