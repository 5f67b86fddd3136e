#pragma once

#include "app/held/HeldPreviews.hpp"
#include "app/links/ApplicationList.hpp"
#include "app/services/shell/Question.hpp"
#include "brain/time/DisplayLocale.hpp"
#include "helpers/alerts/HelperAlert.hpp"
#include "signals/calendar/CalendarEvent.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace kobble::app {

enum class StarterTask;

// What the held items' pictures, promises and cards read and reach in the model. Empty members
// stand for a model without them: no focus session, a card that goes nowhere, the user's locale.
struct HeldFeaturesPort {
    std::function<bool()> focusActive;
    // The coming calendar events, for "Before my next meeting".
    std::function<std::vector<signals::CalendarEvent>()> events;
    // Brings a card straight to the stage, outside the helper centre.
    std::function<void(const helpers::HelperAlert&)> deliverCard;
    std::function<brain::DisplayLocale()> locale;
    std::function<void(StarterTask)> completeStarter;
    // Whether anything may be shown at all (not headless, storage sound).
    std::function<bool()> mayShow;
    // Pictures of held picture and video files; none makes no pictures.
    std::shared_ptr<HeldPreviews> previews;
    // Whether the pets fetch finished downloads, and new screenshots; empty: they do not.
    std::function<bool()> fetchDownloads;
    std::function<bool()> fetchScreenshots;
    // Asks the user in a window of its own. Empty (no windows): nothing is asked, no note is
    // prompted for and the held menu offers the ready-made times itself.
    std::function<void(const Question&, std::function<void(QuestionAnswer)>)> ask;
    // The applications whose opening may bring a thing back, the running ones first; empty: none.
    std::function<std::vector<AppChoice>()> apps;
};

} // namespace kobble::app
