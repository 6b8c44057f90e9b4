#!/usr/bin/env bash
# The PDF print queue of the printing test, made and taken away again.
#
#   tools/print-queue.sh start
# starts a CUPS scheduler when none runs and adds the queue "TarvelPDF"
# (CUPS-PDF writing into one folder) when there is none. The machine's
# default printer is left as it is: the test finds the queue through its own
# environment (PRINTER, LPDEST). Safe to run again; gives up after a few
# seconds. Prints, on success only, lines for the caller to export:
#   TARVEL_PRINT_QUEUE=TarvelPDF
#   TARVEL_PRINT_DIR=/var/spool/cups-pdf/tarvel
#   TARVEL_PRINT_MADE=...   what this run made: "queue", "scheduler:PID"
# Anything missing (no CUPS, not root, no scheduler) prints nothing and
# exits 0: the printing test then skips.
#
#   tools/print-queue.sh stop
# removes the queue and stops the scheduler that TARVEL_PRINT_MADE names,
# and nothing else.
set -u
queue=TarvelPDF
out=/var/spool/cups-pdf/tarvel
conf=/etc/cups/cups-pdf-tarvel.conf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

scheduler_runs() { timeout 5 lpstat -r 2>/dev/null | grep -q "is running"; }

# The queue takes and prints jobs.
ready() {
  local state accepts
  state="$(timeout 5 lpstat -p "$queue" 2>/dev/null)"
  accepts="$(timeout 5 lpstat -a "$queue" 2>/dev/null)"
  [[ $state == *enabled* && $accepts == *"accepting requests"* && $accepts != *"not accepting"* ]]
}

start() {
  command -v lpstat >/dev/null 2>&1 || return 0
  [ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$ppd" ] || return 0
  local made=()

  if ! scheduler_runs; then
    [ "$(id -u)" -eq 0 ] || return 0
    command -v cupsd >/dev/null 2>&1 || return 0
    # In the foreground of a session of its own, so that its process id is
    # known and it outlives this script until stopped.
    setsid cupsd -f </dev/null >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 1 50); do
      scheduler_runs && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.2
    done
    if ! scheduler_runs; then
      kill "$pid" 2>/dev/null
      return 0
    fi
    made+=("scheduler:$pid")
  fi

  if ! timeout 5 lpstat -p "$queue" >/dev/null 2>&1; then
    if [ "$(id -u)" -ne 0 ]; then
      stop_made "${made[*]}"
      return 0
    fi
    # A queue of its own reads its own settings: cups-pdf:/NAME takes
    # /etc/cups/cups-pdf-NAME.conf.
    cat >"$conf" <<CONF
Out $out
AnonDirName $out
Label 1
CONF
    mkdir -p "$out" && chmod 1777 "$out"
    if ! timeout 10 lpadmin -p "$queue" -E -v cups-pdf:/tarvel -P "$ppd" >/dev/null 2>&1; then
      rm -f "$conf"
      stop_made "${made[*]}"
      return 0
    fi
    made+=(queue)
  elif ! ready; then
    # Someone else's queue, stopped on purpose: left as it is.
    echo "print queue $queue is disabled or rejects jobs: the printing test skips" >&2
    stop_made "${made[*]}"
    return 0
  fi

  echo "TARVEL_PRINT_QUEUE=$queue"
  echo "TARVEL_PRINT_DIR=$out"
  echo "TARVEL_PRINT_MADE=${made[*]}"
}

# Takes away what the words name: the queue first, while its scheduler runs.
stop_made() {
  local word
  for word in $1; do
    [ "$word" = queue ] || continue
    timeout 10 lpadmin -x "$queue" >/dev/null 2>&1
    rm -f "$conf"
    rm -rf "$out"
  done
  for word in $1; do
    case "$word" in
      scheduler:*)
        local pid="${word#scheduler:}"
        # Only the scheduler started here, not a process that took its id.
        [ "$(ps -p "$pid" -o comm= 2>/dev/null)" = cupsd ] || continue
        kill "$pid"
        for _ in $(seq 1 50); do
          kill -0 "$pid" 2>/dev/null || break
          sleep 0.1
        done
        ;;
    esac
  done
}

case "${1:-start}" in
  start) start ;;
  stop) stop_made "${TARVEL_PRINT_MADE:-}" ;;
  *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
exit 0
