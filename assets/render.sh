#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the photograph of the physical model and encodes it as the JPEG the program embeds.
# Needs Debian's povray, povray-includes and imagemagick.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
povray +Ipendulum_wave.pov +O"$work/render.png" +W1008 +H656 +A0.1 +AM2 +R3 +FN -D -V \
  Library_Path=/usr/share/povray-3.7/include
# The window's photograph, and the same at twice the pixels for high-density screens.
convert "$work/render.png" -resize 252x164 -strip -sampling-factor 4:2:0 -quality 88 photo.jpg
convert "$work/render.png" -resize 504x328 -strip -sampling-factor 4:2:0 -quality 85 photo@2x.jpg
echo "wrote $(pwd)/photo.jpg and photo@2x.jpg"
