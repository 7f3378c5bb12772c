// The control names of the about window OM: each widget's objectName, by which the tests and
// screen-reader tools find it. docs/controls.md says what each one is. Plain C++ without Qt,
// so that anything can include it.
#pragma once

namespace hexaroll::about {

inline constexpr char kWindow[] = "OM";
inline constexpr char kOkButton[] = "Command3D1";
inline constexpr char kPortrait[] = "Picture1";
// The texts: the line under the logo, the notice of use, and the addresses and the version.
inline constexpr char kTagline[] = "Label1";
inline constexpr char kNotice[] = "Label2";
inline constexpr char kPostHeading[] = "Label3";
inline constexpr char kPostAddress[] = "Label4";
inline constexpr char kMailHeading[] = "Label5";
inline constexpr char kMailAddress[] = "Label6";
inline constexpr char kVersionText[] = "Label7";

} // namespace hexaroll::about
