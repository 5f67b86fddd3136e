/*
 * Drives the share sheet and the moment sheet in a window, pressing controls by name and reading
 * back the models, the saved files, the clipboard and the text on screen. The fixture's desk
 * stands in for the save panel, the video renderer and the mail program: a test sets the answer
 * first, clicks, then looks at what was recorded. A render stays pending until the test finishes
 * it by its index in videos.starts, and the events must be run afterwards before the sheet shows
 * the result. Those records grow through a test, so the expected counts include the earlier steps.
 * The playback tests need a video that really decodes, made with the ffmpeg program, and some
 * checks read Linux's /proc.
 */
#include "app/fixtures/ModelFakes.hpp"
#include "core/fixtures/Patience.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "brain/fixtures/BrainFixture.hpp"
#include "core/text/Graphemes.hpp"
#include "share/fixtures/MomentReels.hpp"
#include "ui/fixtures/PanelOnScreen.hpp"
#include "ui/fixtures/PetsOnScreen.hpp"
#include "ui/fixtures/SheetsDesk.hpp"
#include "ui/fixtures/ShippedContent.hpp"
#include "ui/share/LoopingVideo.hpp"
#include "ui/share/ShareViews.hpp"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes. A file that can't be opened gives an empty string, so a
// comparison with expected text fails instead of throwing.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The files under `folder` this process holds open.
std::vector<fs::path> openUnder(const fs::path& folder) {
    std::vector<fs::path> open;
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
        // A descriptor may be gone by the time its link is read. The error code keeps that from
        // throwing, and the entry is passed over. A file deleted while still open is listed under
        // its old path with a suffix, so it still counts as held.
        std::error_code unreadable;
        const fs::path file = fs::read_symlink(fd.path(), unreadable);
        if (!unreadable && file.string().starts_with(folder.string())) open.push_back(file);
    }
    return open;
}

// Runs each test once for every look it is instantiated with. The look picks the appearance and
// the reading direction, and its name ends up in the names of the kept pictures.
struct SheetsOnScreen : ::testing::TestWithParam<test::ScreenLook>, test::SheetsDesk {
    SheetsOnScreen() : SheetsDesk(GetParam().appearance, GetParam().rightToLeft) {}

    // Returns whether the control could be pressed, and settles in either case, so that callers
    // can check the screen and the models straight away.
    bool click(const QString& name) {
        const bool clicked = screen.press(name);
        screen.settle();
        return clicked;
    }
    // A switch flips where a user clicks it: on its track.
    bool flip(const QString& name) {
        QQuickItem* toggle = screen.find(name);
        // The track is looked up inside the named switch, because that name belongs to the parts
        // of a switch and not to one switch on the sheet. A missing switch gives false without a
        // click.
        const bool clicked = toggle && screen.click("toggleTrack", Qt::LeftButton, toggle);
        screen.settle();
        return clicked;
    }
    QVariantMap shareView() const { return share.view(); }
    QVariantMap momentView() const { return moment.view(); }
    std::string name(const std::string& what) const { return what + "-" + GetParam().name; }
    // Where the sheets put files they prepare. Tests expect it to be empty again once the sheet
    // has closed.
    fs::path shareFolder() const { return fs::path(runtime.path().toStdString()) / "Kobble" / "share"; }
    // Makes the save panel answer with a path in the test's own folder. The other answers used
    // below are nullopt, for a cancelled panel, and an unexpected error, for a desktop that has no
    // panel.
    void chooseSave(const std::string& file) {
        chooser.answer = std::optional<std::string>((fs::path(saves.path().toStdString()) / file).string());
    }
    // A second of H.264 in an MPEG-4 file, as the writer makes them, by the ffmpeg program.
    std::string playableVideo() const {
        // Made outside shareFolder(), so this file can't disturb the checks on what that folder
        // holds.
        const QString made = QDir(saves.path()).filePath("made.mp4");
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=216x384:rate=30:duration=1",
                                "-c:v", "libx264", "-pix_fmt", "yuv420p", made});
        const bool finished = ffmpeg.waitForFinished(60'000);
        // A function that returns a value can't use ASSERT, so a missing or failing ffmpeg is
        // recorded here and the caller goes on with whatever bytes there are.
        EXPECT_TRUE(finished && ffmpeg.exitCode() == 0) << ffmpeg.readAllStandardError().toStdString();
        return contents(made.toStdString());
    }
    LoopingVideo* preview() const { return qobject_cast<LoopingVideo*>(screen.find("video")); }
    // Needs the preview to be on screen, as it is dereferenced unchecked. The player is searched
    // for among the preview's children on each call, so the pointer isn't kept from one step to
    // the next.
    const QMediaPlayer* player() const { return preview()->findChild<QMediaPlayer*>(); }
    // The preview's source as a file; empty while it plays nothing.
    fs::path playing() const {
        LoopingVideo* video = preview();
        return video ? fs::path(video->source().toLocalFile().toStdString()) : fs::path();
    }
    // Runs the events until the preview shows a frame of what it plays.
    bool framesShow() const {
        return QTest::qWaitFor(
            [this] {
                // Both are needed: the player can report that it is playing before a first frame
                // has reached the preview. If that doesn't happen within 20 seconds the wait
                // returns false.
                return player()->playbackState() == QMediaPlayer::PlayingState && preview()->frameShown();
            },
            20'000);
    }
};

