#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::stage {

// The kinds of window project pets build, with their English names.
namespace projectKinds {

// The English name of a kind; none for a kind the table lacks.
std::optional<std::string> name(std::string_view kind);
// Every kind, in ascending order of its id.
const std::vector<std::string>& sorted();
// Lively kinds are picked twice as often as the calm ones.
bool isLively(std::string_view kind);
// A kind drawn by weight from `unit`, a number in [0, 1).
std::string pick(double unit);
// Half the width a project of that kind takes, in units of the pet size.
double halfWidth(std::string_view kind);

} // namespace projectKinds

} // namespace kobble::stage
