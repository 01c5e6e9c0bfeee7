#!/usr/bin/env bash
# The game in a real window on a virtual X server, driven by a virtual mouse and keyboard: the window
# opens and draws, a click and the Escape key reach the game, and SIGTERM closes it cleanly (exit 0, the
# store closed). Skips (exit 77) only where the X server cannot start.
#
# Usage: window_test.sh PATH/TO/blockpuzzle [folder for the screenshot, default: the current one]
set -uo pipefail

game=${1:?usage: window_test.sh PATH/TO/blockpuzzle [screenshot folder]}
out=${2:-.}
readonly kSkip=77
shot="$out/window_test.png"

fail() {
  echo "window test: FAILED: $*"
  [ -f "$tmp/game.log" ] && { echo "--- game log (last lines):"; tail -n 30 "$tmp/game.log"; }
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local seconds=$1; shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

for tool in xdotool import convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing (./dev installs xdotool and imagemagick)"
done
if ! command -v Xvfb >/dev/null; then
  echo "window test: skipped: Xvfb is not installed, so no X server can start"
  exit $kSkip
fi

tmp=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
server_up() { test -s "$tmp/display" || ! kill -0 "$xvfb_pid" 2>/dev/null; }  # ready, or gone
if ! wait_for 10 server_up || ! test -s "$tmp/display"; then
  echo "window test: skipped: Xvfb could not start ($(tail -n 1 "$tmp/xvfb.log"))"
  exit $kSkip
fi
export DISPLAY=":$(head -n 1 "$tmp/display")"

# The sanitised build: Mesa's driver is unloaded before the leak check, and what it still held then
# reads as leaked with no library to name; kept loaded, it is neither leaked nor needs a suppression.
preload=""
if ldd "$game" | grep -q libasan; then
  asan=$(ldd "$game" | awk '/libasan/ {print $3}')
  driver=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1)
  [ -n "$driver" ] && preload="$asan $driver"
fi

# SDL_VIDEODRIVER is unset: the test environment names the dummy driver for everything else. Port 9
# answers nothing, so the test never reaches a leaderboard service someone runs on this machine.
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ${preload:+LD_PRELOAD="$preload"} \
  "$game" --prefs "$tmp/prefs.db" --leaderboard http://127.0.0.1:9 --log >"$tmp/game.log" 2>&1 &
game_pid=$!

find_window() { window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n 1); [ -n "$window" ]; }
wait_for 60 find_window || fail "no window appeared within 60 s"

# Drawn: the game screen has gradients and jewel-coloured blocks; an undrawn window is one flat colour.
drawn() {
  import -window root "$shot" 2>/dev/null || return 1
  [ "$(convert "$shot" -format %k info:)" -gt 200 ]
}
wait_for 30 drawn || fail "the window shows no picture (screenshot: $shot)"
echo "window test: the window draws ($(convert "$shot" -format %k info:) colours); screenshot: $shot"

eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT
logged() { grep -qF "$1" "$tmp/game.log"; }

# The window's centre is the canvas centre, through the letterbox.
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
wait_for 10 logged "window: pointer down at canvas (540, 960)" || fail "the click did not reach the game"
wait_for 10 logged "window: pointer up at canvas (540, 960)" || fail "the release did not reach the game"
echo "window test: a click reaches the game at the canvas centre"

xdotool key Escape  # the pointer is over the window, so it has the keyboard
wait_for 10 logged "window: key escape down" || fail "the Escape key did not reach the game"
wait_for 10 logged "window: key escape up" || fail "the Escape key's release did not reach the game"
echo "window test: the Escape key reaches the game"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended on its own"
# Once everything has settled the screen still shows the game, not a stale or blank frame.
sleep 1
drawn || fail "the window shows no picture after the input (screenshot: $shot)"

# Hidden and shown again, the window has lost its pixels (no backing store here) and must draw anew,
# although the picture itself has not changed.
xdotool windowunmap --sync "$window"
sleep 0.5
xdotool windowmap --sync "$window"
wait_for 10 drawn || fail "the window was not drawn again once shown (screenshot: $shot)"
echo "window test: the window draws again after being hidden and shown"

kill -TERM "$game_pid"
wait_for 10 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "still running 10 s after SIGTERM"
wait "$game_pid"
code=$?
game_pid=""
[ "$code" -eq 0 ] || fail "exit code $code after SIGTERM"
logged "quitting on SIGTERM" || fail "the game did not report its quit"
[ -e "$tmp/prefs.db-wal" ] && fail "the store was left open (its write-ahead log is still there)"
echo "window test: SIGTERM closes the game cleanly (exit 0, store closed)"

# A move with the mouse: a game started straight in the gameplay scene (past the tutorial), the middle tray shape pressed,
# dragged up in steps and released over the empty board. The shape rides above the pointer, so the
# release point lies below the board's centre. A placed shape scores, and the score is in the store.
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ${preload:+LD_PRELOAD="$preload"} \
  "$game" --scene MainScene --seed 7 --prefs "$tmp/move.db" --tutorials-seen --log >"$tmp/game.log" 2>&1 &
game_pid=$!
wait_for 60 find_window || fail "no window appeared for the move within 60 s"
wait_for 30 drawn || fail "the game screen shows no picture (screenshot: $shot)"
sleep 1  # the tray's shapes slide in
eval "$(xdotool getwindowgeometry --shell "$window")"
# Canvas point to window point through the letterbox (the canvas is 1080 x 1920, centred).
to_window() {
  python3 -c "
w, h, x, y = $WIDTH, $HEIGHT, $1, $2
s = min(w / 1080, h / 1920)
print(round((w - 1080 * s) / 2 + x * s), round((h - 1920 * s) / 2 + y * s))"
}
scored() {
  python3 - "$tmp/move.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
row = db.execute("SELECT value FROM prefs WHERE key = 'BestScore_CLASSIC'").fetchone()
sys.exit(0 if row and int(row[0]) > 0 else 1)
PY
}
# Drags the middle tray shape to canvas point ($1, $2) in steps, rests there and lets go.
drag_shape_to() {
  local fx fy mx my y
  read -r fx fy < <(to_window 540 1660)
  xdotool mousemove --window "$window" "$fx" "$fy" mousedown 1
  for y in 1600 1520 1440 1380 $(( $2 + 40 )) "$2"; do
    read -r mx my < <(to_window "$1" "$y")
    xdotool mousemove --window "$window" "$mx" "$my"
    sleep 0.05
  done
  sleep 0.3  # a finger rests a moment before it lets go; the shape catches up and the preview shows
  xdotool mouseup 1
}
# Which drop points line the shape's blocks up with cells depends on its shape; a few nearby points
# cover every tray shape. A drop that does not fit slides the shape back, so the next one can try.
landed=""
for point in "590 1300" "540 1300" "590 1350" "540 1350" "640 1330"; do
  drag_shape_to $point
  if wait_for 3 scored; then landed=$point; break; fi
  sleep 0.5
done
[ -n "$landed" ] || fail "the dragged shape did not land and score (no best score stored)"
import -window root "$out/window_move.png" 2>/dev/null
echo "window test: a shape dragged with the mouse lands on the board and scores; screenshot: $out/window_move.png"
kill -TERM "$game_pid"
wait_for 10 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the move's game still runs 10 s after SIGTERM"
wait "$game_pid"
code=$?
game_pid=""
[ "$code" -eq 0 ] || fail "exit code $code after SIGTERM (move)"
echo "window test: passed"
