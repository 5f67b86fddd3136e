#pragma once

#include "brain/household/RelationshipLabel.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/phones/PhoneViews.hpp"
#include "brain/pets/Mood.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "core/Uuid.hpp"
#include "ui/phones/PhoneNavigation.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::brain {
struct DisplayLocale;
struct Household;
struct Pet;
}

// What the phone window reads of the brain, as plain values: whose phone shows, its news, its
// counters and its wallpaper. Pure: every call asks the brain afresh.
namespace kobble::ui::phones {

// The feed shows the newest 25 posts of the timeline.
inline constexpr std::size_t feedShown = 25;
// Names, post texts and chat lines are the household's: cut on whole characters past these.
inline constexpr std::int64_t nameShown = 40;
inline constexpr std::int64_t textShown = 600;

// The household's pets with phones in the pet row: every pet but the strays, in household order.
std::vector<const brain::Pet*> rowPets(const brain::Household& household);
// The wanted pet (picked, else the start pet) while the household holds it; else the first pet
// out on the desktop that is not a stray; else the first of the row; else none.
const brain::Pet* shownPet(const brain::Household& household, const PhoneNavigation& navigation);

// The newest post by another pet (not taken down, not from an unexposed second account), chat line
// or missed incoming call; at a tie the post, then the chat, then the call.
std::optional<PhoneEvent> latestEvent(const brain::Brain& brain, const core::Uuid& pet, const brain::DisplayLocale& locale);
// A thread's name: the other pet's, or the crew's (translated).
std::string threadName(const brain::Household& household, const brain::phones::ChatThread& thread);

// The app icon's counter: others' posts of today's and yesterday's pet day, today's chat lines in
// the calendar, missed incoming calls; none for the other apps.
std::optional<int> badge(PhoneApp app, const brain::Brain& brain, const core::Uuid& pet, core::Date now,
                         const brain::DisplayLocale& locale);

// What the home screen's wallpaper is painted from.
struct WallpaperLook {
    core::Uuid owner;
    // At most two: the unblocked besties, friends and crew mates the owner likes best.
    std::vector<core::Uuid> friends;
    brain::Mood mood = brain::Mood::neutral;
    bool night = false;
    bool focusing = false;
    bool famous = false;
    bool cancelled = false;

    bool operator==(const WallpaperLook&) const = default;
};
// Night runs from 20:00 to 5:59 in the user's calendar.
bool isNight(core::Date now, const core::Calendar& calendar);
WallpaperLook wallpaperLook(const brain::Brain& brain, const brain::Pet& pet, core::Date now,
                            const core::Calendar& calendar, bool focusing);
// "with Pip", "with Pip and Bo", or empty.
std::string wallpaperCaption(const brain::Household& household, const WallpaperLook& look);

// The word under a call's name, and a relationship chip's word (empty for neutral).
std::string callWord(const brain::phones::CallLogEntry& entry);
std::string relationshipWord(brain::RelationshipLabel label);

} // namespace kobble::ui::phones
