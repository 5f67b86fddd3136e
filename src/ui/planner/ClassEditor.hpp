#pragma once

#include "content/text/Localization.hpp"
#include "helpers/plans/SchoolPlan.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::ui {

// The class editor's rules: its palette, its day chips and when a class may be saved.
struct ClassEditor {
    struct Swatch {
        std::string_view color; // the stored text
        std::string_view name;  // English, the key of its translation
    };
    static constexpr std::array<Swatch, 8> palette{{{"#4F7CFF", content::LK("Blue")},
                                                    {"#E5484D", content::LK("Red")},
                                                    {"#1F9D55", content::LK("Green")},
                                                    {"#F59E0B", content::LK("Amber")},
                                                    {"#7C3AED", content::LK("Purple")},
                                                    {"#0EA5E9", content::LK("Sky blue")},
                                                    {"#DB2777", content::LK("Pink")},
                                                    {"#64748B", content::LK("Slate")}}};

    // The palette name of a colour text, exactly as stored; "Slate" for any other. Translated.
    static std::string colorName(std::string_view color);
    // A chip switched off drops the day; switched on, it goes at the end: the list keeps the
    // order the user chose the days in.
    static void toggleDay(helpers::SchoolPlan::SchoolClass& schoolClass, std::int64_t weekday);
    // A name, a day, and an end after the start.
    static bool canSave(const helpers::SchoolPlan::SchoolClass& schoolClass);
};

} // namespace kobble::ui
