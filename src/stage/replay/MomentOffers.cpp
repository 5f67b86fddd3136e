/*
 * Carries a noted moment through to a toast that offers to save it. A note waits in the watch
 * until offerMomentIfDue finds it due, has the recorder cut a reel, asks the reports whether to
 * offer it, and shows the toast when the answer is yes. Daring chases wait by token in a separate
 * map until the chase ends and turns them into ordinary notes. One toast is held at a time in
 * toast_, and the save callback and the timer compare moment ids with it, so those left over from
 * an older toast do nothing.
 */
#include "stage/replay/MomentOffers.hpp"

#include "content/text/Localization.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/reports/SceneReports.hpp"

#include <algorithm>
#include <utility>

namespace kobble::stage {

namespace {

constexpr double rightMargin = 20;
constexpr double bottomMargin = 16;

} // namespace

// Tokens of daring chases survive switching off, but a chase that ends while recording is off
// makes no moment, because noteMoment returns early.
void MomentOffers::setKeepsReplay(bool keeps) {
    replay_.recorder.enabled = keeps;
    if (keeps) return;
    replay_.recorder.clear();
    watch_.pending.reset();
    dismissMomentToast();
}

// The delay `after` is in seconds from now; the watch may lengthen or cap it when the note merges
// with a pending one. Notes made while the stage is hidden are lost, not kept for later.
void MomentOffers::noteMoment(StageMomentKind kind, const std::vector<core::Uuid>& cast, double after) {
    if (!keepsReplay() || stage_.isHidden()) return;
    watch_.note(kind, cast, clock_.now(), after);
    hooks_.motion().scheduleWorld(true);
}

void MomentOffers::noteDaringChase(const core::Uuid& token) {
    const auto now = clock_.now();
    // Drops tokens whose chase never reported its end, so the map cannot keep them for good.
    // try_emplace keeps the first time, so repeated notes do not prolong a token: noted at 0 s and
    // again at 50 s, it still goes with a note at 60 s.
    std::erase_if(daringChases_, [&](const auto& entry) { return now.since(entry.second) >= daringMemory; });
    daringChases_.try_emplace(token, now);
}

void MomentOffers::chaseEnded(const core::Uuid& token, const std::vector<core::Uuid>& cast) {
    // Erasing the token as it is tested means that a second end for the same chase makes no second
    // moment.
    if (daringChases_.erase(token) > 0) noteMoment(StageMomentKind::chase, cast, 2.5);
}

void MomentOffers::offerMomentIfDue(core::Date now, bool force) {
    // Taking the due moment empties the watch and starts its gap, so a moment that fails any later
    // step here is lost and the quiet time still runs. `force` skips that gap, not the moment's
    // own delay.
    const auto moment = watch_.due(now, force);
    if (!moment || stage_.isHidden()) return;
    const auto reel = replay_.recorder.cut(moment->kind, moment->cast, now.secondsSince1970);
    if (!reel) return;
    if (stage_.onEvent) stage_.onEvent("moment " + std::string(core::enumId(moment->kind)));
    if (stage_.reports.ask(ask::MomentReady{*moment, *reel})) showMomentToast(*moment);
}

std::string MomentOffers::momentTitle(StageMomentKind kind) {
    switch (kind) {
    case StageMomentKind::chase:
        return content::L("What a chase");
    case StageMomentKind::rescue:
        return content::L("A rescue");
    case StageMomentKind::imposter:
        return content::L("The imposter, unmasked");
    case StageMomentKind::bonk:
        return content::L("Bonk");
    case StageMomentKind::goal:
        return content::L("Goal party");
    }
    // Reached only by a value outside the listed kinds; a new kind needs its own case or its toast
    // has no title.
    return {};
}

const DisplayInfo* MomentOffers::toastDisplay(const StageMoment& moment) const {
    const auto& displays = stage_.displays();
    if (displays.empty()) return nullptr;
    // The first cast member with an actor decides. If its display is not in the list there is no
    // toast, and later members are not tried; the first display serves only when nobody in the
    // cast has an actor.
    for (const core::Uuid& pet : moment.cast) {
        if (const PetActor* actor = stage_.actor(pet)) {
            const auto found = std::ranges::find(displays, actor->display, &DisplayInfo::id);
            return found == displays.end() ? nullptr : &*found;
        }
    }
    return &displays.front();
}

void MomentOffers::showMomentToast(const StageMoment& moment) {
    // Done before the display and scene are looked up, so the older toast goes even when the new
    // one cannot be shown.
    dismissMomentToast();
    const DisplayInfo* display = toastDisplay(moment);
    const auto scene = display ? stage_.scene(display->id) : nullptr;
    if (!scene) return;
    // self_ dies with this object, so once it is gone lock() fails and the callbacks below do
    // nothing.
    std::weak_ptr<MomentOffers*> weak = self_;
    const std::string title = momentTitle(moment.kind);
    const OverlayView view = views_.toast(
        title,
        [weak, moment] {
            // Dismissing clears toast_ at once, so a second press during the fade fails this test
            // and sends nothing.
            const auto self = weak.lock();
            // Only the toast on screen saves, and only once.
            if (!self || !(*self)->toast_ || (*self)->toast_->moment.id != moment.id) return;
            (*self)->dismissMomentToast();
            (*self)->stage_.reports.send(report::SaveMoment{moment});
        },
        [weak] {
            if (const auto self = weak.lock()) (*self)->dismissMomentToast();
        });
    const auto now = clock_.now();
    auto item = std::make_shared<OverlayItem>(view.node, true, std::nullopt, now.adding(toastSeconds), display->id);
    item->setSize(view.size);
    // Positions are relative to the display, measured from its bottom left. On a display 1440
    // wide, a toast 300 wide starts at 1120; if the visible frame begins 70 above the display's
    // bottom, y is 86, and it is never below 16.
    const double x = display->frame.width() - view.size.width() - rightMargin;
    const double y = std::max(display->visibleFrame.y() - display->frame.y() + bottomMargin, bottomMargin);
    item->setOrigin({x, y});
    scene->overlay().addChild(item->hosting);
    item->hosting->setAlpha(0);
    item->hosting->run(scene::Action::fadeIn(stage_.reduceMotion ? 0 : fadeSeconds));
    toast_ = Toast{item, moment};
    if (screenReader)
        screenReader->announce(
            content::L("{moment}. Save this moment from the toast or the Kobble panel.", {{"moment", title}}),
            announcePriority);
    // An older toast's timer finds another moment and leaves the newer toast alone.
    clock_.after(toastSeconds, [weak, id = moment.id] {
        const auto self = weak.lock();
        if (self && (*self)->toast_ && (*self)->toast_->moment.id == id) (*self)->dismissMomentToast();
    });
}

void MomentOffers::dismissMomentToast() {
    if (!toast_) return;
    // toast_ is emptied before the fade starts, so a new toast can take its place while the old
    // node fades and then removes itself.
    const auto item = std::exchange(toast_, std::nullopt)->item;
    item->hosting->run(scene::Action::sequence(
        {scene::Action::fadeOut(stage_.reduceMotion ? 0 : fadeSeconds), scene::Action::removeFromParent()}));
}

} // namespace kobble::stage