TEST_P(SheetsOnScreen, TheShareSheetSwitchesFormatAndLink) {
    ASSERT_TRUE(showShare(episode.id));
    EXPECT_EQ(screen.text("title"), "Share episode 7");
    ASSERT_NE(screen.find("previewCard"), nullptr);
    EXPECT_EQ(share.preview().size(), QSize(1080, 1920));
    EXPECT_EQ(screen.find("clipBadge"), nullptr);
    screen.keep(name("share-sheet"));

    // The segments are told apart by index: 0 is the story picture the sheet opens on, 1 the
    // weekly card and 2 the clip.
    ASSERT_TRUE(click("segment-1"));
    EXPECT_EQ(shareView().value("format").toInt(), ShareSheetModel::weekly);
    EXPECT_EQ(share.preview().size(), QSize(1080, 1350));
    EXPECT_EQ(screen.text("save"), "Save image");
    screen.keep(name("share-sheet-weekly"));

    ASSERT_TRUE(click("segment-2"));
    EXPECT_NE(screen.find("clipBadge"), nullptr);
    EXPECT_EQ(screen.text("save"), "Save clip");

    // The link switch redraws the card without its link line.
    const QImage withLink = share.preview();
    // withLink is a value of its own, so it still holds the old picture after the redraw and the
    // comparison below is between pixels.
    ASSERT_TRUE(flip("addLink"));
    EXPECT_FALSE(shareView().value("addLink").toBool());
    EXPECT_NE(share.preview(), withLink);
    screen.keep(name("share-sheet-clip"));
}

TEST_P(SheetsOnScreen, TheShareSheetSavesThePictureWhereTheUserChose) {
    ASSERT_TRUE(showShare(episode.id));
    chooser.answer = std::nullopt; // cancelled
    ASSERT_TRUE(click("save"));
    // A cancelled panel still counts as asked, but it leaves no status and marks no episode.
    ASSERT_EQ(chooser.asked.size(), 1u);
    EXPECT_EQ(chooser.asked[0].suggestedName, "Kobble episode.png");
    EXPECT_EQ(chooser.asked[0].filters.at(0).patterns, std::vector<std::string>{"*.png"});
    EXPECT_EQ(screen.find("status"), nullptr);
    EXPECT_TRUE(marked.empty());

    chooseSave("card.png");
    ASSERT_TRUE(click("save"));
    const QImage saved(QString::fromStdString(*chooser.answer.value()));
    EXPECT_EQ(saved.size(), QSize(1080, 1920));
    EXPECT_EQ(screen.text("status"), "Saved.");
    // The episode is marked once the picture has been written, not when the panel opens: the
    // cancelled attempt above left the list empty.
    EXPECT_EQ(marked, std::vector<core::Uuid>{episode.id});

    // Weekly is the household's, a fresh name, and nothing is said of it yet; a folder that is gone
    // fails with a note.
    ASSERT_TRUE(click("segment-1"));
    EXPECT_EQ(screen.find("status"), nullptr) << "the story's Saved. said of the week";
    chooser.answer =
        std::optional<std::string>((fs::path(saves.path().toStdString()) / "gone" / "w.png").string());
    // The answer names a folder that was never created, so the panel succeeds and it is the
    // writing that fails.
    ASSERT_TRUE(click("save"));
    EXPECT_EQ(chooser.asked.back().suggestedName, "Kobble week.png");
    EXPECT_EQ(screen.text("status"), "Couldn't save the picture there.");
}

