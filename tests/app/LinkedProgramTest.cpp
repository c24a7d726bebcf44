#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>

#include <algorithm>
#include <vector>

namespace solvira {
namespace {

#ifndef DT_RELR
constexpr ElfW(Sxword) DT_RELR = 36;
#endif

/// The tags of this program's dynamic section, which the game's programs share through cmake/Toolchain.cmake.
std::vector<ElfW(Sxword)> dynamicTags() {
    std::vector<ElfW(Sxword)> tags;
    for (const ElfW(Dyn)* entry = _DYNAMIC; entry->d_tag != DT_NULL; ++entry) tags.push_back(entry->d_tag);
    return tags;
}

// Unpacked, the relative relocations took 0.9 MiB that the loader reads at every start and that stays resident.
TEST(LinkedProgram, PacksItsRelativeRelocations) {
    const std::vector<ElfW(Sxword)> tags = dynamicTags();
    EXPECT_NE(std::ranges::find(tags, DT_RELR), tags.end()) << "link with lld 15 or later (lld-16 in Debian 12)";
}

}  // namespace
}  // namespace solvira
