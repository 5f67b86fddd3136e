#pragma once

#include "scene/graph/Node.hpp"

#include <memory>
#include <string_view>

namespace kobble::stage {

// What a friend's guest brings along in a skit: a megaphone, a foam finger, an egg, a paper plane
// and a pillow (reached by art name through the motion props), and the target board and splat of
// the egg throw. Lengths are multiples of `size`, the origin at the prop's anchor point, y up.
struct DeliveryArt {
    DeliveryArt() = delete;

    static std::shared_ptr<scene::Node> megaphone(double size, std::string_view accent);
    static std::shared_ptr<scene::Node> foamFinger(double size, std::string_view accent);
    static std::shared_ptr<scene::Node> egg(double size);
    static std::shared_ptr<scene::Node> paperPlane(double size);
    static std::shared_ptr<scene::Node> pillow(double size, std::string_view accent);
    static std::shared_ptr<scene::Node> targetBoard(double size);
    static std::shared_ptr<scene::Node> splat(double size);
};

} // namespace kobble::stage
