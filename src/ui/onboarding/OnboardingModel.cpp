/*
 * Translates between the onboarding steps, which know fields and choices by string, and the typed
 * `OnboardingFlow` that holds the answers. Reads build fresh variants from the flow's state, the
 * household's settings and content, or the desk; actions convert their arguments, call the flow
 * and then `bump`, which makes the bindings read again. The flow reaches the desk through
 * `Redrawing`, so that answers arriving after the call has returned also cause a redraw. An absent
 * optional mostly travels as an empty string, in both directions.
 */
#include "ui/kit/ViewText.hpp"
#include "ui/onboarding/OnboardingModel.hpp"

#include "app/doors/HouseholdReads.hpp"
#include "app/onboarding/OnboardingFlowSurroundings.hpp"
#include "app/onboarding/Temperament.hpp"
#include "app/settings/SettingsTexts.hpp"
#include "brain/pets/ActivityLevel.hpp"
#include "brain/pets/Kind.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "helpers/scores/LeagueGrouping.hpp"
#include "helpers/scores/ScoreLeague.hpp"
#include "render/theme/Theme.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/home/HomeLayouts.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

QString localText(std::string_view english) { return qUtf8(content::L(english)); }

// The id written here is what `choiceOf` reads back, so a value from `options` can go straight
// into `set`.
template <class E>
QString choiceId(E value) {
    return qUtf8(core::enumId(value));
}

// Gives nothing for an id that isn't one of E's, which lets callers leave the flow as it is
// instead of picking a default.
template <class E>
std::optional<E> choiceOf(const QVariant& value) {
    return core::enumFromId<E>(stdUtf8(value.toString()));
}

// Keeps the order given, and passes labels on as they are, so callers hand in text already in the
// user's language.
template <class E>
QVariantList labelledChoices(const std::vector<std::pair<E, std::string>>& labelled) {
    QVariantList list;
    for (const auto& [value, label] : labelled) list.append(QVariantMap{{"value", choiceId(value)}, {"label", qUtf8(label)}});
    return list;
}

// A kind in the content that the enum doesn't know is shown as a cat rather than failing the whole
// list.
std::string starterKindName(const content::DefaultPetDefinition& pet) {
    return brain::displayName(core::enumFromId<core::Kind>(pet.kind).value_or(core::Kind::cat));
}

// The service rows of the follow step: group name, then the ids it offers, in order.
const std::vector<std::pair<std::string_view, std::vector<std::string_view>>>& followedServiceGroups() {
    // Built once, on the first call. The group names stay English keys here and `services`
    // translates them at each read; translated names in a static would keep the language of that
    // first call.
    static const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> groups{
        {content::LK("Work"), {"chatterhub", "meetloop", "questnet", "nimbussuite"}},
        {content::LK("Make"), {"notewell", "pixelforge", "driftbox"}},
        {content::LK("Build"), {"codeharbor", "shipwise", "stratuscloud"}},
    };
    return groups;
}

} // namespace

// The desk as the flow sees it: an answer to a permission request or a folder choice comes later,
// and the window redraws when it does; the window closes once the click that finished has been
// handled, never inside it.
class OnboardingModel::Redrawing final : public app::OnboardingFlowSurroundings {
public:
    // Keeps references only. The model owns this object and the desk must outlive both.
    Redrawing(OnboardingModel& model, app::OnboardingFlowSurroundings& desk) : model_(model), desk_(desk) {}

    int screens() const override { return desk_.screens(); }
    void askPermission(app::PermissionNeed need, std::function<void(bool)> answer) override {
        // The flow's own handler runs first and the bump second: bindings read again during the
        // bump, and in the other order they would still see the state from before the answer.
        desk_.askPermission(need, [this, answer = std::move(answer)](bool granted) {
            answer(granted);
            model_.bump();
        });
    }
    void complete(const app::OnboardingAnswers& answers) override { desk_.complete(answers); }
    // Queued on the model, so it runs from the event loop after the current click has unwound. If
    // the model is destroyed first, Qt drops the call, and the captured `this`, which the model
    // owns, isn't used.
    void close() override { QMetaObject::invokeMethod(&model_, [this] { desk_.close(); }, Qt::QueuedConnection); }
    bool soundsAllowedNow() const override { return desk_.soundsAllowedNow(); }
    void playSample(core::Kind kind) override { desk_.playSample(kind); }
    std::vector<helpers::ScoreLeague> leagues() const override { return desk_.leagues(); }
    app::LeagueTeams leagueTeams(const std::string& league) const override { return desk_.leagueTeams(league); }
    void loadTeams(const std::string& league) override { desk_.loadTeams(league); }
    void pickFolder(std::function<void(std::optional<std::string>)> chosen) override {
        // The same order as for permissions: hand over the path, then redraw. The bump also comes
        // when no folder was chosen, with an empty optional passed on.
        desk_.pickFolder([this, chosen = std::move(chosen)](std::optional<std::string> path) {
            chosen(std::move(path));
            model_.bump();
        });
    }

private:
    OnboardingModel& model_;
    app::OnboardingFlowSurroundings& desk_;
};

