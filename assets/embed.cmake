# SPDX-License-Identifier: MIT
# Writes OUTPUT, a C++ source that defines the function NAME() returning the bytes of INPUT.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
get_filename_component(source "${INPUT}" NAME)
file(WRITE "${OUTPUT}" "// Generated from ${source} by embed.cmake; do not edit.
#include \"photo_jpeg.h\"

namespace {
const unsigned char kBytes[] = {
${bytes}
};
}  // namespace

std::span<const unsigned char> ${NAME}() { return kBytes; }
")
