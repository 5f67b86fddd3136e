// Entrances where a figure or a backdrop plays while the letters pop in their places.
#include "audio/names/SoundEffect.hpp"
#include "stage/scenes/matchday/ClubPlayKit.hpp"
#include "stage/world/WorldRandom.hpp"

#include <numbers>

namespace kobble::stage::clubplay {

void blueMoon(const ClubPlay& play) {
    for (int k = 0; k < 22; ++k) {
        const NodePtr star = put(play, scene::ShapeNode::circle(play.random.uniform(1, 2.2), clubart::filled("#FFFFFF")),
                                 {play.random.uniform(-190, 190), play.random.uniform(-28, 56)});
        // Dark until its own random moment, then it twinkles between 0.3 and full. The endless
        // twinkle has to be the last step of its sequence, as nothing after it would run.
        star->setAlpha(0);
        // [0, 1): a draw of exactly 1 waits as long as one just under it.
        star->run(Action::sequence({Action::wait(std::min(play.random.unit(), 0.999)), Action::fadeIn(0.3),
                                    forever({Action::fadeAlphaTo(0.3, 0.5), Action::fadeAlphaTo(1, 0.5)})}));
    }
    auto moon = scene::Node::make();
    // The glow is a stroke 11 wide on the disc's own radius, so it reaches 4 further out than the
    // disc's outline of 3. It is added first and the disc after it.
    moon->addChild(scene::ShapeNode::circle(44, {.stroke = clubart::faded("#D8EEFF", 0.35), .lineWidth = 3 + 8}));
    moon->addChild(scene::ShapeNode::circle(44, {.fill = clubart::hex("#9CCBF0"), .stroke = clubart::hex("#D8EEFF"), .lineWidth = 3}));
    // Puts the moon in front of the stars, which keep the default depth.
    moon->setZPosition(1);
    put(play, moon, {0, -106})->run(yTo(6, 1.2));
    play.panel.revealAll(1.1, 0.15);
}

void magpie(const ClubPlay& play) {
    // Twelve stripes 32 wide end with their centres from -174 to 178, side by side without gaps
    // from -190 to 194. The last sets off at 0.55 s and is in place at 0.9.
    for (int k = 0; k < 12; ++k) {
        const NodePtr stripe = put(play, scene::ShapeNode::rect(QRectF(-16, -56, 32, 112), 0,
                                                                clubart::filled(k % 2 == 1 ? "#FFFFFF" : clubInk)),
                                   {-230, 0});
        stripe->setAlpha(0.9);
        stripe->run(Action::sequence({Action::wait(0.05 * k), xTo(32 * k - 174, 0.35)}));
    }
    const NodePtr bird = put(play, clubart::magpie(), {-240, 25.2});
    // Keeps the bird in front of the stripes it crosses.
    bird->setZPosition(6);
    bird->run(Action::sequence({Action::wait(0.7), xTo(250, 1.4)}));
    // Gold, since the letters lie across both dark and white stripes.
    for (std::size_t i = 0; i < count(play); ++i) recolour(letter(play, i), clubart::hex("#E8B33A"));
    play.panel.revealAll(0.8, 0.18);
}

void redBird(const ClubPlay& play) {
    // Used both to place the bird and to start its path: follow() sets absolute positions, so a
    // different start would make the bird jump.
    const QPointF from(-230, -22.4);
    put(play, clubart::bird("#C8102E", "#8E0B20", 1, std::nullopt), from)
        ->run(follow(from, {-57, -67.2}, {57, 78.4}, {240, 33.6}, 1.6, true));
    play.panel.revealAll(0.5, 0.25);
}

void lion(const ClubPlay& play) {
    const QPointF at(-140, 4);
    const NodePtr head = put(play, clubart::lionHead(play.secondary, "#F2C14E"), at);
    head->setScale(0.2);
    // Grows a little past full size and settles back.
    head->run(Action::sequence({Action::scaleTo(1.1, 0.25), Action::scaleTo(1, 0.1)}));
    // Rings leave the head 0.2 s apart, each growing to six times its size as it fades. The last
    // is removed at 1.6 s.
    for (const double delay : {0.4, 0.6, 0.8}) {
        const NodePtr ring = put(play, scene::ShapeNode::circle(30, {.stroke = clubart::faded("#FFFFFF", 0.8), .lineWidth = 3}), at);
        ring->setAlpha(0);
        ring->run(Action::sequence({Action::wait(delay), Action::fadeIn(0),
                                    Action::group({Action::scaleTo(6, 0.8), Action::fadeOut(0.8)}), Action::removeFromParent()}));
    }
    play.sound(audio::SoundEffect::roar);
    play.panel.revealAll(0.5, 0.12);
    // Shakes the whole panel, letters included, for 6 × 0.08 = 0.48 s. Each swing is undone by the
    // next, so the panel ends where it was.
    play.panel.root->run(Action::sequence(
        {Action::wait(0.5), Action::repeat(Action::sequence({Action::moveBy(3, 0, 0.04), Action::moveBy(-3, 0, 0.04)}), 6)}));
}

void tower(const ClubPlay& play) {
    // The roof's colour is also the letters', and they lie on a white banner, so a white kit needs
    // another colour to be readable.
    const std::string roof = play.primary == "#FFFFFF" ? "#274488" : play.primary;
    put(play, clubart::tower("#E8E1D0", roof), {-140, -136})->run(yTo(-52, 0.45));
    // The rectangle begins at the node's own x = 0, so stretching its x scale unrolls it to the
    // right from -95, beside the tower, rather than from its middle. It starts at 0.5 s, once the
    // tower has risen.
    const NodePtr banner = put(play, scene::ShapeNode::rect(QRectF(0, -26, 235.6, 52), 6, clubart::inked("#FFFFFF", 2)), {-95, 8});
    banner->setXScale(0.01);
    banner->setZPosition(2);
    banner->run(Action::sequence({Action::wait(0.5), Action::scaleXTo(1, 0.4)}));
    for (std::size_t i = 0; i < count(play); ++i) recolour(letter(play, i), clubart::hex(roof));
    play.panel.revealAll(0.8, 0.1);
}

void eagle(const ClubPlay& play) {
    const QPointF from(230, 96);
    put(play, clubart::bird("#7A4A2A", "#5A3418", 1.5, "#FFFFFF"), from)
        ->run(followQuad(from, {0, -89.6}, {-250, 44.8}, 1.3, true));
    // The eagle crosses from right to left, so the last letter comes first: of five, the fifth
    // shows at 0.4 s and the first at 1.0. The loop's bound keeps the unsigned subtraction from
    // going below zero.
    for (std::size_t i = 0; i < count(play); ++i) play.panel.reveal(i, 0.4 + 0.15 * static_cast<double>(count(play) - 1 - i));
}

void bee(const ClubPlay& play) {
    const NodePtr flyer = put(play, clubart::bee(), {-220, 0});
    std::vector<Action> visits;
    for (std::size_t i = 0; i < count(play); ++i) {
        // The bee passes above the even letters and below the odd ones, which makes its path a
        // zigzag.
        const QPointF to = rest(play, i) + QPointF(0, i % 2 == 0 ? 30 : -30);
        visits.push_back(Action::moveTo(to.x(), to.y(), 0.28));
        visits.push_back(Action::wait(0.08));
        // A visit is 0.28 s of flight and 0.08 of hovering, 0.36 together, so letter i shows as
        // the bee finishes with it: the first at 0.36, the third at 1.08.
        play.panel.reveal(i, 0.36 * static_cast<double>(i + 1));
    }
    visits.push_back(Action::moveTo(230, 56, 0.4));
    flyer->run(Action::sequence(std::move(visits)));
    flyer->run(forever({Action::moveBy(0, 3, 0.05), Action::moveBy(0, -3, 0.05)}));
}

void peacock(const ClubPlay& play) {
    // The fan itself is white, so white eyes would vanish on it.
    const std::string eye = play.secondary == "#FFFFFF" ? "#1D428A" : play.secondary;
    const NodePtr fan = put(play, clubart::peacockFan("#FFFFFF", eye), {0, -56});
    // Nearly flat at first; the later scaling to full height opens the fan upwards or downwards
    // from its node's origin.
    fan->setYScale(0.01);
    fan->setZPosition(1);
    fan->run(Action::sequence({Action::wait(0.2), Action::scaleTo(1, 1, 0.5)}));
    for (std::size_t i = 0; i < count(play); ++i) recolour(letter(play, i), clubart::hex("#1D428A"));
    play.panel.revealAll(0.6, 0.12);
}

void claretBurst(const ClubPlay& play) {
    for (int k = 0; k < 16; ++k) {
        const NodePtr ray = put(play, scene::ShapeNode::rect(QRectF(0, -3, 60, 6), 3, clubart::filled(k % 2 == 0 ? "#6C1D45" : "#99D6EA")),
                                {0, 0});
        // Sixteen steps of 22.5 degrees make a full circle. Each ray's rectangle begins at the
        // node's origin, so it turns about its inner end and grows outwards, to 60 × 1.8 = 108
        // long.
        ray->setRotation(k / 16.0 * 2 * std::numbers::pi);
        ray->setXScale(0.01);
        ray->run(Action::sequence({Action::wait(0.15), Action::scaleXTo(1.8, 0.3), Action::fadeAlphaTo(0.3, 0.6)}));
    }
    play.panel.revealAll(0.35, 0.1);
}

void blackCat(const ClubPlay& play) {
    put(play, clubart::blackCat(), {-230, -16.8})
        ->run(Action::sequence({xTo(-140, 0.3), Action::rotateTo(-0.2, 0.1), Action::rotateTo(0, 0.1)}));
    // The scratches follow each other by 0.08 s, the first as the cat's paw swing is ending at
    // 0.5. They are rows of one slanted set: the rotation is shared and only y differs.
    for (const auto& [y, delay] : {std::pair{-19.0, 0.45}, std::pair{-3.0, 0.53}, std::pair{13.0, 0.61}}) {
        const NodePtr scratch = put(play, scene::ShapeNode::rect(QRectF(-104.5, y, 237.5, 6), 3, {.fill = clubart::faded("#FFFFFF", 0.85)}), {0, 0});
        scratch->setRotation(-0.2);
        scratch->setXScale(0.01);
        scratch->run(Action::sequence({Action::wait(delay), Action::scaleXTo(1, 0.12), Action::wait(0.4), Action::fadeOut(0.4)}));
    }
    play.panel.revealAll(0.8, 0.1);
}

void tigerPaw(const ClubPlay& play) {
    for (int k = 0; k < 4; ++k) {
        const NodePtr stripe = put(play, scene::ShapeNode::rect(QRectF(-380, -6, 760, 12), 6, clubart::filled(clubInk)),
                                   {-140.0 + 70 * k, 0});
        // The stripes are centred on their nodes, so they open both ways along the slant. They
        // start 0.1 s apart and the last is complete at 0.45, before the paw appears.
        stripe->setRotation(0.5);
        stripe->setXScale(0.01);
        stripe->setAlpha(0.85);
        stripe->run(Action::sequence({Action::wait(0.1 * k), Action::scaleXTo(1, 0.15)}));
    }
    const NodePtr paw = put(play, clubart::pawPrint("#F5A623"), {142, 14});
    paw->setScale(2.5);
    paw->setAlpha(0);
    paw->setZPosition(6);
    // Shrinking from 2.5 to 1 while it appears makes the paw seem to stamp down; it lands at 0.65
    // s, the time handed to revealAll.
    paw->run(Action::sequence({Action::wait(0.5), Action::group({Action::fadeIn(0.1), Action::scaleTo(1, 0.15)})}));
    play.panel.revealAll(0.65, 0.1);
}

void fox(const ClubPlay& play) {
    put(play, clubart::fox(), {-230, -19.6})->run(xTo(250, 1.1));
    // The letters trail the fox, which runs 480 in 1.1 s: it passes x = 0 at about 0.53 s and a
    // letter there shows at 190 / 380 + 0.2 = 0.7.
    for (std::size_t i = 0; i < count(play); ++i) play.panel.reveal(i, (rest(play, i).x() + 190) / 380 + 0.2);
}

} // namespace kobble::stage::clubplay