OnboardingModel::OnboardingModel(const app::Doors& doors, OnboardingSurroundings& surroundings,
                                 LanguageChoice& language, QObject* parent)
    : QObject(parent),
      doors_(doors),
      desk_(std::make_unique<Redrawing>(*this, surroundings)),
      surroundings_(surroundings),
      language_(language) {
    // Makes the first flow, so `flow_` is set from here on; the other methods use it without a
    // null check. `desk_` has to exist by now, as the flow is built on it.
    restart();
}

// Defined here because `Redrawing` is complete only in this file, and the `unique_ptr` needs the
// full type to delete it. Members go in reverse order of declaration, so the flow is gone before
// the desk wrapper it refers to.
OnboardingModel::~OnboardingModel() = default;

// Swaps in a whole new flow instead of clearing fields, so the answers held in the old flow's
// state go with it. References from `flow()` or into its state are invalid afterwards. `desk_`
// stays, and `revision_` counts on rather than starting at 0, so bindings see a new number.
void OnboardingModel::restart() {
    flow_ = std::make_unique<app::OnboardingFlow>(doors_, *desk_);
    bump();
}

// The number means nothing by itself. QML can't tell when the result of an invokable method
// changes, so a binding that also reads `revision` is evaluated again on `changed`. The count
// moves before the signal, so handlers already read the new one. Any new action that alters what
// the steps show has to end here.
void OnboardingModel::bump() {
    ++revision_;
    Q_EMIT changed();
}

QString OnboardingModel::text(const QString& english, const QVariantMap& values) const {
    const std::string key = stdUtf8(english);
    return qUtf8(content::L(key, viewValues(key, values)));
}

QString OnboardingModel::step() const { return choiceId(flow_->step()); }

QString OnboardingModel::forwardLabel() const {
    return flow_->step() == app::OnboardingStep::login ? localText("Let them in") : localText("Continue");
}

// Bumps whether or not the flow moved on; a step that stays put is simply read again.
void OnboardingModel::next() {
    flow_->next();
    bump();
}

void OnboardingModel::back() {
    flow_->back();
    bump();
}

// Looks in two places: the first fields come from the flow's state, those from "activity" on from
// the household's settings. An unknown name gives an invalid variant, which QML sees as undefined.
// "requesting", "soundsOn" and "screenshotsFolder" can be read here but have no branch in `set`.
QVariant OnboardingModel::value(const QString& field) const {
    const auto& st = flow_->state();
    const app::AppSettings settings = doors_.household.settings();
    if (field == "mode") return choiceId(st.mode);
    // Three answers in one string: "yes", "no", or empty while the question is still open. A plain
    // bool would show an open question as a no.
    if (field == "usageAnswer") return st.usageAnswer ? QString(*st.usageAnswer ? "yes" : "no") : QString();
    if (field == "layout") return choiceId(st.layout);
    if (field == "chaos") return choiceId(st.chaos);
    if (field == "comfortDrama") return choiceId(st.comfortDrama);
    if (field == "comfortHelpers") return st.comfortHelpers;
    if (field == "openAtLogin") return st.openAtLogin;
    if (field == "requesting") return st.requestingPermission;
    // No display chosen reads as "", and `set` turns "" back into no display.
    if (field == "homeDisplay") return qUtf8(st.homeDisplay.value_or(""));
    if (field == "activity") return choiceId(settings.activity);
    if (field == "motionQuality") return choiceId(settings.motionQuality);
    if (field == "talkingSounds") return settings.talkingSounds;
    if (field == "soundsOn") return settings.soundsOn;
    if (field == "comfortMorningAsk") return settings.comfortMorningAsk;
    if (field == "fetchDownloads") return settings.fetchDownloads;
    if (field == "sitUp") return settings.sitUp;
    if (field == "petWorksAlongside") return settings.petWorksAlongside;
    if (field == "screenshotsFolder") return qUtf8(settings.screenshotsFolder.value_or(""));
    return {};
}

