/*
 * Feeds the pet profile window: `profile` reads the brain on each call and packs one pet into a
 * map for QML, and the other invokables carry the user's actions out. Most actions on the pet
 * become brain inputs sent through the household door, while comfort, farewell, call-back and
 * display choices go through the pets' surroundings or the household life service. The only state
 * kept here is the revision, the call-back outcomes by pet id and the notice about cleared mood
 * taps. Whatever changes that state must call `refresh`, or bindings keep showing the old map.
 */
#include "ui/profile/ProfileModel.hpp"

#include "app/services/Service.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/days/Diaries.hpp"
#include "brain/mind/moods/Moods.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "content/text/Localizer.hpp"
#include "core/codec/EnumIds.hpp"
#include "core/time/ClockTexts.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/kit/Components.hpp"
#include "ui/pets/ZidaModel.hpp"
#include "ui/pets/ZidaReads.hpp"
#include "ui/profile/ProfileCaseFiles.hpp"
#include "ui/profile/ProfileReads.hpp"
#include "ui/police/PoliceReads.hpp"
#include "ui/pets/PetsValues.hpp"
#include "ui/router/WindowRouter.hpp"

#include <QColor>

#include <QTimer>
#include <QVariantList>

namespace kobble::ui {

using pets::outcomeMap;

namespace {

QVariantList texts(const std::vector<std::string>& items) {
    QVariantList list;
    for (const auto& item : items) list.push_back(pets::qText(item));
    return list;
}

// A like or dislike as its chip shows it: translated, its first letter upper case.
std::string chipText(const std::string& entry) {
    // The emptiness test guards `text[0]`, which may not be read or written on an empty string.
    QString text = pets::qText(content::L(entry));
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text.toStdString();
}

// The colour of a day the user tapped, by the chip's case.
constexpr std::string_view dayColours[] = {"#F6D77A", "#E3CFAE", "#C9B8EA", "#A9D2EE", "#F2A9BD"};

// A pet in its box and a visiting pet both count as not present, though the household still knows
// them.
bool present(const brain::Pet& pet) { return !pet.status.isInBox() && !pet.status.is<brain::PetStatus::Visiting>(); }

} // namespace

ProfileModel::ProfileModel(WindowHousehold& household, PetsSurroundings& pets,
                           const app::Service<app::HouseholdLife>& life, WindowRouter& router, QObject* parent)
    : QObject(parent), household_(household), pets_(pets), life_(life), router_(router) {}

void ProfileModel::refresh() {
    // The number moves before the signal, so a binding woken by `changed` already reads the new
    // revision.
    ++revision_;
    Q_EMIT changed();
}

// Text that is no UUID, an engine that is not there and a pet the household lacks all give the
// same answer, a map holding only `found` = false. QML must test `found` before it reads any other
// key.
QVariantMap ProfileModel::profile(const QString& petText, bool allPages) const {
    const episodes::HouseholdEngine* engine = pets_.engine();
    const auto id = core::Uuid::parse(petText.toStdString());
    const brain::Pet* pet = engine && id ? engine->brain.household.pet(*id) : nullptr;
    if (pet == nullptr) return {{"found", false}};
    QVariantMap made = sections(engine->brain, *pet, allPages);
    // Inserting a map overwrites keys it shares with the target, so a key added to both `sections`
    // and `header` would end up with the header's value.
    made.insert(header(engine->brain, *pet));
    made["found"] = true;
    return made;
}

// Builds the top of the profile. Some keys are set only when they apply (`awayLine`, `callBack`
// and the room texts), so QML sees them as undefined otherwise; the rest are present for every
// pet.
QVariantMap ProfileModel::header(const brain::Brain& brain, const brain::Pet& pet) const {
    const brain::Household& household = brain.household;
    // The first part is the feeling itself and the second, if there is one, tells since when.
    // `front()` below relies on there being at least one part.
    const auto parts = profile::feelingParts(brain::moods::feeling(brain, pet.id));
    const MoodStyle shown = moodStyle(profile::shownMood(brain, pet));
    const profile::TrustShown trust = profile::trustShown(pet.trust);
    const bool comfort = household.comfortPetID == pet.id;
    QVariantMap made{
        {"id", pets::qText(pet.id.text())},
        {"name", pets::qText(pet.name)},
        {"ring", shown.ring.qColor()},
        {"chipBG", shown.chipBG.qColor()},
        {"chipFG", shown.chipFG.qColor()},
        {"feeling", pets::qText(parts.front())},
        {"since", parts.size() > 1 ? pets::qText("since " + parts[1]) : QString()},
        {"kindLine", pets::qText(content::L("{kind} · with you {count, plural, one {# day} other {# days}}",
                                  {{"kind", brain::displayName(pet.kind)},
                                   {"count", std::to_string(profile::daysTogether(household.day, pet.joinedDay))}}))},
        {"present", present(pet)},
        {"trust", pet.trust},
        {"trustText", pets::qText(content::L("{trust} / 10", {{"trust", content::LN(trust.rounded)}}))},
        {"trustLow", trust.low},
        {"trustHint", pets::qText(pet.trustHint())},
        {"comfort", comfort},
        {"makeComfort", pets::qText(content::L("Make {name} my comfort pet", {{"name", pet.name}}))},
        {"leaving", isLeaving(household, pet.id)},
        {"playingFarewell", pets_.playingFarewell()},
    };
    if (const auto away = zida::awayInfo(household, pet.id)) made["awayLine"] = pets::qText(zida::profileLine(*away));
    // Looked up by the id's own text, the same form `callBack` stores, so the outcome is found
    // however the caller spelled the UUID.
    if (const auto outcome = callBacks_.find(pet.id.text()); outcome != callBacks_.end()) {
        made["callBack"] = outcomeMap(outcome->second);
    }
    const auto block = pets_.farewellBlock(pet);
    // The reason a farewell is not possible now; empty text means nothing blocks it.
    made["farewellBlock"] = block ? pets::qText(*block) : QString();

    const auto displays = pets_.displays();
    const bool onlyMain = pets_.onlyMainDisplay();
    // Choosing a home display makes sense only with two or more displays and pets not kept to the
    // main one. `room` is set either way, and the other room keys only when it is true.
    made["room"] = displays.size() >= 2 && !onlyMain;
    if (displays.size() >= 2 && !onlyMain) {
        // The values are what `setRoom` gets back: empty text stands for no choice of the pet's
        // own, "*" for every display, and anything else is a display's id.
        QVariantList entries{QVariantMap{{"value", QString()}, {"name", pets::qText(content::L("Same as everyone"))}},
                             QVariantMap{{"value", QStringLiteral("*")}, {"name", pets::qText(content::L("Every display"))}}};
        for (const auto& [displayId, name] : displays) entries.push_back(QVariantMap{{"value", pets::qText(displayId)}, {"name", pets::qText(name)}});
        made["roomChoices"] = entries;
        // A pet without a choice gives empty text, which matches the "Same as everyone" entry.
        made["roomChoice"] = pets::qText(pets_.homeChoice(pet.id).value_or(""));
        const auto room = pets_.roomName(pet.id);
        made["roomCaption"] = pets::qText(room ? content::L("Mostly on {name}. Still visits the other screens.", {{"name", *room}})
                                     : content::L("Roams every screen."));
        made["roomLabel"] = pets::qText(content::L("Home display for {name}", {{"name", pet.name}}));
    }
    return made;
}

// Builds everything below the header. Lists are set even when empty, but `week`, `weekNote`,
// `crew` and `caseFiles` are left out when there is nothing to show.
QVariantMap ProfileModel::sections(const brain::Brain& brain, const brain::Pet& pet, bool allPages) const {
    const brain::Household& household = brain.household;
    const content::ContentBundle* content = pets_.content();
    const auto names = household.names();
    const auto locale = brain::DisplayLocale::current();
    const auto petTexts = content::Localizer::zida();
    QVariantMap made;

    QVariantList traits;
    for (const auto& trait : pet.traits)
        traits.push_back(pets::qText(brain.traits ? brain.traits->shownLabel(trait) : trait));
    made["bornWith"] = traits;

    QVariantList learned;
    for (const auto& trait : pet.learned) {
        learned.push_back(QVariantMap{{"label", pets::qText(brain::label(trait.id) + ". ")},
                                      {"line", pets::qText(brain::profileLine(trait.id))},
                                      {"day", pets::qText(content::L("Day {n}", {{"n", content::LN(trait.dayLearned)}}))}});
    }
    made["learned"] = learned;

    // Besties lead the likes and beef leads the dislikes, ahead of the pet's own tastes. Only the
    // tastes pass through `chipText`, so pets' names are not run through the translation.
    std::vector<std::string> likes = profile::zidaWith(brain, pet, brain::RelationshipLabel::besties);
    std::vector<std::string> dislikes = profile::zidaWith(brain, pet, brain::RelationshipLabel::beef);
    for (const auto& like : pet.likes) likes.push_back(chipText(like));
    for (const auto& dislike : pet.dislikes) dislikes.push_back(chipText(dislike));
    made["likes"] = texts(likes);
    made["dislikes"] = texts(dislikes);

    // The comfort pet's week, only once it has tapped answers.
    const auto days = household.comfortPetID == pet.id ? pets_.moodWeekDays() : std::vector<MoodDay>{};
    if (std::ranges::any_of(days, [](const MoodDay& day) { return day.chip.has_value(); })) {
        QVariantList cells;
        const core::ClockTexts clock{.calendar = core::Calendar::current()};
        for (const MoodDay& day : days) {
            const int weekdayNumber = clock.calendar.weekday(day.date);
            const QString weekday = pets::qText(clock.weekdayName(weekdayNumber, core::ClockTexts::Width::full));
            // The chip's numeric value indexes `dayColours`, so the colours must keep the enum's
            // order, and a new chip needs a new colour or the read runs past the array. A day with
            // no tap keeps its cell, with an empty colour and "nothing tapped" as its spoken text.
            cells.push_back(QVariantMap{
                {"day", pets::qText(day.day)},
                {"letter", pets::qText(clock.weekdayName(weekdayNumber, core::ClockTexts::Width::narrow))},
                {"colour", day.chip ? QString::fromLatin1(dayColours[static_cast<int>(*day.chip)].data()) : QString()},
                {"accessible", weekday + QStringLiteral(": ") +
                                   pets::qText(day.chip ? brain::label(*day.chip) : content::L("nothing tapped"))}});
        }
        made["week"] = cells;
        made["weekNote"] = pets::qText(content::L("What you tapped when {name} asked. It stays on this computer, is cleared after 30 "
                                        "days, and is only for you to look at.",
                                        {{"name", pet.name}}));
    }

    QVariantList rows;
    // `id` is the other pet's, not the relationship's, so it can be handed back to `profile` to
    // open that pet.
    for (const profile::RelationshipRow& row : profile::relationshipRows(brain, pet)) {
        rows.push_back(QVariantMap{{"id", pets::qText(row.other->id.text())},
                                   {"name", pets::qText(row.other->name)},
                                   {"chipLabel", pets::qText(row.chipLabel)},
                                   {"chipText", pets::qText(row.chipText)}});
    }
    made["relationships"] = rows;
    if (const auto crew = profile::crewLine(brain, pet)) made["crew"] = pets::qText(*crew);

    const auto pages = brain::diary(brain.household, pet.id);
    QVariantList shown;
    for (const brain::DiaryEntry& page : profile::shownPages(pages, allPages)) {
        QVariantList lines;
        for (const auto& line : page.lines) lines.push_back(pets::qText(line.text(names, locale, *petTexts)));
        // An empty catalogue stands in while no content is loaded, so the pages are still built.
        // It must be declared before the reference that may bind to it.
        const content::LineCatalog none;
        const content::LineCatalog& pools = content ? content->lines : none;
        shown.push_back(QVariantMap{
            {"id", pets::qText(page.id())},
            {"heading", pets::qText(content::L("DAY {day}", {{"day", content::LN(page.day)}}))},
            {"opening", pets::qText(profile::diaryLine(pools, profile::openingKey(page), page.opening, page.comfort))},
            {"lines", lines},
            {"closing", pets::qText(profile::diaryLine(pools, profile::closingKey(page), page.closing, page.comfort))},
            {"comfort", page.comfort.has_value()}});
    }
    made["diary"] = shown;
    // Counts every page, not just those shown, so QML can tell whether `allPages` would bring
    // more.
    made["diaryPages"] = static_cast<int>(pages.size());
    made["diaryEmpty"] = pets::qText(content::L("{name} hasn't written anything yet. A new page appears every morning.",
                                      {{"name", pet.name}}));
    made["signature"] = pets::qText(content::L("— {name}", {{"name", pet.name}}));

    QVariantList memories;
    for (const brain::Memory& memory : profile::shownMemories(brain.memories(pet.id))) {
        memories.push_back(QVariantMap{{"id", pets::qText(memory.id.text())},
                                       {"heading", pets::qText(content::L("DAY {day}", {{"day", content::LN(memory.day)}}))},
                                       {"grudge", memory.isGrudge && !memory.resolved},
                                       {"text", pets::qText(memory.render(names, locale, *petTexts))}});
    }
    made["memories"] = memories;
    // Both helpers write straight into `made`; the second may add nothing.
    owns(made, brain, pet);
    caseFiles(made, brain, pet);
    return made;
}

// `icon` says only whether there is a picture to ask for. The empty-list sentence is set even when
// there are rows, so QML decides which to show.
void ProfileModel::owns(QVariantMap& made, const brain::Brain& brain, const brain::Pet& pet) const {
    QVariantList rows;
    for (const profile::OwnRow& row : profile::ownRows(brain, pet)) {
        rows.push_back(QVariantMap{{"id", pets::qText(row.id.text())},
                                   {"title", pets::qText(row.title)},
                                   {"detail", pets::qText(row.detail)},
                                   {"icon", row.icon.has_value()}});
    }
    made["owns"] = rows;
    made["ownsNothing"] = pets::qText(content::L("{name} doesn't own anything right now.", {{"name", pet.name}}));
}

void ProfileModel::caseFiles(QVariantMap& made, const brain::Brain& brain, const brain::Pet& pet) const {
    const auto files = profile::caseFiles(brain, pet);
    // With no files the key stays unset, which is how QML knows to leave the section out.
    if (!files) return;
    const auto colours = police::standingColours(files->standing);
    QVariantList court;
    for (const auto& line : files->court) court.push_back(pets::qText(line));
    QVariantList cases;
    for (const profile::CaseFileRow& row : files->cases) {
        cases.push_back(QVariantMap{{"id", pets::qText(row.id.text())}, {"role", pets::qText(row.role)}, {"line", pets::qText(row.line)}});
    }
    made["caseFiles"] = QVariantMap{
        {"standing", pets::qText(brain::label(files->standing))},
        {"fill", pets::qText(colours.fill)},
        {"ink", pets::qText(colours.text)},
        {"alarms", files->alarms >= 1 ? pets::qText(police::falseAlarmsText(files->alarms)) : QString()},
        {"sentence", pets::qText(brain::sentence(files->standing))},
        {"complainer", files->complainer ? pets::qText(content::L("Quick to call the police over small things.")) : QString()},
        {"court", court},
        {"cases", cases},
        {"accessible", pets::qText(files->accessible)},
    };
}

// Has the shape of `BelongingIcons::Find`, so it can serve as that provider's lookup. A malformed
// id or an absent engine reads as no belonging.
std::optional<render::BelongingIcon> ProfileModel::belongingIcon(std::string_view belonging) const {
    const episodes::HouseholdEngine* engine = pets_.engine();
    const auto id = core::Uuid::parse(std::string(belonging));
    if (!engine || !id) return std::nullopt;
    return profile::belongingIcon(engine->brain, *id);
}

// The shared path for simple pet actions: it parses the id, builds the input and hands it to the
// household door. Text that is no UUID is dropped silently and `input` is never called. Nothing is
// refreshed here.
void ProfileModel::act(const QString& pet, const std::function<brain::BrainInput(const core::Uuid&)>& input) {
    if (const auto id = core::Uuid::parse(pet.toStdString()); id) {
        household_.actOnEngine(episodes::EngineInput(episodes::input::Brain{input(*id)}));
    }
}

void ProfileModel::rename(const QString& pet, const QString& name) {
    // Capturing `name` by reference is fine because `act` calls the lambda before it returns and
    // the input holds its own string.
    act(pet, [&](const core::Uuid& id) { return brain::BrainInput{brain::input::Rename{id, name.toStdString()}}; });
}

void ProfileModel::openWardrobe(const QString& pet) {
    if (const auto id = core::Uuid::parse(pet.toStdString())) router_.door().open(app::windows::Wardrobe{*id});
}

void ProfileModel::callBack(const QString& pet) {
    const auto id = core::Uuid::parse(pet.toStdString());
    if (!id) return;
    const std::string key = id->text();
    // The working outcome is stored and shown before the request goes out. Were it stored
    // afterwards, an answer that came at once would be overwritten by "Calling…".
    callBacks_.insert_or_assign(key, ActionOutcome::working(content::L("Calling…")));
    refresh();
    pets_.callBack(*id, [this, key](ActionOutcome outcome) {
        const bool success = outcome.kind == ActionOutcome::Kind::success;
        callBacks_.insert_or_assign(key, outcome);
        refresh();
        // A success stays readable a while after the pet is home, then goes by itself unless
        // another outcome came.
        if (!success) return;
        // Passing `this` as the timer's context cancels the call if the model is destroyed first.
        QTimer::singleShot(std::chrono::milliseconds(pets::successHoldMs), this, [this, key, outcome] {
            // If the user calls again before the hold ends, the entry is "Calling…" by then, the
            // comparison fails and the newer outcome stays.
            if (const auto held = callBacks_.find(key); held != callBacks_.end() && held->second == outcome) {
                closeOutcome(pets::qText(key));
            }
        });
    });
}

void ProfileModel::closeOutcome(const QString& pet) {
    // Erases by exact text, so callers should pass the `id` that `profile` gave; an id with no
    // outcome does no harm.
    callBacks_.erase(pet.toStdString());
    refresh();
}

void ProfileModel::treat(const QString& pet) {
    act(pet, [](const core::Uuid& id) { return brain::BrainInput{brain::input::Treat{id}}; });
}

void ProfileModel::pat(const QString& pet) {
    act(pet, [](const core::Uuid& id) { return brain::BrainInput{brain::input::Pet{id}}; });
}

void ProfileModel::giveSpace(const QString& pet) {
    act(pet, [](const core::Uuid& id) {
        // Giving space is sent as the answer to a cold-shoulder moment built on the spot, with its
        // second field left empty.
        return brain::BrainInput{brain::input::MemoryMomentChoice{brain::MemoryMoment{brain::moment::ColdShoulder{id, std::nullopt}},
                                                                  brain::MemoryMomentChoice::space}};
    });
}

void ProfileModel::setComfort(const QString& pet, bool on) {
    // Turning comfort off clears the choice for the whole household, so the pet's id is not even
    // parsed.
    if (!on) return pets_.setComfortPet(std::nullopt);
    if (const auto id = core::Uuid::parse(pet.toStdString())) pets_.setComfortPet(*id);
}

void ProfileModel::clearMoodTaps() {
    const auto cleared = pets_.clearMoodTaps();
    // A success wipes an earlier notice; a failure keeps the error's text for the window. The
    // refresh follows in both cases.
    tapsNotice_ = cleared ? QString() : QString::fromStdString(cleared.error());
    refresh();
}

void ProfileModel::sendAwayForGood(const QString& pet) {
    if (const auto id = core::Uuid::parse(pet.toStdString()); id) pets_.sendAwayForGood(*id);
}

void ProfileModel::sayGoodbyeAgain(const QString& pet) {
    if (const auto id = core::Uuid::parse(pet.toStdString()); id) life_->sayGoodbyeAgain(*id);
}

void ProfileModel::letThemStay(const QString& pet) {
    if (const auto id = core::Uuid::parse(pet.toStdString()); id) life_->letThemStay(*id);
}

void ProfileModel::setRoom(const QString& pet, const QString& display) {
    const auto id = core::Uuid::parse(pet.toStdString());
    if (!id) return;
    // Empty text removes the pet's own choice, while "*" is passed on as it stands. The refresh
    // makes the caption and the selected entry read the new choice.
    pets_.setHomeChoice(display.isEmpty() ? std::nullopt : std::optional(display.toStdString()), *id);
    refresh();
}

} // namespace kobble::ui

#include "moc_ProfileModel.cpp"
