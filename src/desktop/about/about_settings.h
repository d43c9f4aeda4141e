// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// What the About box says about its maker. Each link opens its own caption.
namespace about_settings {

inline constexpr std::string_view homePage = "https://plivor.example.org/";
inline constexpr std::string_view mailLink = "mailto:support@example.org";
// UTF-8, shown in code page 932 like every text of the program.
inline constexpr std::string_view notice = "(C) 2003 PLIVOR プロジェクト";

} // namespace about_settings
