/*
 * Launches the banner over the alert display and takes it down again; the frame step moves it in
 * between. flyBanner settles route, direction and kit, hosts the banner view on a pivot in the
 * overlay, and puts flyer, rope and props on the effects layer under fixed names, by which later
 * steps find them. flight_ is set while a banner is up and body_ only while it moves, so a still
 * banner has the first without the second. place and addFlyer write into flight_, so it must be
 * set before they run.
 */
#include "stage/banners/BannerFlights.hpp"

#include "audio/names/SoundEffect.hpp"
#include "core/text/Graphemes.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "scene/views/banners/BannerView.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "stage/banners/RouteProps.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/desktop/StageClock.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/hooks/StageMotion.hpp"
#include "stage/hooks/StageScenes.hpp"
#include "stage/kits/FlightKitPick.hpp"
#include "stage/reports/SpeechReports.hpp"
#include "stage/speech/StageSpeech.hpp"
#include "stage/world/WorldRandom.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

using scene::FlightKit;

namespace {

constexpr std::string_view kRopeColour = "#5C5566";
constexpr double kLowered = 14; // the banner's top below the usable top
constexpr double kOverFlyer = 400;
// Days from the first day of the era to 1 January 1970.
constexpr std::int64_t kEraDaysTo1970 = 719162;

constexpr std::array<std::string_view, 5> kNodes{"banner-flyer", "banner-rope", "banner-prop", "banner-kite",
                                                 "banner-bouncer"};

} // namespace

BannerFlights::BannerFlights(StageParts parts, core::Calendar calendar)
    : parts_(std::move(parts)), calendar_(std::move(calendar)) {}

BannerFlights::~BannerFlights() { takeDown(); }

double BannerFlights::flyerSize() const {
    return 0.85 * parts_.controller.pointSize();
}

double BannerFlights::elapsed(core::Date now) const { return flight_ ? now.since(flight_->starts) : 0; }

// Removes every direct child bearing one of the names. The list of children is copied first,
// because removeFromParent changes it during the loop.
void BannerFlights::removeBannerNodes(scene::Node& layer) {
    for (const std::string_view name : kNodes)
        for (const auto& child : std::vector(layer.children()))
            if (child->name() == name) child->removeFromParent();
}

// The effects layer is looked up by the flight's own display, so this must come before flight_ is
// reset. If that scene is gone, only the pivot needs detaching.
void BannerFlights::takeDown() {
    if (!flight_) return;
    flight_->pivot->removeFromParent();
    if (const auto shown = parts_.controller.scene(flight_->display)) removeBannerNodes(shown->effects());
    flight_.reset();
    body_.reset();
}

// `origin` is the lower left corner of the unturned banner. A 300 by 40 banner at (100, 900) puts
// the pivot at (250, 920). The item's frame ignores the tilt.
void BannerFlights::place(QPointF origin, double degrees) {
    Flight& flight = *flight_;
    flight.item->frame = QRectF(origin, flight.size);
    flight.pivot->setPosition(origin + QPointF(flight.size.width() / 2, flight.size.height() / 2));
    flight.pivot->setRotation(degrees * std::numbers::pi / 180);
    flight.tilt = degrees;
}

// The route's own gear wins over a kit asked for, and a given kit that cannot go across becomes
// the jetpack. Only with neither is one picked from the pet and the day.
std::optional<FlightKit> BannerFlights::kitFor(const StagePet& pet, std::optional<FlightKit> given, BannerRoute route) const {
    if (const auto gear = routeInfo(route).gear) return gear;
    if (given) return std::ranges::find(scene::acrossKits, *given) != scene::acrossKits.end() ? *given : FlightKit::jetpack;
    const double local = calendar_.localSeconds(parts_.clock.now());
    // Numbers the local day with 1 January 1970 as 719163. Seconds 0 to 86399 share that number,
    // and floor keeps times before 1970 on the right day.
    return pickFlightKit(pet, static_cast<std::int64_t>(std::floor(local / 86400)) + kEraDaysTo1970 + 1);
}

