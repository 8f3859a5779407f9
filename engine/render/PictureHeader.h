#pragma once
// checkPictureHeader: reads the size a PNG or JPEG declares before anything decodes it.
//
// A picture is decoded into RGBA in memory, so a small file that declares 60000 x 60000
// pixels would ask for gigabytes. Pictures wider or taller than kMaxPictureSide (a
// texture size every target's renderer supports) are refused, and so is anything that
// is not PNG or JPEG, with one log line naming the file. A picture without its end
// marker (cut short) is still decoded, with one log line.

#include <cstddef>
#include <string>

namespace frond {

constexpr int kMaxPictureSide = 4096;

struct PictureHeader {
    int width = 0;
    int height = 0;
};

// True when the bytes start a PNG or JPEG no larger than kMaxPictureSide on either side;
// otherwise false with one error line naming `name`.
[[nodiscard]] bool checkPictureHeader(const unsigned char* bytes, std::size_t size, const std::string& name,
                                      PictureHeader* header = nullptr);

}  // namespace frond
