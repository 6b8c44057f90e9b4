#!/usr/bin/env bash
# Makes a PDF print queue for the printing test: starts a CUPS scheduler when
# none runs, adds the queue "TarvelPDF" (CUPS-PDF writing into one folder)
# and makes it the default printer when there is none. Safe to run again;
# gives up after a few seconds. Prints, on success only, two lines for the
# caller to export:
#   TARVEL_PRINT_QUEUE=TarvelPDF
#   TARVEL_PRINT_DIR=/var/spool/cups-pdf/tarvel
# Anything missing (no CUPS, not root, no scheduler) prints nothing and
# exits 0: the printing test then skips.
set -u
queue=TarvelPDF
out=/var/spool/cups-pdf/tarvel
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

command -v lpstat >/dev/null 2>&1 || exit 0
[ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$ppd" ] || exit 0

scheduler_runs() { timeout 5 lpstat -r 2>/dev/null | grep -q "is running"; }

if ! scheduler_runs; then
  [ "$(id -u)" -eq 0 ] || exit 0
  command -v cupsd >/dev/null 2>&1 || exit 0
  timeout 10 cupsd >/dev/null 2>&1 || exit 0
  for _ in $(seq 1 50); do
    scheduler_runs && break
    sleep 0.2
  done
  scheduler_runs || exit 0
fi

if ! timeout 5 lpstat -p "$queue" >/dev/null 2>&1; then
  [ "$(id -u)" -eq 0 ] || exit 0
  # A queue of its own reads its own settings: cups-pdf:/NAME takes
  # /etc/cups/cups-pdf-NAME.conf.
  cat >/etc/cups/cups-pdf-tarvel.conf <<CONF
Out $out
AnonDirName $out
Label 1
CONF
  mkdir -p "$out" && chmod 1777 "$out"
  timeout 10 lpadmin -p "$queue" -E -v cups-pdf:/tarvel -P "$ppd" >/dev/null 2>&1 || exit 0
fi
timeout 5 cupsenable "$queue" >/dev/null 2>&1 || true
timeout 5 cupsaccept "$queue" >/dev/null 2>&1 || true
if ! timeout 5 lpstat -d 2>/dev/null | grep -q "^system default destination"; then
  timeout 5 lpadmin -d "$queue" >/dev/null 2>&1 || true
fi

echo "TARVEL_PRINT_QUEUE=$queue"
echo "TARVEL_PRINT_DIR=$out"