void BannerFlights::flyBanner(std::string_view text, const std::optional<StagePet>& pet, std::optional<FlightKit> kit,
                              const std::optional<std::string>& accent, std::optional<BannerRoute> route) {
    StageController& stage = parts_.controller;
    const auto display = alertDisplay(stage);
    const auto shown = display ? stage.scene(display->id) : nullptr;
    // Returning before takeDown leaves a banner that is already up alone when there is nowhere to
    // show the new one.
    if (!shown) return;
    takeDown();
    removeBannerNodes(shown->effects()); // a trampoline act's too
    const bool still = stage.reduceMotion;
    const std::string words = core::firstGraphemes(text, longestText);

    // Reduced motion overrides even a requested route. Without a pet there is no random pick, so
    // an unrequested route is leftward.
    BannerRoute flown = still ? BannerRoute::leftward : route ? *route : pet ? pickRoute(parts_.random) : BannerRoute::leftward;
    bool leftward = true;
    if (flown == BannerRoute::trampoline) {
        // The trampoline act shows the banner itself, so no flight_ is made for it. If it
        // declines, the banner flies leftward instead.
        if (parts_.hooks.scenes().trampolineBanner(words, pet, *display, accent)) return;
        flown = BannerRoute::leftward;
    } else if (flown == BannerRoute::rightward || flown == BannerRoute::rocket || flown == BannerRoute::parachute) {
        leftward = false;
    } else if (flown != BannerRoute::leftward && !still) {
        leftward = parts_.random.chance(0.5);
    }
    const BannerRouteInfo& info = routeInfo(flown);

    auto view = scene::BannerView::make(
        parts_.view, words, accent,
        {.waving = !still, .mirrored = !info.hangs && !leftward, .hanging = info.hangs});
    auto host = scene::ViewHost::make(view);
    const QSizeF size = host->layout();
    // Centres the view on the pivot's origin, so that rotating the pivot turns the banner about
    // its middle.
    host->setTopLeft({-size.width() / 2, size.height() / 2});
    auto pivot = scene::Node::make();
    pivot->setName("banner");
    // Over the flyer and its kit, as a view over the sprites would be (depths add up the tree).
    pivot->setZPosition(kOverFlyer);
    pivot->addChild(host);
    shown->overlay().addChild(pivot);
    const core::Date now = parts_.clock.now();
    // Matches the moment updateBanner takes the banner down: 10.5 s for a still one, the route's
    // time plus half a second for a moving one.
    const double seconds = still ? stillSeconds : info.seconds + 0.5;
    flight_ = Flight{.item = std::make_shared<OverlayItem>(pivot, false, std::nullopt, now.adding(seconds), display->id),
                     .pivot = pivot, .starts = now, .display = display->id, .size = size};
    const BannerSky sky = BannerSky::of(*display, flyerSize(), size.width());
    // Despite its name this is the banner's bottom edge, since y grows upwards. With U at 1000 and
    // a height of 40 it is 946, and the banner reaches up to 986.
    const double top = sky.U - size.height() - kLowered;
    const auto announce = [&] {
        parts_.announce(words, announcePriority);
    };
    if (still) {
        place({(sky.W - size.width()) / 2, top}, 0);
        return announce();
    }
    // Waits just past the right edge until the first frame step places it.
    place({sky.W + 20, top}, 0);

    scene::Node& layer = shown->effects();
    BannerBody body{.last = now, .route = flown, .cruise = top + size.height() / 2,
                    .anchorX = sky.W * parts_.random.uniform(0.3, 0.7), .leftward = leftward,
                    .lastPuff = core::Date::fromSeconds(0)};
    if (pet) {
        body.kit = kitFor(*pet, kit, flown);
        addFlyer(*pet, *body.kit, flown, leftward, layer, size.width());
        flight_->pet = pet->id;
    }
    addRouteProp(flown, leftward, accent, sky, layer);

    const double s = sky.s;
    const QPointF p0 = flightPath(body, 0, sky), p1 = flightPath(body, 0.05, sky);
    // Starts the banner's end of the rope near the flyer. When towed, 1.8 s behind and 0.4 s up is
    // exactly one rope length, 1.5 s, from the default hitch at 0.3 s and 0.4 s, so the rope
    // starts taut.
    if (flown == BannerRoute::cannon) body.position = p0;
    else if (info.hangs) body.position = {p0.x(), p0.y() - 2.9 * s};
    else body.position = {p0.x() + (leftward ? 1.8 * s : -1.8 * s), p0.y() + 0.4 * s};
    // Starting at the flyer's own speed, measured over the first 0.05 s of the path, spares the
    // banner a jerk.
    body.velocity = (p1 - p0) / 0.05;
    // These two routes reveal the banner later, in routeEvents: at the shot, or once the plane is
    // up.
    if (flown == BannerRoute::cannon || flown == BannerRoute::takeoff) pivot->setAlpha(0);
    body_ = body;
    if (flown == BannerRoute::rocket) stage.reports.send(report::Sound{audio::SoundEffect::whoosh});
    announce();
    parts_.hooks.motion().scheduleWorld(true);
}

