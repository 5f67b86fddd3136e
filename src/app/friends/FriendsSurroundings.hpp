#pragma once

#include "app/services/Service.hpp"
#include "audio/names/VoiceCall.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {

class AppModel;
class Cast;
class HeldClipboard;
class StageGlue;

// What the friends glue reaches on the desktop beyond the model's doors: the program's mode, the
// pets' friends news, the cast, the model's poll, the clipboard and the errands.
class FriendsSurroundings {
public:
    virtual ~FriendsSurroundings();

    // The pet tells friends news in its own voice, heard as an alert.
    virtual void tellNews(const core::Uuid& pet, std::string_view line, audio::VoiceCall call) = 0;
    // The stray on the desktop waves goodbye and goes.
    virtual void sendStrayAway() = 0;
    // Tells the model's poll that the service has just answered.
    virtual void serviceAnswered(core::Date at) = 0;
    // An invitation's link, for the user to paste.
    virtual void copyText(const std::string& text) = 0;
    // The stage id of the visit's guest while it is on the desktop.
    virtual std::optional<core::Uuid> guestOnStage(const std::string& visitID) const = 0;
};

// The surroundings of the running model: its mode and poll, and the stage and cast its slots hold
// at each call. Invitation links go to `clipboard`.
class ModelFriendsSurroundings final : public FriendsSurroundings {
public:
    ModelFriendsSurroundings(AppModel& model, const Service<StageGlue>& stage, const Service<Cast>& cast,
                             std::shared_ptr<HeldClipboard> clipboard);

    void tellNews(const core::Uuid& pet, std::string_view line, audio::VoiceCall call) override;
    void sendStrayAway() override;
    void serviceAnswered(core::Date at) override;
    void copyText(const std::string& text) override;
    std::optional<core::Uuid> guestOnStage(const std::string& visitID) const override;

private:
    AppModel& model_;
    const Service<StageGlue>& stage_;
    const Service<Cast>& cast_;
    std::shared_ptr<HeldClipboard> clipboard_;
};

} // namespace kobble::app
