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
# compared pixel by pixel.
set_classic_colours() {
    local key='HKCU\Control Panel\Colors' name value
    while read -r name value; do
        wine reg add "$key" /v "$name" /d "$value" /f >/dev/null 2>&1
    done <<'COLOURS'
ButtonFace 192 192 192
ButtonHilight 255 255 255
ButtonLight 192 192 192
ButtonShadow 128 128 128
ButtonDkShadow 0 0 0
ButtonText 0 0 0
Window 255 255 255
WindowText 0 0 0
WindowFrame 0 0 0
GrayText 128 128 128
Highlight 0 0 128
HighlightText 255 255 255
ActiveTitle 0 0 128
GradientActiveTitle 0 0 128
InactiveTitle 128 128 128
GradientInactiveTitle 128 128 128
TitleText 255 255 255
InactiveTitleText 192 192 192
ActiveBorder 192 192 192
InactiveBorder 192 192 192
Menu 192 192 192
MenuText 0 0 0
Scrollbar 192 192 192
InfoWindow 255 255 225
InfoText 0 0 0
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
