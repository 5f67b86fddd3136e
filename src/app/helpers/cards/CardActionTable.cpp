/*
 * Carries out the action behind a card's button, chosen by the action's id. run handles a few ids
 * itself and offers the rest to five groups in turn, each of which returns true once it knows the
 * id. True therefore means the id was recognised, not that something happened: a missing
 * parameter, pet or episode makes the action do nothing and still count as handled. The actions
 * read the household through one door and change it through another, while the cards interface
 * names the delivering pet and presents what follows.
 */
#include "app/helpers/cards/CardActionTable.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/held/HeldItems.hpp"
#include "app/helpers/Helpers.hpp"
#include "app/helpers/HelperSurroundings.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/AppShell.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/catalogs/helpers/HelperCatalog.hpp"
#include "content/text/Localization.hpp"
#include "episodes/record/Episode.hpp"
#include "helpers/options/LocalDay.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace kobble::app {

namespace {

// A parameter the alert lacks gives none, which the callers take as nothing to do.
std::optional<core::Uuid> uuidOf(const helpers::HelperAlert& alert, const std::string& name) {
    const auto found = alert.params.find(name);
    return found == alert.params.end() ? std::nullopt : core::Uuid::parse(found->second);
}

std::optional<std::string> textOf(const helpers::HelperAlert& alert, const std::string& name) {
    const auto found = alert.params.find(name);
    return found == alert.params.end() ? std::nullopt : std::optional(found->second);
}

// The desktop's own programs for what a card offers to open, by desktop entry id, most usual first.
struct DesktopProgram {
    // Compared with the card action's id, so it must match that text exactly.
    std::string_view action;
    std::vector<std::string> entries;
};

// Built once, on the first call, and shared from then on, so the returned reference stays good
// while the program runs. A new entry needs the array's size raised in both places.
const std::array<DesktopProgram, 5>& desktopPrograms() {
    static const std::array<DesktopProgram, 5> programs{{
        {"activityMonitor",
         {"org.gnome.SystemMonitor.desktop", "gnome-system-monitor.desktop", "org.kde.plasma-systemmonitor.desktop",
          "xfce4-taskmanager.desktop"}},
        {"storageSettings", {"org.gnome.baobab.desktop", "org.kde.filelight.desktop", "gnome-disk-utility.desktop"}},
        {"wifiSettings", {"gnome-wifi-panel.desktop", "kcm_networkmanagement.desktop", "nm-connection-editor.desktop"}},
        {"showDay", {"org.gnome.Calendar.desktop", "org.kde.merkuro.calendar.desktop", "org.gnome.Evolution.desktop"}},
        {"openReminders", {"org.gnome.Todo.desktop", "org.gnome.Evolution.desktop"}},
    }};
    return programs;
}

} // namespace

CardActionTable::Cards::~Cards() = default;

CardActionTable::CardActionTable(const Doors& doors, const Service<AppShell>& shell, HelperSurroundings& around,
                                 Cards& cards)
    : household_(doors.household), changes_(doors.changes), clock_(doors.clock), voice_(doors.voice),
      desktop_(doors.desktop), windows_(doors.windows), shell_(shell), around_(around), cards_(cards) {}

bool CardActionTable::run(const helpers::HelperAlert& alert, const helpers::CardAction& action) {
    const std::string_view id = action.id;
    // Matched by prefix ahead of the exact ids, and the whole id is passed on, prefix included.
    if (id.starts_with("today.")) {
        // The comfort flow reads the mood chip after the prefix.
        around_.life().answerToday(id);
        return true;
    }
    if (id == "tipOn") {
        if (const auto tip = textOf(alert, "tip")) around_.helpers().startHelperFromTip(*tip, false);
        return true;
    }
    if (id == "reportSent") {
        reportSent(textOf(alert, "period"), cards_.deliveringPet(alert));
        return true;
    }
    // The chain stops at the first group that knows the id. The groups share no ids, so their
    // order doesn't change the outcome; a new id must not repeat one from an earlier group, or the
    // later one is never reached. False is left for the caller to deal with.
    return runWindow(id, alert) || runComfort(id) || runCare(id, alert) || runHeld(id, alert) || runDesktop(id, action);
}

