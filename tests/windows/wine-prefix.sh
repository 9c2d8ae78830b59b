# SPDX-License-Identifier: MIT
# A private 32-bit Wine prefix for running the Windows build. Sourced,
# after tools/own-xvfb.sh.
#
#     use_wine_prefix DIR    exports WINEPREFIX (DIR), WINEARCH, WINEDEBUG
#                            and WINEDLLOVERRIDES for the prefix in DIR
#     make_wine_prefix DIR   creates the prefix in DIR and uses it
#     begin_wine_session     a private X session (begin_x_session) with a
#                            prefix in it, its Wine server and services
#                            running as for any start after the first, all
#                            ended with the session
#
# The fonts that fonts-wine installs go into the prefix's Fonts folder:
# without them the dialog font falls back to another face, the dialog base
# units change and every control moves. With no window manager Wine draws
# the captions and hands out the focus itself (Decorated and Managed off).
# Web pages open with Wine's browser bridge (the desktop's opener), as its
# HTML engine, which would register that, is left out. Shortcuts made in
# the prefix (the installer's) stay there: no menu entries for the desktop.
# The classic standard colour scheme, the one the Qt layer draws with
# (Wine's own default scheme is a flatter one), so that the two can be
# compared pixel by pixel: each of the system's colours by the name the Qt
# layer gives it, its value read from framework/qt/ClassicColours.h.
wine_prefix_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

classic_colour() {  # kName: prints "R G B"
    awk -v want="$1" '
        $1 == "inline" && $3 == "COLORREF" {
            value = $0
            sub(/.*= */, "", value); sub(/;.*/, "", value)
            if (value ~ /^RGB\(/) {
                gsub(/[^0-9,]/, "", value); gsub(/,/, " ", value)
            }
            colour[$4] = value
        }
        END {
            name = want
            while (name in colour && colour[name] ~ /^k/) name = colour[name]
            if (!(name in colour)) exit 1
            print colour[name]
        }' "$wine_prefix_dir/../../framework/qt/ClassicColours.h"
}

set_classic_colours() {
    local key='HKCU\Control Panel\Colors' name constant value
    while read -r name constant; do
        value=$(classic_colour "$constant") || { echo "no colour $constant in ClassicColours.h" >&2; return 1; }
        wine reg add "$key" /v "$name" /d "$value" /f >/dev/null 2>&1
    done <<'COLOURS'
ButtonFace kFace
ButtonHilight kHighlight3D
ButtonLight kLight3D
ButtonShadow kShadow3D
ButtonDkShadow kDarkShadow3D
ButtonText kWindowText
Window kWindow
WindowText kWindowText
WindowFrame kWindowText
GrayText kGrayText
Highlight kSelection
HighlightText kSelectionText
ActiveTitle kActiveCaption
GradientActiveTitle kActiveCaption
InactiveTitle kInactiveCaption
GradientInactiveTitle kInactiveCaption
TitleText kActiveCaptionText
InactiveTitleText kInactiveCaptionText
ActiveBorder kFace
InactiveBorder kFace
Menu kFace
MenuText kWindowText
Scrollbar kFace
InfoWindow kToolTip
InfoText kWindowText
COLOURS
}

use_wine_prefix() {
    export WINEPREFIX=$1 WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

make_wine_prefix() {
    use_wine_prefix "$1"
    mkdir -p "$WINEPREFIX"
    DISPLAY= wineboot -i >/dev/null 2>&1
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    local key='HKCU\Software\Wine\X11 Driver'
    wine reg add "$key" /v Decorated /d N /f >/dev/null 2>&1
    wine reg add "$key" /v Managed /d N /f >/dev/null 2>&1
    wine reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null 2>&1
    # The classic look: without this Wine draws the common controls with its
    # light theme, which no Windows draws a version 5 control with.
    wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' /v ThemeActive /d 0 /f >/dev/null 2>&1
    set_classic_colours
    wineserver -w
}

begin_wine_session() {
    begin_x_session || return 1
    trap 'wineserver -k 2>/dev/null || true; end_x_session' EXIT
    make_wine_prefix "$tmp/wine"
    wineserver -p
    wine cmd /c exit >/dev/null 2>&1
}
