#pragma once

#include "app/services/Service.hpp"
#include "audio/names/VoiceCall.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {

class AppModel;
class Cast;
class HeldClipboard;
class StageGlue;

// What the friends glue does on the desktop beyond the model's doors, over the running model: a
// pet tells friends news on the stage its slot holds, the stray is sent away and a visit's guest
// found through the cast's slot, the model's poll hears of each answer, and invitation links go to
// `clipboard`. Each call reads the slots anew.
class FriendsOnDesktop {
public:
    FriendsOnDesktop(AppModel& model, const Service<StageGlue>& stage, const Service<Cast>& cast,
                     std::shared_ptr<HeldClipboard> clipboard);

    // The pet tells friends news in its own voice, heard as an alert.
    void tellNews(const core::Uuid& pet, std::string_view line, audio::VoiceCall call);
    // The stray on the desktop waves goodbye and goes.
    void sendStrayAway();
    // Tells the model's poll that the service has just answered.
    void serviceAnswered(core::Date at);
    // An invitation's link, for the user to paste.
    void copyText(const std::string& text);
    // The stage id of the visit's guest while it is on the desktop.
    std::optional<core::Uuid> guestOnStage(const std::string& visitID) const;

private:
    AppModel& model_;
    const Service<StageGlue>& stage_;
    const Service<Cast>& cast_;
    std::shared_ptr<HeldClipboard> clipboard_;
};

} // namespace kobble::app
