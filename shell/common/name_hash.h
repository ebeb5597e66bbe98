// The hash that names what a start makes from a path (the meeting folder of starts on one storage,
// the private copies of the stored state, the Windows mutex and window class): FNV-1a, 64-bit. The
// names must come out the same from every build and every start, so that a later start finds what
// an earlier one made. Not for secrets: a name only has to be stable and well spread.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

namespace brevanta {

namespace detail {

// Each code unit is folded in whole, as an unsigned number: a byte of text, or a UTF-16 unit of a
// Windows path.
template <typename Unit>
constexpr std::uint64_t fnv1a_64(std::basic_string_view<Unit> units) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const Unit unit : units) {
        hash ^= static_cast<std::make_unsigned_t<Unit>>(unit);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace detail

constexpr std::uint64_t name_hash(std::string_view text) { return detail::fnv1a_64(text); }
constexpr std::uint64_t name_hash(std::wstring_view text) { return detail::fnv1a_64(text); }

// The hash as sixteen lower-case hexadecimal digits, the form names carry it in.
inline std::string name_hash_hex(std::uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace brevanta
