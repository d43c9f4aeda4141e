#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the installed program: install_test.sh BUILD_DIR PREFIX CHECK
#   install       installs the build into PREFIX (a fresh folder), the
#                 sound, speech, chart, class and print modules in
#                 PREFIX/lib/plivor/modules; the program itself links none of
#                 the libraries they bring, nor SQLite, which the history loads
#   command-line  --help, --version, an unknown option, two files; plivor-check's
#                 --help, --version, an unknown option, no file; plivor-web's
#                 --help, --version, an unknown setting, no certificate
#   open-file     the installed program started with the installed sample:
#                 the file's title in its caption, its sound module loaded
#                 from PREFIX/lib/plivor/modules, working folder beside the file
#   bad-file      a missing file and a folder: the error box over the main
#                 window, which stays up with its first caption
#   first-start   started from the home folder as a desktop menu starts it:
#                 the samples copied into the learner's data folder (kept to
#                 its owner) and the program working there, no error box
#   desktop       desktop-file-validate and appstreamcli on the installed files;
#                 the manual pages (compressed), plivor-check's naming its voice
#                 checks; the licence and the changelog beside the documentation
#                 and plivor-web's service unit checked by systemd-analyze
#   mime          *.plv maps to our type in a temporary XDG data folder
#   convert       plivor-convert without a display: its help, the sample list
#                 imported, then printed as a worksheet and exported for
#                 Moodle; its manual page installed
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

# expect_run [-c] STATUS STDOUT-PATTERN STDERR-PATTERN ARGS...: runs the
# program the check is about (with -c plivor-check) without a display; an
# empty pattern means no output at all on that stream.
expect_run() {
    local name
    name="$(basename "$program")"
    if [ "$1" = -c ]; then
        name=plivor-check
        shift
    fi
    local status="$1" out_pattern="$2" err_pattern="$3" actual=0
    shift 3
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/$name" "$@" >"$scratch/out" 2>"$scratch/err" \
        || actual=$?
    [ "$actual" -eq "$status" ] || fail "$name $*: status $actual, not $status"
    for stream in out err; do
        local pattern="$out_pattern"
        [ "$stream" = err ] && pattern="$err_pattern"
        if [ -z "$pattern" ]; then
            [ ! -s "$scratch/$stream" ] || fail "$name $*: unexpected std$stream: $(cat "$scratch/$stream")"
        else
            grep -q -- "$pattern" "$scratch/$stream" || fail "$name $*: std$stream lacks '$pattern': $(cat "$scratch/$stream")"
        fi
    done
    echo "ok: $name $* -> $status"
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

# start_program [-C FOLDER] [FILE]: the installed program on the X server,
# started in FOLDER (default $scratch), with a home and user folders of its own.
start_program() {
    local folder="$scratch"
    if [ "$1" = -C ]; then
        folder="$2"
        shift 2
    fi
    mkdir -p "$scratch/home"
    (cd "$folder" && exec env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy HOME="$scratch/home" \
        XDG_DATA_HOME="$scratch/home/.local/share" XDG_CONFIG_HOME="$scratch/home/.config" "$program" "$@") \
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
modules="$prefix/lib/plivor/modules"
module_loaded() { grep -qF "$modules/libplivor_sdl_sound.so" "/proc/$program_pid/maps"; }

case "$check" in
install)
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    for module in sdl_sound speech progress_chart class_link print; do
        [ -f "$modules/libplivor_$module.so" ] || fail "no $module module in $modules"
    done
    linked="$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')"
    for library in libQt6PrintSupport libQt6Charts libsqlite3 libSDL2 libespeak-ng libsndfile libpq; do
        ! grep -q "^$library\." <<<"$linked" || fail "the program links $library before its window comes up"
    done
    ;;
command-line)
    expect_run 0 '^Usage: plivor \[options\] \[FILE\]' '' --help
    expect_run 0 '^plivor 2\.3$' '' --version
    expect_run 2 '' "^plivor: Unknown option 'bogus'\." --bogus
    expect_run 2 '' '^plivor: one question file at most' "$sample" "$sample"
    expect_run -c 0 '^Usage: plivor-check \[options\] FILE\.\.\.' '' --help
    expect_run -c 0 '^plivor-check 2\.3$' '' --version
    expect_run -c 2 '' "^plivor-check: Unknown option 'bogus'\." --bogus "$sample"
    expect_run -c 2 '' '^plivor-check: no question file named'
    program="$prefix/bin/plivor-web"
    expect_run 0 '^Usage: plivor-web \[--config FILE\]' '' --help
    expect_run 0 '^plivor-web 2\.3$' '' --version
    expect_run 2 '' '^plivor-web: unknown option --bogus$' --bogus=1
    expect_run 1 '' '^plivor-web: no certificate and key' --database-name class
    ;;
