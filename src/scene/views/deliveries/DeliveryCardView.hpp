#pragma once

#include "core/Mood.hpp"
#include "render/look/PetLook.hpp"
#include "scene/textures/PetArtist.hpp"
#include "scene/views/controls/ViewContext.hpp"
#include "scene/views/kit/View.hpp"

#include <string>
#include <vector>

namespace kobble::scene {

// A friend's special delivery as text, where its skit cannot play: the sender's pet in the
// delivery's mood beside a headline and the delivery's lines, numbered, on a white card.
class DeliveryCardView : public View {
public:
    static constexpr double linesWidth = 320;

    DeliveryCardView(const ViewContext& context, const PetArtist& artist, const std::string& headline,
                     const render::PetLook& look, core::Mood mood, const std::vector<std::string>& lines);
    static std::shared_ptr<DeliveryCardView> make(const ViewContext& context, const PetArtist& artist,
                                                  const std::string& headline, const render::PetLook& look,
                                                  core::Mood mood, const std::vector<std::string>& lines) {
        return std::make_shared<DeliveryCardView>(context, artist, headline, look, mood, lines);
    }
    QSizeF sizeThatFits(const Proposal& proposal) const override { return subviews().front()->sizeThatFits(proposal); }
};

} // namespace kobble::scene
