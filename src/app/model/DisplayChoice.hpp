#pragma once

#include <QRectF>

#include <string>
#include <vector>

namespace kobble::app {

// A display the user can choose as the pets' home, as the settings and the pet menu show it.
struct DisplayChoice {
    // One connected screen as the desktop reports it.
    struct Screen {
        std::string uuid; // empty when the desktop gives none
        std::string name;
        QRectF frame;

        bool operator==(const Screen&) const = default;
    };

    std::string id; // the display's UUID text; empty when unknown
    std::string name;
    bool isMain = false; // the first screen, which holds the panel
    QRectF frame;

    bool operator==(const DisplayChoice&) const = default;

    // The screens in the desktop's order. Screens that share a name are told apart by their
    // position among those of that name: "Dell U2720 (1)", "Dell U2720 (2)".
    static std::vector<DisplayChoice> list(const std::vector<Screen>& screens);
};

} // namespace kobble::app