open-file)
    start_x_server
    title="$(head -n 1 "$sample" | iconv -f CP932 -t UTF-8 | tr -d '\r')"
    start_program "$sample"
    wait_for "main window captioned with the file's title" has_window " Kavri Rura - $title"
    wait_for "sound module loaded from $modules" module_loaded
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
first-start)
    start_x_server
    data="$scratch/home/.local/share/plivor"
    start_program -C "$scratch/home"
    wait_for "main window" has_window "Kavri Rura"
    [ "$(readlink "/proc/$program_pid/cwd")" = "$data/samples" ] \
        || fail "working folder $(readlink "/proc/$program_pid/cwd"), not the learner's copy of the samples"
    diff -r "$prefix/share/plivor/samples" "$data/samples" >/dev/null || fail "the copy differs from the samples"
    [ "$(stat -c %a "$data")" = 700 ] || fail "$data has mode $(stat -c %a "$data")"
    ! has_window plivor23 || fail "an error box: $(windows)"
    echo "ok: samples copied to $data/samples, the program working there"
    ;;
desktop)
    desktop-file-validate "$prefix"/share/applications/*.desktop
    appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
    grep -q '^Exec=plivor %f$' "$prefix"/share/applications/*.desktop || fail "Exec line"
    for size in 16 22 24 32 48 64 128 256; do
        [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/plivor.png" ] || fail "no ${size}px icon"
    done
    [ -s "$prefix/share/icons/hicolor/scalable/apps/plivor.svg" ] || fail "no scalable icon"
    for page in plivor plivor-check plivor-convert plivor-class plivor-web; do
        gzip -t "$prefix/share/man/man1/$page.1.gz" || fail "no compressed manual page $page(1)"
    done
    zgrep -qF '音声 \fIname\fR: \fIreason' "$prefix/share/man/man1/plivor-check.1.gz" \
        || fail "plivor-check(1) does not name the voice checks"
    if command -v systemd-analyze >/dev/null; then
        sed "s#/usr/bin/plivor-web#$prefix/bin/plivor-web#" "$prefix/lib/systemd/system/plivor-web.service" \
            >"$scratch/plivor-web.service"
        systemd-analyze verify --man=no "$scratch/plivor-web.service" || fail "plivor-web.service"
    fi
    grep -q '^License: GPL-3.0+$' "$prefix/share/doc/plivor/copyright" || fail "no licence in the copyright file"
    zcat "$prefix/share/doc/plivor/changelog.gz" | head -n 1 | grep -q '^plivor (2\.3) ' || fail "changelog"
    echo "ok: desktop entry, metadata, icons, manual pages, licence, changelog and the gateway's service"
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
convert)
    program="$prefix/bin/plivor-convert"
    gzip -t "$prefix/share/man/man1/plivor-convert.1.gz" || fail "no manual page for plivor-convert"
    expect_run 0 '^Usage: plivor-convert import' '' --help
    expect_run 0 ': 12 問を書き出しました$' '' import "$prefix/share/plivor/samples/sample-list.txt" -o "$scratch/list.plv"
    expect_run 0 ': 12 問、' '' worksheet "$scratch/list.plv" -o "$scratch/list.pdf"
    expect_run 0 ': 12 問を書き出しました$' '' moodle "$scratch/list.plv" -o "$scratch/list.xml"
    [ "$(head -c 5 "$scratch/list.pdf")" = "%PDF-" ] || fail "list.pdf is no PDF"
    xmllint --noout "$scratch/list.xml" || fail "list.xml is not well-formed"
    expect_run 2 '' ': ファイルが空です$' import /dev/null -o "$scratch/empty.plv"
    [ ! -e "$scratch/empty.plv" ] || fail "an empty list wrote a file"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
