#pragma once

#include "audio/names/SoundEffect.hpp"
#include "brain/mind/StageEffect.hpp"
#include "core/Uuid.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace kobble::brain {
struct LineRequest;
}
namespace kobble::helpers {
struct HelperAlert;
}

namespace kobble::app {

// How the household reaches the user: the pets' lines and effects, the alert sound, the helper
// cards the pets bring, desktop notifications and the screen reader's announcements. Without a
// stage (offstage, the tests of the model) nothing is shown, said or heard, and the calls are
// still taken; without a notification server nothing is posted.
class HouseholdVoice {
public:
    virtual ~HouseholdVoice();

    // An ordinary line of the pet's: no parameters, quiet, rationed as an ambient sound.
    virtual void speak(const core::Uuid& pet, std::string_view key) = 0;
    // A line with its parameters, rationed as an ambient sound.
    virtual void speakLine(const core::Uuid& pet, const brain::LineRequest& line) = 0;
    // The same, as loud as `loudness` says (0 quiet to 1 shouting): a line above a quarter is
    // heard as well as shown.
    virtual void speakLine(const core::Uuid& pet, const brain::LineRequest& line, double loudness) = 0;
    // An effect over the pet (hearts, a sparkle, a puff).
    virtual void effect(const core::Uuid& pet, brain::StageEffect effect) = 0;
    // A sound kept in the replay and heard when the sound gates let an alert through.
    virtual void alertSound(audio::SoundEffect effect) = 0;
    // The arrival's sound (a note, a courier, a delivery), when sounds may play now.
    virtual void ding() = 0;
    // An alert the helper centre decided to show now: a pet the helpers pick brings its card.
    virtual void deliver(const helpers::HelperAlert& alert) = 0;
    // A card straight to the stage, past the centre's limits, brought by the pet the alert's hint
    // names whenever that pet can; `nearPet` shows it where the pet stands.
    virtual void deliverStraight(const helpers::HelperAlert& alert, bool nearPet) = 0;
    // A card is up on the stage; closing it treats it as done with.
    virtual bool showingCard() const = 0;
    virtual void closeCard() = 0;
    // A desktop notification, subject to the user's permission (a refusal is silent).
    virtual void notify(const std::string& title, const std::string& body) = 0;
    // As `notify`, offering one action named `action`: choosing it, or clicking the notification,
    // runs `chosen` on the main thread, once.
    virtual void notify(const std::string& title, const std::string& body, const std::string& action,
                        std::function<void()> chosen) = 0;
    // Spoken by screen readers, more urgently as `priority` grows (50 for a success, 90 for a
    // failure or an alert).
    virtual void announce(const std::string& text, int priority) = 0;
    void announce(const std::string& text) { announce(text, urgentAnnouncement); }

    static constexpr int urgentAnnouncement = 90;
};

} // namespace kobble::app
