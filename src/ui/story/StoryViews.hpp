#pragma once

#include "core/watch/Watchers.hpp"
#include "ui/story/BeatPictures.hpp"
#include "ui/story/RecapModel.hpp"
#include "ui/story/StoryModel.hpp"
#include "ui/story/TalkModel.hpp"

#include <functional>
#include <memory>

namespace kobble::app {
class AppModel;
struct Services;
}

namespace kobble::ui {

class WindowHousehold;
class WindowRouter;

// The story's views: the panel's story app ("StoryApp"), the recap window ("RecapView", with its
// beat pictures) and the talk window ("TalkView"), their view models on the application model and its services.
// Made once the router and the model exist; lives as long as they do.
class StoryViews {
public:
    StoryViews(WindowRouter& router, app::AppModel& model, WindowHousehold& household, const app::Services& services);
    ~StoryViews();
    StoryViews(const StoryViews&) = delete;
    StoryViews& operator=(const StoryViews&) = delete;
    // Registers the views, their models and the pictures with `router`; tests do the same.
    struct Models {
        StoryModel& story;
        RecapModel& recap;
        TalkModel& talk;
    };
    static void registerWith(WindowRouter& router, Models models, BeatPictures::Find pictures);

private:
    class ModelStory;

    std::unique_ptr<ModelStory> surroundings_;
    StoryModel story_;
    RecapModel recap_;
    TalkModel talk_;
    // Every new copy of the household redraws the open windows.
    core::Watch engineWatch_;
};

// The beat cards' pets: the household's as they are drawn now, else as the episode's cast
// remembers them.
BeatPictures::Find beatLooksOf(const app::AppModel& model, const RecapModel& recap);

} // namespace kobble::ui
