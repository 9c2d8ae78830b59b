#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each shipped executable and the setup program is a complete Windows
# program, as Explorer's properties and the loader read it: a version
# resource whose file and product versions are the project's version, the
# program's icon (every image of its ICO), and a manifest of its own (its
# own assemblyIdentity) that declares the tested systems and runs with the
# user's rights. Each of the project's programs that opens a window is
# system DPI aware, as the calculator is; a console program makes no DPI
# statement, as it opens no window.
#
#     check_resources.sh OBJDUMP VERSION EXE ICO [EXE ICO]...
set -euo pipefail
objdump=$1
version=$2
shift 2
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
identities=()
icon_images() {  # ICO: the checksums of the icon file's images, one a line, sorted
    python3 -c '
import hashlib, struct, sys
data = open(sys.argv[1], "rb").read()
count = struct.unpack_from("<H", data, 4)[0]
for i in range(count):
    size, offset = struct.unpack_from("<II", data, 6 + 16 * i + 8)
    print(hashlib.sha256(data[offset:offset + size]).hexdigest())' "$1" | sort
}
images_of() {  # EXE: the checksums of its RT_ICON images, sorted
    local name
    for name in $(wrestool -l --type=3 "$1" | sed -n 's/.*--name=\([0-9]*\) .*/\1/p'); do
        wrestool -x --raw --type=3 --name="$name" "$1" | sha256sum | cut -d' ' -f1
    done | sort
}
while [ $# -ge 2 ]; do
    exe=$1
    ico=$2
    shift 2
    name=$(basename "$exe")
    listing=$(wrestool -l "$exe")
    for kind in 16:version 14:icon 24:manifest; do
        grep -q -- "--type=${kind%%:*} " <<<"$listing" || fail "$name has no ${kind#*:} resource"
    done
    [ "$(images_of "$exe")" = "$(icon_images "$ico")" ] || fail "$name does not carry the images of $(basename "$ico")"
    # VS_FIXEDFILEINFO's file and product versions, and the strings beside them.
    fixed=$(wrestool -x --raw --type=16 "$exe" | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
at = data.find(struct.pack("<I", 0xFEEF04BD))
if at < 0:
    sys.exit("no VS_FIXEDFILEINFO")
ms, ls, pms, pls = struct.unpack_from("<4I", data, at + 8)
for high, low in ((ms, ls), (pms, pls)):
    print("%d.%d.%d.%d" % (high >> 16, high & 0xFFFF, low >> 16, low & 0xFFFF))')
    [ "$fixed" = "$version"$'\n'"$version" ] || fail "$name: file and product versions $(tr '\n' ' ' <<<"$fixed")not $version"
    strings=$(wrestool -x --raw --type=16 "$exe" | strings -el)
    # "1.0.0.1" or, as the calculator has always written it, "1, 0, 0, 1".
    product=$(grep -A1 -x ProductVersion <<<"$strings" | tail -n 1)
    [ "$(grep -oE '[0-9]+' <<<"$product" | paste -sd.)" = "$version" ] ||
        fail "$name: ProductVersion '$product', not $version"

    manifest=$(wrestool -x --raw --type=24 "$exe")
    identity=$(grep -o '<assemblyIdentity[^>]*name="[^"]*"' <<<"$manifest" | sed 's/.*name="//; s/"$//')
    [ -n "$identity" ] || fail "$name: no assemblyIdentity in its manifest"
    identities+=("$identity")
    grep -q 'requestedExecutionLevel level="asInvoker"' <<<"$manifest" || fail "$name does not run as invoked"
    grep -q '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' <<<"$manifest" ||
        fail "$name declares no tested Windows 10 and 11"
    if grep -qE '^Subsystem[[:space:]]+00000003' < <("$objdump" -p "$exe"); then
        ! grep -qi 'dpiAware' <<<"$manifest" || fail "$name opens no window but makes a DPI statement"
    elif [[ $identity == Brenloc.* ]]; then
        grep -q '<dpiAware[^>]*>true</dpiAware>' <<<"$manifest" || fail "$name is not system DPI aware"
    fi
done
[ $# -eq 0 ] || fail "$1 has no icon file given"
duplicates=$(printf '%s\n' "${identities[@]}" | sort | uniq -d)
[ -z "$duplicates" ] || fail "programs share the assemblyIdentity $duplicates"
exit $status
