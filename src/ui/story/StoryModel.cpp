/*
 * Turns the brain's copy, the settings and the surroundings into one map of finished, localized
 * strings for the story panel, and turns the panel's button presses back into calls. The settings
 * and the episode can be shown without a brain, so `page()` builds those first and adds the other
 * sections, mostly from the free functions below, once there is a brain to read. Setters that
 * receive an id as text parse it and do nothing when it is unknown. Talk and chaos answers go to
 * the brain as inputs, settings are written back whole, and the rest goes to the surroundings.
 */
#include "ui/story/StoryModel.hpp"

#include "app/settings/AppSettings.hpp"
#include "brain/group/GroupLife.hpp"
#include "brain/life/group/PhoneTexts.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/BrainInput.hpp"
#include "brain/mind/readings/Readings.hpp"
#include "brain/mind/social/Talks.hpp"
#include "brain/time/PetDay.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"
#include "episodes/record/Episode.hpp"
#include "render/theme/Theme.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/kit/ViewText.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/story/StorySurroundings.hpp"

#include <algorithm>
#include <array>

namespace kobble::ui {

namespace {

using content::L;

// Named for when it was made: this morning, afternoon or evening, or the latest one from an
// earlier day. The sample is named as the morning's that will replace it.
std::string episodeTitle(const episodes::Episode& episode, const brain::Brain& brain) {
    // The sample is tested before the date, so its title never depends on when it was made. The
    // hours below are read only for an episode of the current pet day, in the brain's own
    // calendar.
    const core::Calendar calendar = brain.calendar();
    if (episode.isSample) return L("This morning's episode");
    if (brain::PetDay::daysBetween(episode.created, brain.now(), calendar) != 0) return L("The latest episode");
    // The small hours still belong to the evening's pet day.
    const int hour = calendar.hour(episode.created);
    if (hour >= 4 && hour < 12) return L("This morning's episode");
    if (hour >= 12 && hour < 18) return L("This afternoon's episode");
    // Reached from 18:00 to 23:59 and from 0:00 to 3:59: an episode made at 1:30 fails both tests
    // above and is still this evening's.
    return L("This evening's episode");
}

// A pet missing from `names` gives an empty string rather than a failure, so a truce or loan row
// is still built with that name left blank.
std::string nameIn(const brain::PetNames& names, const core::Uuid& pet) {
    const auto found = names.find(pet);
    return found == names.end() ? std::string() : found->second;
}

// Who passed a rumour on; one the household no longer has is a friend, as the rumour says it.
std::string tellerLine(const brain::PetNames& names, const core::Uuid& teller) {
    const auto found = names.find(teller);
    return found == names.end() ? L("Passed on by a friend") : L("Passed on by {name}", {{"name", found->second}});
}

// The card needs a cliffhanger, its pet still in the household, and a pair of answers. If one is
// missing the map is empty, which is how the page says there is no prompt.
QVariantMap talkCard(const brain::Brain& brain) {
    const auto& household = brain.household;
    const brain::Pet* pet = household.cliffhanger ? household.pet(household.cliffhanger->pet) : nullptr;
    // Options are asked for only when the pet was found, so the one test below also guarantees
    // that `pet` is not null where its id and name are read.
    const auto options = pet ? brain::talks::options(household) : std::nullopt;
    if (!options) return {};
    return {{"pet", qUtf8(pet->id.text())},
            {"line", qUtf8(L("{name} wants to talk.", {{"name", pet->name}}))},
            {"resolve", qUtf8(options->first)},
            {"dismiss", qUtf8(options->second)}};
}

// The accessible text joins mood, reason and the action into one sentence, so a screen reader
// needs no second element to explain the row.
QVariantMap householdRow(const brain::Brain& brain) {
    const std::string mood = brain::label(brain::readings::mood(brain.household));
    const std::string reason = brain::readings::moodReason(brain.household);
    return {{"label", qUtf8(L("Household: {mood}", {{"mood", mood}}))},
            {"reason", qUtf8(reason)},
            {"accessible", qUtf8(L("Household: {mood}. {reason}. Open the household map", {{"mood", mood}, {"reason", reason}}))}};
}

QVariantMap chaosRow(const brain::Brain& brain) {
    QVariantList options;
    for (const brain::ChaosLevel level : {brain::ChaosLevel::chill, brain::ChaosLevel::normal, brain::ChaosLevel::unhinged}) {
        const auto id = core::enumId(level);
        const auto& palette = render::Theme::chaos();
        const auto colours = palette.find(id);
        // `bg` and `fg` carry either a hex colour from the theme or, for a level the palette
        // lacks, a colour's name, so whatever reads them has to accept both forms.
        options.append(QVariantMap{{"value", qUtf8(id)},
                                   {"label", qUtf8(brain::label(level))},
                                   {"bg", colours != palette.end() ? qUtf8(colours->second.bg.hex()) : QString("segmentThumb")},
                                   {"fg", colours != palette.end() ? qUtf8(colours->second.fg.hex()) : QString("ink")}});
    }
    return {{"level", qUtf8(core::enumId(brain.household.chaos))},
            {"hint", qUtf8(brain::hint(brain.household.chaos))},
            {"options", options}};
}

// The ones told last first; of two told the same day, the one started later.
QVariantList rumorMill(const brain::Brain& brain) {
    if (!brain.household.rumors) return {};
    // Sorted as a copy: the brain is const here, and its own list keeps its order.
    std::vector<brain::Rumor> rumors = *brain.household.rumors;
    std::ranges::stable_sort(rumors, [](const brain::Rumor& a, const brain::Rumor& b) {
        return a.lastTold != b.lastTold ? a.lastTold > b.lastTold : a.started > b.started;
    });
    // Cut only after the sort, so the rows dropped are the ones told longest ago. With six
    // rumours, the two at the end go.
    if (rumors.size() > StoryModel::rumorsShown) rumors.resize(StoryModel::rumorsShown);
    const brain::PetNames names = brain.household.names();
    const brain::DisplayLocale locale = brain::DisplayLocale::current();
    QVariantList rows;
    for (const brain::Rumor& rumor : rumors) {
        // The spin picks the chip: below 1 there is none, from 1 it reads "Stretched", and from 2
        // "Tall tale". The chip's colours are filled in even when its text is empty, so the empty
        // text is what marks a row without one.
        const bool tall = rumor.spin >= 2;
        rows.append(QVariantMap{{"sentence", qUtf8(brain::rumorSentence(rumor, names, locale))},
                                {"teller", qUtf8(tellerLine(names, rumor.lastTeller))},
                                {"chip", rumor.spin < 1 ? QString() : qUtf8(L(tall ? "Tall tale" : "Stretched"))},
                                {"chipBg", tall ? QString("gold") : QString("softFill")},
                                {"chipFg", tall ? QString("#5A3E00") : QString("inkSecondary")}});
    }
    return rows;
}

// Leaves out pets the household no longer has and keeps the order of the rest. A truce with one
// pet gone therefore lists a single id, while its row and title stay.
QVariantList present(const brain::Household& household, const std::vector<core::Uuid>& pets) {
    QVariantList ids;
    for (const core::Uuid& pet : pets)
        if (household.pet(pet)) ids.append(qUtf8(pet.text()));
    return ids;
}

QVariantList truces(const brain::Brain& brain) {
    if (!brain.household.truces) return {};
    const brain::PetNames names = brain.household.names();
    QVariantList rows;
    for (const brain::Truce& truce : *brain.household.truces)
        rows.append(QVariantMap{{"pets", present(brain.household, {truce.a, truce.b})},
                                {"title", qUtf8(L("{a} and {b}", {{"a", nameIn(names, truce.a)}, {"b", nameIn(names, truce.b)}}))},
                                {"detail", qUtf8(L("Until day {day}", {{"day", content::LN(truce.until)}}))}});
    return rows;
}

// Crews are worked out from the whole brain on each call rather than read from an optional list,
// so there is no absent case to test. The crew's name serves as a localization key.
QVariantList crews(const brain::Brain& brain) {
    QVariantList rows;
    for (const brain::Crew& crew : brain::group::crews(brain))
        rows.append(QVariantMap{{"pets", present(brain.household, crew.members)},
                                {"title", qUtf8(L(crew.name))},
                                {"detail", qUtf8(L("Since day {day}", {{"day", content::LN(crew.formedDay)}}))}});
    return rows;
}

std::string styleLabel(app::AppSettings::EpisodeStyle style) {
    switch (style) {
    case app::AppSettings::EpisodeStyle::window: return L("A window");
    case app::AppSettings::EpisodeStyle::card: return L("A small card");
    case app::AppSettings::EpisodeStyle::off: return L("Off");
    }
    // Reached only by a value outside the three enumerators. The switch has no default, so a
    // compiler that warns about unhandled enumerators can point here when a style is added.
    return {};
}

// One answer a loan can offer: the choice sent back, the key of its label, and the button style
// the view is given.
struct LoanButton {
    brain::LoanChoice choice;
    const char* label;
    const char* kind;
};

// The order here is the order of the buttons. The labels stay keys because the array is built at
// compile time; `borrowed` translates them for each row, so they follow the language in use then.
constexpr std::array loanButtons{LoanButton{brain::LoanChoice::askBack, content::LK("Ask for it back"), "primary"},
                                 LoanButton{brain::LoanChoice::extend, content::LK("A while longer"), "outlined"},
                                 LoanButton{brain::LoanChoice::letGo, content::LK("loan|Let it go"), "quiet"},
                                 LoanButton{brain::LoanChoice::officer, content::LK("Send an officer"), "outlined"},
                                 LoanButton{brain::LoanChoice::decide, content::LK("I'll decide"), "outlined"}};

} // namespace

// Pure virtual functions need no body, but this destructor does: each derived class's destructor
// calls it.
StorySurroundings::~StorySurroundings() = default;

// The number rises before the signal, because a directly connected binding reads `revision` while
// the signal is still being emitted.
void StoryModel::refresh() {
    ++revision_;
    Q_EMIT changed();
}

// Lists the belongings that are out on loan, in stored order. Only a loan that awaits an answer
// gets the overdue sentence and the buttons; the others show who has what.
QVariantList StoryModel::borrowed(const brain::Brain& brain) const {
    if (!brain.household.belongings) return {};
    const brain::PetNames names = brain.household.names();
    QVariantList rows;
    for (const content::Belonging& thing : *brain.household.belongings) {
        if (!thing.loan) continue;
        const bool waiting = thing.loan->awaitsAnswer();
        const auto known = surroundings_.itemName(thing.item);
        // A waiting loan whose overdue sentence cannot be made falls back to the plain one, such
        // as "Momo has Taro's scarf", so the row always has a text.
        const auto fact = waiting ? surroundings_.loanFact(thing) : std::nullopt;
        const std::string text = fact ? *fact
                                      : L("{borrower} has {owner}'s {item}", {{"borrower", nameIn(names, thing.holder())},
                                                                              {"owner", nameIn(names, thing.owner)},
                                                                              {"item", L(known.value_or(thing.item))}});
        QVariantList answers;
        if (waiting) {
            // Asked once for each waiting loan. Asking back, extending and letting go are offered
            // every time, and the officer and the decision only when their case is open, so a row
            // has three to five buttons.
            const LoanCases cases = surroundings_.loanCases(thing);
            for (const LoanButton& button : loanButtons) {
                if (button.choice == brain::LoanChoice::officer && !cases.officer) continue;
                if (button.choice == brain::LoanChoice::decide && !cases.judge) continue;
                answers.append(QVariantMap{{"choice", qUtf8(core::enumId(button.choice))},
                                           {"label", qUtf8(L(button.label))},
                                           {"kind", QString(button.kind)}});
            }
        }
        // `id` is the text `answerLoan` later parses back. `icon` says only whether the catalogue
        // knows the item; an unknown one is named by its raw id.
        rows.append(QVariantMap{{"id", qUtf8(thing.id.text())}, {"icon", known.has_value()}, {"text", qUtf8(text)}, {"answers", answers}});
    }
    return rows;
}

QVariantMap StoryModel::page() const {
    const app::AppSettings& settings = household_.settings();
    QVariantList styles;
    for (const auto style : {app::AppSettings::EpisodeStyle::window, app::AppSettings::EpisodeStyle::card,
                             app::AppSettings::EpisodeStyle::off})
        styles.append(QVariantMap{{"value", qUtf8(core::enumId(style))}, {"label", qUtf8(styleLabel(style))}});
    // Read once and held, so that the availability, title and text all describe the same episode.
    const auto shown = surroundings_.episode();
    const bool episode = shown.has_value();
    const brain::Brain* brain = household_.brain();
    QVariantMap page{{"episode", QVariantMap{{"available", episode},
                                             {"title", qUtf8(shown && brain ? episodeTitle(*shown, *brain) : L("This morning's episode"))},
                                             {"text", qUtf8(L(episode ? "Watch it again, or share it as a card or a clip."
                                                                      : "The first one comes tomorrow morning."))}}},
                     {"stepIn", settings.stepInOnDrama},
                     {"episodeStyle", qUtf8(core::enumId(settings.episodeStyle))},
                     {"styles", styles}};
    // Without a brain the map holds just `episode`, `stepIn`, `episodeStyle` and `styles`. The
    // other keys are absent, not empty, and the sections below dereference the brain, so this
    // return must stay ahead of them.
    if (!brain) return page;
    page.insert({{"talk", talkCard(*brain)},
                 {"household", householdRow(*brain)},
                 {"chaos", chaosRow(*brain)},
                 {"rumors", rumorMill(*brain)},
                 {"truces", truces(*brain)},
                 {"crews", crews(*brain)},
                 {"borrowed", borrowed(*brain)}});
    return page;
}

// The English text is itself the lookup key, and it also goes to `viewValues` with the values to
// fill in.
QString StoryModel::text(const QString& english, const QVariantMap& values) const {
    const std::string key = stdUtf8(english);
    return qUtf8(L(key, viewValues(key, values)));
}

void StoryModel::openHousehold() { surroundings_.openHousehold(); }

// Answers the open prompt by sending the brain an input. It opens no window, unlike the
// surroundings' `talk`.
void StoryModel::talk(bool resolve) {
    household_.act(brain::BrainInput{brain::input::Talk{resolve ? brain::TalkAnswer::resolve : brain::TalkAnswer::dismiss}});
}

// The episode is read again at the press, so what plays is the current one even if the page was
// drawn earlier. With none, nothing happens.
void StoryModel::watch() {
    if (const auto episode = surroundings_.episode()) surroundings_.watch(*episode);
}

// Unlike `watch`, this goes ahead without an episode and passes on an empty id.
void StoryModel::share() {
    const auto episode = surroundings_.episode();
    surroundings_.share(episode ? std::optional(episode->id) : std::nullopt);
}

void StoryModel::setChaos(const QString& level) {
    if (const auto chosen = core::enumFromId<brain::ChaosLevel>(stdUtf8(level)))
        household_.act(brain::BrainInput{brain::input::SetChaos{*chosen}});
}

// Both texts must parse. If either is malformed or unknown the answer is dropped, and the loan
// keeps waiting.
void StoryModel::answerLoan(const QString& belonging, const QString& choice) {
    const auto id = core::Uuid::parse(stdUtf8(belonging));
    const auto chosen = core::enumFromId<brain::LoanChoice>(stdUtf8(choice));
    if (id && chosen) surroundings_.answerLoan(*id, *chosen);
}

// Settings are replaced whole, so the current ones are copied and one field changed; building a
// fresh object would reset the rest.
void StoryModel::setStepIn(bool on) {
    app::AppSettings settings = household_.settings();
    settings.stepInOnDrama = on;
    household_.setSettings(std::move(settings));
}

void StoryModel::setEpisodeStyle(const QString& style) {
    const auto chosen = core::enumFromId<app::AppSettings::EpisodeStyle>(stdUtf8(style));
    if (!chosen) return;
    app::AppSettings settings = household_.settings();
    settings.episodeStyle = *chosen;
    household_.setSettings(std::move(settings));
}

} // namespace kobble::ui
