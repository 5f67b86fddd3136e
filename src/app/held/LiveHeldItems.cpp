/*
 * Keeps the list of what pets hold and carries each item from taking to giving back. Clipboard
 * contents and notes become a HeldItem that goes through hold, which saves the list, draws the
 * item and starts its preview; release undoes this for one item. Menus, drags and the peek window
 * reach items by id or by pet and look them up again when chosen, since the list may have changed
 * by then. items_ is the one source for the disk and the stage, so a change to it is followed by
 * store, and by show or setHeld where the drawing changes too. syncHeld has to run before anything
 * is held, because its first call replaces items_ with the stored list.
 */
#include "app/held/LiveHeldItems.hpp"

#include "app/doors/DesktopSituation.hpp"
#include "app/doors/HouseholdReads.hpp"
#include "app/doors/HouseholdVoice.hpp"
#include "app/held/ClipboardReader.hpp"
#include "app/held/HeldOpening.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "app/services/shell/AppShell.hpp"
#include "app/services/shell/WindowDoor.hpp"
#include "app/services/shell/WindowRequests.hpp"
#include "app/services/stage/StageGlue.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/time/BrainClock.hpp"
#include "content/text/Localization.hpp"
#include "content/text/TextMeasure.hpp"
#include "helpers/options/TextCuts.hpp"
#include "signals/SignalSnapshot.hpp"
#include "stage/held/drags/HeldDragOut.hpp"
#include "stage/hooks/StageBubbles.hpp"
#include "stage/hooks/StageHeldItems.hpp"
#include "stage/hooks/StageHooks.hpp"

#include <algorithm>
#include <filesystem>

