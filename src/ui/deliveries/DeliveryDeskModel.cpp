/*
 * Turns the state of a delivery desk into one nested map of translated labels, options and flags,
 * and turns the view's calls back into changes of that state. The free functions at the top each
 * build a part of the map from `DeskState` and the catalogue, and view() puts the parts together.
 * An action converts its Qt arguments, calls `desk_` and ends in changedNow(), which rebuilds the
 * map and signals if it differs from the last one; disappear() is the exception and signals
 * nothing. Ids and prefixes written into the map come back as arguments of the actions, so both
 * sides have to agree on them.
 */
#include "ui/deliveries/DeliveryDeskModel.hpp"

#include "app/deliveries/DeliveryTemplates.hpp"
#include "app/services/Service.hpp"
#include "app/services/household/Deliveries.hpp"
#include "content/text/Localization.hpp"
#include "core/codec/EnumIds.hpp"

namespace kobble::ui {
namespace {

using DeskCatalog = content::DeliveryCatalog;
using DraftBeat = deliveries::DeliveryDraft::Beat;

// Both conversions go through UTF-8, so names and typed words keep their accents and emoji on the
// way to the view and back.
QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}
QString translated(std::string_view english) {
    return fromStd(content::L(english));
}
std::string toStd(const QString& text) {
    return text.toStdString();
}

// A step's length in the language's digits, decimal sign and unit ("1,6 с").
QString secondsText(double value) {
    // One decimal is kept, so 1.64 reads as 1.6. The unit is part of the translated pattern, which
    // lets a language place it as it likes.
    return fromStd(content::L("{n} s", {{"n", content::LN(value, 1)}}));
}
QString signWord(std::string_view word) {
    return translated(DeskCatalog::signKey(word));
}

// The value is what the view hands back to an action; the label is for showing.
QVariantMap menuOption(const QString& value, const QString& label) {
    return {{"value", value}, {"label", label}};
}
// Headers sit in the same list as the options but carry no value, so the view has to tell them
// apart by the `header` key.
QVariantMap menuHeader(const QString& label) {
    return {{"header", true}, {"label", label}};
}

// A pill naming the chosen option, or the id itself when no option has it.
template <class Entries>
QVariantMap pickerOf(const Entries& entries, const std::string& selected) {
    QVariantList options;
    // Starting from the id keeps the pill from being blank when the choice isn't among the
    // entries, as can happen with a move that isn't suggested at the moment.
    QString title = fromStd(selected);
    for (const auto& entry : entries) {
        options.append(menuOption(fromStd(entry.id), fromStd(entry.name)));
        if (entry.id == selected) title = fromStd(entry.name);
    }
    return {{"title", title}, {"options", options}};
}

QVariantMap outcomeOf(const ActionOutcome& outcome) {
    // Indexed by the number of the outcome's kind, so the words must stay in the order of
    // `ActionOutcome::Kind`, and a new kind needs a word here too.
    static constexpr const char* kinds[] = {"working", "success", "unsure", "failure"};
    return {{"kind", kinds[static_cast<int>(outcome.kind)]},
            {"title", fromStd(outcome.title)},
            {"detail", outcome.detail ? fromStd(*outcome.detail) : QString()},
            {"retryable", outcome.retryable}};
}

QVariantMap recipientRow(const DeskState& desk) {
    QVariantList friends;
    for (const auto& f : desk.friends())
        friends.append(menuOption(fromStd(f.id), fromStd(f.displayName)));
    // The title follows the chosen recipient, while `enabled` follows the list: with no friends
    // the row stays visible but can't be opened.
    const auto name = desk.recipientName();
    return {{"title", name ? fromStd(*name) : translated("No friends yet")},
            {"enabled", !friends.isEmpty()},
            {"friends", friends}};
}

QVariantMap routeRow(const DeskState& desk) {
    const auto availability = desk.shownAvailability();
    QVariantList segments;
    for (const auto route : core::allCases<app::MessageRoute>()) {
        QString label = fromStd(app::routeTitle(route));
        // A value from `of(route)` means that something stands in the way of the route, so it adds
        // the "not available" mark. The segment stays in the list either way.
        if (availability.of(route)) label += QStringLiteral(" ·  ") + translated("not available");
        segments.append(menuOption(fromStd(std::string(core::enumId(route))), label));
    }
    const auto shown = desk.shownRoute();
    // The route is locked while a delivery is pending, so an unconfirmed one can't be switched to
    // another route from this row.
    return {{"segments", segments},
            {"selected", fromStd(std::string(core::enumId(shown)))},
            {"selectedTitle", fromStd(app::routeTitle(shown))},
            {"enabled", !desk.pending()},
            {"hint", fromStd(desk.routeHint())}};
}

QVariantMap templateBox(const DeskState& desk, const DeskCatalog& catalog,
                        const std::vector<app::UsableTemplate>& saved) {
    // The order is fixed: the catalogue's templates under their places, then the saved ones if
    // there are any, then the blank start. The prefix before each id tells startFrom() where to
    // look, since a catalogue id and a saved id are looked up in different ways.
    QVariantList menu;
    for (const auto& place : catalog.places) {
        menu.append(menuHeader(fromStd(place.name)));
        for (const auto* t : catalog.templatesIn(place.id))
            menu.append(menuOption("template:" + fromStd(t->id), fromStd(t->name)));
    }
    if (!saved.empty()) {
        menu.append(menuHeader(translated("My templates")));
        for (const auto& t : saved)
            menu.append(menuOption("saved:" + fromStd(t.id.text()), fromStd(t.name)));
    }
    menu.append(menuHeader(translated("Blank")));
    menu.append(menuOption(QStringLiteral("mood"), translated("Start from the mood")));
    QVariantList blanks;
    // Null when the draft follows no template; the box is then titled "My own" and has no blanks
    // to fill.
    const auto* current = desk.currentTemplate();
    if (current) {
        for (const auto& slot : current->slots) {
            // A blank that hasn't been filled has no entry in the draft. It gets an empty value,
            // and its example goes along under a key of its own.
            const auto value = desk.draft().slots.find(slot.id);
            blanks.append(QVariantMap{
                {"id", fromStd(slot.id)},
                {"label", fromStd(slot.label)},
                {"example", fromStd(slot.example)},
                {"value", value != desk.draft().slots.end() ? fromStd(value->second) : QString()}});
        }
    }
    return {{"title", current ? fromStd(current->name) : translated("My own")},
            {"menu", menu},
            {"blanks", blanks}};
}

QVariantMap propPicker(const DraftBeat& beat, const DeskCatalog& catalog) {
    // Null both for a step without a prop and for a prop id the catalogue doesn't have; either way
    // the title reads "No prop".
    const auto* prop = beat.prop ? catalog.prop(*beat.prop) : nullptr;
    QString title = prop ? fromStd(prop->name) : translated("No prop");
    // A sign without a chosen word is titled with the word "!". An empty `beat.prop` compares
    // unequal to "sign", so no check for a value is needed first.
    if (beat.prop == "sign") title += QStringLiteral(": ") + signWord(beat.sign.value_or("!"));
    // The first option has an empty value, which setProp() turns back into no prop.
    QVariantList options{menuOption(QString(), translated("No prop"))};
    for (const auto& p : catalog.props)
        options.append(menuOption(fromStd(p.id), fromStd(p.name)));
    // Stays empty for other props, so the words to choose from are there just when the step holds
    // a sign.
    QVariantList signs;
    if (beat.prop == "sign") {
        for (const auto& word : catalog.signs)
            signs.append(menuOption(fromStd(word), signWord(word)));
    }
    return {{"title", title}, {"options", options}, {"signs", signs}};
}

QVariantList beatRows(const DeskState& desk, const DeskCatalog& catalog) {
    QVariantList rows;
    // The suggestions come as pointers, and pickerOf() reads `entry.id` from objects, so they are
    // copied once here and shared by all the rows.
    std::vector<DeskCatalog::Move> offered;
    for (const auto* move : desk.suggestedMoves())
        offered.push_back(*move);
    const auto& beats = desk.draft().beats;
    for (std::size_t i = 0; i < beats.size(); ++i) {
        const DraftBeat& beat = beats[i];
        // Steps are numbered from 1 for the user. With three steps, step 1 can't go up, step 3
        // can't go down and step 2 can do both. A lone step can't be removed, as `canRemove` needs
        // at least two.
        const auto n = static_cast<int>(i + 1);
        // The same count feeds the counter and the `over` flag. A line of exactly `maxLine` is
        // still within the limit; one more sets the flag, and the text itself is not cut.
        const std::int64_t length = desk.lineLength(beat);
        rows.append(QVariantMap{
            {"id", fromStd(beat.id.text())},
            {"n", n},
            {"move", pickerOf(offered, beat.move)},
            {"prop", propPicker(beat, catalog)},
            {"say", fromStd(beat.say)},
            {"counter", fromStd(content::LN(length) + "/" + content::LN(catalog.limits.maxLine))},
            {"over", length > catalog.limits.maxLine},
            {"seconds", secondsText(desk.beatSeconds(beat))},
            {"canUp", n > 1},
            {"canDown", n < static_cast<int>(beats.size())},
            {"canRemove", beats.size() >= 2},
            {"label", fromStd(content::L("Step {n}", {{"n", content::LN(n)}}))},
            {"moveLabel", fromStd(content::L("Step {n} move", {{"n", content::LN(n)}}))},
            {"propLabel", fromStd(content::L("Step {n} prop", {{"n", content::LN(n)}}))},
            {"wordsLabel", fromStd(content::L("Step {n} words", {{"n", content::LN(n)}}))},
            {"moreLabel", fromStd(content::L("More for step {n}", {{"n", content::LN(n)}}))},
        });
    }
    return rows;
}

// The order of the tests decides the label: a send under way wins over a pending delivery, and a
// pending delivery wins over an earlier success. Testing `pending` first could show "Check again"
// while the request is still running.
QString sendLabel(const DeskState& desk) {
    const auto& outcome = desk.outcome();
    const bool working = outcome && outcome->kind == ActionOutcome::Kind::working;
    if (working) return translated("Sending…");
    if (desk.pending()) return translated("Check again");
    if (outcome && outcome->kind == ActionOutcome::Kind::success) return translated("Sent");
    return translated("Send");
}

// While a delivery is pending, the hint explains the repeated question in place of the reason for
// withholding. That reason still travels by itself under `sendWithheld`, empty when there is none.
QVariantMap footerOf(const DeskState& desk) {
    const bool pending = desk.pending();
    const bool online = desk.shownRoute() == app::MessageRoute::online;
    const std::string_view hint =
        "Asks again about the delivery that wasn't confirmed. It can't be sent twice.";
    return {{"playing", desk.playing()},
            {"canPreview", desk.canPreview()},
            {"canSend", desk.canSend()},
            {"sendLabel", sendLabel(desk)},
            {"sendPrimary", pending},
            {"sendHint", pending ? translated(hint) : fromStd(desk.sendWithheld().value_or(""))},
            {"sendWithheld", fromStd(desk.sendWithheld().value_or(""))},
            {"caption", online ? translated("Online, through Friends") : translated("On this network only")},
            {"limitLine", fromStd(desk.limitLine().value_or(""))}};
}

QVariantList bannerButtonsOf(const DeskState& desk, const ActionOutcome& outcome) {
    // The button's translated label is also its identity: bannerChose() gets this text back and
    // compares it. "Make a new one" and "Delete" must therefore be spelled the same here and
    // there.
    const auto choice = [](std::string_view label, bool primary) {
        return QVariantMap{{"label", translated(label)}, {"primary", primary}};
    };
    // An unsent delivery comes first, whatever kind the outcome has. After that, a failure that
    // can't be retried, a success and a running send get no buttons.
    if (desk.showsUnsent()) return {choice("Send again", true), choice("Delete", false)};
    if (outcome.kind == ActionOutcome::Kind::unsure)
        return {choice("Check again", true), choice("Make a new one", false)};
    if (outcome.kind == ActionOutcome::Kind::failure && outcome.retryable) return {choice("Try again", true)};
    return {};
}

} // namespace

