/*
 * Builds sample views of the notch island, banners, boards, panels, menus and drop target, and
 * saves them as contact sheets to be looked at. Each helper returns one group of views for a given
 * context, and the single test lays those groups out on three sheets, once in light and once in
 * dark, which makes six PNG files. The only thing asserted is that each file was saved, so a
 * change in how a view looks does not fail here. The sample data is picked to put contrasting
 * forms side by side: short and long text, missing parts, negative scores.
 */
#include "scene/fixtures/ViewSheet.hpp"
#include "scene/fixtures/ViewTheme.hpp"
#include "scene/pets/ArtworkPetArtist.hpp"
#include "scene/views/banners/BannerView.hpp"
#include "scene/views/boards/NameStripView.hpp"
#include "scene/views/boards/ScoreBugView.hpp"
#include "scene/views/boards/ShowPanelView.hpp"
#include "scene/views/boards/TeamGoalBoardView.hpp"
#include "scene/views/island/NotchIslandContent.hpp"
#include "scene/views/island/NotchIslandHostView.hpp"
#include "scene/views/island/NotchIslandView.hpp"
#include "scene/views/menus/PetDropTargetView.hpp"
#include "scene/views/menus/PetMenuCardView.hpp"
#include "scene/views/kit/Frame.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

using render::Appearance;
using P = NotchIslandPresentation;

// The settled island for a model and presentation, its state kept alive by the view.
ViewPtr island(const ViewContext& context, const PetArtist& artist, std::optional<NotchIslandModel> model, P p) {
    // The body size is measured from real content and handed to the state by hand, before the
    // model and the presentation are set. Without a model there is nothing to measure, so the body
    // size keeps its default. The artist goes in as a plain pointer and must outlive the returned
    // view.
    auto state = std::make_shared<NotchIslandState>();
    state->setNotchSize(syntheticNotch);
    if (model) state->setBodySize(NotchIslandContent::make(context, *model)->sizeThatFits({}));
    state->setModel(model);
    state->setPresentation(p);
    return NotchIslandHostView::make(context, state, &artist);
}

// Walk is shown hidden, compact and expanded, so the three presentations can be compared on one
// model. The others cover different content: a symbol with progress, a pair of team codes, and a
// pet with progress but no symbol. The last entry is a bare NotchIslandView, made from a model and
// the notch width without a host or state.
std::vector<ViewPtr> islands(const ViewContext& context, const PetArtist& artist) {
    render::PetLook tabs;
    tabs.fur = "#E8A25C";
    const NotchIslandModel walk{.title = "Time for a walk", .detail = "Tabs is waiting by the door", .pet = tabs,
                                .mood = core::Mood::happy, .compact = "4:59", .compactDetail = "ROUND 2"};
    const NotchIslandModel flight{.title = "KB 212 to Lisbon", .detail = "Lands in 1 h 20 min",
                                  .symbol = "airplane", .progress = 0.62, .accent = "#74C69A"};
    const NotchIslandModel game{.title = "Kobble FC 2–1 Tabs United", .compact = "67'",
                                .label = std::vector<std::string>{"KOB", "TAB"}};
    const NotchIslandModel ringed{.title = "Focus", .progress = 0.3, .pet = tabs};
    return {island(context, artist, walk, P::hidden),   island(context, artist, walk, P::compact),
            island(context, artist, walk, P::expanded), island(context, artist, flight, P::compact),
            island(context, artist, flight, P::expanded), island(context, artist, game, P::compact),
            island(context, artist, ringed, P::compact), NotchIslandView::make(context, flight, syntheticNotch.width())};
}

// One banner per rig, plus one with empty text, which must still show a piece of cloth. The first
// has no colour of its own, so it shows the default cloth.
std::vector<ViewPtr> banners(const ViewContext& context) {
    return {BannerView::make(context, "Happy birthday Tabs", std::nullopt, {}),
            BannerView::make(context, "Go team", "#3DB36B", {.mirrored = true}),
            BannerView::make(context, "Welcome home", "#F6C445", {.hanging = true}),
            BannerView::make(context, "", "#E5484D", {})};
}

std::vector<ViewPtr> boards(const ViewContext& context) {
    // The away score is negative on purpose: the minus sign has to stay readable next to the dash
    // between the scores, as in 2–-1.
    ScoreBugView::Score score{.home = "KOB", .away = "TAB", .homeColor = "#FF9A62", .awayColor = "#3DB36B",
                              .homeScore = 2, .awayScore = -1, .flashColor = "#E5484D"};
    // A copy, so the first bug stays without side panels while this one gets a minute, a flash and
    // a note. Set the extra fields on the copy only, or the two pictures become the same.
    auto full = score;
    full.minute = "67'";
    full.flash = "GOAL";
    full.note = "VAR check";
    return {TeamGoalBoardView::make(context, {"GOAL!", "KOB", "2–1", "#FF9A62", "#FFFFFF"}),
            TeamGoalBoardView::make(context, {"TRY!", "TAB", "14–7", "#1B4D8C", "#F6C445"}),
            ScoreBugView::make(context, score),
            ScoreBugView::make(context, full),
            NameStripView::make(context, "REFEREE", "Gerald", "Match 12", "#F6C445"),
            NameStripView::make(context, "PUNDIT", std::nullopt, "Since 2019", "#151827"),
            NameStripView::make(context, "HOST", "Tabs", std::nullopt, "#FFFFFF")};
}