namespace kobble::app {

namespace {

// Picks the pet's words by weight. A light note has a line of its own, while other light things
// share the medium one, so a light link gives held.take.medium.
std::string takeLine(const HeldItem& item) {
    switch (item.weight()) {
    case stage::HeldWeight::light: return item.kind == HeldItem::Kind::note ? "held.take.note" : "held.take.medium";
    case stage::HeldWeight::medium: return "held.take.medium";
    case stage::HeldWeight::heavy: return "held.take.heavy";
    case stage::HeldWeight::huge: return "held.take.huge";
    }
    return "held.take.medium";
}

} // namespace

LiveHeldItems::LiveHeldItems(const Doors& doors, Slots slots, std::unique_ptr<HeldSurroundings> around, Parts parts)
    : doors_(doors), slots_(slots), around_(std::move(around)), parts_(std::move(parts)) {}

// The pointer leads into items_ and holds until the list next grows or shrinks. Callers that
// release or add an item must copy what they still need first. Null means the pet holds nothing.
const HeldItem* LiveHeldItems::heldItem(const core::Uuid& pet) const {
    const auto found = std::ranges::find(items_, pet, &HeldItem::pet);
    return found == items_.end() ? nullptr : &*found;
}

const HeldItem* LiveHeldItems::item(const core::Uuid& held) const {
    const auto found = std::ranges::find(items_, held, &HeldItem::id);
    return found == items_.end() ? nullptr : &*found;
}

// The test that the pet holds nothing is what keeps it to one item per pet, because hold adds
// without looking. Run it, or freePet, before hold.
bool LiveHeldItems::canHold(const core::Uuid& pet) const {
    const auto* found = doors_.household.brain().household.pet(pet);
    return found && found->status.is<brain::PetStatus::Out>() && !heldItem(pet) && !doors_.household.onErrand(pet);
}

bool LiveHeldItems::petsBlocked() const { return doors_.desktop.blocked(doors_.desktop.snapshot()); }

std::optional<core::Uuid> LiveHeldItems::freePet() {
    const auto out = doors_.household.brain().household.outZida();
    std::vector<core::Uuid> free;
    for (const auto& pet : out) {
        if (canHold(pet.id)) free.push_back(pet.id);
    }
    // The draw is made from a list that is not empty, so there is always an index to pick. With no
    // pet out at all, nobody speaks and the caller gets nothing.
    if (!free.empty()) return free[parts_.draw.pick(free.size())];
    if (!out.empty()) slots_.stage->speak(out.front().id, "held.busy");
    return std::nullopt;
}

std::string LiveHeldItems::nameOf(const core::Uuid& pet) const {
    const auto* found = doors_.household.brain().household.pet(pet);
    return found ? found->name : std::string();
}

HeldItems::Held LiveHeldItems::holdCopied() {
    const auto pet = freePet();
    if (!pet) return std::unexpected(content::L("No pet is free to hold it right now."));
    // takeCopied returns the reason for a refusal, so an empty result is the success here.
    if (auto refused = takeCopied(*pet)) return std::unexpected(std::move(*refused));
    return nameOf(*pet);
}

// The clipboard is not read at all when the pet cannot hold. An empty reason from takeCopied means
// it took something, hence the negation.
bool LiveHeldItems::holdCopied(const core::Uuid& pet) { return canHold(pet) && !takeCopied(pet); }

// The pet says itself why it took nothing; the sentence is the user's.
std::optional<std::string> LiveHeldItems::takeCopied(const core::Uuid& pet) {
    // The reading has three outcomes that matter here: a ready item, concealed contents, or
    // nothing to hold. Concealed contents are refused with words of their own and never reach the
    // list.
    const auto reading = clipboard::read(parts_.clipboard->read(), pet, doors_.clock.now());
    if (const auto* made = std::get_if<HeldItem>(&reading)) {
        hold(*made);
        return std::nullopt;
    }
    const bool concealed = std::holds_alternative<clipboard::Concealed>(reading);
    slots_.stage->speak(pet, concealed ? "held.private" : "held.empty");
    return concealed ? content::L("What you copied looks private, so no pet holds it.")
                     : content::L("Nothing is copied, so there is nothing to hold.");
}

HeldItems::Held LiveHeldItems::holdNote(const std::string& text) {
    // Tested before a pet is drawn, so an empty note does not make a busy pet speak up.
    if (helpers::trimWhite(text).empty()) return std::unexpected(content::L("A note needs a few words to hold."));
    const auto pet = freePet();
    if (!pet) return std::unexpected(content::L("No pet is free to hold it right now."));
    holdNote(text, *pet);
    return nameOf(*pet);
}

void LiveHeldItems::askForNote() {
    if (const auto pet = freePet()) askForNote(*pet);
}

void LiveHeldItems::askForNote(const core::Uuid& pet) {
    const auto* found = doors_.household.brain().household.pet(pet);
    // Without windows to ask in, the call ends silently and no note is made.
    if (!found || !around_->asksInWindows()) return;
    const std::string& name = found->name;
    Question question{
        .message = content::L("What should {pet} hold?", {{"pet", name}}),
        .detail = content::L("A short note, up to 200 characters. {pet} holds it up until you take it back.",
                             {{"pet", name}}),
        .buttons = {content::L("Hold it"), content::L("Cancel")},
        .field = QuestionField{.placeholder = content::L("Call the dentist"), .graphemes = noteCharacters}};
    doors_.windows.open(windows::Question{question, [alive = std::weak_ptr<int>(alive_), this, pet](const QuestionAnswer& answer) {
        // The token is tested before this is touched, as the answer may come after the object is
        // gone. Button 0 is Hold it; any other answer leaves things as they are.
        if (alive.lock() && answer.button == 0) holdNote(answer.text, pet);
    }});
}

void LiveHeldItems::holdNote(const std::string& text, const core::Uuid& pet) {
    const auto trimmed = helpers::trimWhite(text);
    // The pet is tested again because it may have left, gone on an errand or taken something while
    // the question was open. The note is then dropped without a word.
    if (trimmed.empty() || !canHold(pet)) return;
    HeldItem note;
    note.id = core::Uuid::random();
    note.pet = pet;
    note.kind = HeldItem::Kind::note;
    // Both cuts count graphemes, so an emoji built from several code points is not split. A note
    // of 80 graphemes keeps its whole text but shows the first 60 as its title.
    note.title = content::firstGraphemes(trimmed, noteTitleCharacters);
    note.text = content::firstGraphemes(trimmed, noteCharacters);
    note.size = content::graphemeCount(trimmed);
    note.detail = clipboard::charactersText(note.size);
    note.since = doors_.clock.now();
    hold(std::move(note));
}

// Precondition: the pet holds nothing yet. The item must be in items_ before makePreview runs,
// since both that call and the finished picture find it there by id.
void LiveHeldItems::hold(HeldItem item, std::optional<std::string> line) {
    // Chosen before the item is copied into the list, so the saved item and the drawn one show the
    // same way of carrying.
    if (!item.carry) item.carry = stage::pickCarry(parts_.draw());
    items_.push_back(item);
    store();
    show(item);
    makePreview(item.id);
    slots_.stage->speak(item.pet, line.value_or(takeLine(item)));
    slots_.stage->recordAndPlay(audio::SoundEffect::pop, SoundReason::interaction);
    if (const auto* pet = doors_.household.brain().household.pet(item.pet))
        doors_.voice.announce(content::L("{pet} is holding {thing}", {{"pet", pet->name}, {"thing", item.spokenName()}}));
}

void LiveHeldItems::show(const HeldItem& item) { doors_.stage.heldItems().setHeld(item.pet, item.prop(doors_.clock.now())); }

void LiveHeldItems::release(const core::Uuid& held) {
    const auto* found = item(held);
    if (!found) return;
    // Copied out before the erase, which leaves found pointing at a removed or shifted element.
    const core::Uuid pet = found->pet;
    std::erase_if(items_, [&](const HeldItem& i) { return i.id == held; });
    doors_.stage.heldItems().setHeld(pet, std::nullopt);
    store();
}

// Unlike release, this says nothing to the stage and drops whatever the pet holds, saving just
// when something was removed.
void LiveHeldItems::dropHeldBy(const core::Uuid& pet) {
    if (std::erase_if(items_, [&](const HeldItem& i) { return i.pet == pet; }) > 0) store();
}

// The contents go to the clipboard first and the item is released last, so an item leaves the list
// after its contents were handed over. Where nothing is left to give, the pet says so and the item
// goes without the clipboard being written.
void LiveHeldItems::takeBack(const core::Uuid& held) {
    const auto* found = item(held);
    if (!found) return;
    // A full copy, because the item is still needed after release has erased it, also inside gone.
    const HeldItem taken = *found;
    auto& clipboard = *parts_.clipboard;
    const auto gone = [&] {
        slots_.stage->speak(taken.pet, "held.gone");
        release(taken.id);
    };
    if (taken.isFile()) {
        const auto kept = filesLeft(taken, true);
        // filesLeft has already spoken and let the item go, so calling gone here would say the
        // line twice.
        if (kept.empty()) return;
        clipboard.writeFiles(kept);
    } else if (taken.kind == HeldItem::Kind::image) {
        if (!taken.imageData) return gone();
        clipboard.writePng(taken.imageData->bytes);
    } else {
        // A secret whose text was lost with its keyring has nothing to give back.
        if (taken.secret && !taken.text) return gone();
        // An item without text gives its title instead. The secret flag travels along, so the
        // clipboard writer learns that the text is private.
        clipboard.writeText(taken.text.value_or(taken.title), taken.secret);
    }
    slots_.stage->speak(taken.pet, "held.back");
    doors_.stage.bubbles().effect(taken.pet, brain::StageEffect::hearts);
    slots_.stage->recordAndPlay(audio::SoundEffect::pop, SoundReason::interaction);
    release(taken.id);
    doors_.voice.announce(content::L("Copied back. Paste it where you want it."));
}

// Files that vanished are left out silently as long as one remains: of three files with one
// deleted, two come back. The pet speaks up when none is left.
std::vector<std::string> LiveHeldItems::filesLeft(const HeldItem& held, bool letGoWhenNone) {
    auto kept = held.existingPaths();
    if (kept.empty()) {
        slots_.stage->speak(held.pet, "held.gone");
        if (letGoWhenNone) release(held.id);
    }
    return kept;
}

void LiveHeldItems::openHeld(const core::Uuid& id) {
    const auto* found = item(id);
    if (!found) return;
    // A copy, because filesLeft may release the item and its entry in the list with it.
    const HeldItem held = *found;
    AppShell& shell = *slots_.shell;
    if (held.isFile()) {
        const auto kept = filesLeft(held, true);
        if (kept.empty()) return;
        // At most ten files open in one go: with 12 left, the first ten open and the other two are
        // passed over.
        for (std::size_t i = 0; i < std::min(kept.size(), mostFilesOpened); ++i) {
            if (opening::runsWhenOpened(kept[i])) {
                shell.reveal(opening::fileUrl(kept[i]));
            } else {
                shell.openFile(kept[i]);
            }
        }
    } else if (held.kind == HeldItem::Kind::link) {
        const auto link = held.text.value_or(held.title);
        // Text that is no web address is not handed to the shell, and the pet stays silent since
        // nothing was opened.
        if (!opening::isWebAddress(link)) return;
        shell.openURL(link);
    } else {
        // Pictures, texts and notes: a look in the peek window, where they can be copied back.
        doors_.windows.open(windows::HeldPeek{held.id});
    }
    slots_.stage->speak(held.pet, "held.open");
    doors_.stage.bubbles().effect(held.pet, brain::StageEffect::sparkle);
    slots_.life->completeStarter(StarterTask::open);
}

void LiveHeldItems::reveal(const core::Uuid& id) {
    const auto* found = item(id);
    if (!found || !found->isFile()) return;
    // With false the item stays held even when its files are gone, so found remains valid during
    // the call.
    for (const auto& path : filesLeft(*found, false)) slots_.shell->reveal(opening::fileUrl(path));
}

void LiveHeldItems::letGo(const core::Uuid& held) {
    const auto* found = item(held);
    if (!found) return;
    // The line comes first, because found no longer points at this item once release has run.
    slots_.stage->speak(found->pet, "held.drop");
    release(held);
}

void LiveHeldItems::changeCarry(const core::Uuid& held) {
    // Searched directly rather than through item, which gives a const pointer that could not be
    // changed.
    const auto found = std::ranges::find(items_, held, &HeldItem::id);
    if (found == items_.end()) return;
    found->carry = stage::otherCarry(found->carry.value_or(stage::CarryStyle::basket));
    store();
    show(*found);
}

// The first call reads the disk; later ones keep the list in memory and draw it again. Items
// stored without a way of carrying get one, saved at once so that it stays the same at the next
// start.
void LiveHeldItems::syncHeld() {
    if (!loaded_) {
        items_ = parts_.store.load();
        loaded_ = true;
    }
    for (auto& held : items_) {
        if (!held.carry) held.carry = stage::pickCarry(parts_.draw());
    }
    store();
    const auto& household = doors_.household.brain().household;
    for (const auto& held : items_) {
        // An item whose pet is not in the household stays in the list but is not drawn.
        if (household.pet(held.pet)) show(held);
        makePreview(held.id);
    }
}

scene::PetMenuItem LiveHeldItems::row(std::string id, std::string title, std::string symbol, std::function<void()> run) {
    return scene::PetMenuItem(std::move(id), std::move(title), std::move(symbol), scene::PetMenuItem::Tone::normal,
                              [alive = std::weak_ptr<int>(alive_), run = std::move(run)] {
                                  if (alive.lock()) run();
                              });
}

std::vector<scene::PetMenuItem> LiveHeldItems::heldMenuItems(const core::Uuid& pet) {
    std::vector<scene::PetMenuItem> rows;
    const auto* held = heldItem(pet);
    // Empty hands offer the two ways to take something, and just when the pet can hold; a pet that
    // is away or on an errand gets no rows.
    if (!held) {
        if (canHold(pet)) {
            rows.push_back(row("held.copied", content::L("Hold what I copied"), "doc.on.clipboard",
                               [this, pet] { (void)holdCopied(pet); })); // the pet says why it took nothing
            rows.push_back(row("held.note", content::L("Hold a note…"), "note.text", [this, pet] { askForNote(pet); }));
        }
        return rows;
    }
    // The actions capture the id by value, as the item may move or vanish before a row is chosen.
    // Each action then looks it up again and does nothing if it is gone.
    const core::Uuid id = held->id;
    rows.push_back(openRow(*held));
    rows.push_back(row("held.take", content::L("Take back: {thing}", {{"thing", held->title}}),
                       "arrow.uturn.backward", [this, id] { takeBack(id); }));
    if (held->isFile())
        rows.push_back(row("held.reveal", content::L("Show in the file manager"), "folder", [this, id] { reveal(id); }));
    if (canAskAFriend(id)) rows.push_back(askAFriendItem(*held));
    std::ranges::move(bringBackItems(*held), std::back_inserter(rows));
    rows.push_back(row("held.carry", content::L("Carry it another way"), "arrow.triangle.2.circlepath",
                       [this, id] { changeCarry(id); }));
    rows.push_back(row("held.letgo", content::L("held|Let it go"), "arrow.down.to.line", [this, id] { letGo(id); }));
    return rows;
}

scene::PetMenuItem LiveHeldItems::openRow(const HeldItem& held) {
    return row("held.open", content::L("Open"), "arrow.up.forward.app", [this, id = held.id] { openHeld(id); });
}

std::optional<scene::PetMenu> LiveHeldItems::stageHeldMenu(const core::Uuid& pet) {
    const auto* held = heldItem(pet);
    if (!held) return std::nullopt;
    const core::Uuid id = held->id;
    std::vector<scene::PetMenuItem> first;
    first.push_back(openRow(*held));
    first.push_back(row("held.take", content::L("Copy it back to the clipboard"), "arrow.uturn.backward",
                        [this, id] { takeBack(id); }));
    if (held->isFile())
        first.push_back(row("held.reveal", content::L("Show in the file manager"), "folder", [this, id] { reveal(id); }));
    std::vector<scene::PetMenuItem> second;
    if (canAskAFriend(id)) second.push_back(askAFriendItem(*held));
    std::ranges::move(bringBackItems(*held), std::back_inserter(second));
    second.push_back(row("held.carry", content::L("Carry it another way"), "arrow.triangle.2.circlepath",
                         [this, id] { changeCarry(id); }));
    auto letGoRow = row("held.letgo", content::L("held|Let it go"), "arrow.down.to.line", [this, id] { letGo(id); });
    letGoRow.tone = scene::PetMenuItem::Tone::quiet;
    second.push_back(std::move(letGoRow));
    // Two groups: using the item or getting it back first, then what happens to it while it stays
    // with the pet, with letting go last and quiet.
    return scene::PetMenu(held->title, {std::move(first), std::move(second)});
}

// Gives out the contents without ending the hold, because the drag may still be refused;
// stageHeldDragEnded releases the item once it was accepted. Files that are all gone do end it
// here, through filesLeft.
std::optional<stage::HeldDragItems> LiveHeldItems::stageHeldDragItems(const core::Uuid& pet) {
    const auto* held = heldItem(pet);
    if (!held) return std::nullopt;
    if (held->isFile()) {
        auto kept = filesLeft(*held, true);
        if (kept.empty()) return std::nullopt;
        return stage::HeldDragItems{.files = std::move(kept)};
    }
    if (held->kind == HeldItem::Kind::image) {
        if (!held->imageData) return std::nullopt;
        return stage::HeldDragItems{.png = held->imageData->bytes};
    }
    // A secret whose text was lost with its keyring has nothing to give.
    if (held->secret && !held->text) return std::nullopt;
    return stage::HeldDragItems{.text = held->text.value_or(held->title), .concealed = held->secret};
}

void LiveHeldItems::stageHeldDragEnded(const core::Uuid& pet, bool accepted) {
    const auto* held = heldItem(pet);
    // A refused drag leaves the item with the pet. The item may also have gone during the drag,
    // and then there is nothing to release or thank for.
    if (!accepted || !held) return;
    const core::Uuid id = held->id;
    slots_.stage->speak(pet, "held.back");
    doors_.stage.bubbles().effect(pet, brain::StageEffect::hearts);
    slots_.stage->recordAndPlay(audio::SoundEffect::pop, SoundReason::interaction);
    release(id);
    doors_.voice.announce(content::L("Taken. The pet is relieved."));
}

void LiveHeldItems::makePreview(const core::Uuid& held) {
    const auto* found = item(held);
    // One picture per item: an existing preview is kept, so syncHeld can call this for the whole
    // list each time.
    if (!found || found->preview || !parts_.previews) return;
    if (found->kind == HeldItem::Kind::image && found->imageData) {
        parts_.previews->makeFromImage(
            found->imageData->bytes, [this, held, alive = std::weak_ptr<int>(alive_)](std::optional<HeldPreview> preview) {
                if (preview && alive.lock()) setPreview(*preview, held);
            });
        return;
    }
    if (found->kind != HeldItem::Kind::file) return;
    const auto fileClass = found->fileClass();
    // Several files share one picture, made from the first path.
    if (!fileClass || !stage::hasPicture(*fileClass) || found->paths.empty()) return;
    std::error_code error;
    // A missing file gets no preview, so the next start tries again.
    if (!std::filesystem::exists(found->paths.front(), error)) return;
    parts_.previews->make(found->paths.front(), *fileClass,
                          [this, held, alive = std::weak_ptr<int>(alive_)](HeldPreview preview) {
                              if (alive.lock()) setPreview(preview, held);
                          });
}

void LiveHeldItems::setPreview(const HeldPreview& preview, const core::Uuid& held) {
    const auto found = std::ranges::find(items_, held, &HeldItem::id);
    if (found == items_.end()) return; // taken back or let go meanwhile
    found->preview = preview;
    // Saved with the item, so the picture need not be made again after a restart, then drawn anew
    // because the pet was first shown without it.
    store();
    show(*found);
}

} // namespace kobble::app
