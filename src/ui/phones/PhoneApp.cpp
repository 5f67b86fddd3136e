/*
 * Gives each phone app its tile look and its shown title through two switches that must both gain
 * a case when an app is added.
 */
#include "ui/phones/PhoneApp.hpp"

#include "content/text/Localization.hpp"

namespace kobble::ui::phones {

// The views point at string literals, so a look can be kept for as long as the program runs.
PhoneAppLook appLook(PhoneApp app) {
    switch (app) {
    case PhoneApp::squawk: return {"#5BA8FF", "#2F6FDB", "megaphone.fill"};
    case PhoneApp::chatter: return {"#6EDC8C", "#2E9E5B", "bubble.left.and.bubble.right.fill"};
    case PhoneApp::calls: return {"#58D5C9", "#14A39A", "phone.fill"};
    case PhoneApp::pics: return {"#FFB36B", "#F0568A", "camera.fill"};
    case PhoneApp::pals: return {"#B79BFF", "#7A55DB", "person.2.fill"};
    case PhoneApp::crumbs: return {"#FFD66B", "#E29A12", "building.columns.fill"};
    }
    // Reached only by a value outside the enum, which gets empty colours and symbol.
    return {};
}

std::string appTitle(PhoneApp app) {
    switch (app) {
    case PhoneApp::squawk: return "Squawk";
    case PhoneApp::chatter: return "Chatter";
    case PhoneApp::calls: return content::L("Calls");
    case PhoneApp::pics: return content::L("Pics");
    case PhoneApp::pals: return "Pals";
    case PhoneApp::crumbs: return "Crumbs";
    }
    return {};
}

} // namespace kobble::ui::phones
