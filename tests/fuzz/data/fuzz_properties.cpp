// Fuzz target: the properties reader on any text. Checks that every key it returns is
// free of line ends and comments, as the format allows no other.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Service/PropertiesService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::quiet();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& [key, value] : PropertiesService::parseText(text)) {
        if (key.find_first_of("\r\n#=") != std::string::npos) __builtin_trap();
        if (value.find_first_of("\r\n#") != std::string::npos) __builtin_trap();
    }
    return 0;
}
