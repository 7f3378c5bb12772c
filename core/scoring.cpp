/*
 * Scores throws from their face counts alone, so the order of the dice never matters. faceCounts
 * turns dice into counts, and ruleScore picks the rule function for a category. The first lookup
 * runs ruleScore over every distinct throw and keeps the results in one table; after that scoreOf
 * and applyRule only find the throw's index and read the score.
 */
#include "scoring.h"

#include <algorithm>
#include <bit>

namespace hexaroll {

namespace {

// The highest face shown on at least `atLeast` dice, below `below`; 0 when there is none.
int highestWithCount(const FaceCounts &c, int atLeast, int below = 7)
{
    // `below` itself is left out, which lets a caller ask for the next lower face after one
    // already found.
    for (int face = below - 1; face >= 1; --face) {
        if (c[face] >= atLeast) {
            return face;
        }
    }
    return 0;
}

int facesWithCount(const FaceCounts &c, int atLeast)
{
    int faces = 0;
    for (int face = 1; face <= 6; ++face) {
        faces += c[face] >= atLeast ? 1 : 0;
    }
    return faces;
}

bool showsAll(const FaceCounts &c, int first, int last)
{
    for (int face = first; face <= last; ++face) {
        if (c[face] == 0) {
            return false;
        }
    }
    return true;
}

// A throw's key in base 7 over the counts of faces 1..5: the count of sixes follows from them.
constexpr int kKeyCount = 7 * 7 * 7 * 7 * 7;

// The dice 1, 1, 3, 6, 6, 6 give 2 + 49 * 1 = 51. Since sixes are not in the key, the counts must
// add up to six: a missing die would be taken for a six.
int keyOf(const FaceCounts &c)
{
    return c[1] + 7 * (c[2] + 7 * (c[3] + 7 * (c[4] + 7 * c[5])));
}

struct ThrowTable
{
    std::array<FaceCounts, kDistinctThrows> throws{};
    std::array<CategoryScores, kDistinctThrows> scores{};
    std::array<std::int16_t, kKeyCount> indexOfKey{};

