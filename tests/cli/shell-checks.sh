# What the manual page and completion checks share; sourced by them.

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# install_commandline BUILD_DIR TREE: the manual page and the completion, installed into
# TREE/usr only, and settings and cache kept in TREE while the program runs.
install_commandline() {
    rm -rf "$2"
    cmake --install "$1" --component commandline --prefix "$2/usr" >/dev/null
    export XDG_CONFIG_HOME=$2/config XDG_CACHE_HOME=$2/cache
}

# The sort keys the program accepts, a line each: it names them when it refuses one.
sort_keys() {
    local keys
    keys=$("$1" --list --sort '?' 2>&1 | sed -n 's/.*use one of \(.*\)\.$/\1/p') || true
    [[ -n $keys ]] || fail "tremla --list --sort ? named no sort keys"
    tr -d ' ' <<<"$keys" | tr , '\n'
}