// `desk_` is built from the member `reads_`, so `reads_` has to stay declared before it. `shown_`
// starts empty and view() never returns an empty map, so the first changedNow() always signals.
DeliveryDeskModel::DeliveryDeskModel(DeskReads reads, QObject* parent)
    : QObject(parent), reads_(reads), desk_(reads_, std::nullopt) {}

// The whole desk is replaced, so the draft, the outcome and the choices of the previous
// composition go with it.
void DeliveryDeskModel::open(std::optional<std::string> friendID) {
    desk_ = DeskState(reads_, std::move(friendID));
    changedNow();
}

// Builds the map from scratch and stores nothing, so it can be called at any time. The keys are
// the names the view reads; renaming one here means renaming it there.
QVariantMap DeliveryDeskModel::view() const {
    const DeskCatalog& catalog = reads_.catalog;
    const auto& draft = desk_.draft();
    QVariantList pets;
    // Without a chosen pet no row is selected and `petName` is empty.
    const auto chosen = desk_.pet();
    for (const auto& pet : desk_.offeredPets())
        pets.append(QVariantMap{{"id", fromStd(pet.id.text())},
                                {"name", fromStd(pet.name)},
                                {"selected", chosen && chosen->id == pet.id}});
    QVariantList moods;
    for (const auto& mood : catalog.moods)
        moods.append(QVariantMap{{"id", fromStd(mood.id)},
                                 {"name", fromStd(mood.name)},
                                 {"tint", fromStd(mood.tint)},
                                 {"ink", fromStd(mood.ink)},
                                 {"selected", mood.id == draft.mood}});
    // The level's id goes out as a number because setLevel() takes it back as an int.
    QVariantList levels;
    for (const auto& level : catalog.levels)
        levels.append(QVariantMap{{"id", static_cast<int>(level.id)},
                                  {"name", fromStd(level.name)},
                                  {"selected", level.id == draft.level}});
    QVariantList notices;
    for (const auto& notice : desk_.notices())
        notices.append(QVariantMap{{"text", fromStd(notice.text)}, {"warm", notice.warm}});
    // Both stay empty without an outcome, which is how the view learns that there is no banner to
    // show.
    QVariantMap banner;
    QVariantList bannerButtons;
    if (const auto& outcome = desk_.outcome()) {
        banner = outcomeOf(*outcome);
        bannerButtons = bannerButtonsOf(desk_, *outcome);
    }
    // The saved templates are asked for again at each build, so one saved or removed since then
    // shows up at the next change. With 3 steps of a possible 8, `addTitle` reads "Add a step · 3
    // of 8" in English.
    return {
        {"recipient", recipientRow(desk_)},
        {"route", routeRow(desk_)},
        {"pets", pets},
        {"petName", chosen ? fromStd(chosen->name) : QString()},
        {"costume", desk_.costume()},
        {"moods", moods},
        {"levels", levels},
        {"template", templateBox(desk_, catalog, reads_.deliveries->savedDeliveryTemplates())},
        {"enter", pickerOf(catalog.entrances, draft.enter)},
        {"enterSeconds", secondsText(desk_.enterSeconds())},
        {"exit", pickerOf(catalog.exits, draft.exit)},
        {"exitSeconds", secondsText(desk_.exitSeconds())},
        {"good", pickerOf(catalog.goodFor, draft.good)},
        {"beats", beatRows(desk_, catalog)},
        {"addTitle", fromStd(content::L("Add a step · {count} of {max}",
                                        {{"count", content::LN(draft.beats.size())},
                                         {"max", content::LN(catalog.limits.maxBeats)}}))},
        {"canAdd", desk_.canAddStep()},
        {"counter", fromStd(desk_.timelineCounter())},
        {"notices", notices},
        {"footer", footerOf(desk_)},
        {"banner", banner},
        {"bannerButtons", bannerButtons},
        {"askingName", desk_.askingName()},
        {"saveName", fromStd(desk_.saveName())},
    };
}

