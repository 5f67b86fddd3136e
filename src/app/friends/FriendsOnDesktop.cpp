/*
 * Passes friends news, goodbyes, answer times and copied links to the stage, cast, model loop and
 * clipboard. The model and both slots are held by reference and must outlive this object, while
 * the clipboard is shared.
 */
#include "app/friends/FriendsOnDesktop.hpp"

#include "app/glue/cast/StageCast.hpp"
#include "app/held/HeldClipboard.hpp"
#include "app/model/AppModel.hpp"
#include "app/services/stage/Cast.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "brain/mind/LineRequest.hpp"

namespace kobble::app {

FriendsOnDesktop::FriendsOnDesktop(AppModel& model, const Service<StageGlue>& stage, const Service<Cast>& cast,
                                   std::shared_ptr<HeldClipboard> clipboard)
    : model_(model), stage_(stage), cast_(cast), clipboard_(std::move(clipboard)) {}

void FriendsOnDesktop::tellNews(const core::Uuid& pet, std::string_view line, audio::VoiceCall call) {
    stage_->speak(pet, brain::LineRequest{std::string(line), {}}, 0, call, SoundReason::alert);
}

void FriendsOnDesktop::sendStrayAway() { cast_->sendStrayAway(); }

void FriendsOnDesktop::serviceAnswered(core::Date at) { model_.loop().friendsRefreshed(at); }

void FriendsOnDesktop::copyText(const std::string& text) { clipboard_->writeText(text, false); }

std::optional<core::Uuid> FriendsOnDesktop::guestOnStage(const std::string& visitID) const {
    // An id can be derived for any visit, so the cast's names decide whether the guest is really
    // there. Visit "v1" is looked up as guestID("visit.v1"); a guest staged under another prefix
    // wouldn't be found.
    const core::Uuid guest = StageCast::guestID("visit." + visitID);
    if (!cast_->allNames().contains(guest)) return std::nullopt;
    return guest;
}

} // namespace kobble::app
