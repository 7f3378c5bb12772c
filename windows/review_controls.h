// The control names of the review window: each widget's objectName, by which the tests find
// it. docs/controls.md says what each one is. Plain C++ without Qt, so that anything can
// include it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace hexaroll::review {

inline constexpr char kWindow[] = "Review";
inline constexpr char kTitle[] = "ReviewTitle";
inline constexpr char kStatus[] = "ReviewStatus";
inline constexpr char kCostTable[] = "CostTable";
inline constexpr char kEvaluationChart[] = "EvaluationChart";
inline constexpr char kEvaluationTable[] = "EvaluationTable";
// The area of every player's costliest decisions.
inline constexpr char kDecisions[] = "CostliestDecisions";
inline constexpr char kNote[] = "ReviewNote";
inline constexpr char kCloseButton[] = "CloseReview";

inline constexpr int kSeats = 4;
inline constexpr int kShownDecisions = 3; // a player's costliest, at the most

// The group of the costliest decisions of seat 1..4.
constexpr const char *costliest(int seat)
{
    constexpr std::array<const char *, kSeats> names{"Costliest1", "Costliest2", "Costliest3",
                                                     "Costliest4"};
    return names[std::size_t(seat - 1)];
}

namespace detail {

// One name, with its length: the names are handed on as string views, so that nothing measures
// them with strlen. (GCC 12 takes the table's zero padding for a missing terminator when it
// follows strlen into it and warns of a read past the end; every name ends within its array.)
struct DecisionName
{
    std::array<char, 16> text{};
    std::size_t length = 0;
};

// "Decision<seat>_<n>" and its dice "Decision<seat>_<n>Die<k>", made once at compile time:
// [seat][n][0] the text, [seat][n][k] die k.
struct DecisionNames
{
    std::array<std::array<std::array<DecisionName, 7>, kShownDecisions>, kSeats> names{};
};

constexpr DecisionNames makeDecisionNames()
{
    DecisionNames names;
    for (int s = 0; s < kSeats; ++s) {
        for (int n = 0; n < kShownDecisions; ++n) {
            for (int k = 0; k <= 6; ++k) {
                auto &out = names.names[std::size_t(s)][std::size_t(n)][std::size_t(k)];
                std::size_t i = 0;
                for (char ch :
                     {'D', 'e', 'c', 'i', 's', 'i', 'o', 'n', char('1' + s), '_', char('1' + n)}) {
                    out.text[i++] = ch;
                }
                if (k > 0) {
                    for (char ch : {'D', 'i', 'e', char('0' + k)}) {
                        out.text[i++] = ch;
                    }
                }
                out.length = i;
            }
        }
    }
    return names;
}

inline constexpr DecisionNames kDecisionNames = makeDecisionNames();

constexpr std::string_view decisionName(int seat, int n, int k)
{
    const DecisionName &name =
        kDecisionNames.names.at(std::size_t(seat - 1)).at(std::size_t(n - 1)).at(std::size_t(k));
    return {name.text.data(), name.length};
}

} // namespace detail

// The text of the n-th costliest decision (1..3) of seat 1..4; with no costly decision, the
// line that says so.
constexpr std::string_view decision(int seat, int n)
{
    return detail::decisionName(seat, n, 0);
}

// Die k (1..6) of the throw of that decision.
constexpr std::string_view decisionDie(int seat, int n, int k)
{
    return detail::decisionName(seat, n, k);
}

} // namespace hexaroll::review