// Lets the view translate its own fixed words through the same lookup as the labels built here.
QString DeliveryDeskModel::text(const QString& english) const {
    return translated(toStd(english));
}

// Kept out of the map because it depends on the width, which the view alone knows. Steps and
// widths are matched by index, so segmentWidths() has to give one width for each timeline step.
QVariantList DeliveryDeskModel::segments(double width) const {
    QVariantList out;
    const auto steps = desk_.timelineSteps();
    const auto widths = desk_.segmentWidths(width);
    for (std::size_t i = 0; i < steps.size(); ++i)
        out.append(QVariantMap{{"width", widths[i]}, {"fixed", steps[i].fixed}});
    return out;
}

// Compares whole maps by value, so an action that changed nothing visible sends no signal.
// `shown_` is updated before the signal, so a handler that calls an action again is compared with
// the new state.
void DeliveryDeskModel::changedNow() {
    QVariantMap now = view();
    if (now == shown_) return;
    shown_ = std::move(now);
    Q_EMIT changed();
}

// open() must come first, since it replaces the desk that appear() then works on. Each of the two
// may signal, so the view can see two changes for one start.
void DeliveryDeskModel::start(const QString& friendID) {
    open(friendID.isEmpty() ? std::nullopt : std::optional(toStd(friendID)));
    appear();
}

