#pragma once

#include "app/doors/Doors.hpp"
#include "app/helpers/cards/CardActionTable.hpp"
#include "app/helpers/cards/CardStage.hpp"
#include "app/helpers/HelperSurroundings.hpp"
#include "app/helpers/cards/FlightScenes.hpp"
#include "app/helpers/cards/HelpersGlue.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/pets/Pet.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "stage/reports/StageReports.hpp"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::scene {
struct DesktopCardModel;
}
namespace kobble::stage {
class StageHooks;
struct CardDelivery;
} // namespace kobble::stage

namespace kobble::app {

// The helper cards on the desktop: each alert the helper centre hands out is brought by the pet
// the helpers pick, with its card dressed in the content's alert styles and the pet's line; what
// the stage cannot show (no display, the pets hidden or put away) becomes a desktop notification
// and never goes silently. A short peek without buttons shows in the island instead, where the
// user keeps one. The card's buttons come back here: every press first ends the alert
// for the centre, then does what the button says. Main thread only.
class HelperCards final : public HelpersGlue, private CardActionTable::Cards {
public:
    // The parameters a pet's line may use: texts as they came, and counts the rules keep in plain
    // digits, which the line writes as the pets' language does.
    static constexpr std::array<std::string_view, 2> lineTexts{"time", "name"};
    static constexpr std::array<std::string_view, 3> lineCounts{"days", "level", "minutes"};

    // From the model's doors it reads the household and its content, notes deliveries, speaks,
    // shows the cards on the stage's hooks and asks through the window door; a button opens
    // through the shell in `shell`; the helper centre and the rest it reaches through `around`, and
    // the pet's line, voice and look through `stage`. The stage's reports bring the buttons pressed
    // and the cards closed.
    HelperCards(const Doors& doors, const Service<AppShell>& shell, std::unique_ptr<HelperSurroundings> around,
                std::unique_ptr<CardStage> stage, stage::StageReports& reports);
    HelperCards(const HelperCards&) = delete;
    HelperCards& operator=(const HelperCards&) = delete;

    void deliver(const helpers::HelperAlert& alert) override;
    void withdraw(const helpers::HelperAlert& alert) override;
    void deliverPetCard(const helpers::HelperAlert& alert, const core::Uuid& pet,
                        const std::optional<std::string>& line) override;
    void deliverTip(const helpers::HelperAlert& alert) override;
    // While the computer is kept awake, every pet's menu offers to let it sleep; otherwise a pet
    // out on the desktop offers to sit up with it.
    std::vector<scene::PetMenuItem> awakeMenuItems(const core::Uuid& pet) override;
    // Asks how long the pet should sit up, and starts the hold the user chose.
    void askSitUp(const core::Uuid& pet);
    // Brought like a morning brief, outside the helper centre: it is no helper's alert.
    void deliverEpisodeCard(const episodes::Episode& episode, const brain::PetNames& names) override;
    void deliverStraight(const helpers::HelperAlert& alert, bool nearPet) override;
    void deliverStraight(const helpers::HelperAlert& alert, std::function<void()> seen) override;
    bool showingCard() const override;
    void closeCard() override;

    // The pet that brings the alert now, if any.
    std::optional<brain::Pet> deliveringPet(const helpers::HelperAlert& alert) const override;
    // What a button press does, after the alert is done with (HelperCardActions.cpp).
    void cardAction(const helpers::HelperAlert& alert, const helpers::CardAction& action);

private:
    // What waits for a card to come on screen: its arrival sound, and for the centre's alerts
    // their noting as told; `seen` last.
    struct Awaited {
        std::optional<brain::Pet> pet;
        bool fromCentre = false;
        std::function<void()> seen;
    };
    // Shows the card on the desktop; a card nowhere to be seen becomes a notification instead.
    // False when it fell back. What `awaited` holds comes once the card is on screen, or at once
    // when it fell back.
    bool present(const helpers::HelperAlert& alert, const stage::CardDelivery& delivery,
                 const std::optional<std::string>& eyebrow, Awaited awaited);
    // A card of the centre's still waiting for its place, which `coming` replaces, goes back in
    // line rather than be put away unseen.
    void holdBackWaiting(const helpers::HelperAlert& coming);
    // The alert's desktop card in the content's styles and its helper's icon.
    scene::DesktopCardModel cardOf(const helpers::HelperAlert& alert, std::optional<std::string> eyebrow);
    // The stage put the card on screen.
    void cardShown(const helpers::HelperAlert& alert);
    void cameThrough(const helpers::HelperAlert& alert, Awaited awaited);
    // The centre's alert reached the user: the brain hears of it, the history notes it, a
    // reminder counts as told.
    void told(const helpers::HelperAlert& alert);
    // A card that is no helper centre's alert (a tip, an episode, a card of the household's life),
    // brought by the pet the helpers would pick; `nearPet` shows it where that pet stands.
    void bringOutsideCentre(const helpers::HelperAlert& alert, bool nearPet = false, std::function<void()> seen = {});
    // A peek without buttons told in the island; false when it is a card's after all.
    bool peekInIsland(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet);
    void notify(const helpers::HelperAlert& alert);
    // A banner alert's words fly across the display, towed by its pet when it is out: the whole
    // delivery, which lets the alert go.
    void flyBanner(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet);
    void playArrival(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet);
    void quietFromNow();
    // The pets are on the desktop: not hidden, not put away.
    bool stageShown() const;
    // The stage's studio backdrop is up.
    bool studio() const;
    // Notes the delivered alert in the helper history.
    void record(const helpers::HelperAlert& alert);
    void presentOutsideCentre(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet) override;
    void reportSentMoment(const std::optional<core::Uuid>& pet) override;

    const HouseholdReads& household_;
    const brain::BrainClock& clock_;
    HouseholdVoice& voice_;
    const DesktopSituation& desktop_;
    stage::StageHooks& hooks_;
    WindowDoor& windows_;
    const Service<AppShell>& shell_;
    std::unique_ptr<HelperSurroundings> around_;
    std::unique_ptr<CardStage> stage_;
    CardActionTable table_;
    FlightScenes flights_;
    std::map<core::Uuid, Awaited> awaited_; // by alert, for the cards the stage has not shown yet
    std::shared_ptr<char> alive_ = std::make_shared<char>(); // menu rows hold it weakly
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
