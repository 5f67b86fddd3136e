#include "stage/speech/SceneOverlayViews.hpp"

#include "scene/views/kit/ViewHost.hpp"
#include "scene/views/speech/SpeechBubbleView.hpp"

namespace kobble::stage {

namespace {

scene::SpeechBubbleView::Tail viewTail(BubbleTail tail) {
    switch (tail) {
    case BubbleTail::down:
        return scene::SpeechBubbleView::Tail::down;
    case BubbleTail::left:
        return scene::SpeechBubbleView::Tail::left;
    case BubbleTail::right:
        return scene::SpeechBubbleView::Tail::right;
    }
    return scene::SpeechBubbleView::Tail::down;
}

} // namespace

OverlayView hostedView(scene::ViewPtr view) {
    auto host = scene::ViewHost::make(std::move(view));
    const QSizeF size = host->layout();
    return {std::move(host), size};
}

OverlayView SceneOverlayViews::bubble(const std::string& text, BubbleTail tail, double loudness,
                                      bool animated) {
    return hostedView(
        scene::SpeechBubbleView::make(context_, text, viewTail(tail), loudness, animated, petLanguage_));
}

OverlayView SceneOverlayViews::hint(const std::string& text) {
    return hostedView(scene::HintView::make(context_, text));
}

} // namespace kobble::stage
