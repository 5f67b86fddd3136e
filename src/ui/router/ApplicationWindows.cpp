#include "ui/router/ApplicationWindows.hpp"

#include "content/text/Localization.hpp"
#include "ui/story/RecapPlayback.hpp"

#include <algorithm>

namespace kobble::ui::windows {

namespace {

struct Fixed {
    std::string_view id;
    std::string_view title; // English, the key of its translation
    int width;
    int height;
    bool resizable;
    bool floating;
    std::string_view view;
    int leastWidth = 0;
    int leastHeight = 0;
};

constexpr Fixed fixedWindows[] = {
    {"settings", "Settings", 900, 760, true, false, "SettingsView", 860, 700},
    {"postcard", "A postcard", 704, 380, false, false, "PostcardView"},
    {"top3", "Tomorrow's top 3", 420, 320, false, true, "TopThreeView"},
    {"moment", "Save this moment", 980, 720, false, false, "MomentSheetView"},
    {"letter", "A letter", 760, 620, false, false, "LetterView"},
    {"permissions", "Permissions", 520, 440, true, false, "PermissionsView", 480, 360},
    {"update", "Update required", 440, 420, false, true, "UpdateRequiredView"},
    {"onboarding", "Welcome to Kobble", 720, 600, false, false, "OnboardingView"},
    {"share", "Share", 1100, 720, false, false, "ShareSheetView"},
    {"talk", "Talk", 440, 300, false, false, "TalkView"},
    {"commands", "Talk to your pets", 640, 660, true, false, "CommandsGuideView"},
    {"household", "Household", 1200, 720, true, false, "HouseholdView"},
    {"police", "Kobble Police Department", 520, 740, true, false, "PoliceView", 440, 520},
    {"visitors", "Visitors and check-in", 1320, 680, true, false, "VisitorsView"},
    {"catalog", "All helpers", 1240, 780, true, false, "HelperCatalogView"},
    {"planner", "School planner", 820, 620, true, false, "PlannerView", 804, 604},
    {"adopt", "Adopt", 820, 760, true, false, "AdoptView"},
    {"wardrobe", "Wardrobe", 860, 700, true, false, "WardrobeView"},
    {"atlas", "Atlas", 1180, 780, true, false, "AtlasApp"},
    {"phones", "Phone", 440, 900, true, false, "PhonesView", 420, 860},
    {"nearby-note", "A note", 420, 420, false, false, "NearbyNoteView"},
    {"heldpeek", "Held for you", 440, 360, true, true, "HeldPeekView"},
    {"question", "Kobble", 480, 380, false, true, "QuestionView"},
    {"backup-password", "Backup password", 440, 320, false, true, "PasswordPrompt"},
    {"storage-recovery", "Recover your household", 640, 620, true, false, "StorageRecoveryView", 480, 400},
    {"bring-household", "Bring your household over", 560, 480, false, true, "BringHouseholdSheet"},
};

WindowSpec made(const Fixed& fixed) {
    return {.id = std::string(fixed.id),
            .title = content::L(fixed.title),
            .size = QSize(fixed.width, fixed.height),
            .resizable = fixed.resizable,
            .floating = fixed.floating,
            .view = std::string(fixed.view),
            .minimum = fixed.leastWidth > 0 ? QSize(fixed.leastWidth, fixed.leastHeight) : QSize()};
}

} // namespace

std::optional<WindowSpec> fixed(std::string_view id) {
    const auto found = std::ranges::find(fixedWindows, id, &Fixed::id);
    if (found == std::end(fixedWindows)) return std::nullopt;
    return made(*found);
}

WindowSpec quickInput(QuickInput kind) {
    if (kind == QuickInput::focus) {
        return {.id = "quick", .title = content::L("Start focus"), .size = QSize(420, 180), .floating = true,
                .view = "QuickInputView"};
    }
    return {.id = "quick", .title = content::L("Remind me"), .size = QSize(460, 470), .floating = true,
            .view = "ReminderView"};
}

WindowSpec recap(int beats, std::optional<std::string> title) {
    return {.id = "recap", .title = title ? std::move(*title) : content::L("While you were away"),
            .size = QSize(recap::width(beats), 600), .view = "RecapView"};
}

WindowSpec profile(const std::string& petId, std::optional<std::string> petName) {
    return {.id = "profile-" + petId, .title = petName ? std::move(*petName) : content::L("Profile"),
            .size = QSize(680, 760), .resizable = true, .view = "ProfileView"};
}

WindowSpec helperOptions(const std::string& helperId, std::optional<std::string> helperName) {
    return {.id = "helper-" + helperId, .title = helperName ? std::move(*helperName) : content::L("Helper"),
            .size = QSize(520, 640), .view = "HelperOptionsView"};
}

} // namespace kobble::ui::windows
