/*
 * Turns the catalogue's wording of a helper's need into a check, a short label and a way to meet
 * it. Switching a helper on stores the setting, then runs missingNeed, and calls grantNeed only
 * where a permission is the answer. Both match the need's text exactly against English titles or
 * fixed phrases, so the catalogue's wording and the strings here must change together. The last
 * two methods choose a pet to show for a helper and change nothing.
 */
#include "app/model/HelperSwitches.hpp"

#include "app/glue/cast/PetLooks.hpp"
#include "app/helpers/cards/DeliveringPet.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Simmers.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "content/text/Localization.hpp"
#include "core/text/Folding.hpp"
#include "episodes/engine/HouseholdEngine.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "helpers/options/HelperOptions.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "helpers/prefs/HelperPreferences.hpp"
#include "render/rig/Fur.hpp"
#include "signals/SignalSnapshot.hpp"

#include <algorithm>
#include <array>

namespace kobble::app {

namespace {

using Kind = content::HelperOptionDefinition::Kind;

// The needs a permission answers, by the catalogue's words for them.
constexpr std::array<PermissionNeed, 4> askedOnSwitch{PermissionNeed::calendar, PermissionNeed::reminders,
                                                      PermissionNeed::location, PermissionNeed::contacts};

// Compares the text with the English title of each listed need, so a translated or reworded text
// finds nothing and the caller goes on to its other cases.
std::optional<PermissionNeed> permissionFor(std::string_view needs) {
    const auto found = std::ranges::find(askedOnSwitch, needs, &englishTitle);
    if (found == askedOnSwitch.end()) return std::nullopt;
    return *found;
}

// The option holding the helper's chosen apps: its first of kind `apps`, else "apps".
std::string appsOption(const content::HelperDefinition& helper) {
    const auto found = std::ranges::find(helper.options, Kind::apps, &content::HelperOptionDefinition::kind);
    return found != helper.options.end() ? found->id : "apps";
}

} // namespace

void HelperSwitches::updateHelper(const std::string& helperId,
                                  const std::function<void(helpers::HelperSetting&)>& change) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // The change works on a copy and the whole set is handed back, so nothing is stored until the
    // change has returned.
    helpers::HelperPreferences preferences = model_.services().helpers->preferences();
    preferences.update(helperId, change);
    model_.services().helpers->setPreferences(std::move(preferences));
}

void HelperSwitches::setHelper(const std::string& helperId, bool on) {
    const auto* known = model_.helperCatalog().helper(helperId);
    if (known && model_.services().helpers->preferences().isWaiting(*known)) return;
    // Stored before anything is asked, so grantNeed runs with the switch already in its new
    // position.
    updateHelper(helperId, [on](helpers::HelperSetting& setting) { setting.on = on; });
    if (!on || !known) return;
    // Only what a permission answers is asked for unprompted; the rest waits for the user.
    if (known->needs && permissionFor(*known->needs) && missingNeed(*known)) grantNeed(*known);
}

// Tries the permissions first, then the folders, apps and addresses; the first case that matches
// the text decides.
std::optional<std::string> HelperSwitches::missingNeed(const content::HelperDefinition& helper) const {
    if (!helper.needs) return std::nullopt;
    // A school plan with something in it meets the need of any helper in this group, whatever its
    // text asks for.
    if (helper.group == "school" && !model_.services().planner->plan().isEmpty()) return std::nullopt;
    const std::string& needs = *helper.needs;
    if (const auto need = permissionFor(needs)) {
        // Only a granted permission passes: one that was never asked for is reported as missing
        // just like a refused one.
        if (model_.permissionStatus(*need) == signals::PermissionStatus::granted) return std::nullopt;
        switch (*need) {
        case PermissionNeed::calendar:
            return content::L("Needs Calendar access");
        case PermissionNeed::reminders:
            return content::L("Needs Reminders access");
        case PermissionNeed::location:
            return content::L("Needs rough location");
        // Contacts is the only need of askedOnSwitch left here. A need added to that list must get
        // its own case, or it would be shown with this label.
        default:
            return content::L("Needs Contacts access");
        }
    }
    if (needs == englishTitle(PermissionNeed::downloads)) {
        // The test is the reverse of the one above: only a refusal counts as missing, so a status
        // not yet settled lets the helper through.
        if (model_.services().hub->snapshot().downloadsAccess != signals::PermissionStatus::denied)
            return std::nullopt;
        return content::L("Needs Downloads folder access");
    }
    if (needs == "Folder you pick") {
        if (model_.folders().bookmarkedPath(ChosenFolders::exportBookmark)) return std::nullopt;
        return content::L("Pick a folder");
    }
    const helpers::HelperOptions options(helper,
                                         model_.services().helpers->preferences().setting(helper.id).options);
    if (needs == "Apps you pick" || needs == "Games you pick") {
        // One chosen app is enough; the list is read from the option appsOption names.
        if (!options.list(appsOption(helper)).empty()) return std::nullopt;
        return content::L("Pick your apps");
    }
    if (needs == "Your URL" && options.list("urls").empty()) return content::L("Add your URL");
    // Reached with a filled list of addresses, and also with a text that no case above knows,
    // which counts as nothing missing.
    return std::nullopt;
}

