#pragma once

#include <functional>

namespace kobble::render {

// What the desktop asks applications to look like.
enum class ColorScheme { noPreference, dark, light };

// The desktop's colour-scheme setting, as the theme reads it. The desktop adapter answers from the
// settings portal; tests hand in their own.
class ColorSchemeSource {
public:
    virtual ~ColorSchemeSource() = default;
    virtual ColorScheme colorScheme() const = 0;
    // `onChange` is called on the thread that owns the source whenever the setting changes; one
    // handler at a time, replaced by the next call.
    virtual void watch(std::function<void(ColorScheme)> onChange) = 0;
};

} // namespace kobble::render
