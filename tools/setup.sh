#!/usr/bin/env bash
# Installs what is missing, builds, and either starts the program or runs
# every test.   tools/setup.sh run | test
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:-run}"

packages=(cmake g++ make qt6-base-dev libgl1-mesa-dev libcups2-dev libgtest-dev libbenchmark-dev)
# A face with Arial's widths, for windows laid out for MS Sans Serif.
packages+=(fonts-liberation2)
[ "$mode" = test ] && packages+=(view3dscene hp2xx python3-ezdxf)
# The printing test: a CUPS queue that writes PDF files, and poppler to read them.
[ "$mode" = test ] && packages+=(cups printer-driver-cups-pdf poppler-utils)
# The fuzz targets: clang with libFuzzer and the sanitizers.
[ "$mode" = test ] && packages+=(clang libclang-rt-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

build="$here/build"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

case "$mode" in
  test)
    # A PDF print queue for the printing test; without one that test skips.
    # What the queue script made for this run is taken away again, however
    # the tests end.
    while IFS= read -r setting; do
      export "${setting?}"
    done < <(bash "$here/tools/print-queue.sh" start)
    trap 'bash "$here/tools/print-queue.sh" stop' EXIT
    # The queue is the default printer of the tests alone: CUPS takes it
    # from PRINTER or LPDEST, and Qt asks CUPS.
    printer=()
    [ -n "${TARVEL_PRINT_QUEUE:-}" ] && printer=(PRINTER="$TARVEL_PRINT_QUEUE" LPDEST="$TARVEL_PRINT_QUEUE")
    (cd "$build" && env "${printer[@]}" QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" \
       ctest --output-on-failure -j"$(nproc)")
    bash "$here/tools/print-queue.sh" stop
    trap - EXIT
    bash "$here/tools/fuzz.sh" 20
    ;;
  run)
    # The program works in the current directory; run it in the user's own
    # Tarvel folder and put the shipped files there without overwriting any.
    work="${TARVEL_HOME:-$HOME/Tarvel}"
    mkdir -p "$work"
    for f in "$here"/share/*; do
      [ -e "$f" ] || continue
      dest="$work/$(basename "$f")"
      # A link of the user's counts as their file, even one that leads nowhere.
      [ -e "$dest" ] || [ -L "$dest" ] || cp "$f" "$dest"
    done
    cd "$work"
    exec "$build/tarvel"
    ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
