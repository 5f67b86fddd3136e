/*
 * Guesses what the user is doing from a snapshot of the desktop and the clock, and answers with
 * the name of an occasion or none. The rules in `current` are tried from top to bottom and the
 * first that fits wins, so their order is part of the behaviour. The application lists feed
 * `matches`, which compares prefixes, and the planner feeds the check for a class that is near.
 */
#include "app/life/Occasions.hpp"

#include "helpers/plans/SchoolPlan.hpp"

#include <algorithm>
#include <array>

namespace kobble::app {

namespace {

// Desktop entry ids (with their Flatpak names) first, then the other platform's bundle ids.
constexpr auto gameApps = std::to_array<std::string_view>({
    "steam.desktop", "com.valvesoftware.Steam", "net.lutris.Lutris", "com.heroicgameslauncher.hgl",
    "org.prismlauncher.PrismLauncher", "minecraft-launcher.desktop", "com.mojang.Minecraft", "io.itch.itch",
    "itch.desktop", "org.libretro.RetroArch", "retroarch.desktop", "org.DolphinEmu.dolphin-emu",
    "net.pcsx2.PCSX2",
    "com.valvesoftware.steam", "com.riotgames.", "com.blizzard.", "com.epicgames.", "com.mojang.",
    "com.feralinteractive.", "com.aspyr.", "com.apple.gamecenter", "net.battle.", "com.ea."});
// These are prefixes and letter case counts. An entry that ends in a dot or a dash, such as
// "com.jetbrains.", covers a whole family of ids, while a fuller one also matches longer ids that
// begin with it.
constexpr auto codingApps = std::to_array<std::string_view>({
    "code.desktop", "code-oss.desktop", "com.visualstudio.code", "codium.desktop", "com.vscodium.codium",
    "cursor.desktop", "jetbrains-", "com.jetbrains.", "org.gnome.Terminal", "org.gnome.Console",
    "org.gnome.Ptyxis", "org.kde.konsole", "xfce4-terminal.desktop", "kitty.desktop", "Alacritty.desktop",
    "org.wezfurlong.wezterm", "com.mitchellh.ghostty", "sublime_text.desktop", "org.gnome.Builder", "org.kde.kate",
    "emacs.desktop", "nvim.desktop", "gvim.desktop",
    "com.apple.dt.Xcode", "com.microsoft.VSCode", "com.todesktop.230313mzl4w4u92", "com.apple.Terminal",
    "com.googlecode.iterm2", "dev.warp.Warp", "com.sublimetext.", "com.panic.Nova", "dev.zed.Zed",
    "com.github.GitHubClient", "com.anthropic.claudefordesktop", "io.github.shiftey.Desktop"});
constexpr auto creatingApps = std::to_array<std::string_view>({
    "gimp.desktop", "org.gimp.GIMP", "org.inkscape.Inkscape", "org.kde.krita", "blender.desktop", "org.blender.Blender",
    "org.kde.kdenlive", "org.shotcut.Shotcut", "com.obsproject.Studio", "org.darktable.Darktable",
    "org.audacityteam.Audacity", "org.ardour.Ardour", "net.scribus.Scribus", "org.kde.digikam",
    "org.pitivi.Pitivi", "com.adobe.", "com.figma.Desktop", "com.apple.FinalCut", "com.apple.logic10",
    "com.apple.garageband", "com.blackmagic-design.", "com.seriflabs.", "com.bohemiancoding.sketch3",
    "org.blenderfoundation.blender", "com.procreate", "com.pixelmatorteam.", "com.apple.iMovieApp",
    "darktable.desktop"});

bool classSoon(const Occasions::Situation& s) {
    return std::ranges::any_of(s.planner, [&](const signals::CalendarEvent& event) {
        // A class from 9:00 to 9:45 counts from 8:30, 1800 seconds ahead, up to and including
        // 9:45. Once it has begun the first difference is negative and always passes, so the end
        // time is what closes the window.
        return event.calendarID == helpers::SchoolPlan::classCalendar && event.start.since(s.now) <= Occasions::classLead &&
               event.end >= s.now;
    });
}

} // namespace

std::span<const std::string_view> Occasions::games() { return gameApps; }
std::span<const std::string_view> Occasions::coding() { return codingApps; }
std::span<const std::string_view> Occasions::creating() { return creatingApps; }

bool Occasions::matches(std::string_view front, std::span<const std::string_view> prefixes) {
    return !front.empty() && std::ranges::any_of(prefixes, [&](std::string_view p) { return front.starts_with(p); });
}

std::optional<std::string> Occasions::current(const Situation& s) {
    const auto chose = [&](const char* group) { return s.groups.contains(group); };
    const bool coder = matches(s.front, coding());
    if (matches(s.front, games())) return "gaming";
    // Full screen or a controller alone says little, so it needs the gaming group, unlike a known
    // game above. Standing before the coding rule, it makes a full-screen editor count as gaming
    // for a user who chose that group.
    if ((s.fullScreen || s.controllers) && chose("gaming")) return "gaming";
    // A user with the work group but not the coding one is passed over here, so that an editor at
    // 10 on a Wednesday can become "work" below. At 20 the same editor falls through to the last
    // rule and gives "coding".
    if (coder && (chose("coding") || !chose("work"))) return "coding";
    if (matches(s.front, creating())) return "creating";
    if (s.schoolPlan && classSoon(s)) return "school";
    // Hours are whole numbers and both ends count, so this runs from 8:00 to 15:59.
    if (chose("school") && !s.weekend && s.hour >= 8 && s.hour <= 15) return "school";
    // Runs from 9:00 to 17:59. With both groups chosen, school has already taken the hours up to
    // 15, which leaves 16 and 17 for work.
    if (chose("work") && !s.weekend && s.hour >= 9 && s.hour <= 17) return "work";
    // A coding application with the work group and without the coding one, outside work hours.
    if (coder) return "coding";
    return std::nullopt;
}

} // namespace kobble::app