// The counterpart of `value`, with the same field names. A choice whose id isn't known leaves the
// flow untouched but still bumps, so the control goes back to the value really held. An unknown
// field returns before the bump, as nothing can have changed.
void OnboardingModel::set(const QString& field, const QVariant& value) {
    auto& flow = *flow_;
    if (field == "mode") {
        if (const auto mode = choiceOf<app::NetworkMode>(value)) flow.setMode(*mode);
    } else if (field == "usageAnswer") {
        // Whatever isn't "yes" counts as a no, the empty string included, so the question can't be
        // set back to unanswered from here.
        flow.setUsageAnswer(value.toString() == "yes");
    } else if (field == "layout") {
        if (const auto layout = choiceOf<app::HomeLayout>(value)) flow.setLayout(*layout);
    } else if (field == "chaos") {
        if (const auto level = choiceOf<brain::ChaosLevel>(value)) flow.chooseChaos(*level);
    } else if (field == "comfortDrama") {
        if (const auto drama = choiceOf<brain::ComfortDrama>(value)) flow.setComfortDrama(*drama);
    } else if (field == "comfortHelpers") {
        flow.setComfortHelpers(value.toBool());
    } else if (field == "openAtLogin") {
        flow.setOpenAtLogin(value.toBool());
    } else if (field == "homeDisplay") {
        flow.setHomeDisplay(value.toString().isEmpty() ? std::nullopt : std::optional(stdUtf8(value.toString())));
    } else if (field == "activity") {
        if (const auto level = choiceOf<brain::ActivityLevel>(value)) flow.chooseActivity(*level);
    } else if (field == "motionQuality") {
        if (const auto quality = choiceOf<stage::MotionQuality>(value)) flow.chooseMotion(*quality);
    } else if (field == "talkingSounds") {
        flow.setTalkingSounds(value.toBool());
    } else if (field == "comfortMorningAsk") {
        flow.setComfortMorningAsk(value.toBool());
    } else if (field == "fetchDownloads") {
        flow.setFetchDownloads(value.toBool());
    } else if (field == "sitUp") {
        flow.setSitUp(value.toBool());
    } else if (field == "petWorksAlongside") {
        flow.setWorksAlongside(value.toBool());
    } else {
        return;
    }
    bump();
}

// Options come in the order the view shows them, and each value is an id that `set` accepts for
// the same field. The choices are listed by hand except for layouts, so a new chaos level or
// motion quality has to be added here to be offered. A field without a fixed set of choices gives
// an empty list.
QVariantList OnboardingModel::options(const QString& field) const {
    if (field == "chaos") {
        return labelledChoices<brain::ChaosLevel>({{brain::ChaosLevel::chill, brain::label(brain::ChaosLevel::chill)},
                                           {brain::ChaosLevel::normal, brain::label(brain::ChaosLevel::normal)},
                                           {brain::ChaosLevel::unhinged, brain::label(brain::ChaosLevel::unhinged)}});
    }
    if (field == "activity") {
        return labelledChoices<brain::ActivityLevel>({{brain::ActivityLevel::calm, brain::label(brain::ActivityLevel::calm)},
                                              {brain::ActivityLevel::normal, brain::label(brain::ActivityLevel::normal)},
                                              {brain::ActivityLevel::lively, brain::label(brain::ActivityLevel::lively)}});
    }
    if (field == "motionQuality") {
        return labelledChoices<stage::MotionQuality>({{stage::MotionQuality::light, content::L("Light")},
                                              {stage::MotionQuality::balanced, content::L("Balanced")},
                                              {stage::MotionQuality::smooth, content::L("Smooth")}});
    }
    if (field == "comfortDrama") {
        return labelledChoices<brain::ComfortDrama>({{brain::ComfortDrama::out, brain::label(brain::ComfortDrama::out)},
                                             {brain::ComfortDrama::light, brain::label(brain::ComfortDrama::light)},
                                             {brain::ComfortDrama::heavy, brain::label(brain::ComfortDrama::heavy)}});
    }
    if (field == "layout") {
        std::vector<std::pair<app::HomeLayout, std::string>> layouts;
        // Goes through the shared list of layouts, so one added there is offered here too.
        for (const auto layout : allHomeLayouts) layouts.emplace_back(layout, layoutTitle(layout));
        return labelledChoices(layouts);
    }
    if (field == "mode") {
        return labelledChoices<app::NetworkMode>({{app::NetworkMode::online, content::L("Online")},
                                          {app::NetworkMode::offline, content::L("Offline")}});
    }
    return {};
}

