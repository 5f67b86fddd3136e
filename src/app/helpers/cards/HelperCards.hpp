#pragma once

#include "app/helpers/cards/CardActionTable.hpp"
#include "app/helpers/cards/FlightScenes.hpp"
#include "app/helpers/cards/HelpersGlue.hpp"
#include "app/services/shell/Question.hpp"
#include "audio/names/SoundEffect.hpp"
#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/LineRequest.hpp"
#include "brain/pets/Pet.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "stage/reports/StageReports.hpp"
#include "stage/types/StagePet.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::content {
struct ContentBundle;
}
namespace kobble::stage {
class StageHooks;
struct CardDelivery;
} // namespace kobble::stage

namespace kobble::app {

class AppModel;
class Helpers;
struct AppSettings;

// The helper cards on the desktop: each alert the helper centre hands out is brought by the pet
// the helpers pick, with its card dressed in the content's alert styles and the pet's line; what
// the stage cannot show (no display, the pets hidden or put away) becomes a desktop notification
// and never goes silently. A short peek without buttons shows in the island instead, where the
// user keeps one. The card's buttons come back here: every press first ends the alert
// for the centre, then does what the button says. Main thread only.
class HelperCards final : public HelpersGlue {
public:
    // What the cards read and reach in the model; each member reads it anew.
    struct Port {
        std::function<const brain::Brain&()> brain;
        std::function<core::Date()> now;
        std::function<core::Calendar()> calendar;
        std::function<const AppSettings&()> settings;
        std::function<Helpers&()> helpers;
        // Not headless, and the storage is sound: nothing is delivered otherwise.
        std::function<bool()> mayShow;
        // The pets are on the desktop: not hidden, not put away.
        std::function<bool()> stageShown;
        std::function<bool()> studio;
        // An alert is being delivered now (the brain hears when the last one came).
        std::function<void()> delivering;
        // Notes the delivered alert in the helper history.
        std::function<void(const helpers::HelperAlert&)> record;
        std::function<void(const std::string& title, const std::string& body)> notify;
        std::function<void(const std::string& url)> openURL;
        // A question in a window of its own; `answered` runs when it goes, or never without windows.
        std::function<void(const Question&, std::function<void(QuestionAnswer)>)> ask;
        // The buttons beyond the centre's.
        CardActionTable::Port table;
    };
    static Port portOf(AppModel& model);

    // The stage's side: the pet's line, sounds and voices through the speech gates, and how the
    // stage draws a household pet.
    struct Options {
        std::function<std::optional<std::string>(const brain::Pet&, const brain::LineRequest&)> line;
        std::function<void(audio::SoundEffect)> sound;
        std::function<void(const core::Uuid& pet)> voice;
        std::function<stage::StagePet(const brain::Pet&)> stagePet;
        // The show night card's Watch and Not tonight ("showWatch", "showSkip").
        std::function<void(const helpers::HelperAlert&, std::string_view action)> showCard =
            [](const helpers::HelperAlert&, std::string_view) {};
        // Plays a score alert as a scene on the stage; true when it played, and no card follows.
        std::function<bool(const helpers::HelperAlert&)> scoreScene = [](const helpers::HelperAlert&) { return false; };
        // A flight's scene: the tower's line, the pets at home called out, and its waits.
        std::function<std::optional<std::string>(const brain::LineRequest&)> towerLine =
            [](const brain::LineRequest&) { return std::optional<std::string>(); };
        std::function<void(double)> callEveryoneIn = [](double) {};
        std::function<void(double, std::function<void()>)> later = [](double, std::function<void()> job) { job(); };

        // Where no stage runs: no lines, sounds or voices, and a pet as its id and name.
        static Options offstage();
    };

    // The parameters a pet's line may use.
    static constexpr std::array<std::string_view, 5> lineParams{"time", "days", "name", "level", "minutes"};

    HelperCards(Port port, Options options, std::shared_ptr<const content::ContentBundle> content,
                stage::StageHooks& hooks, stage::StageReports& reports);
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
    bool showingCard() const override;
    void closeCard() override;

    // The pet that brings the alert now, if any.
    std::optional<brain::Pet> deliveringPet(const helpers::HelperAlert& alert) const;
    // What a button press does, after the alert is done with (HelperCardActions.cpp).
    void cardAction(const helpers::HelperAlert& alert, const helpers::CardAction& action);

private:
    // Shows the card on the desktop; a card nowhere to be seen becomes a notification instead.
    // False when it fell back.
    bool present(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet,
                 const std::optional<std::string>& eyebrow, const stage::CardDelivery& delivery);
    // A card that is no helper centre's alert (a tip, an episode, a card of the household's life),
    // brought by the pet the helpers would pick; `nearPet` shows it where that pet stands.
    void bringOutsideCentre(const helpers::HelperAlert& alert, bool nearPet = false);
    // A peek without buttons told in the island; false when it is a card's after all.
    bool peekInIsland(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet);
    void notify(const helpers::HelperAlert& alert);
    // A banner alert's words fly across the display, towed by its pet when it is out: the whole
    // delivery, which lets the alert go.
    void flyBanner(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet);
    void playArrival(const helpers::HelperAlert& alert, const std::optional<brain::Pet>& pet);
    void quietFromNow();
    CardActionTable::Cards tableCards();
    void reportSentMoment(const std::optional<core::Uuid>& pet);

    Port port_;
    Options options_;
    std::shared_ptr<const content::ContentBundle> content_;
    stage::StageHooks& hooks_;
    CardActionTable table_;
    FlightScenes flights_;
    std::shared_ptr<char> alive_ = std::make_shared<char>(); // menu rows hold it weakly
    std::vector<stage::Hearing> hearings_; // last: let go first
};

} // namespace kobble::app
