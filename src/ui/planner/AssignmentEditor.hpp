#pragma once

#include "content/text/Localization.hpp"

#include <array>
#include <string>
#include <string_view>

namespace kobble::ui {

// The assignment editor's kinds, in the order of its Kind picker.
struct AssignmentEditor {
    struct Kind {
        std::string_view id;    // the stored text
        std::string_view label; // English, the key of its translation
    };
    static constexpr std::array<Kind, 5> kinds{{{"homework", content::LK("Homework")},
                                                {"essay", content::LK("Essay")},
                                                {"project", content::LK("Project")},
                                                {"reading", content::LK("Reading")},
                                                {"lab", content::LK("Lab report")}}};

    // The label of a kind text, exactly as stored; "Homework" for any other. Translated.
    static std::string kindLabel(std::string_view kind);
};

} // namespace kobble::ui