TEST_P(SheetsOnScreen, WithoutASavePanelThePictureAndTheClipGoToDocuments) {
    ASSERT_TRUE(showShare(episode.id));
    // Unlike a cancelled panel, an unavailable one doesn't end the save: the file goes to the
    // documents folder under its suggested name, and the folder is shown to the user.
    chooser.answer = std::unexpected(app::FileChooserError::unavailable);
    const fs::path folder = documents.path().toStdString();
    const auto said = [&](const std::string& file) {
        return QString::fromStdString("Saved “" + file + "” in " + folder.filename().string() + ".");
    };
    // The desk records what was revealed as a file URL, so the expected path is turned into one
    // before comparing.
    const auto shown = [&](const std::string& file) {
        return QUrl::fromLocalFile(QString::fromStdString((folder / file).string())).toString().toStdString();
    };

    ASSERT_TRUE(click("save"));
    EXPECT_EQ(QImage(QString::fromStdString((folder / "Kobble episode.png").string())).size(), QSize(1080, 1920));
    EXPECT_EQ(screen.text("status"), said("Kobble episode.png"));
    EXPECT_EQ(revealed, std::vector<std::string>{shown("Kobble episode.png")});
    EXPECT_EQ(marked, std::vector<core::Uuid>{episode.id});

    ASSERT_TRUE(click("segment-2"));
    ASSERT_TRUE(click("save"));
    ASSERT_EQ(videos.starts.size(), 1u);
    // The third argument becomes the content of the rendered file. Any text will do here, since
    // the clip is just copied and never played.
    videos.finish(0, true, "the clip");
    screen.settle();
    EXPECT_EQ(contents(folder / "Kobble episode.mp4"), "the clip");
    EXPECT_EQ(screen.text("status"), said("Kobble episode.mp4"));
    EXPECT_EQ(revealed.back(), shown("Kobble episode.mp4"));
}

TEST_P(SheetsOnScreen, TheClipIsMadeOffTheMainThreadThenSaved) {
    ASSERT_TRUE(showShare(episode.id));
    ASSERT_TRUE(click("segment-2"));
    chooseSave("clip.mp4");
    ASSERT_TRUE(click("save"));
    ASSERT_EQ(videos.starts.size(), 1u);
    EXPECT_EQ(videos.starts[0].file.filename(), "Kobble episode.mp4");
    // The clip is rendered in a folder of its own beneath the share folder, as in
    // share/<folder>/Kobble episode.mp4, so the file can keep the plain name that the user will
    // see.
    EXPECT_EQ(videos.starts[0].file.parent_path().parent_path(), shareFolder());
    EXPECT_EQ(screen.text("save"), "Rendering…");
    EXPECT_EQ(screen.text("moreWays"), "Getting it ready…");
    EXPECT_FALSE(screen.find("save")->isEnabled());
    // For a clip the panel comes after the render, so it hasn't been asked yet. A picture asks as
    // soon as save is clicked.
    EXPECT_TRUE(chooser.asked.empty());
    screen.keep(name("share-sheet-rendering"));

    videos.finish(0, true, "the clip");
    screen.settle();
    ASSERT_EQ(chooser.asked.size(), 1u);
    EXPECT_EQ(chooser.asked[0].suggestedName, "Kobble episode.mp4");
    EXPECT_EQ(contents(*chooser.answer.value()), "the clip");
    EXPECT_EQ(screen.text("status"), "Saved.");
    EXPECT_EQ(screen.text("save"), "Save clip");

    // A render that fails says so and opens no panel.
    ASSERT_TRUE(flip("addLink"));
    ASSERT_TRUE(click("save"));
    // The link switch was flipped after the first clip, and save now starts a second render, with
    // index 1.
    ASSERT_EQ(videos.starts.size(), 2u);
    videos.finish(1, false);
    screen.settle();
    // Still the one request from the successful save above.
    EXPECT_EQ(chooser.asked.size(), 1u);
    EXPECT_EQ(screen.text("status"), "Couldn't render the clip.");
    EXPECT_TRUE(screen.find("save")->isEnabled());
}

