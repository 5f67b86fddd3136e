#pragma once

#include "ui/share/MomentSheetModel.hpp"
#include "ui/share/ShareSheetModel.hpp"

namespace kobble::app {
class AppModel;
class WindowDoor;
} // namespace kobble::app

namespace kobble::ui {

class WindowRouter;

// The share sheet ("ShareSheetView", the window "share") and the moment sheet ("MomentSheetView",
// the window "moment") with their models and pictures. Made once the router and the model exist;
// lives as long as they do.
class ShareViews {
public:
    // What the sheets use besides the model: the video writer, the file manager and whether the
    // desktop asks for less motion.
    struct Desktop {
        app::VideoRenders& videos;
        std::function<void(const std::string& fileUrl)> reveal;
        std::function<bool()> reduceMotion;
    };

    ShareViews(WindowRouter& router, app::AppModel& model, const render::Theme& theme, Desktop desktop);
    // Registers the views, their models and pictures with `router`; tests do the same.
    static void registerWith(WindowRouter& router, ShareSheetModel& share, MomentSheetModel& moment);

private:
    ShareSheetModel share_;
    MomentSheetModel moment_;
};

ShareSheetModel::Port shareSheetPortOf(app::AppModel& model, ShareViews::Desktop desktop);
MomentSheetModel::Port momentSheetPortOf(app::AppModel& model, ShareViews::Desktop desktop);

} // namespace kobble::ui