void DeliveryDeskModel::appear() {
    desk_.appear();
    changedNow();
}

// Sends no signal; whatever this changes in the desk reaches the view with the next changedNow().
void DeliveryDeskModel::disappear() {
    desk_.disappear();
}

void DeliveryDeskModel::refresh() {
    desk_.followModel();
    changedNow();
}

void DeliveryDeskModel::chooseRecipient(const QString& friendID) {
    desk_.chooseRecipient(toStd(friendID));
    changedNow();
}

void DeliveryDeskModel::chooseRoute(const QString& route) {
    // An id that names no route is ignored. The other actions that look up an id do the same: the
    // desk stays as it was and changedNow() finds nothing to report.
    if (const auto chosen = core::enumFromId<app::MessageRoute>(toStd(route))) desk_.chooseRoute(*chosen);
    changedNow();
}

void DeliveryDeskModel::choosePet(const QString& pet) {
    if (const auto id = core::Uuid::parse(toStd(pet))) desk_.choosePet(*id);
    changedNow();
}

void DeliveryDeskModel::setCostume(bool on) {
    desk_.setCostume(on);
    changedNow();
}

void DeliveryDeskModel::setMood(const QString& mood) {
    desk_.setMood(toStd(mood));
    changedNow();
}

void DeliveryDeskModel::setLevel(int level) {
    desk_.setLevel(level);
    changedNow();
}