TEST_P(SheetsOnScreen, MoreWaysToSharePutsThePreparedFileOnTheClipboard) {
    // Without an episode the sheet shows a sample, and its title carries no episode number.
    ASSERT_TRUE(showShare(std::nullopt));
    EXPECT_EQ(screen.text("title"), "Share");
    ASSERT_TRUE(click("moreWays"));
    // A copy, so the path stays at hand for the checks below after the sheet itself has dropped
    // its prepared file.
    const auto prepared = share.prepared();
    ASSERT_TRUE(prepared);
    EXPECT_EQ(prepared->filename(), "Kobble episode.png");
    EXPECT_TRUE(marked.empty()) << "the sample shown in its place is not marked";
    // The clipboard owns this object and may replace it at the next copy, so later steps ask for
    // the clipboard's data again.
    const QMimeData* pasted = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(pasted, nullptr);
    // The clipboard carries the file as a URL and the caption with the link as text, so both kinds
    // of paste target find something.
    ASSERT_EQ(pasted->urls().size(), 1);
    EXPECT_EQ(pasted->urls()[0].toLocalFile().toStdString(), prepared->string());
    EXPECT_EQ(pasted->text(), "my desktop pets have beef again https://kobble.test/?ref=share");
    ASSERT_TRUE(click("showInFolder"));
    ASSERT_EQ(revealed.size(), 1u);
    EXPECT_EQ(QUrl(QString::fromStdString(revealed[0])).toLocalFile().toStdString(), prepared->string());
    screen.keep(name("share-sheet-prepared"));

    // A change of format drops the prepared file; the copied link goes whatever the switch says.
    ASSERT_TRUE(click("segment-1"));
    // The sheet forgets the file here but leaves it on disk: it still exists just before the sheet
    // closes, and closing removes it.
    EXPECT_FALSE(share.prepared());
    EXPECT_NE(screen.find("moreWays"), nullptr);
    ASSERT_TRUE(flip("addLink"));
    ASSERT_TRUE(click("copyLink"));
    // The link was switched off just above, which takes it off the card and out of the caption
    // text but not out of this button.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://kobble.test/?ref=share");
    EXPECT_EQ(screen.text("status"), "Link copied.");

    // The files go with the sheet.
    EXPECT_TRUE(fs::exists(*prepared));
    closeAll();
    EXPECT_FALSE(fs::exists(*prepared));
    EXPECT_TRUE(fs::is_empty(shareFolder()));
}

