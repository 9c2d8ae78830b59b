# A private 32-bit Wine prefix for running the Windows build. Sourced.
#
#     make_wine_prefix DIR   creates the prefix in DIR (if it is not there
#                            yet) and exports WINEPREFIX, WINEARCH, WINEDEBUG
#
# The fonts that fonts-wine installs go into the prefix's Fonts folder:
# without them the dialog font falls back to another face, the dialog base
# units change and every control moves. With no window manager Wine draws
# the captions and hands out the focus itself (Decorated and Managed off).
# Web pages open with Wine's browser bridge (the desktop's opener), as its
# HTML engine, which would register that, is left out.
make_wine_prefix() {
    export WINEPREFIX=$1 WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -f "$WINEPREFIX/.brenloc-ready" ]; then
        mkdir -p "$WINEPREFIX"
        DISPLAY= wineboot -i >/dev/null 2>&1
        cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
        local key='HKCU\Software\Wine\X11 Driver'
        wine reg add "$key" /v Decorated /d N /f >/dev/null 2>&1
        wine reg add "$key" /v Managed /d N /f >/dev/null 2>&1
        wine reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.brenloc-ready"
    fi
}
