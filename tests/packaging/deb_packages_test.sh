#!/usr/bin/env bash
# Builds the two .deb packages of the build folder $1, unpacks them into a scratch root as a
# container-free install would, and checks what a player and an operator get: the game runs
# headless from there (finding its content relative to itself), the desktop files are valid, the
# icon is there in every size, and the server starts from its unpacked files.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$(mktemp -d /tmp/handhold-deb-test.XXXXXX)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Stripped and zstd-packed, the sanitizer build packs quickly and small; the release packages
# keep CPack's defaults.
(cd "$build" && cpack -G DEB -B "$scratch/packages" -D CPACK_DEBIAN_COMPRESSION_TYPE=zstd \
  -D CPACK_STRIP_FILES=ON \
  >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
game_deb=$(ls "$scratch"/packages/handhold_*.deb)
server_deb=$(ls "$scratch"/packages/handhold-backend_*.deb)

# ---- the game
depends=$(dpkg-deb -f "$game_deb" Depends)
[[ "$depends" == *libsdl2-2.0-0* ]] || fail "the game's package does not depend on SDL: $depends"
[[ "$depends" == *timgm6mb-soundfont* ]] || fail "the soundfont is not a dependency: $depends"
root="$scratch/root"
dpkg-deb -x "$game_deb" "$root"
for file in usr/bin/handhold usr/share/man/man6/handhold.6 \
            usr/share/handhold/content/art/app/handhold_icon.svg \
            usr/share/icons/hicolor/scalable/apps/org.handhold.Handhold.svg; do
  [ -e "$root/$file" ] || fail "the game's package has no $file"
done
for size in 16 24 32 48 64 128 256 512; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/org.handhold.Handhold.png"
  [[ "$(file "$png")" == *"PNG image data, $size x $size"* ]] || fail "no ${size}x${size} icon"
done
desktop-file-validate "$root/usr/share/applications/org.handhold.Handhold.desktop"
appstreamcli validate --no-net --pedantic --explain \
  "$root/usr/share/metainfo/org.handhold.Handhold.metainfo.xml" >"$scratch/appstream.log" 2>&1 ||
  { cat "$scratch/appstream.log" >&2; fail "the metainfo is not valid"; }

# Run from elsewhere with nothing pointing at the source tree.
cd "$scratch"
version=$(env -u HANDHOLD_CONTENT_DIR "$root/usr/bin/handhold" --version)
[[ "$version" =~ ^handhold\ [0-9] ]] || fail "--version said: $version"
env -u HANDHOLD_CONTENT_DIR -u HANDHOLD_SOURCE_DIR \
  "$root/usr/bin/handhold" --headless --scene GameScene --ticks 30 --data-dir "$scratch/data" \
  --screenshot "30:$scratch/shot.png" --summary "$scratch/summary.json" >"$scratch/game.log" 2>&1 ||
  { cat "$scratch/game.log" >&2; fail "the unpacked game did not run"; }
grep -q "no pictures found" "$scratch/game.log" && { cat "$scratch/game.log" >&2; fail "no content"; }
[[ "$(file "$scratch/shot.png")" == *"PNG image data, 540 x 960"* ]] || fail "no screenshot"
grep -q '"ticks": 30' "$scratch/summary.json" || fail "the summary is not the run's"

# ---- the server
dpkg-deb -e "$server_deb" "$scratch/server-control"
grep -qx "/etc/handhold/backend.toml" "$scratch/server-control/conffiles" || fail "no conffile"
for script in postinst prerm postrm; do
  [ -x "$scratch/server-control/$script" ] || fail "the server's package has no $script"
done
sroot="$scratch/server-root"
dpkg-deb -x "$server_deb" "$sroot"
for file in usr/bin/handhold-backend usr/bin/handhold-verify \
            usr/lib/systemd/system/handhold-backend.service \
            usr/lib/sysusers.d/handhold-backend.conf usr/share/man/man8/handhold-backend.8 \
            etc/handhold/backend.toml; do
  [ -e "$sroot/$file" ] || fail "the server's package has no $file"
done
grep -q "^Type=notify" "$sroot/usr/lib/systemd/system/handhold-backend.service" || fail "unit"
# systemd's own check of the unit against the unpacked files (its binary, its man page), with the
# system's units beside it for the targets it names. Skipped where systemd's tools are missing.
if command -v systemd-analyze >/dev/null; then
  cp -an /lib/systemd/system/. "$sroot/usr/lib/systemd/system/" 2>/dev/null || true
  MANPATH="$sroot/usr/share/man" systemd-analyze verify --root="$sroot" \
    /usr/lib/systemd/system/handhold-backend.service >"$scratch/verify.log" 2>&1 ||
    { cat "$scratch/verify.log" >&2; fail "systemd-analyze verify refuses the unit"; }
  grep -i "handhold" "$scratch/verify.log" && fail "systemd-analyze verify warns about the unit"
fi
grep -q '^verifier = "/usr/bin/handhold-verify"' "$sroot/etc/handhold/backend.toml" ||
  fail "the packaged settings do not name the verifier"
"$sroot/usr/bin/handhold-verify" --version | grep -q "^handhold-verify .*(simulation " ||
  fail "the verifier does not run"
# The packaged settings, with the database, port and verifier moved into the scratch folder.
"$sroot/usr/bin/handhold-backend" --config "$sroot/etc/handhold/backend.toml" \
  --db "$scratch/backend.sqlite3" --listen 127.0.0.1:0 \
  --verifier "$sroot/usr/bin/handhold-verify" >"$scratch/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
  grep -q "listening on 127.0.0.1:" "$scratch/server.log" && break
  sleep 0.1
done
grep -q "listening on 127.0.0.1:" "$scratch/server.log" ||
  { cat "$scratch/server.log" >&2; fail "the unpacked server did not start"; }
# Its health check reads the database it made.
port=$(grep -o "listening on 127.0.0.1:[0-9]*" "$scratch/server.log" | head -1 | cut -d: -f2)
exec 3<>"/dev/tcp/127.0.0.1/$port"
printf 'GET /v1/health HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&3
health=$(cat <&3)
exec 3<&-
[[ "$health" == "HTTP/1.1 200"*'"database":"ok"'* ]] || fail "the health check said: $health"
kill -TERM "$server_pid"
wait "$server_pid" || fail "the server did not stop cleanly on SIGTERM"
server_pid=
echo "both packages unpack and run"
