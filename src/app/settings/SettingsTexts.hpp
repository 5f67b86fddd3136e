#pragma once

#include "app/settings/AppSettings.hpp"

#include <string>

// What the settings views show for the choices: a label, a short label where space is tight, and
// a one-line explanation. In the application's language.
namespace kobble::app {

std::string label(stage::VisitorMarkStyle style);
std::string shortLabel(stage::VisitorMarkStyle style);
std::string detail(stage::VisitorMarkStyle style);

std::string label(stage::SpeechLevel level);
std::string detail(stage::SpeechLevel level);

std::string detail(brain::ActivityLevel level);
std::string detail(stage::MotionQuality quality);

std::string label(brain::BuildRate rate);
std::string label(AppSettings::EpisodeStyle style);
std::string label(AppSettings::DropInRate rate);

} // namespace kobble::app
