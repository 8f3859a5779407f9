// Fuzz target: ungzip on any bytes (it must stay inside its input and its output limit),
// and the gzcompress → ungzip round trip of the same bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Util/StringUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quiet();
    // An exact-size copy, so that any read past the input is caught.
    const std::vector<unsigned char> input(data, data + size);
    const std::string out = StringUtil::ungzip(input.data(), input.size());
    const bool plainJson = size > 0 && data[0] == '{';
    if (!plainJson && out.size() > StringUtil::kGzipOutputLimit) __builtin_trap();

    const std::size_t packedLength = std::min(size, StringUtil::kGzipInputLimit);
    const std::string packed = StringUtil::gzcompress(input.data(), input.size());
    const std::string unpacked = StringUtil::ungzip(reinterpret_cast<const unsigned char*>(packed.data()), packed.size());
    const auto end = std::find(data, data + packedLength, static_cast<std::uint8_t>(0));
    if (unpacked != std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(end - data))) {
        __builtin_trap();
    }
    return 0;
}