    ThrowTable()
    {
        // Keys whose five counts add up to more than six belong to no throw and keep -1.
        indexOfKey.fill(-1);
        int index = 0;
        FaceCounts c;
        // Every way to share six dice among six faces, faces 1..5 counted, sixes the rest.
        for (int a = 0; a <= kDice; ++a) {
            for (int b = 0; a + b <= kDice; ++b) {
                for (int d = 0; a + b + d <= kDice; ++d) {
                    for (int e = 0; a + b + d + e <= kDice; ++e) {
                        for (int f = 0; a + b + d + e + f <= kDice; ++f) {
                            c.count = {0,
                                       static_cast<std::uint8_t>(a),
                                       static_cast<std::uint8_t>(b),
                                       static_cast<std::uint8_t>(d),
                                       static_cast<std::uint8_t>(e),
                                       static_cast<std::uint8_t>(f),
                                       static_cast<std::uint8_t>(kDice - a - b - d - e - f),
                                       0};
                            throws[index] = c;
                            for (std::size_t k = 0; k < categories().size(); ++k) {
                                // Must call ruleScore and not scoreOf, which would ask for this
                                // table while it is still being built. A byte is enough, as no
                                // score exceeds 50.
                                scores[index][k] =
                                    static_cast<std::uint8_t>(ruleScore(c, categories()[k]));
                            }
                            indexOfKey[keyOf(c)] = static_cast<std::int16_t>(index);
                            ++index;
                        }
                    }
                }
            }
        }
    }
};

const ThrowTable &throwTable()
{
    // Built on the first call and shared from then on; the language guarantees a single
    // construction even when threads arrive together.
    static const ThrowTable table;
    return table;
}

} // namespace

int FaceCounts::sum() const
{
    int total = 0;
    for (int face = 1; face <= 6; ++face) {
        total += face * count[face];
    }
    return total;
}

FaceCounts faceCounts(const std::array<int, 7> &dieValue)
{
    // The eight counts packed into one word, a byte each, so counting stays in a register.
    std::uint64_t packed = 0;
    // A die showing 3 adds 1 at bit 24, the lowest bit of byte 3. Face 0 or a negative one wraps
    // to a huge unsigned number, fails the comparison and adds nothing, while the mask keeps the
    // shift below 64. No byte can pass 6, so none carries into the next.
    for (int k = 1; k <= kDice; ++k) {
        const unsigned face = static_cast<unsigned>(dieValue[k]);
        packed += (face - 1 < 6 ? std::uint64_t{1} : 0) << (8 * (face & 7));
    }
    FaceCounts c;
    // Byte k of the word becomes count[k] where the lowest byte is stored first, as on
    // little-endian machines.
    c.count = std::bit_cast<std::array<std::uint8_t, 8>>(packed);
    return c;
}

int ScoreUpper(const FaceCounts &c, int face)
{
    return face >= 1 && face <= 6 ? face * c[face] : 0;
}

int ScoreOnePair(const FaceCounts &c)
{
    return 2 * highestWithCount(c, 2);
}

int ScoreTwoPair(const FaceCounts &c)
{
    const int first = highestWithCount(c, 2);
    // The second pair must be of a lower face, so 4, 4, 4, 4, 2, 1 scores 0, while 6, 6, 5, 5, 2,
    // 2 scores 22.
    const int second = first != 0 ? highestWithCount(c, 2, first) : 0;
    return second != 0 ? 2 * (first + second) : 0;
}

int ScoreThreePair(const FaceCounts &c)
{
    return facesWithCount(c, 2) == 3 ? c.sum() : 0;
}

int ScoreOfAKind(const FaceCounts &c, int n)
{
    const int face = highestWithCount(c, n);
    if (face == 0) {
        return 0;
    }
    // Dice beyond n add nothing: 5, 5, 5, 5, 5, 2 as three of a kind gives 15.
    return n == kDice ? kBonus : n * face;
}

int ScoreStraight15(const FaceCounts &c)
{
    return showsAll(c, 1, 5) ? 15 : 0;
}

int ScoreStraight26(const FaceCounts &c)
{
    return showsAll(c, 2, 6) ? 20 : 0;
}

int ScoreStraight16(const FaceCounts &c)
{
    return showsAll(c, 1, 6) ? 25 : 0;
}

int ScoreHouse(const FaceCounts &c)
{
    // With six dice, two faces shown at least three times means exactly three of each: 2, 2, 2, 5,
    // 5, 5 scores 21.
    return facesWithCount(c, 3) == 2 ? c.sum() : 0;
}

int ScoreTower(const FaceCounts &c)
{
    bool four = false;
    bool two = false;
    for (int face = 1; face <= 6; ++face) {
        // The counts must match exactly, so six of a kind scores 0 here, while 3, 3, 3, 3, 6, 6
        // scores 24.
        four = four || c[face] == 4;
        two = two || c[face] == 2;
    }
    return four && two ? c.sum() : 0;
}

int ScoreCottage(const FaceCounts &c)
{
    // Up to three dice of every face shown at least twice, highest faces first; the five
    // highest of those dice score when there are five.
    int taken = 0;
    int score = 0;
    for (int face = 6; face >= 1 && taken < 5; --face) {
        if (c[face] >= 2) {
            // 4, 4, 4, 4, 3, 3 takes three fours and two threes for 18. Three pairs reach five
            // dice as well: 6, 6, 5, 5, 4, 4 takes 2 + 2 + 1 dice for 26.
            const int dice = std::min({int(c[face]), 3, 5 - taken});
            taken += dice;
            score += dice * face;
        }
    }
    return taken == 5 ? score : 0;
}

int ScoreChance(const FaceCounts &c)
{
    return c.sum();
}

int ruleScore(const FaceCounts &c, const Category &category)
{
    // Without a default label, compilers can warn when a new Rule has no case.
    switch (category.rule) {
    case Rule::Upper:
        return ScoreUpper(c, category.arg);
    case Rule::OnePair:
        return ScoreOnePair(c);
    case Rule::TwoPair:
        return ScoreTwoPair(c);
    case Rule::ThreePair:
        return ScoreThreePair(c);
    case Rule::OfAKind:
        return ScoreOfAKind(c, category.arg);
    case Rule::Straight15:
        return ScoreStraight15(c);
    case Rule::Straight26:
        return ScoreStraight26(c);
    case Rule::Straight16:
        return ScoreStraight16(c);
    case Rule::House:
        return ScoreHouse(c);
    case Rule::Tower:
        return ScoreTower(c);
    case Rule::Cottage:
        return ScoreCottage(c);
    case Rule::Chance:
        return ScoreChance(c);
    }
    return 0;
}

int throwIndex(const FaceCounts &c)
{
    return throwTable().indexOfKey[keyOf(c)];
}

const FaceCounts &throwOfIndex(int index)
{
    // The index is not checked; it must lie in 0..461, as throwIndex gives for six dice.
    return throwTable().throws[index];
}

const CategoryScores &scoresOfThrow(int index)
{
    return throwTable().scores[index];
}

int scoreOf(const FaceCounts &c, const Category &category)
{
    // Board order: rows 1..6, then 8..21 past the bonus row.
    const int k = categoryIndexOfRow(category.row);
    // Row 8 is index 6 because the bonus row has no category; a category without a board row must
    // not be passed.
    return scoresOfThrow(throwIndex(c))[static_cast<std::size_t>(k)];
}

int applyRule(GameState &s, const Category &category)
{
    const int score = scoreOf(faceCounts(s.DieValue), category);
    // UsedTable is not marked here, so totalOf leaves a lower row out until it is, whereas
    // upperSum counts an upper row at once.
    s.ScoreTable[s.CurrentPlayer][category.row] = static_cast<std::int16_t>(score);
    return score;
}

} // namespace hexaroll
