#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the installed program: install_test.sh BUILD_DIR PREFIX CHECK
#   install       installs the build into PREFIX (a fresh folder), the
#                 sound, speech and chart modules in PREFIX/lib/plivor
#   command-line  --help, --version, an unknown option, two files
#   open-file     the installed program started with the installed sample:
#                 the file's title in its caption, its sound module loaded
#                 from PREFIX/lib/plivor, working folder beside the file
#   bad-file      a missing file and a folder: the error box over the main
#                 window, which stays up with its first caption
#   desktop       desktop-file-validate and appstreamcli on the installed files
#   mime          *.plv maps to our type in a temporary XDG data folder
# The windows are looked at on a virtual X server (Xvfb): their captions are
# what a window manager and the learner see of a program running on its own.
set -euo pipefail
build="$1" prefix="$2" check="$3"
program="$prefix/bin/plivor"
sample="$prefix/share/plivor/samples/sample.plv"
scratch="$(mktemp -d)"
pids=()
# Ends what the check started and waits for it: an X server still shutting
# down would take its display's files away from the next one.
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

# Says what failed, with what the program wrote, and ends the check.
fail() {
    echo "FAIL: $*" >&2
    if [ -s "$scratch/program.log" ]; then sed 's/^/program: /' "$scratch/program.log" >&2; fi
    exit 1
}

# expect_run STATUS STDOUT-PATTERN STDERR-PATTERN ARGS...: runs the program
# without a display; an empty pattern means no output at all on that stream.
expect_run() {
    local status="$1" out_pattern="$2" err_pattern="$3" actual=0
    shift 3
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$program" "$@" >"$scratch/out" 2>"$scratch/err" || actual=$?
    [ "$actual" -eq "$status" ] || fail "plivor $*: status $actual, not $status"
    for stream in out err; do
        local pattern="$out_pattern"
        [ "$stream" = err ] && pattern="$err_pattern"
        if [ -z "$pattern" ]; then
            [ ! -s "$scratch/$stream" ] || fail "plivor $*: unexpected std$stream: $(cat "$scratch/$stream")"
        else
            grep -q -- "$pattern" "$scratch/$stream" || fail "plivor $*: std$stream lacks '$pattern': $(cat "$scratch/$stream")"
        fi
    done
    echo "ok: plivor $* -> $status"
}

start_x_server() {
    exec 3>"$scratch/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$scratch/display" ] && break
        sleep 0.1
    done
    [ -s "$scratch/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$scratch/display")"
}

# start_program FILE: the installed program on the X server, in $scratch.
start_program() {
    (cd "$scratch" && exec env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$program" "$1") \
        >"$scratch/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
}

# The program's windows as "caption" and WM_CLASS, one a line.
windows() { xwininfo -root -tree | grep -F '("plivor" "plivor23")' || true; }

# wait_for DESCRIPTION COMMAND...: up to 15 s for the command to succeed.
wait_for() {
    local what="$1"
    shift
    for _ in $(seq 150); do
        "$@" && return 0
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended while waiting for $what"
        sleep 0.1
    done
    fail "no $what after 15 s; windows: $(windows)"
}

has_window() { windows | grep -qF "\"$1\":"; }
module_loaded() { grep -qF "$prefix/lib/plivor/libplivor_sdl_sound.so" "/proc/$program_pid/maps"; }

case "$check" in
install)
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    for module in sdl_sound speech progress_chart class_link; do
        [ -f "$prefix/lib/plivor/libplivor_$module.so" ] || fail "no $module module in $prefix/lib/plivor"
    done
    ;;
command-line)
    expect_run 0 '^Usage: plivor \[options\] \[FILE\]' '' --help
    expect_run 0 '^plivor 2\.3$' '' --version
    expect_run 2 '' "^plivor: Unknown option 'bogus'\." --bogus
    expect_run 2 '' '^plivor: one question file at most' "$sample" "$sample"
    ;;
open-file)
    start_x_server
    title="$(head -n 1 "$sample" | iconv -f CP932 -t UTF-8 | tr -d '\r')"
    start_program "$sample"
    wait_for "main window captioned with the file's title" has_window " Kavri Rura - $title"
    wait_for "sound module loaded from $prefix/lib/plivor" module_loaded
    [ "$(readlink "/proc/$program_pid/cwd")" = "$prefix/share/plivor/samples" ] \
        || fail "working folder $(readlink "/proc/$program_pid/cwd"), not the sample folder"
    ! has_window plivor23 || fail "an error box: $(windows)"
    echo "ok: opened '$title' with the sound module loaded"
    ;;
bad-file)
    start_x_server
    mkdir "$scratch/a folder"
    for argument in "$scratch/missing.plv" "$scratch/a folder"; do
        start_program "$argument"
        wait_for "error box for $argument" has_window plivor23
        has_window "Kavri Rura" || fail "main window gone or recaptioned: $(windows)"
        kill -0 "$program_pid" || fail "the program ended"
        kill "$program_pid"
        wait "$program_pid" 2>/dev/null || true
        echo "ok: $argument -> error box, main window still up"
    done
    ;;
desktop)
    desktop-file-validate "$prefix"/share/applications/*.desktop
    appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
    grep -q '^Exec=plivor %f$' "$prefix"/share/applications/*.desktop || fail "Exec line"
    for size in 16 22 24 32 48 64 128 256; do
        [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/plivor.png" ] || fail "no ${size}px icon"
    done
    [ -s "$prefix/share/icons/hicolor/scalable/apps/plivor.svg" ] || fail "no scalable icon"
    echo "ok: desktop entry, metadata and icons"
    ;;
mime)
    mkdir -p "$scratch/data/mime/packages"
    cp "$prefix"/share/mime/packages/plivor.xml "$scratch/data/mime/packages/"
    update-mime-database "$scratch/data/mime"
    cp "$sample" "$scratch/x.plv"
    type="$(XDG_DATA_HOME="$scratch/data" XDG_DATA_DIRS=/usr/share GIO_USE_VFS=local \
        gio info -a standard::content-type "$scratch/x.plv" | sed -n 's/^ *standard::content-type: //p')"
    [ "$type" = application/x-plivor-questions ] || fail "x.plv is $type"
    echo "ok: x.plv is $type"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