// Send by email hands the prepared file, the picture or the moment's video, to the desktop's mail
// program, and the sheet says whether one took it.
TEST_P(SheetsOnScreen, SendByEmailAttachesThePreparedFileToANewMail) {
    ASSERT_TRUE(showShare(std::nullopt));
    EXPECT_EQ(screen.find("email"), nullptr) << "only once a file is prepared";
    ASSERT_TRUE(click("moreWays"));
    const auto prepared = share.prepared();
    ASSERT_TRUE(prepared);
    // Taken comes first and refused second, so the second status has to replace the first one and
    // can't be left over from it.
    for (const bool taken : {true, false}) {
        mailTaken = taken;
        ASSERT_TRUE(click("email"));
        ASSERT_FALSE(emailed.empty());
        EXPECT_EQ(emailed.back(), *prepared);
        EXPECT_EQ(screen.text("status"), taken ? "Your mail program has the file attached to a new mail."
                                               : "No mail program took the file. Copy it or show it in its folder instead.");
    }
    // A refused mail was handed over too, which makes two.
    EXPECT_EQ(emailed.size(), 2u);
    closeAll();

    ASSERT_TRUE(showMoment(share::test::reel(share::test::chase(2))));
    ASSERT_TRUE(click("moreWays"));
    ASSERT_EQ(videos.starts.size(), 1u);
    // A moment has no file until its video is made, so email can be offered only after this render
    // ends. The sample picture above needed no render.
    videos.finish(0, true, "story video");
    screen.settle();
    // The loop above left this false.
    mailTaken = true;
    ASSERT_TRUE(click("email"));
    ASSERT_EQ(emailed.size(), 3u);
    EXPECT_EQ(emailed.back(), videos.starts[0].file);
    EXPECT_EQ(screen.text("status"), "Your mail program has the file attached to a new mail.");
}

TEST_P(SheetsOnScreen, ALongCaptionIsCutWholeAndGoesWithTheFile) {
    ASSERT_TRUE(showShare(episode.id));
    QString thumbs;
    // Each round adds one character as a reader sees it, yet two code points: a thumb and its skin
    // tone. That is four UTF-16 units, so 300 of them make a string of 1200. A limit counted in
    // units could cut between the two.
    for (int i = 0; i < 300; ++i)
        thumbs += QString::fromUtf8("👍🏽");
    QQuickItem* caption = screen.find("caption");
    ASSERT_NE(caption, nullptr);
    // The field starts with a caption of its own. It is emptied and given the focus first, because
    // the key presses go to the window and reach whichever item has the focus.
    caption->setProperty("text", QString());
    caption->forceActiveFocus();
    for (const char c : std::string("so much beef")) QTest::keyClick(screen.window, c);
    screen.settle();
    EXPECT_EQ(shareView().value("caption").toString(), "so much beef");
    // Set on the model directly, past the text field, so the limit is checked in the model itself.
    share.setCaption(thumbs);
    const std::string cut = shareView().value("caption").toString().toStdString();
    EXPECT_EQ(core::graphemeCount(cut), ShareSheetModel::captionGraphemes);
    // Compared as UTF-8 bytes: the cut caption must be an unchanged beginning of the long one.
    EXPECT_TRUE(thumbs.toStdString().starts_with(cut));
    EXPECT_TRUE(cut.ends_with("👍🏽")) << "no skin tone is cut from its thumb";
    ASSERT_TRUE(click("moreWays"));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text().toStdString(),
              cut + " https://kobble.test/?ref=share");
}

TEST_P(SheetsOnScreen, WithoutADomainThereIsNoLink) {
    // Done before the sheet is shown, so the sheet is built without a domain from the start.
    domain.reset();
    ASSERT_TRUE(showShare(episode.id));
    QQuickItem* link = screen.find("addLink");
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->isEnabled());
    // Disabled isn't enough: the switch must also read as off, or it would promise a link that
    // isn't in the text.
    EXPECT_FALSE(link->property("checked").toBool());
    EXPECT_EQ(screen.find("copyLink"), nullptr);
    ASSERT_TRUE(click("moreWays"));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text(), "my desktop pets have beef again");
}

