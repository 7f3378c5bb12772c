/*
 * Builds a numbered table of dice multisets and the links between them. The constructor lists the
 * throws of six first, then smaller sets by falling size, filing each index under a key made from
 * its counts. Those keys then link each set to its neighbours with one die more or fewer, and
 * later serve lookups by counts.
 */
#include "dice_sets.h"

#include <vector>

namespace hexaroll::strategy {

namespace {

// Reads the counts as base-7 digits, face 1 lowest: one 1 and two 2s give 1 + 2 * 7 = 15. Counts
// up to 6 keep the key below 7^6 = 117649, the size of m_indexOfKey.
int keyOf(const std::array<std::uint8_t, 7> &c)
{
    int key = 0;
    for (int face = 6; face >= 1; --face) {
        key = key * 7 + c[face];
    }
    return key;
}

} // namespace

DiceSets::DiceSets()
{
    // Keys whose counts add up to more than six stay at -1.
    m_indexOfKey.fill(-1);
    int next = 0;
    auto add = [&](const std::array<std::uint8_t, 7> &c, int total) {
        count[next] = c;
        size[next] = static_cast<std::uint8_t>(total);
        m_indexOfKey[keyOf(c)] = static_cast<std::int16_t>(next);
        ++next;
    };
    sizeStart[6] = 0;
    for (int i = 0; i < kRolls; ++i) {
        std::array<std::uint8_t, 7> c{};
        for (int face = 1; face <= 6; ++face) {
            c[face] = throwOfIndex(i).count[face];
        }
        add(c, 6);
    }
    sizeEnd[6] = next;
    for (int total = 5; total >= 0; --total) {
        sizeStart[total] = next;
        std::array<std::uint8_t, 7> c{};
        // Every way to share `total` dice among the six faces.
        std::vector<std::array<std::uint8_t, 7>> all;
        auto recurse = [&](auto &self, int face, int left) -> void {
            if (face == 6) {
                c[6] = static_cast<std::uint8_t>(left);
                all.push_back(c);
                return;
            }
            for (int n = 0; n <= left; ++n) {
                c[face] = static_cast<std::uint8_t>(n);
                self(self, face + 1, left - n);
            }
        };
        recurse(recurse, 1, total);
        for (const auto &m : all) {
            add(m, total);
        }
        sizeEnd[total] = next;
    }
    // Needs a pass of its own: a set's smaller neighbours come later in the order and have no
    // index until all are added.
    for (int m = 0; m < kMultisets; ++m) {
        for (int f = 0; f < 6; ++f) {
            std::array<std::uint8_t, 7> c = count[m];
            plus[m][f] = -1;
            minus[m][f] = -1;
            if (size[m] < 6) {
                ++c[f + 1];
                plus[m][f] = m_indexOfKey[keyOf(c)];
                --c[f + 1];
            }
            if (c[f + 1] > 0) {
                --c[f + 1];
                minus[m][f] = m_indexOfKey[keyOf(c)];
            }
        }
    }
}

int DiceSets::indexOf(const std::array<std::uint8_t, 7> &counts) const
{
    return m_indexOfKey[keyOf(counts)];
}

const DiceSets &DiceSets::instance()
{
    static const DiceSets sets;
    return sets;
}

} // namespace hexaroll::strategy