QString OnboardingModel::detail(const QString& field) const {
    const auto& st = flow_->state();
    const app::AppSettings settings = doors_.household.settings();
    if (field == "chaos") {
        std::string hint = brain::hint(st.chaos);
        // The hint starts a sentence here, so its first letter is raised: "few surprises" would
        // become "Few surprises. A surprise is a fight, a prank or a visitor." The emptiness check
        // keeps `hint[0]` on a real character, and the cast is needed because `toupper` is
        // undefined for negative values, which a plain char can hold.
        if (!hint.empty()) hint[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(hint[0])));
        std::string text = hint + ". " + content::L("A surprise is a fight, a prank or a visitor.");
        // Explains a suggestion, so it shows only while Work is among the groups and the user
        // hasn't touched the dial. After that the level is their own choice.
        if (st.groups.contains("work") && !st.chaosTouched) text += " " + content::L("Chill is suggested because you picked Work.");
        return qUtf8(text);
    }
    if (field == "activity") return qUtf8(app::detail(settings.activity));
    if (field == "motionQuality") {
        std::string text = app::detail(settings.motionQuality);
        // Follows the same rule as the chaos line: the reason goes away once the user has set the
        // smoothness, even on a battery.
        if (flow_->onBattery() && !st.smoothnessTouched) text += " " + content::L("Suggested: this computer runs on a battery.");
        return qUtf8(text);
    }
    if (field == "comfortDrama") return qUtf8(brain::detail(st.comfortDrama));
    if (field == "layout") return qUtf8(layoutSummary(st.layout));
    return {};
}

// Every starting pet in the content's order, picked or not. The name is the one the flow shows,
// while kind, line and bars come from the content.
QVariantList OnboardingModel::starters() const {
    QVariantList list;
    for (const auto& pet : doors_.household.content().zida.zida) {
        QVariantList bars;
        for (const auto& row : app::Temperament::of(pet.traits)) {
            // Translated before it goes into the spoken sentence, which is itself translated with
            // the label as a value: a label "Energy" with score 2 is read out as "Energy 2 of 3"
            // in English.
            const std::string label = content::L(row.label);
            bars.append(QVariantMap{
                {"label", qUtf8(label)},
                {"colour", qUtf8(row.colour)},
                {"score", row.score},
                {"spoken", qUtf8(content::L("{label} {score} of 3", {{"label", label}, {"score", content::LN(row.score)}}))}});
        }
        const bool picked = flow_->picked(pet.id);
        list.append(QVariantMap{{"id", qUtf8(pet.id)},
                                {"name", qUtf8(flow_->shownName(pet.id))},
                                {"kind", qUtf8(starterKindName(pet))},
                                {"line", qUtf8(content::L(pet.line))},
                                {"picked", picked},
                                {"hint", picked ? localText("Remove from your choices") : localText("Choose this pet")},
                                {"tint", qUtf8(render::Theme::tint(pet.id, pet.kind).hex())},
                                {"bars", bars}});
    }
    return list;
}

// Walks the picks rather than the content, which is what keeps pick order.
QVariantList OnboardingModel::picked() const {
    QVariantList list;
    for (const std::string& id : flow_->state().picks) {
        const auto* pet = doors_.household.content().zida.pet(id);
        // A picked id that the content doesn't have is left out, so this list can be shorter than
        // `pickCount`, which counts the ids themselves.
        if (pet == nullptr) continue;
        // The shown name, measured below in graphemes rather than bytes, so that the length fits
        // what a reader would count: "Zoë" is 3 although its UTF-8 takes at least 4 bytes.
        const std::string name = flow_->shownName(id);
        list.append(QVariantMap{{"id", qUtf8(id)},
                                {"name", qUtf8(name)},
                                {"nameLength", static_cast<int>(core::graphemeCount(name))},
                                {"defaultName", qUtf8(pet->name)},
                                {"kind", qUtf8(starterKindName(*pet))},
                                {"line", qUtf8(content::L(pet->line))},
                                {"renamed", flow_->renamed(id)},
                                {"tint", qUtf8(render::Theme::tint(id, pet->kind).hex())}});
    }
    return list;
}

