# Sourced by run.sh, test.sh and .ci/run: the Debian 12 packages of the project, and how to get them.

BUILD_PACKAGES=(
    g++ cmake ninja-build ccache mold lld-16 pkgconf
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev qt6-multimedia-dev qtkeychain-qt6-dev
    libsecret-1-0 libqt6sql6-sqlite libgl-dev libxkbcommon-dev ca-certificates
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls qml6-module-qtquick-templates
    qml6-module-qtquick-layouts
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    libsdl2-mixer-dev libespeak-ng-dev libssl-dev openssl nlohmann-json3-dev libbox2d-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fontconfig libfontconfig-dev fonts-sil-andika fonts-material-design-icons-iconfont
)

# Installs those of the named packages that are missing.
install_packages() {
    local missing=() package as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian; make sure that the equivalents of these are installed: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