// Takes the values written by templateBox(). The cut lengths are those of the prefixes, 9 for
// "template:" and 6 for "saved:", so "template:tea" looks up "tea". An unknown choice, a missing
// template or a malformed id leaves the draft alone.
void DeliveryDeskModel::startFrom(const QString& choice) {
    const std::string picked = toStd(choice);
    if (picked == "mood") {
        desk_.startFromMood();
    } else if (picked.starts_with("template:")) {
        if (const auto* from = reads_.catalog.templateByID(picked.substr(9))) desk_.startFrom(*from);
    } else if (picked.starts_with("saved:")) {
        if (const auto id = core::Uuid::parse(picked.substr(6))) desk_.startFromSaved(*id);
    }
    changedNow();
}

void DeliveryDeskModel::setBlank(const QString& slot, const QString& typed) {
    desk_.setBlank(toStd(slot), toStd(typed));
    changedNow();
}

// The beat rows name their beat by its id.
#define KOBBLE_DESK_BEAT_ACTION(name, call)                                                                  \
    void DeliveryDeskModel::name(const QString& beat, const QString& value) {                                \
        if (const auto id = core::Uuid::parse(toStd(beat))) desk_.call;                                      \
        changedNow();                                                                                        \
    }

// Each line makes one method. The second argument is pasted behind `desk_.` and uses the macro's
// own `id` and `value`, so those names can't change in one place alone. A beat id that doesn't
// parse skips the call.
KOBBLE_DESK_BEAT_ACTION(setLine, setLine(*id, toStd(value)))
KOBBLE_DESK_BEAT_ACTION(setMove, setMove(*id, toStd(value)))
KOBBLE_DESK_BEAT_ACTION(setProp, setProp(*id, value.isEmpty() ? std::nullopt : std::optional(toStd(value))))
KOBBLE_DESK_BEAT_ACTION(setSign, setSign(*id, toStd(value)))
#undef KOBBLE_DESK_BEAT_ACTION