bool CardActionTable::runWindow(std::string_view id, const helpers::HelperAlert& alert) {
    auto& door = windows_;
    if (id == "write") {
        door.open(windows::Top3{});
    } else if (id == "details") {
        door.open(windows::Settings{"privacy"});
    } else if (id == "holdTips") {
        door.open(windows::Settings{"integrations"});
    } else if (id == "tryRemind") {
        door.open(windows::QuickInput{"remind"});
    } else if (id == "focusNow") {
        door.open(windows::QuickInput{"focus"});
    } else if (id == "showHome") {
        door.open(windows::Panel{});
    } else if (id == "showWardrobe") {
        door.open(windows::Wardrobe{});
    } else if (id == "showHelpers") {
        door.open(windows::HelperCatalog{});
    } else if (id == "siriGuide") {
        door.open(windows::Commands{});
    } else if (id == "tipSetup") {
        const auto tip = textOf(alert, "tip");
        // The tip's helper is looked up first, so a card naming one the catalogue doesn't have
        // opens no window.
        if (tip && around_.helpers().catalog().helper(*tip)) door.open(windows::HelperOptions{*tip});
    } else if (id == "watchEpisode") {
        if (const auto& episode = around_.lastEpisode()) door.open(windows::Recap{.episode =*episode});
    } else {
        return false;
    }
    return true;
}

bool CardActionTable::runComfort(std::string_view id) {
    auto& life = around_.life();
    if (id == "comfort.gentle") {
        life.startGentleDay();
    } else if (id == "comfort.breathe") {
        // Breathing needs a pet to lead it; without a comfort pet the press is handled and nothing
        // starts.
        if (const auto pet = comfortPet()) life.startBreathing(pet->id);
    } else if (id == "comfort.no" || id == "breathe.done") {
        // Declining the exercise and being done with it end in the same call.
        life.finishBreathing(false);
    } else if (id == "breathe.more") {
        life.keepBreathing();
    } else {
        return false;
    }
    return true;
}

bool CardActionTable::runCare(std::string_view id, const helpers::HelperAlert& alert) {
    if (id == "careGood") {
        // The answer is noted before a pet is sought, so the day counts as asked even when no pet
        // can speak.
        answerCare();
        if (const auto pet = cards_.deliveringPet(alert)) voice_.speak(pet->id, "care.good");
    } else if (id == "careNotReally") {
        answerCare();
        // The follow-up keeps the answered card's helper, and the delivering pet is sought for the
        // new alert and not the old one.
        const auto followUp = careFollowUp(alert.helper, clock_.now());
        const auto pet = cards_.deliveringPet(followUp);
        // A pet that is not out is not passed along, and the card is presented without one.
        cards_.presentOutsideCentre(followUp, pet && pet->status.is<brain::PetStatus::Out>() ? pet : std::nullopt);
    } else if (id == "quietHour") {
        // The quiet time starts whether or not there is a pet to confirm it.
        around_.setQuietUntil(clock_.now().adding(quietHourSeconds));
        if (const auto pet = cards_.deliveringPet(alert)) voice_.speak(pet->id, "care.quiet");
    } else {
        return false;
    }
    return true;
}

bool CardActionTable::runHeld(std::string_view id, const helpers::HelperAlert& alert) {
    if (id == "holdNote") {
        around_.held().askForNote();
    } else if (id == "heldTake") {
        // A card without a held item's id changes nothing, here and for the later choice below.
        if (const auto held = uuidOf(alert, "held")) around_.held().takeBack(*held);
    } else if (id == "heldLater") {
        // 3600 seconds, so the item comes back an hour from the press.
        if (const auto held = uuidOf(alert, "held")) around_.held().bringBackLater(*held, clock_.now().adding(3600));
    } else {
        return false;
    }
    return true;
}