TEST_P(SheetsOnScreen, TheMomentSheetRendersOnceForEachChoiceAndSaves) {
    ASSERT_TRUE(showMoment(share::test::reel(share::test::chase(2))));
    EXPECT_EQ(screen.text("momentTitle"), "What a chase");
    // The key names the choices a video is made for: format, backdrop and the two switches. Its
    // last part is the link, as flipping addLink below turns the last true into false.
    EXPECT_EQ(moment.key(), "story-night-true-true") << "the sheet starts on the stored backdrop";
    EXPECT_EQ(moment.poster().size(), QSize(1080, 1920));
    screen.keep(name("moment-sheet"));

    ASSERT_TRUE(click("segment-1"));
    ASSERT_TRUE(click("backdrop-sunset"));
    // The backdrop is stored as soon as it is picked, without waiting for a save.
    EXPECT_EQ(storedBackdrop, scene::Backdrop::sunset);
    EXPECT_EQ(moment.poster().size(), QSize(1080, 1080));
    ASSERT_TRUE(flip("addLink"));
    EXPECT_EQ(moment.key(), "square-sunset-true-false");

    chooseSave("moment.mp4");
    ASSERT_TRUE(click("save"));
    ASSERT_EQ(videos.starts.size(), 1u);
    // The working file carries the key, so videos for different choices have different names. The
    // name suggested to the user further down is the friendlier one with the format in brackets.
    EXPECT_EQ(videos.starts[0].file.filename(), "Kobble moment square-sunset-true-false.mp4");
    // Reports half the work done, as a renderer would while it runs. The sheet shows its progress
    // once the events have run.
    videos.starts[0].progress(0.5);
    screen.settle();
    EXPECT_NE(screen.find("making"), nullptr);
    EXPECT_EQ(screen.text("save"), "Making the video…");
    screen.keep(name("moment-sheet-making"));
    videos.finish(0, true, "square video");
    screen.settle();
    ASSERT_EQ(chooser.asked.size(), 1u);
    EXPECT_EQ(chooser.asked[0].suggestedName, "Kobble moment (square).mp4");
    EXPECT_EQ(contents(*chooser.answer.value()), "square video");
    EXPECT_EQ(screen.text("status"), "Saved.");

    // The same choices again: the panel at once, nothing rendered.
    ASSERT_TRUE(click("save"));
    // The count stays at 1 while the panel is asked a second time, so the kept video was used.
    EXPECT_EQ(videos.starts.size(), 1u);
    EXPECT_EQ(chooser.asked.size(), 2u);
    ASSERT_NE(screen.find("copyFile"), nullptr);
    ASSERT_TRUE(click("copyFile"));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text(), "") << "the link is off";
}

TEST_P(SheetsOnScreen, AVideoFinishedAfterTheChoicesChangedIsKeptForItsOwnChoices) {
    ASSERT_TRUE(showMoment(share::test::reel(share::test::chase(1))));
    ASSERT_TRUE(click("moreWays"));
    ASSERT_EQ(videos.starts.size(), 1u);
    ASSERT_TRUE(flip("captions")); // changed while it renders
    // The render was started as story-night-true-true, but the captions have been switched off
    // since. The result must be filed under the key it was started with, not under the current
    // one.
    videos.finish(0);
    screen.settle();
    EXPECT_FALSE(moment.rendered()) << "made for the captions";
    EXPECT_NE(screen.find("moreWays"), nullptr);
    ASSERT_TRUE(flip("captions"));
    // With the captions back on the key is story-night-true-true again, and the finished video is
    // found without a new render.
    ASSERT_TRUE(moment.rendered());
    EXPECT_EQ(moment.rendered()->filename(), "Kobble moment story-night-true-true.mp4");

    // Closing the sheet cancels a render and removes what it made.
    ASSERT_TRUE(click("segment-1"));
    ASSERT_TRUE(click("moreWays"));
    ASSERT_EQ(videos.starts.size(), 2u);
    closeAll();
    // The renderer's flag is read through a pointer after the sheet has closed. False means that
    // the pending render was told to stop.
    EXPECT_FALSE(*videos.starts[1].running);
    // Covers the finished first video as well as whatever the stopped second render had begun.
    EXPECT_TRUE(fs::is_empty(shareFolder()));
}

