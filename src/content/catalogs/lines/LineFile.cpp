/*
 * Turns the text of a line file into pools of lines and defines the codecs of that record.
 */
#include "content/catalogs/lines/LineFile.hpp"

#include "core/codec/Json.hpp"

namespace kobble::content {

std::expected<LineFile, core::DecodeError> LineFile::decode(std::string_view json) {
    return core::decodeText<LineFile>(json);
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::LineFile);
KOBBLE_CODEC_DEFINE_ORDERED(kobble::content::LineFile);
