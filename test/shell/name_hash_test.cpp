// The names starts make from a path must not change between builds: the hash is FNV-1a, 64-bit.

#include <cstdint>
#include <string_view>

#include <gtest/gtest.h>

#include "common/name_hash.h"

namespace {

using brevanta::name_hash;

TEST(NameHash, IsFnv1a64) {
    // Published FNV-1a 64-bit test vectors (the FNV reference test suite).
    EXPECT_EQ(name_hash(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(name_hash("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(name_hash("foobar"), 0x85944171f73967e8ull);
    // A byte above 0x7f is folded in as an unsigned number, not sign-extended:
    // (0xcbf29ce484222325 ^ 0xff) × 0x100000001b3 mod 2^64 = 0xaf64724c8602eb6e.
    EXPECT_EQ(name_hash("\xff"), 0xaf64724c8602eb6eull);
}

TEST(NameHash, FoldsAWideUnitInWhole) {
    // A Windows path's UTF-16 units are folded one each, so ASCII text hashes as its bytes do ...
    EXPECT_EQ(name_hash(L"a"), name_hash("a"));
    EXPECT_EQ(name_hash(L"foobar"), name_hash("foobar"));
    // ... and a unit above 0xff whole: (0xcbf29ce484222325 ^ 0x100) × 0x100000001b3 mod 2^64.
    EXPECT_EQ(name_hash(L"\u0100"), 0xaf62bd4c860004dfull);
}

TEST(NameHash, ReadsAsSixteenHexDigits) {
    EXPECT_EQ(brevanta::name_hash_hex(0xaf63dc4c8601ec8cull), "af63dc4c8601ec8c");
    EXPECT_EQ(brevanta::name_hash_hex(0x1ull), "0000000000000001");
}

}  // namespace
