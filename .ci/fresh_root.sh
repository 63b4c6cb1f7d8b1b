#!/usr/bin/env bash
# Runs a shell command as root in a fresh minimal Debian 12 root, as on a new machine that has
# nothing but the base system, git and ca-certificates:
#   fresh_root.sh OUT_DIR COMMAND
# The command runs in /root/sightmere, a clone of this repository at its current commit, with a
# clean environment (only the build and test parallelism variables pass); OUT_DIR is
# /mnt/out inside, for what the command hands back.
#
# The base root is made once per machine with debootstrap under SIGHTMERE_CI_CACHE
# (/var/cache/sightmere-ci), and each run sees it through an overlay whose changes are thrown
# away, so every run starts from the same clean root. Downloaded packages are kept beside it,
# so a run fetches only what changed. All mounts and processes live in private mount and PID
# namespaces: none of them outlives the run, however it ends.
set -euo pipefail
out=$(realpath "${1:?usage: fresh_root.sh OUT_DIR COMMAND}")
command=${2:?usage: fresh_root.sh OUT_DIR COMMAND}
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$SIGHTMERE_ROOT/scripts/lib/packages.sh"

cache=${SIGHTMERE_CI_CACHE:-/var/cache/sightmere-ci}
mirror=${SIGHTMERE_CI_MIRROR:-http://deb.debian.org}
base=$cache/bookworm-minbase
mkdir -p "$cache/apt-archives/partial" "$out"

# make_base: debootstraps the base root into a scratch folder and moves it in place once it is
# complete, so an interrupted run leaves no half-made root behind.
make_base() {
  ensure_packages debootstrap
  local scratch=$base.partial
  rm -rf "$scratch"
  debootstrap --variant=minbase --include=git,ca-certificates bookworm "$scratch" \
    "$mirror/debian" >"$cache/debootstrap.log" 2>&1 ||
    { tail -n 20 "$cache/debootstrap.log" >&2; return 1; }
  # The sources of an installed Debian 12: the release, its updates and security updates.
  cat >"$scratch/etc/apt/sources.list" <<EOF
deb $mirror/debian bookworm main
deb $mirror/debian bookworm-updates main
deb $mirror/debian-security bookworm-security main
EOF
  rm -rf "$scratch/var/cache/apt/archives"/*.deb
  mv "$scratch" "$base"
}

(
  flock 9
  if [ ! -d "$base" ]; then make_base; fi
) 9>"$cache/lock"

run=$(mktemp -d "$cache/run.XXXXXX")
trap 'rm -rf --one-file-system "$run"' EXIT
git clone --quiet --no-hardlinks "$SIGHTMERE_ROOT" "$run/sightmere"
git -C "$run/sightmere" checkout --quiet --detach "$(git -C "$SIGHTMERE_ROOT" rev-parse HEAD)"

# Inside the namespaces: lay the root, enter it, and take everything down again on the way out.
inner() {
  local run=$1 base=$2 archives=$3 out=$4 command=$5
  local root=$run/root
  mkdir -p "$root" "$run/upper" "$run/work"
  if ! mount -t overlay overlay -o "lowerdir=$base,upperdir=$run/upper,workdir=$run/work" \
    "$root" 2>/dev/null; then
    echo "no overlay file system here: copying the base root" >&2
    cp -a "$base/." "$root"
  fi
  # shellcheck disable=SC2064 # the path is fixed now, the function's locals are gone at exit
  trap "umount -R '$root' 2>/dev/null || umount -l '$root' 2>/dev/null || true" EXIT
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount -t tmpfs tmpfs "$root/dev/shm"
  mount --bind /dev/pts "$root/dev/pts"
  mount --bind "$archives" "$root/var/cache/apt/archives"
  mkdir -p "$root/mnt/out"
  mount --bind "$out" "$root/mnt/out"
  mkdir -p "$root/root/sightmere"
  mount --bind "$run/sightmere" "$root/root/sightmere"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  # The machine's trusted certificates too: where its network reaches the registries through an
  # authority of its own, https (the npm registry) works only with them.
  if [ -s /etc/ssl/certs/ca-certificates.crt ]; then
    cp -L /etc/ssl/certs/ca-certificates.crt "$root/etc/ssl/certs/ca-certificates.crt"
  fi
  # debootstrap writes no hosts file; without one, localhost does not resolve (chromedriver).
  [ -s "$root/etc/hosts" ] || printf '127.0.0.1\tlocalhost\n::1\tlocalhost ip6-localhost\n' \
    >"$root/etc/hosts"
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
    ${CTEST_PARALLEL_LEVEL:+CTEST_PARALLEL_LEVEL=$CTEST_PARALLEL_LEVEL} \
    /bin/bash -euo pipefail -c "cd /root/sightmere && $command"
}

unshare --mount --pid --fork --kill-child --propagation private \
  bash -euo pipefail -c "$(declare -f inner); inner \"\$@\"" inner \
  "$run" "$base" "$cache/apt-archives" "$out" "$command"