void OnboardingModel::togglePick(const QString& id) {
    flow_->togglePick(stdUtf8(id));
    bump();
}

void OnboardingModel::setName(const QString& id, const QString& name) {
    flow_->setName(stdUtf8(id), stdUtf8(name));
    bump();
}

void OnboardingModel::useDefaultName(const QString& id) {
    flow_->useDefaultName(stdUtf8(id));
    bump();
}

// "" stands for no comfort pet, the same convention that `chooseComfort` takes in.
QString OnboardingModel::comfortPick() const { return qUtf8(flow_->comfortPet().value_or("")); }

void OnboardingModel::chooseComfort(const QString& id) {
    flow_->chooseComfort(id.isEmpty() ? std::nullopt : std::optional(stdUtf8(id)));
    bump();
}

void OnboardingModel::comfortShown() {
    flow_->comfortShown();
    bump();
}

void OnboardingModel::hearIt() {
    flow_->hearIt();
    bump();
}

QVariantList OnboardingModel::groups() const {
    QVariantList list;
    for (const auto& group : doors_.household.content().helpers.groups) {
        // This group is in the content but isn't offered as a choice, so the steps never list it.
        if (group.id == "everyone") continue;
        list.append(QVariantMap{{"id", qUtf8(group.id)},
                                {"name", qUtf8(content::L(group.name))},
                                {"summary", qUtf8(content::L(group.summary))},
                                {"chosen", flow_->state().groups.contains(group.id)}});
    }
    return list;
}

void OnboardingModel::toggleGroup(const QString& id) {
    flow_->toggleGroup(stdUtf8(id));
    bump();
}

// The table at the top of the file sets groups and order; the catalog supplies the names. Group
// names are translated, service names are shown as the catalog has them.
QVariantList OnboardingModel::services() const {
    QVariantList rows;
    const auto& catalog = doors_.household.content().services.services;
    for (const auto& [group, ids] : followedServiceGroups()) {
        QVariantList services;
        for (const auto id : ids) {
            const auto found = std::ranges::find(catalog, id, &content::ServiceDefinition::id);
            // An id in the table that the catalog doesn't have is passed over, so the two can
            // differ without leaving a blank entry.
            if (found == catalog.end()) continue;
            services.append(QVariantMap{{"id", qUtf8(found->id)},
                                        {"name", qUtf8(found->name)},
                                        {"chosen", flow_->state().followServices.contains(found->id)}});
        }
        // A group with no service left is dropped with its heading: were all three ids under Make
        // missing from the catalog, there would be no Make row.
        if (!services.isEmpty()) rows.append(QVariantMap{{"group", localText(group)}, {"services", services}});
    }
    return rows;
}

void OnboardingModel::toggleService(const QString& id) {
    flow_->toggleService(stdUtf8(id));
    bump();
}

// Shows one permission at a time, at the flow's index into the list of those needed. The list is
// asked for anew on each read and the index can reach its end, so the bound is checked first; past
// the end, or with nothing needed, the map is empty.
QVariantMap OnboardingModel::permission() const {
    const auto needed = flow_->neededPermissions();
    const std::size_t index = flow_->state().permissionIndex;
    if (index >= needed.size()) return {};
    const auto& shown = needed[index];
    return {{"id", qUtf8(shown.id)}, {"title", localText(shown.title)}, {"why", localText(shown.why)}, {"symbol", qUtf8(shown.symbol)}};
}

// This bump shows the state right after the click. An answer that comes through the desk later
// brings a bump of its own.
void OnboardingModel::allow(const QString& id) {
    flow_->allow(stdUtf8(id));
    bump();
}

// --- comfort sample, teams, displays, screenshots folder ---