void BannerFlights::addFlyer(const StagePet& pet, FlightKit kit, BannerRoute route, bool leftward, scene::Node& layer,
                             double bannerWidth) {
    const double s = flyerSize();
    auto flyer = scene::PetSprite::make(pet.id, pet.look, s, parts_.art.cache, parts_.art.artist);
    const auto screens = parts_.controller.screens();
    flyer->setBackingScale(screens.empty() ? 2 : screens.front().scale);
    flyer->setPose(scene::ridingPose(kit), core::Mood::happy);
    const bool hangs = routeInfo(route).hangs;
    // A flyer with a hanging banner may face either way, whatever its direction; the kite's walker
    // and all towing flyers face the way they go.
    const bool facesLeft = hangs && route != BannerRoute::kite ? parts_.random.chance(0.5) : leftward;
    flyer->setFacingLeft(facesLeft);
    flight_->facesLeft = facesLeft;
    if (route == BannerRoute::cannon) flyer->setAlpha(0);
    flyer->setName("banner-flyer");
    parts_.hooks.moments().keepOutOfReplays(flyer);
    // Depths in the effects layer: flyer 300, rope 299, exhaust 298, rocket smoke 297.
    flyer->setZPosition(300);
    auto drawn =
        scene::flightKit(kit, {.size = s,
                               .trail = layer.shared_from_this(),
                               .reduceMotion = parts_.controller.reduceMotion,
                               .span = kit == FlightKit::zeppelin ? std::optional(bannerWidth) : std::nullopt,
                               .jitter = [&random = parts_.random] { return random.unit(); }});
    // Kits are drawn for a flyer facing left. Most hanging kits stay unmirrored whichever way the
    // pet faces.
    if (!facesLeft && (!hangs || route == BannerRoute::kite || route == BannerRoute::zipline)) drawn->setXScale(-1);
    flyer->addChild(drawn);
    // Parked out of sight until the first frame step puts it on its path.
    flyer->setPosition({-1000, -1000});
    layer.addChild(flyer);
    auto rope = scene::ShapeNode::make({}, {.stroke = scene::hexColour(kRopeColour), .lineWidth = 1.6});
    rope->setName("banner-rope");
    rope->setZPosition(299);
    layer.addChild(rope);
    // takeDown leaves this set, so it still tells the last kit after the flight has ended.
    lastKit_ = kit;
}

void BannerFlights::addRouteProp(BannerRoute route, bool leftward, const std::optional<std::string>& accent,
                                 const BannerSky& sky, scene::Node& layer) {
    switch (route) {
    // The cannon stands 1.2 s in from the edge it fires away from: with W 1440 and s 60, at 1368
    // for a leftward shot.
    case BannerRoute::cannon: return addCannon(leftward ? sky.W - 1.2 * sky.s : 1.2 * sky.s, leftward, sky.s, layer);
    case BannerRoute::kite: return addKite(sky.s, accent, layer);
    case BannerRoute::zipline: return addZipline(leftward, sky, layer);
    default: return;
    }
}

} // namespace kobble::stage
