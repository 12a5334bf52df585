#!/usr/bin/env bash
# Runs the README's two commands on a minimal Debian 12 (debootstrap --variant=minbase bookworm):
# a clone of this tree's committed HEAD with ../shared beside it, entered with chroot, with no
# locale and nothing installed beyond the base. It shows what the install sets forget, and any
# test that leans on the caller's environment. Run it before changing scripts/deps.sh and before
# a release; it is not part of .ci/run. Needs root and about 10 GiB in /var/tmp; installs debootstrap.
#
# Usage: fresh-check.sh [--keep] [--ci]
#   --keep  leave the root in place afterwards (its path is printed); the mounts are always undone
#   --ci    run .ci/run (the tests and then the fuzzers) instead of scripts/test.sh
# Environment: MIRROR (default: the host's first Debian source), TMPDIR (where the root is made).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
keep=false
second=(bash scripts/test.sh)
second_name="bash scripts/test.sh"
for a in "$@"; do
  case $a in
    --keep) keep=true ;;
    --ci) second=(bash .ci/run); second_name="bash .ci/run" ;;
    *) echo "usage: $0 [--keep] [--ci]" >&2; exit 2 ;;
  esac
done
[ "$(id -u)" -eq 0 ] || { echo "fresh-check: needs root (debootstrap, chroot, mounts)" >&2; exit 2; }
command -v debootstrap >/dev/null ||
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends debootstrap
[ -d "$here/../shared" ] || { echo "fresh-check: ../shared is not beside the tree" >&2; exit 2; }

if [ -z "${MIRROR:-}" ]; then
  MIRROR=$(sed -n 's/^URIs:[[:space:]]*\([^[:space:]]*debian\)$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n1)
  [ -n "$MIRROR" ] || MIRROR=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
  [ -n "$MIRROR" ] || MIRROR=http://deb.debian.org/debian
fi

root=$(mktemp -d "${TMPDIR:-/var/tmp}/pastelundia-fresh.XXXXXX")
# mktemp makes it 0700, which as the system's / would shut out every user but root.
chmod 755 "$root"
mounts=()

# Everything mounted under the root, deepest first.
mounted_under_root() {
  awk -v r="$root" '$5 == r || index($5, r "/") == 1 {print $5}' /proc/self/mountinfo | sort -r
}

cleanup() {
  local code=$?
  trap - EXIT INT TERM HUP
  # Processes the tests left inside (an X server, a bus) would hold the mounts.
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill -9 "${p#/proc/}" 2>/dev/null || true
  done
  local m
  for m in $(mounted_under_root); do umount "$m" 2>/dev/null || umount -l "$m" || true; done
  if [ -n "$(mounted_under_root)" ]; then
    echo "fresh-check: still mounted under $root, left in place:" >&2
    mounted_under_root >&2
  elif $keep; then
    echo "fresh-check: the root stays at $root"
  else
    rm -rf --one-file-system "$root"
  fi
  exit $code
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

now() { date +%s; }
log() { echo "== fresh-check: $*"; }

log "making a minimal Debian 12 in $root from $MIRROR"
t0=$(now)
debootstrap --variant=minbase bookworm "$root" "$MIRROR" >"$root.debootstrap.log" 2>&1 ||
  { tail -n 20 "$root.debootstrap.log" >&2; rm -f "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
# The same archive sections as this host (updates and security), so both install the same versions.
if ls /etc/apt/sources.list.d/*.sources >/dev/null 2>&1; then
  rm -f "$root/etc/apt/sources.list"
  cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
log "base made in $(($(now) - t0)) s"

for m in proc sys dev; do
  mount --rbind "/$m" "$root/$m"
  mount --make-rslave "$root/$m"
done

# A clone of what is committed, as CI takes it, and shared/ without write bits, as CI lays it.
mkdir -p "$root/work"
git clone -q --no-local "$here" "$root/work/main"
cp -a "$here/../shared" "$root/work/shared"
chmod -R a-w "$root/work/shared"
log "cloned $(git -C "$here" rev-parse --short HEAD) into /work/main"

# Nothing of this shell's environment goes in: no locale, no display, no CI variables but CI=true.
in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    TERM=dumb CI=true bash -c "cd /work/main && $1"
}

results=()
run_step() {
  local name=$1 cmd=$2 t=$(now) code=0
  log "running: $name"
  in_root "$cmd" || code=$?
  results+=("$(printf '%-28s exit %-3s %5d s' "$name" "$code" "$(($(now) - t))")")
  return 0
}

# run.sh builds, then says there is no display and exits 1: that is its success here, so it is
# checked by what it built and what it said.
run_step "bash scripts/run.sh" 'bash scripts/run.sh 2>&1 | tee /tmp/run.log; test -x build/pastelundia && grep -q "no graphical display" /tmp/run.log'
run_step "$second_name" "${second[*]}"
# With the test set installed there is an X server: the built program must start and keep running.
run_step "xvfb-run build/pastelundia" 'xvfb-run -a timeout 10 build/pastelundia; test $? -eq 124'

echo
log "results (a minimal Debian 12, LANG unset, CI=true)"
failed=0
for r in "${results[@]}"; do
  echo "   $r"
  case $r in *"exit 0  "*) ;; *) failed=1 ;; esac
done
[ $failed -eq 0 ] && log "both commands passed" || log "a command failed"
exit $failed
