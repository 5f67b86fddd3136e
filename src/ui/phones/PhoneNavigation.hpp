#pragma once

#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "ui/phones/PhoneApp.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kobble::ui::phones {

// One piece of phone news: a post by another pet, a chat line or a missed call. `id` is the kind
// ("post-", "chat-", "call-") and the id of the record it comes from.
struct PhoneEvent {
    std::string id;
    PhoneApp app = PhoneApp::squawk;
    std::string title;
    std::string text;
    core::Date at;
    bool operator==(const PhoneEvent&) const = default;
};

// Where the phone window stands: whose phone, which app and chat thread, the recent apps, how far
// each thread has been revealed and the banner. Changes only itself; the household is read elsewhere.
struct PhoneNavigation {
    static constexpr std::size_t recentsKept = 6;

    // The pet the window was opened on, and the one picked in the pet row since.
    std::optional<core::Uuid> startPet;
    std::optional<core::Uuid> petID;
    // None: the home screen.
    std::optional<PhoneApp> app;
    std::optional<std::string> thread;
    // Newest first, no repeats.
    std::vector<PhoneApp> recents;
    bool showRecents = false;
    // Per thread, how many of its lines show; a thread without an entry shows them all.
    std::map<std::string, int> shown;
    std::optional<PhoneEvent> banner;
    // What happened before this (less five seconds) is not news.
    core::Date lastSeen;

    // Closes the switcher and any thread, then opens the app.
    void open(PhoneApp app);
    // One step back: the switcher, else the thread, else the app.
    void goBack();
    void goHome();
    void toggleRecents() { showRecents = !showRecents; }
    void clearRecents();
    // The app, as the home grid opens it: the thread and the switcher stay as they are.
    void setApp(std::optional<PhoneApp> app);
    // A click in the pet row: that pet's home screen. Another pet than before starts afresh from
    // `now`: no recents, no switcher, no banner.
    void pick(const core::Uuid& pet, core::Date now);
    // The home bar: closes the thread, else the app.
    void homeBar();

    bool backEnabled() const { return showRecents || thread || app; }
    bool homeEnabled() const { return showRecents || app; }
};

} // namespace kobble::ui::phones
