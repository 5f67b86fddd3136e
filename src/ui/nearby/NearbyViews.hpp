#pragma once

#include "app/services/Service.hpp"
#include "core/watch/Watchers.hpp"
#include "ui/nearby/LookScreen.hpp"
#include "ui/nearby/NearbyScreen.hpp"
#include "ui/nearby/NoteWindowModel.hpp"
#include "ui/nearby/NotesScreen.hpp"
#include "ui/kit/OutcomeFeedback.hpp"

#include <memory>

namespace kobble::app {
class AppModel;
class Friends;
class LanMode;
class LookAround;
}

namespace kobble::ui {

class WindowRouter;

// The Nearby and Notes apps ("NearbyApp", "NotesApp") and the note window ("NearbyNoteView") with
// their view models on the LAN Mode, look around and friends of the model's slots. Lives as long
// as the router and the model.
class NearbyViews {
public:
    NearbyViews(WindowRouter& router, app::AppModel& model, const app::Service<app::Friends>& friends,
                const app::Service<app::LanMode>& lanMode, const app::Service<app::LookAround>& lookAround);
    ~NearbyViews();
    NearbyViews(const NearbyViews&) = delete;
    NearbyViews& operator=(const NearbyViews&) = delete;

    struct Models {
        NearbyScreen& nearby;
        NoteWindowModel& note;
        NotesScreen& notes;
    };
    static void registerWith(WindowRouter& router, Models models);

private:
    class ModelSurroundings;

    std::unique_ptr<ModelSurroundings> surroundings_;
    NearbyScreen nearby_;
    NoteWindowModel note_;
    NotesScreen notes_;
    LookScreen look_;
    // A change of the friends' lists, of LAN Mode, of look around or of the settings redraws what
    // is open.
    core::Watch watch_;
    QMetaObject::Connection notesFriend_;
};

// The report sheets' report of a peer as LAN Mode's rows name it ({key, name}): blocked first, then
// reported, by the friends service.
void reportNearbyPeer(app::LanMode& lanMode, const QVariantMap& party, const std::string& reason,
                      OutcomeFeedback::Done done);
// The look report sheet's report of a person as look around's rows name them ({key, nick, kind}).
void reportLookPerson(app::LookAround& lookAround, const QVariantMap& person, const std::string& reason,
                      OutcomeFeedback::Done done);

} // namespace kobble::ui
