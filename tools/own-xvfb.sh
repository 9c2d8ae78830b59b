# Starts an X server of our own on a display it picks itself, so that
# parallel runs never compete for one. Sourced; needs the Xvfb package.
#
#     start_own_xvfb DIR    sets xvfb_pid and exports DISPLAY; logs in DIR
start_own_xvfb() {
    local dir=$1
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        sleep 0.05
    done
    if [ ! -s "$dir/display" ]; then
        echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$dir/display")"
}
