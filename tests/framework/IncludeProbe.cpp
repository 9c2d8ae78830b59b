// SPDX-License-Identifier: MIT
// Compiled with ui/'s include paths by ui_include_boundary.sh: PROBE_HEADER
// is a public header that must be found, or an internal one that must not.
#include PROBE_HEADER