QVariantMap OnboardingModel::comfortSample() const {
    // Held for both lookups, so the line and the sentence are about the same pet. With no comfort
    // pet the map is empty; with a pet that has no example, only the line is.
    const auto pet = flow_->comfortPet();
    if (!pet) return {};
    return {{"line", qUtf8(flow_->comfortExample(*pet).value_or(""))}, {"sentence", qUtf8(flow_->comfortStyleSentence(*pet))}};
}

QVariantList OnboardingModel::leagues() const {
    QVariantList list;
    for (const auto& league : desk_->leagues())
        list.append(QVariantMap{{"value", qUtf8(league.code)}, {"label", qUtf8(helpers::ScoreLeagues::name(league.code))}});
    return list;
}

// Chosen from the same desk list as `leagues`, so the menu and the opening league rest on one
// source.
QString OnboardingModel::firstLeague() const { return qUtf8(helpers::ScoreLeagues::firstOf(desk_->leagues())); }

// Loading, problem and teams come from one snapshot, so they fit together. The search narrows only
// the teams; whether a team is chosen is asked of the flow.
QVariantMap OnboardingModel::teams(const QString& league, const QString& query) const {
    const app::LeagueTeams held = desk_->leagueTeams(stdUtf8(league));
    QVariantList teams;
    for (const auto& team : helpers::TeamFinder::matches(held.teams, stdUtf8(query)))
        teams.append(QVariantMap{{"id", qUtf8(team.id)}, {"name", qUtf8(team.name)}, {"chosen", flow_->followsTeam(team.id)}});
    return {{"loading", held.loading},
            {"problem", qUtf8(held.problem.value_or(""))},
            {"canRetry", held.canRetry},
            {"teams", teams}};
}

// No bump here: the request itself changes nothing in the flow, and `refresh` redraws when the
// teams have come.
void OnboardingModel::loadTeams(const QString& league) { desk_->loadTeams(stdUtf8(league)); }

// Uses the names kept with the picks, so it doesn't need their leagues to be held by the desk.
QString OnboardingModel::followedTeamNames() const {
    QStringList names;
    for (const auto& team : flow_->state().followTeams) names.append(qUtf8(team.name));
    return names.join(QStringLiteral(", "));
}

bool OnboardingModel::pickTeam(const QString& league, const QString& id) {
    // Has to be a named local: the search below returns an iterator into its teams, which would
    // dangle if the list were a temporary.
    const app::LeagueTeams held = desk_->leagueTeams(stdUtf8(league));
    const auto team = std::ranges::find(held.teams, stdUtf8(id), &helpers::FollowedTeam::id);
    // A team no longer in the held list changes nothing and still returns true, since false tells
    // the view that the pick was refused.
    if (team == held.teams.end()) return true;
    const bool taken = flow_->pickTeam(*team);
    bump();
    return taken;
}

QVariantList OnboardingModel::displays() const {
    QVariantList list;
    for (const auto& display : surroundings_.displays()) {
        // A display without an id couldn't be chosen, because an empty id means no display in
        // `set` and `setPetHome`.
        if (display.id.empty()) continue;
        list.append(QVariantMap{{"id", qUtf8(display.id)},
                                {"name", qUtf8(display.name)},
                                {"isMain", display.isMain},
                                {"x", display.frame.x()},
                                {"y", display.frame.y()},
                                {"width", display.frame.width()},
                                {"height", display.frame.height()}});
    }
    return list;
}

// A pet without an entry gives a null variant rather than "", so the view can tell it from a pet
// with a home of its own.
QVariant OnboardingModel::petHome(const QString& pet) const {
    const auto& homes = flow_->state().petHomes;
    const auto found = homes.find(stdUtf8(pet));
    return found == homes.end() ? QVariant() : QVariant(qUtf8(found->second));
}

void OnboardingModel::setPetHome(const QString& pet, const QVariant& display) {
    // QML may send null, undefined or an empty string for no display of its own; all three reach
    // the flow as an empty optional.
    const bool none = display.isNull() || !display.isValid() || display.toString().isEmpty();
    flow_->setPetHome(stdUtf8(pet), none ? std::nullopt : std::optional(stdUtf8(display.toString())));
    bump();
}

// The folder itself may come later, through the desk's callback, which redraws once the flow has
// taken it; this bump covers what changed at the click.
void OnboardingModel::pickScreenshotsFolder() {
    flow_->pickScreenshotsFolder();
    bump();
}

} // namespace kobble::ui

#include "moc_OnboardingModel.cpp"
