#!/usr/bin/env bash
# A throw-away PostgreSQL server for the leaderboard tests and benchmarks: a fresh data folder under
# /tmp, reachable only through a Unix socket in a private folder (no TCP port), stopped and removed by
# "stop", which is safe to run whatever "start" got to.
#
# Usage: postgres_fixture.sh start|stop STATE_DIR
#   start: STATE_DIR/socket then links to the socket folder; connect with
#          "host=STATE_DIR/socket port=5432 user=leaderboard dbname=postgres"
#   stop:  stops the server and removes its data folder and STATE_DIR.
# initdb refuses to run as root; as root the server runs as the postgres system user, which owns its folder.
set -uo pipefail

action=${1:?usage: postgres_fixture.sh start|stop STATE_DIR}
state=${2:?usage: postgres_fixture.sh start|stop STATE_DIR}

fail() { echo "postgres fixture: $*" >&2; exit 1; }

bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bindir" ] && [ -x "$bindir/initdb" ] ||
  fail "no PostgreSQL server programs (/usr/lib/postgresql/*/bin/initdb); install the Debian package postgresql (./dev does)"

# Runs a server program as the user that owns the server's folder.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

stop() {
  [ -f "$state/folder" ] || { rm -rf "$state"; return 0; }
  local folder
  folder=$(cat "$state/folder")
  case "$folder" in /tmp/blockpuzzle-pg.*) ;; *) fail "refusing to remove unexpected folder '$folder'" ;; esac
  if [ -f "$folder/data/postmaster.pid" ]; then
    as_owner "$bindir/pg_ctl" -D "$folder/data" -m fast -w -t 30 stop >/dev/null 2>&1 ||
      echo "postgres fixture: the server did not stop cleanly" >&2
  fi
  rm -rf "$folder" "$state"
}

start() {
  stop  # whatever an earlier run left behind
  mkdir -p "$state" || fail "cannot make $state"
  local folder
  folder=$(mktemp -d /tmp/blockpuzzle-pg.XXXXXX) || fail "cannot make a folder under /tmp"
  echo "$folder" >"$state/folder"
  mkdir -p "$folder/data" "$folder/socket"
  if [ "$(id -u)" -eq 0 ]; then
    id postgres >/dev/null 2>&1 || fail "running as root and there is no postgres system user to run the server as"
    chown -R postgres: "$folder"
  fi
  chmod 700 "$folder"
  if ! as_owner "$bindir/initdb" -D "$folder/data" -U leaderboard -A trust -E UTF8 --locale=C --no-sync \
      >"$folder/initdb.log" 2>&1; then
    cat "$folder/initdb.log" >&2
    stop
    fail "initdb failed"
  fi
  # Durability is not what the tests look at; without fsync a run is faster and kinder to the disk.
  # BP_POSTGRES_DURABLE=1 keeps the server's own defaults, for measuring what a real server would do.
  local options="-c listen_addresses='' -k $folder/socket -c max_connections=400"
  [ "${BP_POSTGRES_DURABLE:-0}" = 1 ] || options="$options -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
  if ! as_owner "$bindir/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 -o "$options" start >/dev/null 2>&1; then
    cat "$folder/server.log" >&2 2>/dev/null
    stop
    fail "the server did not start"
  fi
  ln -s "$folder/socket" "$state/socket"
  echo "postgres fixture: server running, socket folder $state/socket"
}

case "$action" in
  start) start ;;
  stop) stop ;;
  *) fail "unknown action '$action'" ;;
esac
