/*
 * Gathers the icon parts into one table for the whole process and answers every question about
 * icons from it. The table is built with the first call that needs it and is not changed
 * afterwards. Painting goes through draw, which scales an icon's shapes from the 24-unit square to
 * the place asked for. The picture and the SVG document are made by the same draw, given a painter
 * over an image or over a recorder, so the three outputs share their shapes, order and stroke
 * widths.
 */
#include "render/theme/Icons.hpp"

#include "render/paint/KeptPicture.hpp"
#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/theme/IconPaths.hpp"

#include <QPainter>

namespace kobble::render::Icons {

namespace {

// On the 24-unit square of an icon.
constexpr double grid = 24;

// Shapes several icons share.
constexpr std::string_view wifiArcs = "M8.5 15.6 A5 5 0 0 1 15.5 15.6 M5.4 12.4 A9.5 9.5 0 0 1 18.6 12.4 "
                                      "M2.4 9.2 A14 14 0 0 1 21.6 9.2";
// A full circle has to be two half arcs, since an SVG arc that ends where it starts draws nothing.
// This one goes from x = 10.7 to 13.3 and back: radius 1.3 round (12, 19.2).
constexpr std::string_view wifiDot = "M10.7 19.2 A1.3 1.3 0 1 0 13.3 19.2 A1.3 1.3 0 1 0 10.7 19.2 Z";
// Two strokes from y = 3 to 7, which cross the top edge of both calendar outlines at y = 5. A
// calendar drawn with another top edge would need its own rings.
constexpr std::string_view calendarRings = "M8 3 V7 M16 3 V7";

// These entries start the table, so the adders that insert without overwriting, such as
// addHomeIcons and addSportIcons, cannot replace them.
IconTable alertIcons() {
    // Shapes leave room for each other by their coordinates alone; nothing is clipped. In
    // "calendar.badge.exclamationmark" the outline begins at (12.5, 20) and ends at (20, 11.5),
    // which leaves the lower right corner open for the mark at x = 18. Moving one part means
    // checking the others of that icon.
    return {
        {"airplane",
         {{"M12 2.5 C13 2.5 13.4 3.5 13.4 4.5 V9.4 L21 14 V16 L13.4 13.7 V18.6 L15.6 20.2 V21.8 L12 20.8 "
           "L8.4 21.8 V20.2 L10.6 18.6 V13.7 L3 16 V14 L10.6 9.4 V4.5 C10.6 3.5 11 2.5 12 2.5 Z",
           true}}},
        {"battery.25percent",
         {{"M5 7.5 H17 A2 2 0 0 1 19 9.5 V14.5 A2 2 0 0 1 17 16.5 H5 A2 2 0 0 1 3 14.5 V9.5 A2 2 0 0 1 5 7.5 Z "
           "M21.5 10.5 V13.5"},
          {"M5.3 9.8 H8.4 V14.2 H5.3 Z", true}}},
        {"calendar",
         {{"M6 5 H18 A2 2 0 0 1 20 7 V18 A2 2 0 0 1 18 20 H6 A2 2 0 0 1 4 18 V7 A2 2 0 0 1 6 5 Z M4 10 H20"},
          {calendarRings}}},
        {"calendar.badge.exclamationmark",
         {{"M12.5 20 H6 A2 2 0 0 1 4 18 V7 A2 2 0 0 1 6 5 H18 A2 2 0 0 1 20 7 V11.5 M4 10 H20"},
          {calendarRings},
          {"M18 13.2 V17.4"},
          {"M16.9 20.2 A1.1 1.1 0 1 0 19.1 20.2 A1.1 1.1 0 1 0 16.9 20.2 Z", true}}},
        {"chart.line.uptrend.xyaxis", {{"M4 3 V20 H21"}, {"M7.5 15.5 L11 11.5 L14 14 L19.5 7.5 M16 7.5 H19.5 V11"}}},
        {"circle.fill", {{"M5 12 A7 7 0 1 0 19 12 A7 7 0 1 0 5 12 Z", true}}},
        {"cloud", {{"M7 18 H17 A4 4 0 0 0 17.4 10 A5.6 5.6 0 0 0 6.7 11.1 A3.5 3.5 0 0 0 7 18 Z"}}},
        {"cloud.sun",
         {{"M6.2 10.8 A3.6 3.6 0 1 1 12.6 7.6 M8.8 2.2 V3.4 M3.2 8.6 H4.4 M4.8 4.6 L5.6 5.4 M12.8 4.6 L12 5.4"},
          {"M8.5 20.5 H17.5 A3.6 3.6 0 0 0 17.9 13.3 A5.2 5.2 0 0 0 8.1 14.2 A3.2 3.2 0 0 0 8.5 20.5 Z"}}},
        {"cloud.sun.rain",
         {{"M5.4 9.2 A3.2 3.2 0 1 1 11 6.6 M7.6 1.8 V2.8 M2.6 7.2 H3.6 M4 3.6 L4.7 4.3 M11.2 3.6 L10.5 4.3"},
          {"M8 16.5 H17.5 A3.4 3.4 0 0 0 17.8 9.7 A5 5 0 0 0 8.4 10.5 A3 3 0 0 0 8 16.5 Z"},
          {"M9.5 19 L8.6 21.6 M13 19 L12.1 21.6 M16.5 19 L15.6 21.6"}}},
        {"display",
         {{"M5 4 H19 A2 2 0 0 1 21 6 V14 A2 2 0 0 1 19 16 H5 A2 2 0 0 1 3 14 V6 A2 2 0 0 1 5 4 Z "
           "M12 16 V20 M8 20 H16"}}},
        {"drop", {{"M12 3 C15.6 7.4 18 10.8 18 14 A6 6 0 0 1 6 14 C6 10.8 8.4 7.4 12 3 Z"}}},
        {"externaldrive",
         {{"M5 10 H19 A2 2 0 0 1 21 12 V16 A2 2 0 0 1 19 18 H5 A2 2 0 0 1 3 16 V12 A2 2 0 0 1 5 10 Z "
           "M3.4 11 L6 5.6 A1.5 1.5 0 0 1 7.4 4.8 H16.6 A1.5 1.5 0 0 1 18 5.6 L20.6 11"},
          {"M16.4 14 A1.1 1.1 0 1 0 18.6 14 A1.1 1.1 0 1 0 16.4 14 Z", true}}},
        {"eye",
         {{"M2 12 C4.6 7.4 8 5 12 5 C16 5 19.4 7.4 22 12 C19.4 16.6 16 19 12 19 C8 19 4.6 16.6 2 12 Z"},
          {"M9 12 A3 3 0 1 0 15 12 A3 3 0 1 0 9 12 Z"}}},
        {"figure.walk",
         {{"M11.6 4.2 A1.9 1.9 0 1 0 15.4 4.2 A1.9 1.9 0 1 0 11.6 4.2 Z", true},
          {"M12.8 8.2 L10.8 14.4 L7.4 20.6 M12.8 8.2 L9 10 L7.6 13 M12.8 8.2 L14.6 11.6 L17.6 12.6 "
           "M10.8 14.4 L14.2 16.8 L15.2 21"}}},
        {"graduationcap",
         {{"M2 9 L12 4 L22 9 L12 14 Z M6 11 V16 C6 17.6 8.7 19 12 19 C15.3 19 18 17.6 18 16 V11 M22 9 V15"}}},
        {"internaldrive",
         {{"M5 7.5 H19 A2 2 0 0 1 21 9.5 V14.5 A2 2 0 0 1 19 16.5 H5 A2 2 0 0 1 3 14.5 V9.5 A2 2 0 0 1 5 7.5 Z "
           "M6.5 12 H11.5"},
          {"M15.9 12 A1.1 1.1 0 1 0 18.1 12 A1.1 1.1 0 1 0 15.9 12 Z", true}}},
        {"lightbulb",
         {{"M12 2.8 A6.2 6.2 0 0 0 8.4 14 C9 14.5 9.3 15.1 9.3 15.8 V17 H14.7 V15.8 C14.7 15.1 15 14.5 15.6 14 "
           "A6.2 6.2 0 0 0 12 2.8 Z M10 20.5 H14"}}},
        {"lock.fill",
         {{"M7.5 10.5 V7.5 A4.5 4.5 0 0 1 16.5 7.5 V10.5"},
          {"M6 10.5 H18 A1.5 1.5 0 0 1 19.5 12 V19.5 A1.5 1.5 0 0 1 18 21 H6 A1.5 1.5 0 0 1 4.5 19.5 V12 A1.5 1.5 0 0 1 6 10.5 Z",
           true}}},
        {"moon.zzz",
         {{"M13.5 4.5 A8 8 0 1 0 20 15.3 A6.6 6.6 0 0 1 13.5 4.5 Z"}, {"M16 2.5 H20 L16 7.5 H20"}}},
        {"newspaper",
         {{"M4 5 H16.5 V17.5 A1.5 1.5 0 0 0 18 19 H6 A2 2 0 0 1 4 17 Z M16.5 9 H20 V17.5 A1.5 1.5 0 0 1 17 17.5"},
          {"M7 8.5 H13.5 M7 11.5 H13.5 M7 14.5 H11"}}},
        {"phone.fill",
         {{"M7.2 3.3 C7.8 3 8.5 3.2 8.9 3.7 L10.9 6.3 C11.3 6.8 11.3 7.5 10.9 8 L9.7 9.5 C10.7 11.6 12.4 13.3 "
           "14.5 14.3 L16 13.1 C16.5 12.7 17.2 12.7 17.7 13.1 L20.3 15.1 C20.8 15.5 21 16.2 20.7 16.8 L19.9 18.6 "
           "C19.5 19.4 18.7 19.9 17.8 19.8 C10.6 19.3 4.7 13.4 4.2 6.2 C4.1 5.3 4.6 4.5 5.4 4.1 Z",
           true}}},
        {"popcorn",
         {{"M5.5 9.5 A2.6 2.6 0 0 1 7.4 5.2 A2.8 2.8 0 0 1 12 3.4 A2.8 2.8 0 0 1 16.6 5.2 A2.6 2.6 0 0 1 18.5 9.5 Z "
           "M5 11.5 L6.7 21 H17.3 L19 11.5 Z M10 11.5 L10.6 21 M14 11.5 L13.4 21"}}},
        {"server.rack",
         {{"M6 3.5 H18 A2 2 0 0 1 20 5.5 V9 A2 2 0 0 1 18 11 H6 A2 2 0 0 1 4 9 V5.5 A2 2 0 0 1 6 3.5 Z "
           "M6 13 H18 A2 2 0 0 1 20 15 V18.5 A2 2 0 0 1 18 20.5 H6 A2 2 0 0 1 4 18.5 V15 A2 2 0 0 1 6 13 Z "
           "M11 7.2 H17 M11 16.8 H17"},
          {"M6.4 7.2 A1.1 1.1 0 1 0 8.6 7.2 A1.1 1.1 0 1 0 6.4 7.2 Z "
           "M6.4 16.8 A1.1 1.1 0 1 0 8.6 16.8 A1.1 1.1 0 1 0 6.4 16.8 Z",
           true}}},
        {"shield.lefthalf.filled",
         {{"M12 3 L19 5.6 V11 C19 15.6 16 19 12 21 C8 19 5 15.6 5 11 V5.6 Z"},
          {"M12 3 V21 C8 19 5 15.6 5 11 V5.6 Z", true}}},
        {"shippingbox",
         {{"M12 3 L20 7 V17 L12 21 L4 17 V7 Z M4 7 L12 11 L20 7 M12 11 V21 M8 5 L16 9 V12.5"}}},
        {"snowflake",
         {{"M12 2.5 V21.5 M3.8 7.3 L20.2 16.7 M3.8 16.7 L20.2 7.3 "
           "M9.6 4 L12 6 L14.4 4 M9.6 20 L12 18 L14.4 20 "
           "M4.6 10.6 L7.4 9.6 L6.9 6.6 M19.4 13.4 L16.6 14.4 L17.1 17.4 "
           "M4.6 13.4 L7.4 14.4 L6.9 17.4 M19.4 10.6 L16.6 9.6 L17.1 6.6"}}},
        {"sportscourt",
         {{"M5 5.5 H19 A2 2 0 0 1 21 7.5 V16.5 A2 2 0 0 1 19 18.5 H5 A2 2 0 0 1 3 16.5 V7.5 A2 2 0 0 1 5 5.5 Z "
           "M12 5.5 V18.5 M9.5 12 A2.5 2.5 0 1 0 14.5 12 A2.5 2.5 0 1 0 9.5 12 Z "
           "M3 9.5 H5.5 V14.5 H3 M21 9.5 H18.5 V14.5 H21"}}},
        {"sun.max",
         {{"M8 12 A4 4 0 1 0 16 12 A4 4 0 1 0 8 12 Z M12 2.5 V4.5 M12 19.5 V21.5 M2.5 12 H4.5 M19.5 12 H21.5 "
           "M5.3 5.3 L6.7 6.7 M17.3 17.3 L18.7 18.7 M5.3 18.7 L6.7 17.3 M17.3 6.7 L18.7 5.3"}}},
        {"terminal",
         {{"M5 4.5 H19 A2 2 0 0 1 21 6.5 V17.5 A2 2 0 0 1 19 19.5 H5 A2 2 0 0 1 3 17.5 V6.5 A2 2 0 0 1 5 4.5 Z"},
          {"M7 9.5 L10 12 L7 14.5 M12.5 15 H17"}}},
        {"thermometer.medium",
         {{"M10 14.6 V5 A2 2 0 0 1 14 5 V14.6 A4 4 0 1 1 10 14.6 Z"},
          {"M10 17.6 A2 2 0 1 0 14 17.6 A2 2 0 1 0 10 17.6 Z", true},
          {"M12 17 V10"}}},
        {"timer",
         {{"M4 13 A8 8 0 1 0 20 13 A8 8 0 1 0 4 13 Z M12 13 V8.5 M10 2.5 H14 M12 2.5 V5 M18.2 5.8 L19.6 7.2"}}},
        {"wifi", {{wifiArcs}, {wifiDot, true}}},
        {"wifi.slash", {{wifiArcs}, {wifiDot, true}, {"M4 3.5 L20 20.5"}}},
        {"xmark", {{"M6 6 L18 18 M18 6 L6 18"}}},
    };
}

const IconTable& table() {
    // A local static is initialised once even when several threads ask first at the same time; the
    // others wait. Its keys and shapes then stay put, so views and references into it remain good
    // while the process runs.
    static const IconTable icons = [] {
        IconTable all = alertIcons();
        // The order counts when two parts use the same name: addHomeIcons and addSportIcons leave
        // an entry that is already there as it is.
        addPanelIcons(all);
        addHomeIcons(all);
        addMenuIcons(all);
        addPhoneIcons(all);
        addAtlasIcons(all);
        addSportIcons(all);
        return all;
    }();
    return icons;
}

// Outline width on the 24-unit square, thicker with the weight as a font's strokes are.
double strokeWidth(FontWeight weight) {
    // The widths are in units of the 24-unit square and grow with the icon: semibold's 2.2 comes
    // to 4.4 on an icon of side 48. The two lightest weights share a width, as do the two
    // heaviest.
    switch (weight) {
    case FontWeight::ultraLight:
    case FontWeight::thin: return 1.2;
    case FontWeight::light: return 1.5;
    case FontWeight::regular: return 1.8;
    case FontWeight::medium: return 2.0;
    case FontWeight::semibold: return 2.2;
    case FontWeight::bold: return 2.5;
    case FontWeight::heavy:
    case FontWeight::black: return 2.8;
    }
    // Reached only with a value that is none of the enumerators, which then gets the regular
    // width.
    return 1.8;
}

} // namespace

// The list is made anew with each call, but its entries are views of the table's keys, not copies
// of the text. The map's own ordering gives the sorted result.
std::vector<std::string_view> names() {
    std::vector<std::string_view> result;
    for (const auto& entry : table()) result.push_back(entry.first);
    return result;
}

// Matches the whole name exactly, case included. As draw passes over an unknown name in silence,
// this is the way to tell beforehand whether something will appear.
bool has(std::string_view name) {
    return table().contains(name);
}

void draw(const Painter& painter, std::string_view name, double x, double y, double size, RGB color,
          FontWeight weight) {
    const auto found = table().find(name);
    // An unknown name leaves the painter untouched, which is why image then gives a transparent
    // square and svg a document without shapes.
    if (found == table().end()) return;
    // Maps the 24-unit square onto the target square. With x = 10, y = 20 and size = 48 the scale
    // is 2, and the icon's centre (12, 12) lands on (34, 44).
    const Transform place = Transform::translation(x, y).scaled(size / grid, size / grid);
    // A later part lies over an earlier one, so the order within an icon's list matters where its
    // parts overlap.
    for (const IconPart& part : found->second) {
        // The weight reaches outlined parts only: "circle.fill", a single filled part, looks the
        // same at every weight.
        if (part.filled) {
            painter.path(part.d, {.fill = color, .transform = place});
        } else {
            painter.path(part.d, {.stroke = color,
                                  .width = strokeWidth(weight),
                                  .cap = LineCap::round,
                                  .join = LineJoin::round,
                                  .transform = place});
        }
    }
}

QImage image(std::string_view name, int pixels, RGB color, FontWeight weight) {
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so without this the area around the strokes would
    // show whatever was in memory.
    picture.fill(Qt::transparent);
    // Views keep icons in their image cache: the engine that drew one goes with the view.
    QImage view = paintView(picture);
    // Declared after `view` and so destroyed before it: a QPainter must not outlive the image it
    // paints on. Only `picture` is returned, so `view` has to refer to the same pixels.
    QPainter context(&view);
    draw(Painter(context), name, 0, 0, pixels, color, weight);
    return picture;
}

std::string svg(std::string_view name, double size, RGB color, FontWeight weight) {
    // Held by a shared pointer because the painter draws into the recorder and the elements are
    // read from it here afterwards.
    auto recorder = std::make_shared<SVGRecorder>(false);
    // The shapes are recorded at their final size, already scaled by size / 24. The viewBox below
    // therefore has the side `size`, not 24, or the icon would be scaled a second time.
    draw(Painter(recorder), name, 0, 0, size, color, weight);
    const std::string side = SVGRecorder::number(size);
    std::string document = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" + side +
                           "\" viewBox=\"0 0 " + side + " " + side + "\">";
    // SVG paints in document order, so appending the elements as recorded keeps later parts on
    // top.
    for (const std::string& element : recorder->elements) document += element;
    return document + "</svg>";
}

} // namespace kobble::render::Icons
