// Fuzz target: the conversions of stored settings. Each input is one stored value (its
// storage class and writer type from the first byte, then its number or text) read
// through every getter's conversion. Whatever was stored, a conversion either gives a
// value or none (the default); numbers and their text forms agree.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/storage/SettingsValue.h"

using namespace frond::settings;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    constexpr const char* kTypes[] = {"integer", "boolean", "float", "double", "text", ""};
    StoredValue v;
    v.storage = static_cast<Storage>(data[0] % 5);
    v.type = kTypes[(data[0] / 5) % 6];
    ++data;
    --size;
    if (v.storage == Storage::Integer && size >= sizeof v.integer) std::memcpy(&v.integer, data, sizeof v.integer);
    if (v.storage == Storage::Real && size >= sizeof v.real) std::memcpy(&v.real, data, sizeof v.real);
    if (v.storage == Storage::Text || v.storage == Storage::Blob) v.text.assign(reinterpret_cast<const char*>(data), size);

    const auto integer = toInteger(v);
    const auto real = toDouble(v);
    const auto boolean = toBool(v);
    const auto text = toText(v);

    // A whole number read as an int is the same number read as a double, cut towards zero.
    if (integer && real && static_cast<double>(*integer) != std::trunc(*real)) __builtin_trap();
    if (integer && !real) __builtin_trap();
    if (real && !std::isfinite(*real) && v.storage == Storage::Text) __builtin_trap();
    // A number is true exactly when it is not zero.
    if (real && boolean && v.storage != Storage::Text && *boolean != (*real != 0)) __builtin_trap();
    // A number's text reads back as the same number.
    if (text && v.storage == Storage::Integer && v.type != "boolean") {
        StoredValue again;
        again.storage = Storage::Text;
        again.text = *text;
        const auto back = toDouble(again);
        if (!back || *back != static_cast<double>(v.integer)) __builtin_trap();
    }
    if (text && v.storage == Storage::Real && std::isfinite(v.real) && v.type != "float") {
        StoredValue again;
        again.storage = Storage::Text;
        again.text = *text;
        const auto back = toDouble(again);
        if (!back || *back != v.real) __builtin_trap();
    }
    return 0;
}
