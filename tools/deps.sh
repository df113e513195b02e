# The Debian packages the build and the tests need; installed when missing.
KV_PACKAGES=(g++ clang lld cmake ninja-build ccache libgtest-dev libgmock-dev libbenchmark-dev
             libsdl2-dev libfreetype-dev fonts-dejavu-core libpng-dev zlib1g-dev
             libcups2-dev nettle-dev python3)

kv_install_deps() {
  local missing=()
  for p in "${KV_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
}
