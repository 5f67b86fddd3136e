/*
 * Describes the application's windows as specs: id, title, size, behaviour and the name of the
 * view to load. Windows that look the same each time are rows of a constant table, found by id and
 * converted on request. Those that depend on a kind, a beat count or a name are built by their own
 * functions and are not found through the table. Titles from the table are translated when a spec
 * is made, not when the table is built.
 */
#include "ui/router/ApplicationWindows.hpp"

#include "content/text/Localization.hpp"
#include "ui/story/RecapPlayback.hpp"

#include <algorithm>

namespace kobble::ui::windows {

namespace {

// A name, so never a translation's key: the question window is titled with it as written.
constexpr std::string_view programName = "Kobble";

// Rows fill these fields by position, so the order here is part of the table: swapping the two
// bools or two of the ints would still compile and quietly change every window.
struct Fixed {
    std::string_view id;
    std::string_view title; // English, the key of its translation, or the program's name
    int width;
    int height;
    bool resizable;
    bool floating;
    std::string_view view;
    int leastWidth = 0;
    int leastHeight = 0;
};

// The settings row reads: 900 by 760, resizable, not floating, never smaller than 860 by 700. A
// row that stops after the view has no minimum. Ids should stay unique, since the lookup takes the
// first match.
constexpr Fixed fixedWindows[] = {
    {"settings", content::LK("Settings"), 900, 760, true, false, "SettingsView", 860, 700},
    {"postcard", content::LK("A postcard"), 704, 380, false, false, "PostcardView"},
    {"top3", content::LK("Tomorrow's top 3"), 420, 320, false, true, "TopThreeView"},
    {"moment", content::LK("Save this moment"), 980, 720, false, false, "MomentSheetView"},
    {"letter", content::LK("A letter"), 760, 620, false, false, "LetterView"},
    {"permissions", content::LK("Permissions"), 520, 440, true, false, "PermissionsView", 480, 360},
    {"update", content::LK("Update required"), 440, 420, false, true, "UpdateRequiredView"},
    {"onboarding", content::LK("Welcome to Kobble"), 720, 600, false, false, "OnboardingView"},
    {"share", content::LK("Share"), 1100, 720, false, false, "ShareSheetView"},
    {"talk", content::LK("Talk"), 440, 300, false, false, "TalkView"},
    {"commands", content::LK("Talk to your pets"), 640, 660, true, false, "CommandsGuideView"},
    {"household", content::LK("Household"), 1200, 720, true, false, "HouseholdView"},
    {"police", content::LK("Kobble Police Department"), 520, 740, true, false, "PoliceView", 440, 520},
    {"visitors", content::LK("Visitors and check-in"), 1320, 680, true, false, "VisitorsView"},
    {"catalog", content::LK("All helpers"), 1240, 780, true, false, "HelperCatalogView"},
    {"planner", content::LK("School planner"), 820, 620, true, false, "PlannerView", 804, 604},
    {"adopt", content::LK("Adopt"), 820, 760, true, false, "AdoptView"},
    {"wardrobe", content::LK("Wardrobe"), 860, 700, true, false, "WardrobeView"},
    {"atlas", content::LK("Atlas"), 1180, 780, true, false, "AtlasApp"},
    {"phones", content::LK("Phone"), 440, 900, true, false, "PhonesView", 420, 860},
    {"nearby-note", content::LK("A note"), 420, 420, false, false, "NearbyNoteView"},
    {"heldpeek", content::LK("Held for you"), 440, 360, true, true, "HeldPeekView"},
    {"question", programName, 480, 380, false, true, "QuestionView"},
    {"backup-password", content::LK("Backup password"), 440, 320, false, true, "PasswordPrompt"},
    {"storage-recovery", content::LK("Recover your household"), 640, 620, true, false, "StorageRecoveryView",
     480, 400},
    {"bring-household", content::LK("Bring your household over"), 560, 480, false, true,
     "BringHouseholdSheet"},
};

// Copies the texts into strings, so the spec does not point into the table. The program's name is
// recognised by its text and skips translation. leastWidth alone decides whether there is a
// minimum; without one the size is a default QSize, which Qt treats as invalid.
WindowSpec made(const Fixed& fixed) {
    return {.id = std::string(fixed.id),
            .title = fixed.title == programName ? std::string(programName) : content::L(fixed.title),
            .size = QSize(fixed.width, fixed.height),
            .resizable = fixed.resizable,
            .floating = fixed.floating,
            .view = std::string(fixed.view),
            .minimum = fixed.leastWidth > 0 ? QSize(fixed.leastWidth, fixed.leastHeight) : QSize()};
}

} // namespace

// Matches the id exactly and returns nothing for an unknown one, which includes the ids built by
// the functions below, such as "quick" or "recap".
std::optional<WindowSpec> fixed(std::string_view id) {
    const auto found = std::ranges::find(fixedWindows, id, &Fixed::id);
    if (found == std::end(fixedWindows)) return std::nullopt;
    return made(*found);
}

// Both kinds share the id "quick" but differ in title, size and view. Whatever is not focus gets
// the reminder window. Fields not named here keep the defaults of WindowSpec.
WindowSpec quickInput(QuickInput kind) {
    if (kind == QuickInput::focus) {
        return {.id = "quick", .title = content::L("Start focus"), .size = QSize(420, 180), .floating = true,
                .view = "QuickInputView"};
    }
    return {.id = "quick", .title = content::L("Remind me"), .size = QSize(460, 470), .floating = true,
            .view = "ReminderView"};
}

// The width follows the number of beats while the height stays 600. A given title is used as it
// stands, untranslated and even when empty; the translated fallback is for a missing one.
WindowSpec recap(int beats, std::optional<std::string> title) {
    return {.id = "recap", .title = title ? std::move(*title) : content::L("While you were away"),
            .size = QSize(recap::width(beats), 600), .view = "RecapView"};
}

// The pet's id is part of the window's id, so two pets get two different ids, and a rename alters
// the title but not the id.
WindowSpec profile(const std::string& petId, std::optional<std::string> petName) {
    return {.id = "profile-" + petId, .title = petName ? std::move(*petName) : content::L("Profile"),
            .size = QSize(680, 760), .resizable = true, .view = "ProfileView"};
}

// Follows the same pattern as the profile: a prefix keeps helper ids apart from pet ids, and a
// missing name falls back to a translated word.
WindowSpec helperOptions(const std::string& helperId, std::optional<std::string> helperName) {
    return {.id = "helper-" + helperId, .title = helperName ? std::move(*helperName) : content::L("Helper"),
            .size = QSize(520, 640), .view = "HelperOptionsView"};
}

} // namespace kobble::ui::windows
