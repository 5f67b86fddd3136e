#pragma once

#include "core/time/Calendar.hpp"
#include "stage/banners/FlightPaths.hpp"
#include "stage/hooks/StageBanners.hpp"
#include "stage/world/StageParts.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kobble::scene {
class Node;
class ViewHost;
} // namespace kobble::scene

namespace kobble::stage {

// One banner at a time over the alert display. A pet in its flight kit tows it, or carries it hung
// below, along its route while the rope swings after it; some routes set a cannon, a kite or a
// zipline on the stage. With reduced motion the banner simply hangs under the top for a while.
class BannerFlights final : public StageBanners {
public:
    // A banner's words are cut to this many characters.
    static constexpr std::int64_t longestText = 48;
    static constexpr int announcePriority = 50;
    // How long a still banner stays up.
    static constexpr double stillSeconds = 10.5;

    // The parts' random makes the cosmetic draws: the route, its direction, the smoke; `calendar`
    // gives the day a pet's own kit is picked for.
    BannerFlights(StageParts parts, core::Calendar calendar);
    ~BannerFlights() override;
    BannerFlights(const BannerFlights&) = delete;
    BannerFlights& operator=(const BannerFlights&) = delete;

    void flyBanner(std::string_view text, const std::optional<StagePet>& pet, std::optional<scene::FlightKit> kit,
                   const std::optional<std::string>& accent, std::optional<BannerRoute> route) override;
    void updateBanner(core::Date now) override;
    const OverlayItem* bannerItem() const override { return flight_ ? flight_->item.get() : nullptr; }
    bool bannerFlying() const override { return flight_.has_value(); }

    // Takes a flight's nodes off an effects layer: the flyer first, then its rope and props.
    static void removeBannerNodes(scene::Node& layer);
    const std::optional<BannerBody>& body() const { return body_; }
    std::optional<scene::FlightKit> lastFlightKit() const { return lastKit_; }
    // The banner's rotation about its middle, in degrees.
    double bannerTilt() const { return flight_ ? flight_->tilt : 0; }

private:
    struct Flight {
        std::shared_ptr<OverlayItem> item;
        std::shared_ptr<scene::Node> pivot; // the hosting node, at the banner's middle
        std::optional<core::Uuid> pet;
        core::Date starts;
        DisplayID display = 0;
        QSizeF size;
        bool facesLeft = true;
        double tilt = 0;
    };

    void takeDown();
    void place(QPointF origin, double degrees);
    std::optional<scene::FlightKit> kitFor(const StagePet& pet, std::optional<scene::FlightKit> given,
                                           BannerRoute route) const;
    void addFlyer(const StagePet& pet, scene::FlightKit kit, BannerRoute route, bool leftward, scene::Node& layer,
                  double bannerWidth);
    void addRouteProp(BannerRoute route, bool leftward, const std::optional<std::string>& accent, const BannerSky& sky,
                      scene::Node& layer);
    // The frame step's parts (BannerFrame.cpp).
    void tilt(scene::Node& flyer, QPointF v, double R, double f, double t);
    // The route's events; false when the route carried the banner itself this frame.
    bool routeEvents(scene::Node& flyer, scene::Node& layer, QPointF p, double t, core::Date now, const BannerSky& sky);
    QPointF hitch(const scene::Node& flyer, const scene::Node& layer, double f) const;
    void swing(QPointF hitch, double dt);
    void drawBanner(QPointF hitch, scene::Node& layer, double f);
    void fadeGone(scene::Node& node, double seconds);
    void puff(scene::Node& layer, QPointF at, double radius, std::string_view colour, double alpha, double z);
    double flyerSize() const;
    double elapsed(core::Date now) const;

    StageParts parts_;
    core::Calendar calendar_;
    std::optional<Flight> flight_;
    std::optional<BannerBody> body_;
    std::optional<scene::FlightKit> lastKit_;
};

} // namespace kobble::stage
