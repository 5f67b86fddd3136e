/*
 * Rebuilds the moving things of a reel at a time that falls between two recorded frames. sceneAt
 * asks the reel for the surrounding frames and a fraction, then pets and props each copy the
 * earlier frame's records and let glide blend their placement towards the later frame. depthOrder
 * turns two such lists into a single drawing sequence of pointers.
 */
#include "share/moment/MomentTween.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace kobble::share::MomentTween {

namespace {

double lerp(double from, double to, double f) {
    return from + (to - from) * f;
}

audio::ReelPoint lerp(audio::ReelPoint from, audio::ReelPoint to, double f) {
    return {lerp(from.x, to.x, f), lerp(from.y, to.y, f)};
}

audio::ReelSize lerp(audio::ReelSize from, audio::ReelSize to, double f) {
    return {lerp(from.width, to.width, f), lerp(from.height, to.height, f)};
}

double distance(audio::ReelPoint a, audio::ReelPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Where things are (not what they show) moved the fraction f from `from` towards `to`.
template <class Thing>
void glide(Thing& out, const Thing& from, const Thing& to, double f) {
    // Each field is read from `from` before it is written to `out`, so both may be the same
    // object, as in props.
    out.position = lerp(from.position, to.position, f);
    out.rotation = lerp(from.rotation, to.rotation, f);
    out.scale = lerp(from.scale, to.scale, f);
    out.alpha = lerp(from.alpha, to.alpha, f);
}

} // namespace

std::vector<audio::ReplayPet> pets(const audio::ReplayFrame& a, const audio::ReplayFrame& b, double f) {
    std::unordered_map<core::Uuid, const audio::ReplayPet*> later;
    // With duplicate ids in `b`, try_emplace keeps the first one.
    for (const audio::ReplayPet& q : b.zida)
        later.try_emplace(q.id, &q);
    std::vector<audio::ReplayPet> out;
    out.reserve(a.zida.size());
    for (const audio::ReplayPet& p : a.zida) {
        const auto found = f > 0 ? later.find(p.id) : later.end();
        if (found == later.end()) {
            out.push_back(p);
            continue;
        }
        const audio::ReplayPet& q = *found->second;
        audio::ReplayPet& pet = out.emplace_back(f >= 0.5 ? q : p);
        // At pointSize 10 a move of 59 glides, while one of 60 keeps the whole copied record: p's
        // place below f = 0.5, q's from then on.
        if (distance(p.position, q.position) < 6 * p.pointSize) glide(pet, p, q, f);
    }
    return out;
}

std::vector<audio::ReplayProp> props(const audio::ReplayFrame& a, const audio::ReplayFrame& b, double f) {
    if (!(f > 0)) return a.props;
    std::vector<audio::ReplayProp> out = a.props;
    for (audio::ReplayProp& prop : out) {
        const auto same = std::ranges::find_if(b.props, [&](const audio::ReplayProp& q) {
            return q.image == prop.image && distance(prop.position, q.position) < 200;
        });
        // Only the placement changes, so a prop keeps its depth from `a` throughout. Two props may
        // match the same one in `b`, since matches are not used up.
        if (same != b.props.end()) glide(prop, prop, *same, f);
    }
    return out;
}

Scene sceneAt(const audio::MomentReel& reel, double time) {
    const auto around = reel.framesAt(time);
    if (!around) return {};
    return {&around->first, pets(around->first, around->second, around->fraction),
            props(around->first, around->second, around->fraction)};
}

// The items point into the two argument vectors, which must outlive the result and not reallocate
// while it is used.
std::vector<Item> depthOrder(const std::vector<audio::ReplayPet>& pets,
                             const std::vector<audio::ReplayProp>& props) {
    std::vector<std::pair<double, Item>> items;
    items.reserve(pets.size() + props.size());
    for (const audio::ReplayPet& pet : pets)
        items.emplace_back(pet.z, &pet);
    for (const audio::ReplayProp& prop : props)
        items.emplace_back(prop.z, &prop);
    std::ranges::stable_sort(items, {}, &std::pair<double, Item>::first);
    std::vector<Item> ordered;
    ordered.reserve(items.size());
    for (const auto& [depth, item] : items)
        ordered.push_back(item);
    return ordered;
}

} // namespace kobble::share::MomentTween
