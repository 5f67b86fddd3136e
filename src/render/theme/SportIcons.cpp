/*
 * Adds the sports shapes to the icon table that draw in Icons.cpp reads. The round balls are the
 * common ring with seams drawn inside it, and the single card is a shape of its own.
 */
#include "render/theme/IconPaths.hpp"

namespace kobble::render::Icons {

namespace {

// A card standing upright, as a referee holds it up.
constexpr std::string_view card = "M7.5 3.5 H16.5 A1.5 1.5 0 0 1 18 5 V19 A1.5 1.5 0 0 1 16.5 20.5 H7.5 A1.5 1.5 0 0 1 6 19 V5 "
                                  "A1.5 1.5 0 0 1 7.5 3.5 Z";

} // namespace

void addSportIcons(IconTable& icons) {
    // Names already in the table are kept. Whether a part is filled depends on its flag, not on
    // the name: "basketball.fill" is all outlines. In the pair of cards the back one is an L-shape
    // cut around the front: it stops at y = 5 above the front's top of 6.5 and at x = 17.5 beside
    // its right edge of 15.5, so a gap keeps the two apart.
    icons.insert({
        {"basketball.fill",
         {{ring},
          {"M3 12 H21 M12 3 V21 M5.6 5.6 C8.5 8.5 8.5 15.5 5.6 18.4 M18.4 5.6 C15.5 8.5 15.5 15.5 18.4 18.4"}}},
        {"baseball.fill",
         {{ring},
          {"M7 4.8 C9.6 8.6 9.6 15.4 7 19.2 M17 4.8 C14.4 8.6 14.4 15.4 17 19.2"}}},
        {"football.fill",
         {{"M3.5 20.5 C3 12 8 4.5 20.5 3.5 C21 12 16 19.5 3.5 20.5 Z"},
          {"M8.5 15.5 L15.5 8.5 M10.5 10.8 L13.2 13.5 M9 12.3 L11.7 15"}}},
        {"hockey.puck.fill",
         {{"M3 9.5 C3 7.6 7 6 12 6 C17 6 21 7.6 21 9.5 C21 11.4 17 13 12 13 C7 13 3 11.4 3 9.5 Z", true},
          {"M3 9.5 V14.5 C3 16.4 7 18 12 18 C17 18 21 16.4 21 14.5 V9.5"}}},
        {"flag.fill", {{"M5 21.5 V3 M5 3.5 C9 1.8 12 6 18.5 4 V13.5 C12 15.5 9 11.3 5 13 Z", true}}},
        {"flag.checkered",
         {{"M5 21.5 V3 M5 3.5 H19 V13.5 H5"},
          {"M5 3.5 H8.5 V7 H5 Z M12 3.5 H15.5 V7 H12 Z M8.5 7 H12 V10.5 H8.5 Z M15.5 7 H19 V10.5 H15.5 Z "
           "M5 10.5 H8.5 V13.5 H5 Z M12 10.5 H15.5 V13.5 H12 Z",
           true}}},
        {"pause.fill", {{"M6.5 4 H10 V20 H6.5 Z M14 4 H17.5 V20 H14 Z", true}}},
        {"rectangle.portrait.fill", {{card, true}}},
        {"rectangle.portrait.on.rectangle.portrait.fill",
         {{"M10 2.5 H18 A1.5 1.5 0 0 1 19.5 4 V16.5 A1.5 1.5 0 0 1 18 18 H17.5 V7 A2 2 0 0 0 15.5 5 H8.5 V4 "
           "A1.5 1.5 0 0 1 10 2.5 Z",
           true},
          {"M6 6.5 H14 A1.5 1.5 0 0 1 15.5 8 V20 A1.5 1.5 0 0 1 14 21.5 H6 A1.5 1.5 0 0 1 4.5 20 V8 A1.5 1.5 0 0 1 6 6.5 Z",
           true}}},
    });
}

} // namespace kobble::render::Icons
