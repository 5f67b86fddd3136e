/*
 * Holds the state of the phone window, runs its timed waits and hands QML maps to draw from. The
 * navigation steps go through step(), which changes navigation_, starts a thread's reveal or a new
 * news watch where the change calls for it, and then signals. The watch alternates between looking
 * for news and showing a banner, and keeps its single pending wait in watch_; reveals keep one
 * wait per thread in reveals_. Dropping a handle cancels its wait, which is how hiding the window
 * or starting over stops the callbacks. The reading methods ask the household again on each call,
 * so QML must read them anew after changed().
 */
#include "ui/phones/PhonesModel.hpp"

#include "app/doors/HouseholdChanges.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/settings/AppSettings.hpp"
#include "brain/household/Household.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/phones/PhoneViews.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "ui/doors/WindowHousehold.hpp"
#include "ui/kit/Components.hpp"
#include "ui/phones/PhoneReads.hpp"
#include "ui/phones/PhoneTimes.hpp"
#include "ui/phones/PhoneVariants.hpp"
#include "ui/phones/PhoneWallpaper.hpp"

#include <algorithm>

namespace kobble::ui {

namespace {

std::optional<core::Uuid> petIdFrom(const QString& text) { return core::Uuid::parse(text.toStdString()); }

QString ownerLabel(const brain::Pet& pet) {
    return phones::q(content::L("{name}'s phone", {{"name", core::firstGraphemes(pet.name, phones::nameShown)}}));
}

} // namespace

PhonesModel::PhonesModel(const app::Doors& doors, const WindowHousehold& door,
                         phones::Wait wait, QObject* parent)
    : QObject(parent), household_(doors.household), changes_(doors.changes), door_(door),
      wait_(std::move(wait)) {
    // Starts the news from this moment, so that what happened long before the window existed
    // raises no banner.
    navigation_.lastSeen = door_.now();
}

// The waits go before the state their callbacks read.
PhonesModel::~PhonesModel() {
    watch_.reset();
    reveals_.clear();
}

QString PhonesModel::text(const QString& english) const { return phones::q(content::L(english.toStdString())); }

// The pointer belongs to the household and may differ from call to call; shownId gives a copy that
// can be compared later.
const brain::Pet* PhonesModel::pet() const {
    return phones::shownPet(household_.brain().household, navigation_);
}

std::optional<core::Uuid> PhonesModel::shownId() const {
    const brain::Pet* shown = pet();
    return shown ? std::optional(shown->id) : std::nullopt;
}

void PhonesModel::changedNow() {
    // Raised before the signal, so that whoever reads the revision in answer to it sees the new
    // number.
    ++revision_;
    Q_EMIT changed();
}

void PhonesModel::refresh() {
    // Restarts the watch only for another pet. startWatch takes the newest event as known, so
    // restarting on every refresh would swallow news that the next look should announce.
    if (shows() && shownId() != watched_) startWatch();
    changedNow();
}

void PhonesModel::begin(const QString& startPet) {
    // Pending reveals would otherwise write into the fresh navigation below, which starts with no
    // app, thread, recents or banner. A start pet that does not parse counts as none.
    reveals_.clear();
    navigation_ = {.startPet = petIdFrom(startPet), .lastSeen = door_.now()};
    if (shows()) startWatch();
    changedNow();
}

void PhonesModel::setShowing(bool showing) {
    const bool before = shows();
    // Counts the views that show the phone, so with two open, closing one leaves 1 and the waits
    // go on. The floor of 0 keeps an extra hide from cancelling out a later show.
    viewsShown_ = std::max(0, viewsShown_ + (showing ? 1 : -1));
    if (shows() == before) return;
    if (shows()) return startWatch();
    watch_.reset();
    reveals_.clear();
}

void PhonesModel::step(const std::function<void(phones::PhoneNavigation&)>& change) {
    // Both values are copies taken before the change, as `change` may alter the navigation they
    // come from.
    const auto thread = navigation_.thread;
    const auto shownBefore = shownId();
    change(navigation_);
    // Closing a thread or staying in the same one starts no reveal; moving straight from one
    // thread to another does.
    if (navigation_.thread != thread && navigation_.thread) startReveal(*navigation_.thread);
    if (shows() && shownId() != shownBefore) startWatch();
    changedNow();
}

// --- the news watch ---

void PhonesModel::startWatch() {
    // Dropped before anything else, so that with no pet to show no old wait is left running.
    watch_.reset();
    const brain::Brain& brain = household_.brain();
    const brain::Pet* shown = pet();
    watched_ = shownId();
    if (!shown) return;
    const auto newest = phones::latestEvent(brain, shown->id, door_.locale());
    // What is newest at the start counts as known, so the watch announces only what comes after
    // it.
    lastEvent_ = newest ? std::optional(newest->id) : std::nullopt;
    waitForNews();
}

// Assigning watch_ drops the wait it held, so looks never pile up. This also happens from inside
// that wait's own callback, so a Wait must allow its handle to be dropped there.
void PhonesModel::waitForNews() { watch_ = wait_(watchSeconds, [this] { lookForNews(); }); }

void PhonesModel::lookForNews() {
    const brain::Brain& brain = household_.brain();
    const brain::Pet* shown = pet();
    const auto newest = shown ? phones::latestEvent(brain, shown->id, door_.locale()) : std::nullopt;
    // Compares only the newest event: if several arrive between two looks, the latest gets the
    // banner and the others are passed over.
    if (!newest || newest->id == lastEvent_) return waitForNews();
    // Allows bannerSeconds of grace before lastSeen. If that were 5 and lastSeen 12:00:00, an
    // event at 11:59:57 would still be news, one at 11:59:55 not.
    if (navigation_.lastSeen.adding(-bannerSeconds) < newest->at) {
        navigation_.banner = newest;
        changedNow();
        // The banner's time takes the place of the regular look, so no second banner can push this
        // one out.
        watch_ = wait_(bannerSeconds, [this, id = newest->id] {
            // A click or another pet may have removed the banner meanwhile, and only the one this
            // wait was set for may be taken away.
            if (navigation_.banner && navigation_.banner->id == id) {
                navigation_.banner.reset();
                changedNow();
            }
            lastEvent_ = id;
            waitForNews();
        });
        return;
    }
    // Too old for a banner, but remembered, so that later looks pass it by at once.
    lastEvent_ = newest->id;
    waitForNews();
}

// --- a thread's lines, one by one ---

void PhonesModel::startReveal(const std::string& thread) {
    const brain::Brain& brain = household_.brain();
    const brain::Pet* shown = pet();
    // With reduced motion no count is entered, and a thread without one shows all its lines.
    if (door_.reduceMotion() || !shown) return;
    const auto threads = brain::phones::chatThreads(brain, shown->id, door_.locale());
    const auto found = std::ranges::find(threads, thread, &brain::phones::ChatThread::id);
    if (found == threads.end()) return;
    const int lines = static_cast<int>(found->lines.size());
    if (lines < 2) return;
    // Holds back the last three lines, or both if there are only two: 2 and 3 lines start at 0, 5
    // lines at 2. Writing over an earlier count makes the reveal play again on each opening.
    navigation_.shown[thread] = lines == 2 ? 0 : lines - 3;
    revealNext(thread, lines);
}

void PhonesModel::revealNext(const std::string& thread, int lines) {
    const auto count = navigation_.shown.find(thread);
    // Ends when the count is gone, all lines show or the user has left the thread. The name passed
    // in may be the one captured by the running callback, so a Wait must keep that callback alive
    // until it returns, even after the erase.
    if (count == navigation_.shown.end() || count->second >= lines || navigation_.thread != thread) {
        reveals_.erase(thread);
        return;
    }
    reveals_[thread] = wait_(revealSeconds, [this, thread, lines] {
        // If the count vanished during the wait, it starts again at `lines`, so the thread shows
        // in full and the next call ends the reveal.
        const auto [entry, added] = navigation_.shown.try_emplace(thread, lines);
        ++entry->second;
        changedNow();
        revealNext(thread, lines);
    });
}

// --- the user's steps ---

void PhonesModel::pick(const QString& id) {
    // An id that does not parse changes nothing and sends no signal; the same goes for unknown app
    // names below.
    if (const auto chosen = petIdFrom(id)) step([&](auto& n) { n.pick(*chosen, door_.now()); });
}

void PhonesModel::open(const QString& app) {
    if (const auto chosen = core::enumFromId<phones::PhoneApp>(app.toStdString())) step([&](auto& n) { n.open(*chosen); });
}

void PhonesModel::openFromGrid(const QString& app) {
    if (const auto chosen = core::enumFromId<phones::PhoneApp>(app.toStdString())) step([&](auto& n) { n.setApp(*chosen); });
}

void PhonesModel::goBack() { step([](auto& n) { n.goBack(); }); }
void PhonesModel::goHome() { step([](auto& n) { n.goHome(); }); }
void PhonesModel::toggleRecents() { step([](auto& n) { n.toggleRecents(); }); }
void PhonesModel::clearRecents() { step([](auto& n) { n.clearRecents(); }); }
void PhonesModel::homeBar() { step([](auto& n) { n.homeBar(); }); }
// The thread's id is not checked here; for one the pet does not have, startReveal simply returns.
void PhonesModel::openThread(const QString& thread) { step([&](auto& n) { n.thread = thread.toStdString(); }); }
void PhonesModel::closeThread() { step([](auto& n) { n.thread.reset(); }); }

void PhonesModel::bannerClicked() {
    if (!navigation_.banner) return;
    // Copied out first, because resetting the banner destroys the event that holds it.
    const phones::PhoneApp app = navigation_.banner->app;
    step([app](auto& n) {
        n.banner.reset();
        n.open(app);
    });
}

void PhonesModel::setPetPhones(bool on) {
    // Changes one field of a full copy, so the other settings go back as they were.
    app::AppSettings settings = household_.settings();
    settings.petPhones = on;
    changes_.setSettings(std::move(settings));
    changedNow();
}

// --- what the window reads ---

QVariantMap PhonesModel::event(const phones::PhoneEvent& event) const {
    return {{"id", phones::q(event.id)},
            {"app", phones::q(core::enumId(event.app))},
            {"title", phones::q(event.title)},
            {"text", phones::q(event.text)},
            {"when", phones::q(phones::relativeTime(event.at, door_.now(), door_.locale()))},
            {"tile", phones::tile(event.app)},
            {"label", phones::q(content::L("{title}. {text}", {{"title", event.title}, {"text", event.text}}))},
            {"hint", phones::q(content::L("Opens {app}", {{"app", phones::appTitle(event.app)}}))}};
}

QVariantMap PhonesModel::window() const {
    const brain::Brain& brain = household_.brain();
    const brain::Pet* shown = pet();
    QVariantList pets;
    for (const auto* row : phones::rowPets(brain.household))
        pets.push_back(QVariantMap{{"id", phones::q(row->id.text())},
                                   {"name", phones::q(core::firstGraphemes(row->name, phones::nameShown))},
                                   {"label", ownerLabel(*row)},
                                   {"current", shown && shown->id == row->id},
                                   {"ring", phones::colour(moodStyle(row->mood).ring)}});
    QVariantList recents;
    for (const phones::PhoneApp app : navigation_.recents) recents.push_back(phones::tile(app));
    const bool on = household_.settings().petPhones;
    const auto& n = navigation_;
    // An empty QVariant reaches QML as undefined, which is how it tells "no pet" and "no banner"
    // from a map.
    return {{"pets", pets},
            {"pet", shown ? QVariant(QVariantMap{{"id", phones::q(shown->id.text())}, {"name", phones::q(core::firstGraphemes(shown->name, phones::nameShown))},
                                                 {"label", ownerLabel(*shown)}})
                          : QVariant()},
            {"app", n.app ? phones::q(core::enumId(*n.app)) : QString()},
            {"thread", n.thread ? phones::q(*n.thread) : QString()},
            {"showRecents", n.showRecents},
            {"back", n.backEnabled()},
            {"home", n.homeEnabled()},
            {"recents", recents},
            {"banner", n.banner ? QVariant(event(*n.banner)) : QVariant()},
            {"petPhones", on},
            {"phonesLine", phones::q(content::L(on ? "Nothing on them is anything of yours." : "Off: no phones, and no phone drama."))}};
}

QString PhonesModel::clock() const {
    return phones::q(phones::clockTime(door_.now(), door_.locale()));
}

QVariantMap PhonesModel::home() const {
    const brain::Brain& brain = household_.brain();
    const brain::Pet* shown = pet();
    if (!shown) return {};
    const auto locale = door_.locale();
    // Read once, so that the clock, the badges and the wallpaper's night all speak of the same
    // moment.
    const core::Date now = door_.now();
    const auto look = phones::wallpaperLook(brain, *shown, now, locale.calendar, household_.focus().has_value());
    QVariantList grid;
    for (const phones::PhoneApp app : phones::allApps) {
        QVariantMap cell = phones::tile(app);
        // Apps without a counter and apps with nothing to count both give 0, so QML gets a number
        // in each cell.
        cell.insert("badge", phones::badge(app, brain, shown->id, now, locale).value_or(0));
        grid.push_back(cell);
    }
    QVariantList colours, marks, friends;
    for (const auto& c : phones::wallpaperColours(look, phones::discTint(*shown)))
        colours.push_back(phones::colour(c));
    for (const auto& m : phones::wallpaperMarks(look))
        marks.push_back(QVariantMap{{"symbol", phones::q(m.symbol)}, {"x", m.x}, {"y", m.y}, {"size", m.size}, {"colour", phones::colour(m.colour)}});
    for (const auto& id : look.friends) friends.push_back(phones::q(id.text()));
    // Unlike the banner, this ignores lastSeen and lastEvent_, so the home screen shows the latest
    // event however old it is.
    const auto glance = phones::latestEvent(brain, shown->id, locale);
    return {{"clock", phones::q(phones::clockTime(now, locale))},
            {"owner", ownerLabel(*shown)},
            {"caption", phones::q(phones::wallpaperCaption(brain.household, look))},
            {"glance", glance ? QVariant(event(*glance)) : QVariant()},
            {"grid", grid},
            {"wallpaper", QVariantMap{{"colours", colours}, {"marks", marks}, {"friends", friends},
                                      {"owner", phones::q(shown->id.text())}, {"mood", phones::q(core::enumId(look.mood))}}}};
}

} // namespace kobble::ui

#include "moc_PhonesModel.cpp"