void HelperSwitches::grantNeed(const content::HelperDefinition& helper, std::function<void()> picked) {
    KOBBLE_ASSERT_OWNER_THREAD(thread_);
    // A helper without a need gets an empty text here, which matches no permission and no folder,
    // so its options window opens.
    const std::string needs = helper.needs.value_or("");
    if (const auto need = permissionFor(needs)) {
        // A refusal is mended in the desktop's settings; otherwise the source asks when it runs.
        if (model_.permissionStatus(*need) == signals::PermissionStatus::denied)
            model_.openPrivacySettings(*need);
        // The condition above guards only the settings page, so the sources are updated after a
        // refusal as well.
        return model_.updateSources();
    }
    if (needs == "Folder you pick") return model_.folders().pickExportFolder(std::move(picked));
    model_.services().windows->open(windows::HelperOptions{helper.id});
}

// Tries the starting pets by id, then the rare pets by name, then a plain look for the helper's
// species. Only the first two name a template. A starting pet whose kind is unknown falls through
// to the later steps.
HelperPetLook HelperSwitches::helperPetLook(const content::HelperDefinition& helper) const {
    const auto& content = model_.content();
    // The shared pointer is built around an empty owner: it points at the model's content but
    // neither counts nor deletes it. That holds because looks lives no longer than this call.
    const PetLooks looks(std::shared_ptr<const content::ContentBundle>(std::shared_ptr<void>(), &content));
    if (const auto* starting = content.zida.pet(helper.pet)) {
        if (const auto kind = core::enumFromId<core::Kind>(starting->kind))
            return {.look = {.kind = *kind, .fur = looks.fur(starting->coat, *kind)},
                    .templateId = helper.pet};
    }
    const auto& rare = content.species.rare;
    // Only the rare pet's name is folded, so helper.pet has to be written in folded form to match.
    const auto named =
        std::ranges::find_if(rare, [&](const auto& pet) { return core::foldCase(pet.name) == helper.pet; });
    if (named != rare.end()) {
        const core::Kind kind = core::enumFromId<core::Kind>(named->kind).value_or(core::Kind::cat);
        return {.look = {.kind = kind, .fur = named->fur}, .templateId = helper.pet};
    }
    const core::Kind kind = core::enumFromId<core::Kind>(helper.petSpecies).value_or(core::Kind::cat);
    // A kind without a default fur is drawn in grey, so the look has a colour either way.
    const std::string_view fur = render::Fur::defaults(kind);
    return {.look = {.kind = kind, .fur = std::string(fur.empty() ? "#999999" : fur)},
            .templateId = std::nullopt};
}

std::optional<brain::Pet>
HelperSwitches::deliveringPetPreview(const content::HelperDefinition& helper) const {
    // Without an engine there is no household to choose from.
    if (!model_.engine()) return std::nullopt;
    const brain::Brain& brain = model_.engine()->brain;
    const helpers::HelperPreferences preferences = model_.services().helpers->preferences();
    const core::Date now = model_.clock()->now();
    // A made-up alert of normal urgency, dated now; it serves only as input to the choice below. A
    // pet that is apart is passed over as busy, as the busy test tells.
    const auto sample =
        helpers::HelperAlert::make(helper.id, "preview", helpers::Urgency::normal, {}, now, now);
    return deliveringPet(sample, {.household = brain.household,
                                  .preferences = preferences,
                                  .catalog = model_.helperCatalog(),
                                  .busy = [&brain](const core::Uuid& pet) { return brain::simmers::isApart(brain, pet); },
                                  .comfortSoftNudges = model_.settings().comfortSoftNudges});
}

} // namespace kobble::app
