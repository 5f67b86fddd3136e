/*
 * Drives the look-around page: switching it on and off, listing answers to people and items, and
 * reporting how each action went. People and items are looked up afresh in the service by the key
 * or id the page passes, so an action on someone no longer listed finds nothing. Waves and invites
 * run through the shared outcome feedback, while other actions go straight to the service and then
 * signal a change. Callbacks that touch the screen after a wait go through a weak pointer to it.
 */
#include "ui/nearby/LookScreen.hpp"

#include "app/doors/Doors.hpp"
#include "app/doors/OnlineState.hpp"
#include "app/services/household/LookAround.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Graphemes.hpp"
#include "core/time/Date.hpp"
#include "ui/kit/Utf8.hpp"
#include "ui/nearby/NearbySurroundings.hpp"
#include "ui/router/WindowRouter.hpp"
#include "ui/social/FriendsOutcomes.hpp"

#include <QByteArray>

#include <algorithm>
#include <cmath>

namespace kobble::ui {

// Base64 lets an id of arbitrary bytes travel as plain text; the length is passed along, so zero
// bytes inside the id are kept.
std::string lookKeyText(const std::string& id) {
    return QByteArray(id.data(), static_cast<qsizetype>(id.size())).toBase64().toStdString();
}

std::string lookTimeLeft(const std::optional<core::Date>& deadline, core::Date now) {
    // Rounding up keeps a started second on show: 59.2 seconds left reads 1:00, and 0:00 appears
    // only once nothing is left. No deadline counts as now and also gives 0:00.
    const double left = std::ceil(deadline.value_or(now).since(now));
    // A deadline far off or not a number cannot come from a 10-minute run; it shows as none left.
    const auto seconds = std::isfinite(left) && left >= 1 && left < 86'400 ? static_cast<int>(left) : 0;
    // A single digit gets a leading zero, so 65 seconds reads 1:05.
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}


// The shared pointer self_ holds only this screen's address. Callbacks keep weak pointers to it,
// which expire when the screen is destroyed.
LookScreen::LookScreen(const app::Doors& doors, NearbySurroundings& surroundings, QObject* parent)
    : QObject(parent), online_(doors.online), time_(doors.clock), surroundings_(surroundings),
      self_(std::make_shared<LookScreen*>(this)) {
    retitleAsItSettles();
}

// Differs from the other constructor only in giving the feedback its clock.
LookScreen::LookScreen(const app::Doors& doors, NearbySurroundings& surroundings, OutcomeFeedback::Clock clock,
                       QObject* parent)
    : QObject(parent), online_(doors.online), time_(doors.clock), surroundings_(surroundings), feedback_(clock),
      self_(std::make_shared<LookScreen*>(this)) {
    retitleAsItSettles();
}

// A nickname learned while the wave was still on its way names them once its outcome shows.
void LookScreen::retitleAsItSettles() {
    connect(&feedback_, &OutcomeRunner::changed, this, [this] { retitleWave(); });
}

LookScreen::~LookScreen() = default;

void LookScreen::refresh() {
    // Answered items the model let go of (a newer wave from the same person, a run that ended).
    const auto items = surroundings_.lookAround().lookItems();
    // Without this the set of answered items would keep ids that no item carries any more.
    std::erase_if(wavedBack_, [&items](const core::Uuid& id) {
        return std::ranges::find(items, id, &app::LookItem::id) == items.end();
    });
    retitleWave();
    changedNow();
}

void LookScreen::retitleWave() {
    OutcomeFeedback& feedback = feedback_.feedback();
    const auto& outcome = feedback.outcome();
    // The source is compared because the feedback is shared: an invite's success must not be
    // retitled as a wave.
    if (!waved_ || feedback.source() != waved_->first || !outcome || outcome->kind != ActionOutcome::Kind::success)
        return;
    app::LookAround& look = surroundings_.lookAround();
    for (const auto& person : look.lookPeople())
        if (person.id == waved_->second)
            feedback.retitle(content::L("Sent to {name}", {{"name", look.lookTitle(person)}}));
}

void LookScreen::changedNow() {
    ++revision_;
    Q_EMIT changed();
}

QString LookScreen::cut(const QString& nickname) const {
    const std::string text = stdUtf8(nickname);
    // Counting may stop at one past the limit, which is enough to know the nickname is too long.
    // Graphemes are counted rather than bytes, so a cut never splits a visible character.
    if (core::graphemeCount(text, nicknameLimit + 1) <= nicknameLimit) return nickname;
    return qUtf8(core::firstGraphemes(text, nicknameLimit));
}

QString LookScreen::savedNickname() const { return qUtf8(surroundings_.lookAround().lookAroundName().value_or("")); }

QString LookScreen::switchTo(bool on, const QString& nickname) {
    if (!on) {
        stop();
        return {};
    }
    // The returned word tells the caller that age has to be asked first; nothing has been started
    // then. An empty string means the switch was handled.
    if (!online_.oldEnough()) return QStringLiteral("askAge");
    startNow(nickname);
    return {};
}

void LookScreen::startNow(const QString& nickname) {
    // The switch follows the service: it turns on only once look around has started.
    surroundings_.lookAround().startLookAround(stdUtf8(nickname), [alive = std::weak_ptr(self_)](std::optional<std::string>) {
        if (const auto screen = alive.lock()) (*screen)->changedNow();
    });
}

void LookScreen::stop() {
    surroundings_.lookAround().stopLook();
    changedNow();
}

void LookScreen::toggleHidden() {
    app::LookAround& look = surroundings_.lookAround();
    look.setLookHidden(!look.lookHiddenByUser());
    changedNow();
}

std::optional<app::LookPerson> LookScreen::personOf(const QString& key) const {
    const std::string wanted = stdUtf8(key);
    // Encodes each listed id and compares the texts, so a key never has to be decoded, and a
    // malformed one simply matches nobody.
    for (auto& person : surroundings_.lookAround().lookPeople())
        if (lookKeyText(person.id) == wanted) return person;
    return std::nullopt;
}

std::optional<app::LookItem> LookScreen::itemOf(const QString& id) const {
    // Text that is not a valid id ends here, before the items are searched.
    const auto wanted = core::Uuid::parse(stdUtf8(id));
    if (!wanted) return std::nullopt;
    for (auto& item : surroundings_.lookAround().lookItems())
        if (item.id == *wanted) return item;
    return std::nullopt;
}

app::LookPerson LookScreen::currentOf(const app::LookItem& item) const {
    // An item carries its sender as a stored record; the listed person is preferred because a
    // nickname may have been learned since. The stored record serves once the sender is no longer
    // listed.
    for (auto& person : surroundings_.lookAround().lookPeople())
        if (person.id == item.from.id) return person;
    return item.from;
}

void LookScreen::sendWave(const std::string& source, const app::LookPerson& to,
                          const std::optional<core::Uuid>& answering) {
    // Checked before waved_ is replaced, so a second wave cannot rename the target of the one
    // still running.
    if (feedback_.feedback().working()) return;
    // Set before the run starts, so a change signalled during it already finds whom the wave is
    // for.
    waved_.emplace(source, to.id);
    (void)feedback_.feedback().run(source, [this, to, answering](OutcomeFeedback::Done done) {
        surroundings_.lookAround().sendLook({.kind = app::LookEvent::Kind::wave}, to,
                              [alive = std::weak_ptr(self_), answering, done = std::move(done)](app::FriendsOutcome outcome) {
                                  const auto screen = alive.lock();
                                  // Only a successful answer marks the item, so a failed wave back
                                  // can be tried again. The mark is made before the outcome is
                                  // reported.
                                  if (screen && answering && outcome.kind == app::FriendsOutcome::Kind::success) {
                                      (*screen)->wavedBack_.insert(*answering);
                                      (*screen)->changedNow();
                                  }
                                  done(social::actionOutcome(outcome));
                              });
    });
}

void LookScreen::wave(const QString& person) {
    // The source names the person as well as the action, so the outcome can be matched to one
    // person's wave.
    if (const auto to = personOf(person)) sendWave("wave-" + lookKeyText(to->id), *to);
}

void LookScreen::invite(const QString& person) {
    const auto to = personOf(person);
    // Asked only of someone whose nickname both sides saw.
    if (!to || !to->nick) return;
    (void)feedback_.feedback().run("invite-" + lookKeyText(to->id), [this, to = *to](OutcomeFeedback::Done done) {
        surroundings_.lookAround().inviteLook(to, [done = std::move(done)](app::FriendsOutcome outcome) {
            done(social::actionOutcome(outcome));
        });
    });
}

void LookScreen::block(const QString& person) {
    // The change is signalled even when nobody matches, so the page reads the list again.
    if (const auto who = personOf(person)) surroundings_.lookAround().blockLook(*who);
    changedNow();
}

void LookScreen::waveBack(const QString& item) {
    const auto found = itemOf(item);
    if (!found || found->event.kind != app::LookEvent::Kind::wave) return;
    const auto to = personOf(qUtf8(lookKeyText(found->from.id)));
    // The sender left: there is nobody to wave back at.
    if (!to) return;
    // Named after the item rather than the person, so this outcome stays apart from that of a
    // plain wave to the same sender.
    sendWave("back-" + found->id.text(), *to, found->id);
}

void LookScreen::befriend(const QString& item) {
    const auto found = itemOf(item);
    // Checked before the item is dismissed, so an invite opened while offline stays in the list.
    if (!found || found->event.kind != app::LookEvent::Kind::invite || !online_.online()) return;
    app::LookAround& look = surroundings_.lookAround();
    // The name is read before the item goes. The code below comes from the copy in found, so
    // dismissing the item does not affect it.
    const std::string from = look.lookTitle(currentOf(*found));
    look.dismissLookItem(found->id);
    changedNow();
    surroundings_.takeInvite(found->event.code, from);
}

void LookScreen::dismiss(const QString& item) {
    if (const auto found = itemOf(item)) surroundings_.lookAround().dismissLookItem(found->id);
    changedNow();
}

void LookScreen::registerWith(WindowRouter& router, LookScreen& screen) {
    router.provide(QStringLiteral("lookScreen"), &screen);
}

} // namespace kobble::ui
