/*
 * Samples the live scene into replay frames. Each sample walks two layers of every display's
 * scene, gathers pets and props into one Sample, and appends them with the ledges that
 * updateReplayLedges last computed. Those ledges stay in the recorder between samples, so a frame
 * shows them as of the latest update. Sounds, voices and lines go straight to the recorder with
 * their own times.
 */
#include "stage/replay/ReplaySampler.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/hooks/StageScenes.hpp"

#include <algorithm>
#include <ranges>
#include <set>

namespace kobble::stage {

namespace {

audio::ReelRect reelRect(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Where a layer's points lie in its scene's.
QTransform layerToScene(const scene::Node& layer) {
    // Qt maps points as row vectors, so the child's transform stands on the left and applies
    // first. The loop ends at the node without a parent, whose own transform is left out.
    QTransform transform;
    for (const scene::Node* node = &layer; node && node->parent(); node = node->parent())
        transform = transform * node->localTransform();
    return transform;
}

} // namespace

void ReplaySampler::recordReplay(core::Date now) {
    const double t = now.secondsSince1970;
    if (stage_.isHidden() || stage_.screensAsleep()) return;
    // After a sample at 10.00 s, a call at 10.05 is dropped and one at 10.07 is taken.
    if (!recorder.enabled || t - recorder.lastSample() < minSpacing) return;
    recorder.snapshotsLeft = newPictures;
    recorder.sampleAt = t;

    Sample sample;
    sample.zidaOnly = hooks_.scenes().sportsSceneRunning() && hooks_.scenes().sportsScenePrivate();
    for (const DisplayInfo& display : stage_.displays()) {
        const auto scene = stage_.scene(display.id);
        if (!scene) continue;
        // Only the origin changes between displays; the lists and the budget of 300 are shared by
        // all of them.
        sample.origin = display.frame.topLeft();
        for (auto [layer, base] : {std::pair<scene::Node*, double>{&scene->zida(), 0},
                                   {&scene->effects(), scene::StageScene::effectsZ}}) {
            if (layer->hidden()) continue;
            const Accumulated start{layerToScene(*layer), 0, 1, 1, 1, base};
            for (const auto& child : layer->children())
                visit(child, start, sample);
        }
    }
    // The first name recorded for an id stays, even if the pet's name changes later.
    for (const auto& [id, actor] : stage_.actors())
        recorder.names.try_emplace(id, actor->pet.name);
    noteWindows(t);
    // The ledges are copied, not moved, because later frames need them until the next update.
    recorder.append(audio::ReplayFrame{0, std::move(sample.pets), std::move(sample.props), recorder.ledges}, t);
}

void ReplaySampler::noteWindows(double t) {
    for (const auto& [id, actor] : stage_.actors()) {
        if (actor->hidden) continue;
        if (const auto surface = stage_.surface(*actor); surface && surface->windowID)
            recorder.stoodOn[*surface->windowID] = t;
    }
}

void ReplaySampler::updateReplayLedges() {
    std::vector<audio::ReplayLedge> windows;
    std::set<std::uint32_t> taken;
    for (const Surface& surface : stage_.surfaces()) {
        // The id is claimed last, so a surface with missing bounds doesn't use up its window's one
        // ledge.
        if (surface.kind != Surface::Kind::windowTop || !surface.windowID || !surface.windowMinX ||
            !surface.windowMaxX || !surface.windowMinY || !taken.insert(*surface.windowID).second)
            continue;
        const double bottom = *surface.windowMinY;
        windows.push_back({audio::ReplayLedge::Kind::window,
                           {*surface.windowMinX, bottom, *surface.windowMaxX - *surface.windowMinX, surface.y - bottom},
                           *surface.windowID});
    }
    std::vector<audio::ReplayLedge> ledges;
    // Displays last to first, each its ground then its panel bar; then the windows, last first.
    for (const DisplayInfo& display : stage_.displays() | std::views::reverse) {
        const QRectF& frame = display.frame;
        const double visibleBottom = display.visibleFrame.y();
        // With the frame at 0 and the visible area from 70, the ground is 70 high; with the dock
        // hidden its height is 0.
        const double floor = !display.dockHidden && visibleBottom > frame.y() + 1 ? visibleBottom : frame.y();
        ledges.push_back({audio::ReplayLedge::Kind::ground, {frame.x(), frame.y(), frame.width(), floor - frame.y()},
                          std::nullopt});
        if (display.dock) ledges.push_back({audio::ReplayLedge::Kind::dock, reelRect(*display.dock), std::nullopt});
    }
    ledges.insert(ledges.end(), windows.rbegin(), windows.rend());
    recorder.ledges = std::move(ledges);
}

void ReplaySampler::recordSound(audio::SoundEffect effect) {
    recorder.addSound(audio::replaysound::Effect{effect}, clock_.now().secondsSince1970);
}

void ReplaySampler::recordVoice(const audio::PetVoice& voice) {
    recorder.addSound(audio::replaysound::Voice{voice}, clock_.now().secondsSince1970);
}

void ReplaySampler::recordLine(const audio::ReplayLine& line, core::Date at) {
    recorder.addLine(line, at.secondsSince1970);
}

void ReplaySampler::keepOutOfReplays(const std::shared_ptr<scene::Node>& node) {
    // Entries are weak and don't keep nodes alive; dead ones are cleared at the next addition.
    std::erase_if(private_, [](const auto& entry) { return entry.second.expired(); });
    private_[node->id()] = node;
}

bool ReplaySampler::isPrivate(const scene::Node& node) const { return private_.contains(node.id()); }

} // namespace kobble::stage