TEST_P(SheetsOnScreen, AFailedMomentVideoSaysSo) {
    ASSERT_TRUE(showMoment(share::test::reel(share::test::chase(1))));
    ASSERT_TRUE(click("save"));
    videos.finish(0, false);
    screen.settle();
    EXPECT_EQ(screen.text("status"), "Couldn't make the video.");
    // A failed render never gets as far as the save panel, and the save button is usable again for
    // another try.
    EXPECT_TRUE(chooser.asked.empty());
    EXPECT_TRUE(screen.find("save")->isEnabled());
}

TEST_P(SheetsOnScreen, TheMadeVideoLoopsOverItsStillAndLetsGoOfItsFileOnClose) {
    ASSERT_TRUE(showMoment(share::test::reel(share::test::chase(1))));
    // playing() gives an empty path both without a preview and with one that has no source. This
    // rules out the first case for the check below.
    ASSERT_NE(preview(), nullptr);
    ASSERT_TRUE(click("moreWays"));
    EXPECT_EQ(playing(), fs::path()) << "nothing plays while the video is made";
    // Real video bytes are needed here, because the preview has to decode them before it shows a
    // frame.
    videos.finish(0, true, playableVideo());
    screen.settle();
    const fs::path made = videos.starts[0].file;
    EXPECT_EQ(playing(), made);
    ASSERT_TRUE(framesShow());
    EXPECT_EQ(screen.find("poster"), nullptr) << "the still goes once the video shows";
    EXPECT_TRUE(preview()->source().isLocalFile());
    screen.keep(name("moment-sheet-playing"));

    // Other choices show their still; coming back plays the kept video again, made once.
    ASSERT_TRUE(flip("captions"));
    // The still for the new choices replaces the video at once, and the player's source is emptied
    // with it.
    EXPECT_EQ(playing(), fs::path());
    EXPECT_NE(screen.find("poster"), nullptr);
    ASSERT_TRUE(flip("captions"));
    EXPECT_EQ(playing(), made);
    ASSERT_TRUE(framesShow());
    EXPECT_EQ(videos.starts.size(), 1u);

    // Shows that openUnder() does see the player's file. Without this, the check after closing
    // would pass even if it could never find anything.
    EXPECT_FALSE(openUnder(shareFolder()).empty()) << "the player reads the file";
    closeAll();
    // Deleting an open file succeeds on Linux, so an empty folder alone wouldn't show that the
    // player had let go of it.
    EXPECT_TRUE(openUnder(shareFolder()).empty());
    EXPECT_TRUE(fs::is_empty(shareFolder()));
}

