#pragma once

#include <cstdint>
#include <string>

// Short texts for durations, clock times, hours, ages and byte counts, in the user's language.
namespace kobble::helpers::Format {

std::string duration(double seconds);  // "45 s", "12 min", "1 h 5 min"
std::string clock(double seconds);     // "4:05", "1:02:03"
std::string hours(double seconds);     // "1.5", "2"
std::string ago(double seconds);       // "just now", "5 min ago", "2 h ago"
std::string bytes(std::int64_t count); // decimal units: "1.5 GB"

} // namespace kobble::helpers::Format
