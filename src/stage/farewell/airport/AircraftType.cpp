/*
 * Turns an aircraft's free model text into one of fifteen drawable types and hands out the
 * proportions that type is drawn with. Both steps are lookups in constant tables: aircraftFrom
 * searches the name pieces, and shapeOf uses the resulting type as an index into the shapes. No
 * state is kept between calls.
 */
#include "stage/farewell/airport/AircraftType.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace kobble::stage {
namespace {

using enum AircraftType;

// The rows stand in the order of the AircraftType cases, because shapeOf uses the case's number as
// the index. A case added in the middle needs its row at the same place.
constexpr std::array<AircraftShape, 15> kShapes{{
    {"Airbus A220", 3.8, 0.115, 0.081, 0.042, 0.32, false},
    {"Airbus A320", 4.3, 0.115, 0.081, 0.042, 0.32, false},
    {"Airbus A330", 5.6, 0.115, 0.081, 0.042, 0.32, true},
    {"Airbus A350", 6.0, 0.115, 0.093, 0.066, 0.36, true},
    {"Airbus A380", 6.6, 0.155, 0.081, 0.042, 0.32, true},
    {"Boeing 737", 4.3, 0.115, 0.102, 0.084, 0.39, false},
    {"Boeing 747", 6.4, 0.12, 0.096, 0.072, 0.37, true},
    {"Boeing 757", 4.9, 0.095, 0.102, 0.084, 0.39, false},
    {"Boeing 767", 5.2, 0.115, 0.102, 0.084, 0.39, true},
    {"Boeing 777", 6.2, 0.115, 0.096, 0.072, 0.37, true},
    {"Boeing 787", 5.6, 0.115, 0.12, 0.12, 0.45, true},
    {"Embraer E-Jet", 3.8, 0.105, 0.099, 0.078, 0.38, false},
    {"Bombardier CRJ", 3.4, 0.105, 0.099, 0.078, 0.38, false},
    {"Dash 8", 3.4, 0.105, 0.081, 0.042, 0.32, false},
    {"ATR 72", 3.4, 0.105, 0.081, 0.042, 0.32, false},
}};

// Tried in order: the first piece found in the model text wins, so "a380" beats "747".
constexpr std::array<std::pair<std::string_view, AircraftType>, 30> kModelPieces{{
    {"a380", a380},    {"747", b747},     {"a350", a350},     {"a330", a330},  {"a340", a330},
    {"777", b777},     {"787", b787},     {"767", b767},      {"757", b757},   {"737", b737},
    {"a220", a220},    {"cs300", a220},   {"cs100", a220},    {"a318", a320},  {"a319", a320},
    {"a320", a320},    {"a321", a320},    {"embraer", embraer}, {"e170", embraer}, {"e175", embraer},
    {"e190", embraer}, {"e195", embraer}, {"erj", embraer},   {"crj", crj},    {"canadair", crj},
    {"q400", dash8},   {"dash8", dash8},  {"dhc-8", dash8},   {"dhc8", dash8}, {"atr", atr},
}};

} // namespace

const AircraftShape& shapeOf(AircraftType type) { return kShapes[static_cast<std::size_t>(type)]; }

AircraftType aircraftFrom(std::optional<std::string_view> model) {
    std::string text;
    // Only the space is dropped, so hyphens stay: "Dash 8-400" becomes "dash8-400" and finds
    // "dash8". The cast to unsigned char matters because tolower is undefined for negative char
    // values.
    for (const char c : model.value_or(""))
        if (c != ' ') text.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // The text is lower case and without spaces by now, so a table piece must be too or it can
    // never match.
    const auto found = std::ranges::find_if(kModelPieces, [&](const auto& piece) { return text.contains(piece.first); });
    return found == kModelPieces.end() ? a320 : found->second;
}

} // namespace kobble::stage
