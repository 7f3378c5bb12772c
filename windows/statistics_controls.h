// The control names of the statistics window: each widget's objectName, by which the tests
// find it. docs/controls.md says what each one is. Plain C++ without Qt, so that anything can
// include it.
#pragma once

namespace hexaroll::statistics {

inline constexpr char kWindow[] = "Statistics";
// Why the history could not be read, when it could not.
inline constexpr char kProblem[] = "HistoryProblem";
inline constexpr char kPlayerChoice[] = "PlayerChoice";
inline constexpr char kPeriodChoice[] = "PeriodChoice";
inline constexpr char kTabs[] = "StatisticsTabs";
inline constexpr char kTotalsChart[] = "TotalsChart";
inline constexpr char kTotalsTable[] = "TotalsTable";
inline constexpr char kCategoryChart[] = "CategoryChart";
inline constexpr char kCategoryTable[] = "CategoryTable";
inline constexpr char kGameList[] = "GameList";
// Opens the review of the game chosen in the list.
inline constexpr char kReviewButton[] = "ReviewGame";
inline constexpr char kCloseButton[] = "CloseStatistics";

} // namespace hexaroll::statistics
