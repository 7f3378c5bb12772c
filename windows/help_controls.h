// The control names of the help window HELP: each widget's objectName, by which the tests and
// screen-reader tools find it. docs/controls.md says what each one is. Plain C++ without Qt,
// so that anything can include it.
#pragma once

#include <array>
#include <cstddef>

namespace hexaroll::help {

inline constexpr char kWindow[] = "HELP";
// The box of the topics' texts.
inline constexpr char kText[] = "Text1";
// The panel of a demonstration's description, and the panel of the help's own dice.
inline constexpr char kDescription[] = "Panel1";
inline constexpr char kDicePanel[] = "Panel3D1";
inline constexpr char kBackButton[] = "Command3D19";

// The topic buttons.
inline constexpr char kBasicsButton[] = "Command3D18";
inline constexpr char kRemainButton[] = "Command3D15";
inline constexpr char kBonusButton[] = "Command3D16";
inline constexpr char kStrategyButton[] = "Command3D20";
inline constexpr char kKeysButton[] = "Command3D21";
inline constexpr char kSoundButton[] = "LJUD";
inline constexpr char kAboutButton[] = "Command3D17";
// In the order of the core's helpTopics().
inline constexpr std::array<const char *, 7> kTopicButtons{
    kBasicsButton, kRemainButton, kBonusButton, kStrategyButton,
    kKeysButton,   kSoundButton,  kAboutButton};

// The buttons of the category demonstrations.
inline constexpr char kPairDemo[] = "Command3D9";
inline constexpr char kTwoPairDemo[] = "Command3D10";
inline constexpr char kThreePairDemo[] = "Command3D11";
inline constexpr char kThreefoldDemo[] = "Command3D12";
inline constexpr char kFourfoldDemo[] = "Command3D13";
inline constexpr char kFivefoldDemo[] = "Command3D14";
inline constexpr char kStraight15Demo[] = "Command3D1";
inline constexpr char kStraight26Demo[] = "Command3D2";
inline constexpr char kStraight16Demo[] = "Command3D3";
inline constexpr char kHouseDemo[] = "Command3D4";
inline constexpr char kTowerDemo[] = "Command3D5";
inline constexpr char kCottageDemo[] = "Command3D6";
inline constexpr char kGrandDemo[] = "Command3D7";
inline constexpr char kChanceDemo[] = "Command3D8";
// In the order of the core's helpDemos().
inline constexpr std::array<const char *, 14> kDemoButtons{
    kPairDemo,     kTwoPairDemo,    kThreePairDemo,  kThreefoldDemo,  kFourfoldDemo,
    kFivefoldDemo, kStraight15Demo, kStraight26Demo, kStraight16Demo, kHouseDemo,
    kTowerDemo,    kCottageDemo,    kGrandDemo,      kChanceDemo};

// The help's die 1..6, left to right.
constexpr const char *die(int n)
{
    constexpr std::array<const char *, 6> names{"Die1", "Die2", "Die3", "Die4", "Die5", "Die6"};
    return names[std::size_t(n - 1)];
}

} // namespace hexaroll::help