std::vector<ViewPtr> panels(const ViewContext& context) {
    // Only a title and a colour, which shows how the panel looks with its optional parts unset.
    auto fresh = std::make_shared<ShowPanelModel>("Snack quiz", "#FF9A62");
    auto asking = std::make_shared<ShowPanelModel>("Snack quiz", "#FF9A62");
    asking->setCaption("Question 3 of 5");
    asking->setBody("Which snack makes the loudest crunch when Tabs bites it?");
    asking->setOptions({{"a", "Carrot"}, {"b", "A biscuit left out overnight on the windowsill by the door"},
                        {"c", "Jelly"}});
    // Picked and right name option ids from the list above. They differ here so that one picture
    // holds a wrong pick, the right answer and an option that is neither. The picked one also has
    // the longest text.
    asking->setPicked("b");
    asking->setRight("a");
    asking->setScores({{"tabs", "Tabs", "3", true}, {"gerald", "Gerald", "1", false}});
    // Matches the caption: question 3 of 5 is 3 / 5 = 0.6.
    asking->setProgress(0.6);
    asking->setOnStop([] {});
    // The strings are taken by value and moved into the item. The action does nothing, since no
    // row is activated here.
    auto item = [](std::string id, std::string title, std::string symbol, PetMenuItem::Tone tone) {
        return PetMenuItem(std::move(id), std::move(title), std::move(symbol), tone, [] {});
    };
    // The middle group is empty, so the sheet shows how the card treats a group without rows
    // between two filled ones.
    const PetMenu menu("Tabs", {{item("walk", "Go for a walk", "figure.walk", PetMenuItem::Tone::normal),
                                 item("sleep", "Take a nap somewhere warm and quiet, away from the noise",
                                      "moon.zzz", PetMenuItem::Tone::normal)},
                                {},
                                {item("away", "Put away", "shippingbox", PetMenuItem::Tone::quiet)}});
    auto hover = std::make_shared<PetMenuModel>(std::string("walk"));
    auto pressed = PetMenuCardView::make(context, menu, std::make_shared<PetMenuModel>(std::string("walk")), false, nullptr);
    // This card's model starts at "walk" like the one above, and "sleep" is pressed on top of
    // that, so the picture has the two row states on different rows.
    pressed->setPressed("sleep");
    // A household pet's menu with the rows the application gives it, each with its own icon.
    const auto normal = PetMenuItem::Tone::normal;
    // Ten rows in groups of five, three, one and one; unlike the menu above, no group is empty.
    // Its model is default-constructed, so no row id is given to it.
    const PetMenu household("Mochi", {{item("pet", "Pet Mochi", "heart", normal),
                                       item("treat", "Give a treat", "fork.knife", normal),
                                       item("outfit", "Change outfit…", "tshirt", normal),
                                       item("profile", "Profile", "person.crop.circle", normal),
                                       item("room", "Make this screen Mochi's room", "rectangle.on.rectangle", normal)},
                                      {item("held.copied", "Hold what I copied", "doc.on.clipboard", normal),
                                       item("held.note", "Hold a note…", "note.text", normal),
                                       item("awake.start", "Sit up with the computer…", "cup.and.saucer", normal)},
                                      {item("comfort.on", "Make Mochi my comfort pet", "heart.circle", normal)},
                                      {item("home", "Send home for an hour", "house", PetMenuItem::Tone::quiet)}});
    return {ShowPanelView::make(context, fresh), ShowPanelView::make(context, asking),
            PetMenuCardView::make(context, menu, hover, false, nullptr), pressed,
            PetMenuCardView::make(context, household, std::make_shared<PetMenuModel>(), false, nullptr)};
}

std::vector<ViewPtr> dropTargets(const ViewContext& context) {
    std::vector<ViewPtr> out;
    // The same target with its model's flag off and then on. The fixed 130 by 150 frame gives both
    // the same space, which makes the two states easy to compare.
    for (const bool over : {false, true})
        out.push_back(Frame::make(PetDropTargetView::make(context, std::make_shared<DropTargetModel>(over), "Hold this?"),
                                  {.width = 130, .height = 150}));
    return out;
}

TEST(OverlayPictures, IslandBannersBoardsPanelsAndMenus) {
    // Declared outside the loop because the island views receive its address; it has to live until
    // the last sheet has been drawn.
    const ArtworkPetArtist artist;
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        const ViewContext context = test::viewContext(appearance);
        const bool dark = appearance == Appearance::dark;
        // EXPECT rather than ASSERT, so one sheet that cannot be saved does not keep the others
        // from being written.
        EXPECT_TRUE(test::saveArtifact(test::viewSheet({islands(context, artist)}, appearance, 3),
                                       dark ? "views-island-dark.png" : "views-island-light.png"));
        EXPECT_TRUE(test::saveArtifact(test::viewSheet({banners(context), boards(context)}, appearance, 3),
                                       dark ? "views-boards-dark.png" : "views-boards-light.png"));
        EXPECT_TRUE(test::saveArtifact(test::viewSheet({panels(context), dropTargets(context)}, appearance, 3),
                                       dark ? "views-menus-dark.png" : "views-menus-light.png"));
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
