#!/usr/bin/env bash
# Installs the Debian packages the project builds against; silent when all are present.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev timgm6mb-soundfont
    fonts-dejavu-core fonts-wqy-microhei
    libbox2d-dev nlohmann-json3-dev libsqlite3-dev libssl-dev libcurl4-openssl-dev libcli11-dev
    libimgui-dev libnotify-dev dbus-daemon libgtest-dev libgmock-dev libbenchmark-dev
    libcpp-httplib-dev libargon2-dev libpq-dev postgresql openssl
    clang-format-14 clang-tidy-14 clang-14 libclang-rt-14-dev python3
    jq xvfb
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