void DeliveryDeskModel::setEnter(const QString& id) {
    desk_.setEnter(toStd(id));
    changedNow();
}

void DeliveryDeskModel::setExit(const QString& id) {
    desk_.setExit(toStd(id));
    changedNow();
}

void DeliveryDeskModel::setGood(const QString& id) {
    desk_.setGood(toStd(id));
    changedNow();
}

// The limit is checked here as well as in the view's `canAdd`, so a late click adds nothing.
void DeliveryDeskModel::addStep() {
    if (desk_.canAddStep()) desk_.addStep();
    changedNow();
}

void DeliveryDeskModel::moveStep(const QString& beat, int offset) {
    if (const auto id = core::Uuid::parse(toStd(beat))) desk_.moveStep(*id, offset);
    changedNow();
}

void DeliveryDeskModel::removeStep(const QString& beat) {
    if (const auto id = core::Uuid::parse(toStd(beat))) desk_.removeStep(*id);
    changedNow();
}

void DeliveryDeskModel::preview() {
    if (desk_.canPreview()) desk_.preview();
    changedNow();
}

void DeliveryDeskModel::stop() {
    desk_.stop();
    changedNow();
}

// Saving has the same condition as previewing: a draft that can't be previewed can't be saved as a
// template either, and the question for a name isn't raised.
void DeliveryDeskModel::askToSave() {
    if (desk_.canPreview()) desk_.askToSave();
    changedNow();
}

void DeliveryDeskModel::save(const QString& name) {
    desk_.save(toStd(name));
    changedNow();
}

void DeliveryDeskModel::cancelSave() {
    desk_.cancelSave();
    changedNow();
}

// The signal may come twice: changedNow() here shows the state right after the call, such as
// "Sending…", and the callback refreshes the view again when the desk reports back.
void DeliveryDeskModel::send() {
    desk_.send([this] { changedNow(); });
    changedNow();
}

// Labels arrive in the user's language, so they are compared with the translated words. A label
// that matches neither of the two named here falls through to the send.
void DeliveryDeskModel::bannerChose(const QString& label) {
    // "Check again", "Try again" and "Send again" all go through the send, which asks about a
    // pending one.
    if (label == translated("Make a new one"))
        desk_.makeNewOne();
    else if (label == translated("Delete"))
        desk_.deleteUnsent();
    else
        desk_.send([this] { changedNow(); });
    changedNow();
}

// With the outcome gone, the next map has an empty banner and no banner buttons.
void DeliveryDeskModel::dismissOutcome() {
    desk_.dismissOutcome();
    changedNow();
}

} // namespace kobble::ui
