# Writes OUTPUT, a C++ source that holds the bytes of INPUT as PhotoJpeg().
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from photo.jpg by embed.cmake; do not edit.
#include \"photo_jpeg.h\"

namespace {
const unsigned char kPhotoJpeg[] = {
${bytes}
};
}  // namespace

std::span<const unsigned char> PhotoJpeg() { return kPhotoJpeg; }
")
