#pragma once

#include "app/held/HeldItem.hpp"
#include "stage/held/carry/HeldFileClass.hpp"

#include <functional>
#include <optional>
#include <string>

namespace kobble::app {

// Makes the small picture of a held picture or video file away from the main thread; `done` runs
// on the main thread with the preview (the icon look when no picture could be made). The
// do-nothing object makes none, so held files keep their icon until a maker is given.
class HeldPreviews {
public:
    virtual ~HeldPreviews() = default;
    virtual void make(const std::string& /*path*/, stage::HeldFileClass /*fileClass*/,
                      std::function<void(HeldPreview)> /*done*/) {}
    // The thumbnail of a copied picture; `done` gets none when the bytes give no picture.
    virtual void makeFromImage(const core::Bytes& /*image*/, std::function<void(std::optional<HeldPreview>)> /*done*/) {}
};

} // namespace kobble::app