bool CardActionTable::runDesktop(std::string_view id, const helpers::CardAction& action) {
    if (id == "reveal") {
        if (action.url) shell_->reveal(*action.url);
        return true;
    }
    if (id == "eject") {
        if (action.url) eject(*action.url);
        return true;
    }
    const auto& programs = desktopPrograms();
    // The last group: an id missing from this table is known to none, and run returns false.
    const auto program = std::ranges::find(programs, id, &DesktopProgram::action);
    if (program == programs.end()) return false;
    // The whole list is handed over, in its order of preference, since which of these programs is
    // installed differs between desktops.
    shell_->openApplication(program->entries);
    return true;
}

// A volume no longer mounted is left alone; one that will not go (still in use) is shown in the
// file manager, where the user can see what holds it and eject it by hand.
void CardActionTable::eject(const std::string& url) {
    // A copy of the list, so the iterator found in it holds even if the snapshot is replaced
    // meanwhile.
    const auto volumes = desktop_.snapshot().volumes;
    const auto volume = std::ranges::find(volumes, url, &signals::VolumeInfo::url);
    if (volume == volumes.end()) return;
    // The callback owns its copy of the address and holds the shell by pointer, so it needs
    // neither this call's locals nor the table. The shell itself must still exist when it runs.
    around_.eject(*volume, [shell = &*shell_, url](bool ejected) {
        if (!ejected) shell->reveal(url);
    });
}

// The check-in is not offered again today.
void CardActionTable::answerCare() {
    const auto day = helpers::LocalDay::of(clock_.now(), clock_.calendar());
    // Ten characters and the closing zero for a four-digit year. The padding matters: day 5 of
    // month 3 ends in "-03-05".
    char key[16];
    std::snprintf(key, sizeof key, "%04d-%02d-%02d", day.year, day.month, day.day);
    // A full copy with one field changed, because setSettings takes the settings as a whole.
    AppSettings settings = household_.settings();
    settings.careAskedDay = key;
    changes_.setSettings(std::move(settings));
    // The running helpers are told as well as the stored settings, so both hold the same day.
    around_.helpers().setCareAskedDay(key);
}

void CardActionTable::reportSent(const std::optional<std::string>& period, const std::optional<brain::Pet>& pet) {
    if (period) {
        AppSettings settings = household_.settings();
        auto& sent = settings.reportsSent;
        // A period sent again moves to the end and is not listed twice, which keeps the list
        // ordered by latest sending.
        std::erase(sent, *period);
        sent.push_back(*period);
        // Drops the oldest from the front. Were the limit 3, the periods a, b, c, d would become
        // b, c, d.
        if (sent.size() > reportsKept) sent.erase(sent.begin(), sent.end() - reportsKept);
        // Has to come before the settings are moved away below, since `sent` is a reference into
        // them.
        around_.helpers().setReportsSent({sent.begin(), sent.end()});
        changes_.setSettings(std::move(settings));
    }
    // The card's own pet goes first, then the first pet out, then none; the moment is reported in
    // each case, even without a period.
    if (pet) return cards_.reportSentMoment(pet->id);
    const auto out = household_.brain().household.outZida();
    cards_.reportSentMoment(out.empty() ? std::nullopt : std::optional(out.front().id));
}

helpers::HelperAlert CardActionTable::careFollowUp(const std::string& helper, core::Date now) {
    helpers::CardContent card{.title = content::L("want me to keep things quiet for an hour?"),
                              .actions = {{.id = "quietHour", .label = content::L("Quiet for an hour")},
                                          {.id = "take5", .label = content::L("Take 5 with me")}}};
    // The random part gives each follow-up its own id, so two for the same helper are not taken
    // for one.
    return helpers::HelperAlert::make(helper, "care-follow-" + core::Uuid::random().text(), helpers::Urgency::low,
                                      std::move(card), now, now.adding(600));
}

// Returns a copy, so the caller's pet doesn't hang on the household staying unchanged. A stored id
// whose pet is no longer found gives none, just as no id does.
std::optional<brain::Pet> CardActionTable::comfortPet() const {
    const auto& household = household_.brain().household;
    if (!household.comfortPetID) return std::nullopt;
    const auto* pet = household.pet(*household.comfortPetID);
    return pet ? std::optional(*pet) : std::nullopt;
}

} // namespace kobble::app
