#include "render/props/PoliceArt.hpp"
#include "scene/fixtures/Gui.hpp"
#include "scene/fixtures/StagePicture.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/police/PoliceProps.hpp"
#include "scene/police/PoliceVehicleRig.hpp"
#include "scene/stage/StageScene.hpp"
#include "scene/textures/PetCanvas.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

using content::OfficerRank;
using content::PoliceVehicle;
using core::Kind;

// The police at work as a user sees it: a car and a truck parked facing each other with their
// crews out at the exits, a helicopter with its pilot, and a pet on the time-out stool by a sign.
TEST(PoliceVehicleRig, PictureOfThePoliceSceneWithVehiclesAndCrews) {
    test::ensureGuiApplication();
    const QSizeF size(960, 360);
    ArtworkPetArtist artist;
    TextureCache cache([&](const PetPicture& p, double s, double k) { return PetCanvas::image(artist, p, s, k); });
    auto scene = StageScene::make(size);
    constexpr double ground = 30;
    constexpr double pet = 56;

    const auto officer = [&](Kind kind, content::OfficerRank rank, double x, double y, bool left) {
        content::PoliceOfficer o;
        o.kind = kind;
        o.rank = rank;
        auto sprite = PetSprite::make(core::Uuid::random(), render::PoliceArt::crewLook(o), pet, cache, artist);
        sprite->setBackingScale(1);
        sprite->setFacingLeft(left);
        sprite->setPosition({x, y});
        sprite->setZPosition(2); // out of the vehicle, in front of it
        scene->zida().addChild(sprite);
        return sprite;
    };

    std::vector<PoliceVehicleRig> rigs;
    rigs.reserve(3); // the rigs are held by reference below
    const auto park = [&](content::PoliceVehicle kind, double width, double x, double y,
                          bool left) -> PoliceVehicleRig& {
        auto& rig = rigs.emplace_back(PoliceVehicleRig::make(kind, width));
        rig.root()->setPosition({x, y});
        rig.face(left);
        scene->zida().addChild(rig.root());
        rig.start(false);
        return rig;
    };
    auto& car = park(content::PoliceVehicle::car, 200, 150, ground, false);
    auto& truck = park(content::PoliceVehicle::truck, 230, 470, ground, true);
    auto& chopper = park(content::PoliceVehicle::chopper, 200, 790, 190, true);
    const Kind kinds[] = {Kind::dog, Kind::panda, Kind::fox, Kind::bunny, Kind::owl};
    const content::OfficerRank ranks[] = {content::OfficerRank::officer, content::OfficerRank::sergeant,
                                          content::OfficerRank::officer, content::OfficerRank::judge,
                                          content::OfficerRank::officer};
    std::size_t n = 0;
    for (const double exit : car.exits()) officer(kinds[n], ranks[n], car.point(exit), ground - 4, false), ++n;
    for (const double exit : truck.exits()) officer(kinds[n], ranks[n], truck.point(exit), ground - 4, true), ++n;
    auto pilot = officer(Kind::parrot, content::OfficerRank::pilot, chopper.point(chopper.seat()->x()),
                         190 + chopper.seat()->y() - 0.2 * pet, true);

    auto stool = PoliceProps::stool(60);
    stool->setPosition({700, ground});
    scene->zida().addChild(stool);
    auto culprit = PetSprite::make(core::Uuid::random(), {Kind::raccoon, "#9AA0A8"}, pet, cache, artist);
    culprit->setBackingScale(1);
    culprit->setPosition({700, ground + PoliceProps::seatHeight(60) - 4});
    culprit->setPose(core::Pose::sit, core::Mood::sad);
    scene->zida().addChild(culprit);
    auto sign = PoliceProps::sign(90, "TIME OUT");
    sign->setPosition({800, ground});
    scene->zida().addChild(sign);

    scene->update(0);
    scene->update(0.1); // red lit on every bar, the rotor part-way through its turn

    const QImage overlay = test::saveOverBackdrop(*scene, Backdrop::sunset, "police_scene.png");

    // The car's white body and its blue stripe, at their places.
    const auto pixel = [&](double x, double y) { return overlay.pixelColor(static_cast<int>(x), static_cast<int>(size.height() - y)); };
    EXPECT_EQ(pixel(150 + 2 * 20, ground + 2 * 30), QColor(0xF4, 0xF6, 0xFA));
    EXPECT_EQ(pixel(150 - 2 * 5, ground + 2 * 16), QColor(0x2F, 0x4A, 0x87));
    EXPECT_EQ(pixel(700, ground + 0.6 * 68).alpha(), 255); // the stool's seat
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