TEST_P(SheetsOnScreen, UnderReduceMotionTheVideoWaitsForPlayAndNothingPlaysWhileHidden) {
    // Set before the sheet is shown, so it holds when the video is ready to start.
    reduceMotion = true;
    ASSERT_TRUE(showMoment(share::test::reel(share::test::chase(1))));
    ASSERT_TRUE(click("moreWays"));
    videos.finish(0, true, playableVideo());
    screen.settle();
    const fs::path made = videos.starts[0].file;
    EXPECT_EQ(playing(), made);
    // framesShow() would time out here, since it also waits for the playing state, and the video
    // is meant to stay paused on its first frame.
    ASSERT_TRUE(QTest::qWaitFor([this] { return preview()->frameShown(); }, kobble::test::patienceMs))
        << "its first frame shows";
    EXPECT_EQ(player()->playbackState(), QMediaPlayer::PausedState);
    EXPECT_EQ(screen.find("poster"), nullptr);
    EXPECT_EQ(screen.text("playPause"), "Play");
    screen.keep(name("moment-sheet-paused"));

    ASSERT_TRUE(click("playPause"));
    EXPECT_EQ(player()->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_EQ(screen.text("playPause"), "Pause");

    // Asked again at the next change of choices: without it the video plays at once, and pauses
    // on the same control without letting go of its file.
    reduceMotion = false;
    // Switching the captions off and on again leaves the kept video and returns to it, which makes
    // the sheet ask about motion once more.
    ASSERT_TRUE(flip("captions"));
    EXPECT_EQ(screen.find("playPause"), nullptr) << "a still has nothing to play";
    ASSERT_TRUE(flip("captions"));
    EXPECT_EQ(playing(), made);
    EXPECT_EQ(player()->playbackState(), QMediaPlayer::PlayingState);

    screen.window->showMinimized();
    screen.settle();
    // Out of sight, the preview gives up its source and the player stops. That goes further than a
    // pause, which keeps the file and the frame, as the end of this test shows.
    EXPECT_EQ(playing(), fs::path());
    EXPECT_EQ(player()->playbackState(), QMediaPlayer::StoppedState);
    screen.window->hide();
    screen.settle();
    EXPECT_EQ(playing(), fs::path());
    screen.window->show();
    screen.settle();
    // Shown again, the preview picks up the same file and starts without a click on the play
    // control.
    EXPECT_EQ(playing(), made);
    ASSERT_TRUE(framesShow());

    ASSERT_TRUE(click("playPause"));
    EXPECT_EQ(player()->playbackState(), QMediaPlayer::PausedState);
    EXPECT_EQ(playing(), made);
    EXPECT_TRUE(preview()->frameShown());
    EXPECT_EQ(screen.text("playPause"), "Play");
}

TEST_P(SheetsOnScreen, AVideoThePlayerCannotReadLeavesTheStill) {
    ASSERT_TRUE(showMoment(share::test::reel(share::test::chase(1))));
    ASSERT_TRUE(click("moreWays"));
    // The render counts as a success, so the sheet accepts the file, and it is the player that
    // can't read it.
    videos.finish(0, true, "not a video");
    screen.settle();
    ASSERT_EQ(playing(), videos.starts[0].file);
    // Media is loaded in the background, so the player's verdict has to be waited for. Checking
    // frameShown() straight away would pass before the player had tried.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return player()->mediaStatus() == QMediaPlayer::InvalidMedia; }, kobble::test::patienceMs));
    EXPECT_FALSE(preview()->frameShown());
    EXPECT_NE(screen.find("poster"), nullptr);
}

// The look's name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Looks, SheetsOnScreen, ::testing::ValuesIn(test::screenLooks),
                         [](const auto& info) { return info.param.name; });

// Whether this process has mapped the video player's module.
bool playerMapped() {
    // Linux lists every file mapped into the process here, shared libraries included, so the
    // module's name appears once it has been loaded.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libkobble_playback") != std::string::npos) return true;
    return false;
}

// Qt Multimedia and the sound server's client come with the player's module: only a video played
// loads it, not the windows nor a sheet that shows a still. A suite of its own, so that no video
// played before it in the same process.
using FirstVideo = SheetsOnScreen;
// The alias gives the same fixture a second suite name, so the looks instantiated above don't run
// this test.
TEST_P(FirstVideo, ThePlayersModuleIsLoadedWithTheFirstVideoPlayed) {
    if (playerMapped()) GTEST_SKIP() << "a video this process played before brought it in";
    ASSERT_TRUE(showMoment(share::test::reel(share::test::chase(1))));
    ASSERT_TRUE(click("moreWays"));
    // The reading before the video is played. With it, the check after the render can be put down
    // to the player starting.
    EXPECT_FALSE(playerMapped()) << "nothing plays while the video is made";
    videos.finish(0, true, playableVideo());
    screen.settle();
    EXPECT_TRUE(playerMapped());
    EXPECT_TRUE(framesShow());
}

// One look is enough. With several in one process, the first would load the module and the later
// ones would be skipped.
INSTANTIATE_TEST_SUITE_P(Light, FirstVideo, ::testing::Values(test::screenLooks[0]),
                         [](const auto& info) { return info.param.name; });

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
