// SPDX-License-Identifier: MIT
// Compiled with ui/'s include paths (IncludeProbe.cmake): each check is an
// #error when a public header is missing or a header behind them is found.
#include UI_INCLUDE_CHECKS
