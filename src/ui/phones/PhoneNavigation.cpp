/*
 * Moves the phone between home screen, app, thread and switcher, and lets each change of app made
 * here pass through setApp, so that the recents are kept in one place.
 */
#include "ui/phones/PhoneNavigation.hpp"

#include <algorithm>

namespace kobble::ui::phones {

void PhoneNavigation::setApp(std::optional<PhoneApp> opened) {
    const bool changed = opened != app;
    app = opened;
    if (!changed || !opened) return;
    // Erasing before inserting keeps the list free of repeats: with a, b, c in it, opening c gives
    // c, a, b. One insert adds at most one entry, so one pop_back restores the limit.
    std::erase(recents, *opened);
    recents.insert(recents.begin(), *opened);
    if (recents.size() > recentsKept) recents.pop_back();
}

void PhoneNavigation::open(PhoneApp opened) {
    showRecents = false;
    thread.reset();
    setApp(opened);
}

void PhoneNavigation::goBack() {
    if (showRecents) showRecents = false;
    else if (thread) thread.reset();
    else if (app) setApp(std::nullopt);
}

void PhoneNavigation::goHome() {
    showRecents = false;
    thread.reset();
    setApp(std::nullopt);
}

void PhoneNavigation::clearRecents() {
    recents.clear();
    showRecents = false;
}

void PhoneNavigation::pick(const core::Uuid& pet, core::Date now) {
    const bool another = petID != pet;
    petID = pet;
    setApp(std::nullopt);
    thread.reset();
    if (!another) return;
    lastSeen = now;
    banner.reset();
    recents.clear();
    showRecents = false;
}

void PhoneNavigation::homeBar() {
    if (thread) thread.reset();
    else setApp(std::nullopt);
}

} // namespace kobble::ui::phones
