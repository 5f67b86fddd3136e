/*
 * Supplies one part of the shared icon table: a map from symbol name to the shapes that make up
 * its picture, copied into the table the caller passes in. Names, path data and the shared shapes
 * are views of string literals, so the copied entries stay valid after the local map is gone.
 * Nothing is drawn or parsed here; draw in Icons.cpp looks a name up and paints its parts.
 */
#include "render/theme/IconPaths.hpp"

namespace kobble::render::Icons {

namespace {

// Shapes several icons share.
constexpr std::string_view speaker = "M3.5 9 H7 L12 5 V19 L7 15 H3.5 Z";
// Runs clockwise round a body from (3, 4.5) to (21, 16.5) with corners of radius 2. Along the
// bottom edge it leaves at x = 10 for the tail's tip at (5.5, 20), then goes straight up to rejoin
// the edge.
constexpr std::string_view bubble = "M5 4.5 H19 A2 2 0 0 1 21 6.5 V14.5 A2 2 0 0 1 19 16.5 H10 L5.5 20 V16.5 H5 A2 2 0 0 1 3 14.5 V6.5 A2 2 0 0 1 5 4.5 Z";

} // namespace

void addHomeIcons(IconTable& icons) {
    // Parts are painted in the order listed, and a part without `true` is an outline. In a filled
    // part the holes must run against the outer shape: the triangle of
    // "exclamationmark.triangle.fill" goes clockwise, its bar and dot counter-clockwise.
    const IconTable home{
        {"airplane.departure", {{"M3 20 H21"}, {"M4 13.5 L6.5 12.8 L9 14.6 L19.5 10.2 A1.6 1.6 0 0 0 18.3 7.3 L14.6 8.8 L8.2 5.6 L6.4 6.4 L10.8 10.4 L7.4 11.8 L5.6 10.8 L3.8 11.6 Z", true}}},
        {"alarm", {{"M5 13 A7 7 0 1 0 19 13 A7 7 0 1 0 5 13 Z M12 9.5 V13 L14.5 15 M3.5 6 L6.5 3.5 M20.5 6 L17.5 3.5"}}},
        {"arrow.up.forward", {{"M7 17 L17 7 M9 7 H17 V15"}}},
        {"bubble.left.fill", {{bubble, true}}},
        {"chevron.up.chevron.down", {{"M7.5 9.5 L12 5 L16.5 9.5 M7.5 14.5 L12 19 L16.5 14.5"}}},
        {"clock", {{ring}, {"M12 7 V12 L15.5 14"}}},
        {"clock.arrow.circlepath", {{"M4.5 12 A7.5 7.5 0 1 0 6.7 6.7 M3.8 3.8 V7.4 H7.4"}, {"M12 8 V12 L14.8 13.8"}}},
        {"cup.and.saucer.fill", {{"M5 6 H16 V12 A5 5 0 0 1 11 17 H10 A5 5 0 0 1 5 12 Z", true}, {"M16 8 H17.5 A2.5 2.5 0 0 1 17.5 13 H16 M3 20 H19"}}},
        {"cursorarrow.click.2", {{"M9 8 L9 21 L12.2 17.8 L14.6 22 L16.6 20.9 L14.3 16.8 L18.6 16.4 Z", true}, {"M9 2 V4.5 M3.5 7.5 H6 M4.8 3.3 L6.5 5 M13.2 3.3 L11.5 5"}}},
        {"envelope", {{"M4 6 H20 A1 1 0 0 1 21 7 V17 A1 1 0 0 1 20 18 H4 A1 1 0 0 1 3 17 V7 A1 1 0 0 1 4 6 Z M3.5 6.8 L12 13 L20.5 6.8"}}},
        {"exclamationmark.triangle.fill", {{"M12 3 L22 20.5 H2 Z M11 9 V14.5 H13 V9 Z M11 16.2 V18.2 H13 V16.2 Z", true}}},
        {"film.stack", {{"M4 8 H20 V20 H4 Z M6 5.5 H18 M8 3 H16"}, {"M4 11 H20 M4 17 H20 M8 8 V20 M16 8 V20"}}},
        {"gift", {{"M4 9 H20 V12.5 H4 Z M5.5 12.5 H18.5 V20.5 H5.5 Z M12 9 V20.5"}, {"M12 9 C9.5 9 7 8 7.5 5.8 C8 4 10.8 4.8 12 9 C13.2 4.8 16 4 16.5 5.8 C17 8 14.5 9 12 9"}}},
        {"hammer.fill", {{"M4.2 18.4 L12.6 10 L14.4 11.8 L6 20.2 A1.3 1.3 0 0 1 4.2 18.4 Z", true}, {"M11 8.4 L14.6 4.8 C16.4 3.4 18.8 3.6 20.4 5.2 L16.2 6.2 L18 8 L15.6 10.4 L13.4 10.8 Z", true}}},
        {"hand.tap", {{"M10 13.5 V6.5 A1.5 1.5 0 0 1 13 6.5 V11.5 L17.6 12.6 A2 2 0 0 1 19.1 14.8 L18.4 19 A2.5 2.5 0 0 1 15.9 21 H12 A2.5 2.5 0 0 1 10 20 L6.5 15.8 A1.4 1.4 0 0 1 8.6 14 L10 15.4"}, {"M7.5 6 A4 4 0 0 1 15.5 6"}}},
        {"info.circle.fill", {{"M2.5 12 A9.5 9.5 0 1 0 21.5 12 A9.5 9.5 0 1 0 2.5 12 Z M11 10.5 H13 V17 H11 Z M11 7 H13 V9 H11 Z", true}}},
        {"moon.zzz.fill", {{"M13 4.5 A8 8 0 1 0 20 15.5 A7 7 0 0 1 13 4.5 Z", true}, {"M15 3 H19 L15 7.5 H19"}}},
        {"person.crop.circle.badge.questionmark", {{ring}, {"M9.5 10 A2.5 2.5 0 1 0 14.5 10 A2.5 2.5 0 1 0 9.5 10 Z M6.8 18.3 C8 15.8 9.8 15 12 15 C14.2 15 16 15.8 17.2 18.3"}}},
        {"play.fill", {{"M7 4 L19.5 12 L7 20 Z", true}}},
        {"rectangle.topthird.inset.filled", {{"M5 4 H19 A2 2 0 0 1 21 6 V18 A2 2 0 0 1 19 20 H5 A2 2 0 0 1 3 18 V6 A2 2 0 0 1 5 4 Z"}, {"M6 7 H18 V10 H6 Z", true}}},
        {"sparkle", {{"M12 2.5 C12.8 8 16 11.2 21.5 12 C16 12.8 12.8 16 12 21.5 C11.2 16 8 12.8 2.5 12 C8 11.2 11.2 8 12 2.5 Z", true}}},
        {"speaker.fill", {{speaker, true}}},
        {"speaker.slash.fill", {{speaker, true}, {"M15.5 9.5 L20.5 14.5 M20.5 9.5 L15.5 14.5"}}},
        {"speaker.wave.2.fill", {{speaker, true}, {"M15 9 A4.2 4.2 0 0 1 15 15 M17.8 6.2 A8.2 8.2 0 0 1 17.8 17.8"}}},
        {"text.bubble.fill", {{bubble, true}, {"M7 8.5 H17 M7 12 H14"}}},
        {"tray.and.arrow.down", {{"M3.5 13 L6 5 H8.5 M15.5 5 H18 L20.5 13 V19 H3.5 Z M3.5 13 H8.5 A3.5 3.5 0 0 0 15.5 13 H20.5"}, {"M12 2.5 V10 M9 7.5 L12 10.5 L15 7.5"}}},
        {"waveform", {{"M3 12 H4.5 M7 8 V16 M10 4.5 V19.5 M13 7.5 V16.5 M16 10 V14 M19 8.5 V15.5 M21.5 12 H21"}}},
    };
    // A range insert keeps the entry already in the table when a name is there, so an icon added
    // by an earlier part is not replaced by one listed above.
    icons.insert(home.begin(), home.end());
}

} // namespace kobble::render::Icons
