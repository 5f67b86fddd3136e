#pragma once

#include "brain/time/DisplayLocale.hpp"
#include "core/time/Date.hpp"
#include "render/paint/RGB.hpp"

namespace kobble::brain {
struct Pet;
}

namespace kobble::ui {

// What the phone window reads beside the model's doors: the time and the locale the phones are
// written in and the colour of a pet's disc.
class PhonesSurroundings {
public:
    virtual ~PhonesSurroundings() = default;

    virtual core::Date now() const = 0;
    virtual brain::DisplayLocale locale() const = 0;
    // The pale colour of a pet's disc, by its template and kind.
    virtual render::RGB tint(const brain::Pet& pet) const = 0;
};

} // namespace kobble::ui
