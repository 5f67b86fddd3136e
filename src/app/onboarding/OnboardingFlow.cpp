#include "app/onboarding/OnboardingFlow.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/Doors.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/helpers/SourceSettings.hpp"
#include "app/onboarding/OnboardingFlowSurroundings.hpp"
#include "brain/mind/PetName.hpp"
#include "brain/mind/moods/ComfortStyle.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "content/text/TextMeasure.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>
#include <filesystem>
#include <ranges>

namespace kobble::app {

namespace {

bool among(const std::vector<std::string>& ids, const std::string& id) { return std::ranges::find(ids, id) != ids.end(); }

std::optional<core::Kind> kindOf(const content::DefaultPetDefinition& pet) {
    return core::enumFromId<core::Kind>(pet.kind);
}

} // namespace

const std::vector<OnboardingPermission>& OnboardingFlow::permissionTable() {
    static const std::vector<OnboardingPermission> table{
        {"calendar", PermissionNeed::calendar, "Calendar", "calendar",
         "For meeting heads-ups and your morning brief. Stays on your computer."},
        {"reminders", PermissionNeed::reminders, "Reminders", "checklist",
         "Nudges before things are due. Stays on your computer."},
        {"downloads", PermissionNeed::downloads, "Downloads folder", "download",
         "Brings you files as they finish downloading. Read-only."},
        {"contacts", PermissionNeed::contacts, "Contacts", "person",
         "Anniversary reminders. Names and dates stay on your computer."},
        {"location", PermissionNeed::location, "Rough location", "location",
         "For the weather heads-up. Rough location only."},
    };
    return table;
}

OnboardingFlowSurroundings::~OnboardingFlowSurroundings() = default;

OnboardingFlow::OnboardingFlow(const Doors& doors, OnboardingFlowSurroundings& around)
    : household_(doors.household), changes_(doors.changes), desktop_(doors.desktop), around_(around) {}

bool OnboardingFlow::onBattery() const { return desktop_.snapshot().power.hasBattery; }

bool OnboardingFlow::severalScreens() const { return around_.screens() >= 2; }

// --- the flow ---

std::vector<OnboardingStep> OnboardingFlow::visibleSteps() const {
    const bool permissions = !neededPermissions().empty();
    const bool displays = severalScreens();
    std::vector<OnboardingStep> steps;
    for (const auto id : core::EnumIds<OnboardingStep>::ids) {
        const auto step = *core::enumFromId<OnboardingStep>(id);
        if (step == OnboardingStep::follow && state_.mode != NetworkMode::online) continue;
        if (step == OnboardingStep::permissions && !permissions) continue;
        if (step == OnboardingStep::displays && !displays) continue;
        steps.push_back(step);
    }
    return steps;
}

int OnboardingFlow::position() const {
    const auto steps = visibleSteps();
    const auto found = std::ranges::find(steps, state_.step);
    return found == steps.end() ? 1 : static_cast<int>(found - steps.begin()) + 1;
}

std::size_t OnboardingFlow::picksNeeded() const {
    return std::min(leastPicks, household_.content().zida.zida.size());
}

bool OnboardingFlow::canContinue() const {
    if (state_.requestingPermission) return false;
    if (state_.step == OnboardingStep::adopt && state_.picks.size() < picksNeeded()) return false;
    if (state_.step == OnboardingStep::connection && state_.mode == NetworkMode::online && !state_.usageAnswer)
        return false;
    return true;
}

void OnboardingFlow::back() {
    if (state_.requestingPermission) return;
    if (state_.step == OnboardingStep::permissions && state_.permissionIndex > 0) {
        --state_.permissionIndex;
        return;
    }
    const auto steps = visibleSteps();
    const auto found = std::ranges::find(steps, state_.step);
    if (found != steps.end() && found != steps.begin()) state_.step = *(found - 1);
}

void OnboardingFlow::next() {
    if (!canContinue()) return;
    if (state_.step == OnboardingStep::permissions) {
        const auto needed = neededPermissions();
        if (state_.permissionIndex < needed.size()) {
            const auto& skipped = needed[state_.permissionIndex];
            setPermissionHelpers(skipped.id, false);
            write([&](AppSettings& s) { s.permissionsSkipped.insert(std::string(skipped.id)); });
        }
    }
    advance();
}

void OnboardingFlow::advance() {
    if (state_.step == OnboardingStep::permissions && state_.permissionIndex + 1 < neededPermissions().size()) {
        ++state_.permissionIndex;
        return;
    }
    if (state_.step == OnboardingStep::connection) {
        write([&](AppSettings& s) { s.networkMode = state_.mode; });
        write([&](AppSettings& s) { s.connectionChosen = true; });
        const bool share = state_.mode == NetworkMode::online && state_.usageAnswer == true;
        write([&](AppSettings& s) { s.shareUsage = share; });
    }
    const auto steps = visibleSteps();
    const auto found = std::ranges::find(steps, state_.step);
    if (found == steps.end() || found + 1 == steps.end()) return finish();
    state_.step = *(found + 1);
    if (state_.step == OnboardingStep::permissions) state_.permissionIndex = 0;
    if (state_.step == OnboardingStep::feel) applySuggestions();
}

void OnboardingFlow::applySuggestions() {
    if (!state_.chaosTouched) {
        state_.chaos = state_.groups.contains("work") ? brain::ChaosLevel::chill : brain::ChaosLevel::normal;
    }
    if (!state_.smoothnessTouched) {
        const auto suggested = onBattery() ? stage::MotionQuality::balanced : stage::MotionQuality::smooth;
        write([&](AppSettings& s) { s.motionQuality = suggested; });
    }
}

OnboardingAnswers OnboardingFlow::answers() const {
    OnboardingAnswers answers{.groups = state_.groups,
                              .openAtLogin = state_.openAtLogin,
                              .chaos = state_.chaos,
                              .petHomes = severalScreens() ? state_.petHomes : std::map<std::string, std::string>{},
                              .comfort = state_.comfortPick && among(state_.picks, *state_.comfortPick)
                                             ? state_.comfortPick
                                             : std::nullopt,
                              .petHelpers = state_.comfortHelpers,
                              .petDrama = state_.comfortDrama};
    for (const std::string& id : state_.picks) answers.picks.push_back({id, shownName(id)});
    return answers;
}

void OnboardingFlow::finish() {
    const auto handed = answers();
    if (severalScreens()) write([&](AppSettings& s) { s.homeDisplay = state_.homeDisplay; });
    write([&](AppSettings& s) { s.homeLayout = state_.layout; });
    write([&](AppSettings& s) { s.homeLayoutChosen = true; });
    around_.complete(handed);
    applyFollows();
    around_.close();
}

void OnboardingFlow::applyFollows() {
    if (state_.followTeams.empty() && state_.followServices.empty()) return;
    if (!state_.followTeams.empty()) {
        auto prefs = household_.preferences();
        const std::string teams = helpers::FollowedTeam::encode(state_.followTeams);
        prefs.update("scores", [&teams](helpers::HelperSetting& setting) {
            setting.options["teams"] = teams;
            setting.on = true;
        });
        changes_.setPreferences(std::move(prefs));
    }
    if (!state_.followServices.empty()) {
        const auto& content = household_.content();
        // The settings hold references: what they read lives here, not in temporaries.
        const OptionReaders readers{};
        for (const std::string& id : state_.followServices) {
            const helpers::HelperPreferences now = household_.preferences();
            const SourceSettings sources(household_.helperCatalog(), now, readers, std::nullopt);
            changes_.setPreferences(sources.settingFollowed(content.services, id, true));
        }
        auto prefs = household_.preferences();
        prefs.update("status", [](helpers::HelperSetting& setting) { setting.on = true; });
        changes_.setPreferences(std::move(prefs));
    }
    changes_.updateSources();
}

// --- adopt and names ---

bool OnboardingFlow::picked(const std::string& id) const { return among(state_.picks, id); }

void OnboardingFlow::togglePick(const std::string& id) {
    if (const auto found = std::ranges::find(state_.picks, id); found != state_.picks.end()) {
        state_.picks.erase(found);
    } else if (state_.picks.size() < mostPicks) {
        state_.picks.push_back(id);
    }
}

std::string OnboardingFlow::shownName(const std::string& id) const {
    if (const auto typed = state_.names.find(id); typed != state_.names.end()) return typed->second;
    if (const auto* pet = household_.content().zida.pet(id)) return pet->name;
    return id;
}

void OnboardingFlow::setName(const std::string& id, std::string_view typed) {
    state_.names[id] = content::firstGraphemes(typed, nameLimit);
}

bool OnboardingFlow::renamed(const std::string& id) const {
    const auto typed = state_.names.find(id);
    if (typed == state_.names.end()) return false;
    const auto* pet = household_.content().zida.pet(id);
    return pet == nullptr || typed->second != pet->name;
}

// --- comfort ---

void OnboardingFlow::comfortShown() {
    if (state_.comfortPick && !picked(*state_.comfortPick)) state_.comfortPick.reset();
}

void OnboardingFlow::chooseComfort(const std::optional<std::string>& id) {
    state_.comfortPick = id && state_.comfortPick != id ? id : std::nullopt;
}

std::optional<std::string> OnboardingFlow::comfortPet() const {
    const auto& pick = state_.comfortPick;
    if (!pick || !picked(*pick) || household_.content().zida.pet(*pick) == nullptr) return std::nullopt;
    return pick;
}

void OnboardingFlow::setComfortMorningAsk(bool on) {
    write([on](AppSettings& s) { s.comfortMorningAsk = on; });
}

std::optional<std::string> OnboardingFlow::comfortExample(const std::string& id) const {
    const auto& content = household_.content();
    const auto* pet = content.zida.pet(id);
    if (pet == nullptr) return std::nullopt;
    const auto style = brain::comfortStyleOf(pet->traits);
    const auto pool = content.lines.pools.find("comfort.pat." + std::string(core::enumId(style)));
    if (pool == content.lines.pools.end() || pool->second.empty()) return std::nullopt;
    return pool->second.front().text;
}

std::string OnboardingFlow::comfortStyleSentence(const std::string& id) const {
    const auto* pet = household_.content().zida.pet(id);
    std::string style = brain::label(brain::comfortStyleOf(pet ? pet->traits : std::vector<std::string>{}));
    style = brain::lowerCased(style);
    return content::L("When you pat {name}. Same jobs, said its own way: {style}.",
                      {{"name", shownName(id)}, {"style", style}});
}

// --- connection, uses, home, follow ---

void OnboardingFlow::toggleGroup(const std::string& id) {
    if (!state_.groups.erase(id)) state_.groups.insert(id);
}

void OnboardingFlow::toggleService(const std::string& id) {
    if (!state_.followServices.erase(id)) state_.followServices.insert(id);
}

bool OnboardingFlow::followsTeam(const std::string& id) const {
    return std::ranges::find(state_.followTeams, id, &helpers::FollowedTeam::id) != state_.followTeams.end();
}

bool OnboardingFlow::pickTeam(const helpers::FollowedTeam& team) {
    if (followsTeam(team.id)) {
        std::erase_if(state_.followTeams, [&team](const auto& picked) { return picked.id == team.id; });
        return true;
    }
    if (state_.followTeams.size() >= mostTeams) return false;
    state_.followTeams.push_back(team);
    return true;
}

// --- feel ---

void OnboardingFlow::chooseChaos(brain::ChaosLevel level) {
    state_.chaos = level;
    state_.chaosTouched = true;
}

void OnboardingFlow::chooseActivity(brain::ActivityLevel level) {
    write([level](AppSettings& s) { s.activity = level; });
    state_.activityTouched = true;
}

void OnboardingFlow::chooseMotion(stage::MotionQuality quality) {
    write([quality](AppSettings& s) { s.motionQuality = quality; });
    state_.smoothnessTouched = true;
}

void OnboardingFlow::setTalkingSounds(bool on) {
    write([on](AppSettings& s) { s.talkingSounds = on; });
}

std::vector<core::Kind> OnboardingFlow::pickedKinds() const {
    std::vector<core::Kind> kinds;
    for (const std::string& id : state_.picks) {
        if (const auto* pet = household_.content().zida.pet(id)) {
            if (const auto kind = kindOf(*pet)) kinds.push_back(*kind);
        }
    }
    return kinds;
}

void OnboardingFlow::hearIt() {
    const auto kinds = pickedKinds();
    const core::Kind kind =
        kinds.empty() ? core::Kind::cat : kinds[static_cast<std::size_t>(state_.heardPet) % kinds.size()];
    ++state_.heardPet;
    if (around_.soundsAllowedNow()) around_.playSample(kind);
}

// --- tricks ---

void OnboardingFlow::setFetchDownloads(bool on) {
    write([on](AppSettings& s) { s.fetchDownloads = on; });
}

void OnboardingFlow::pickScreenshotsFolder() {
    around_.pickFolder([this, alive = std::weak_ptr<char>(alive_)](std::optional<std::string> path) {
        if (alive.expired() || !path) return;
        const std::string name = std::filesystem::path(*path).lexically_normal().filename().string();
        const std::string shown = name.empty() ? std::filesystem::path(*path).lexically_normal().parent_path().filename().string() : name;
        if (shown.empty()) return;
        write([&shown](AppSettings& s) { s.screenshotsFolder = shown; });
    });
}

void OnboardingFlow::setSitUp(bool on) {
    write([on](AppSettings& s) { s.sitUp = on; });
}

void OnboardingFlow::setWorksAlongside(bool on) {
    write([on](AppSettings& s) { s.petWorksAlongside = on; });
}

// --- displays ---

void OnboardingFlow::setPetHome(const std::string& id, std::optional<std::string> display) {
    if (display) state_.petHomes.insert_or_assign(id, *display);
    else state_.petHomes.erase(id);
}

// --- permissions ---

helpers::HelperPreferences OnboardingFlow::chosenDefaults() const {
    helpers::HelperPreferences defaults;
    defaults.groups = state_.groups;
    return defaults;
}

std::vector<OnboardingPermission> OnboardingFlow::neededPermissions() const {
    const auto defaults = chosenDefaults();
    std::set<std::string> needs;
    for (const auto& helper : household_.helperCatalog().helpers) {
        if (helper.needs && defaults.isOn(helper)) needs.insert(*helper.needs);
    }
    std::vector<OnboardingPermission> needed;
    for (const auto& permission : permissionTable()) {
        if (!needs.contains(std::string(permission.title))) continue;
        if (permission.need == PermissionNeed::location && state_.mode != NetworkMode::online) continue;
        needed.push_back(permission);
    }
    return needed;
}

void OnboardingFlow::setPermissionHelpers(std::string_view id, bool on) {
    const auto& table = permissionTable();
    const auto found = std::ranges::find(table, id, &OnboardingPermission::id);
    if (found == table.end()) return;
    const auto defaults = chosenDefaults();
    for (const auto& helper : household_.helperCatalog().helpers) {
        if (helper.needs != found->title || !defaults.isOn(helper)) continue;
        auto prefs = household_.preferences();
        prefs.update(helper.id, [on](helpers::HelperSetting& setting) { setting.on = on; });
        changes_.setPreferences(std::move(prefs));
    }
}

// Nothing is switched on before the desktop has answered, and nothing when it refused.
void OnboardingFlow::allow(std::string_view id) {
    if (state_.requestingPermission) return;
    const auto& table = permissionTable();
    const auto found = std::ranges::find(table, id, &OnboardingPermission::id);
    if (found == table.end()) return advance();
    state_.requestingPermission = true;
    around_.askPermission(found->need, [this, alive = std::weak_ptr(alive_), id = found->id](bool granted) {
        if (alive.expired()) return;
        setPermissionHelpers(id, granted);
        state_.requestingPermission = false;
        advance();
    });
}

void OnboardingFlow::write(const std::function<void(AppSettings&)>& edit) {
    AppSettings next = household_.settings();
    edit(next);
    changes_.setSettings(std::move(next));
}

} // namespace kobble::app
