# Sourced by start.sh and test.sh: a build folder is built by one command at a time, and the
# configuration says nothing unless it fails.

build_src="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)"

# build_locked DIR COMMAND...: runs the command (a function of the caller) holding the build
# folder DIR (made when missing) with an flock; while another command holds it, says so and waits.
# The command runs with the lock's descriptor closed (bash keeps its own copy), so that nothing it
# leaves running, such as a tmux server of the tests, holds the folder after the command ends.
build_locked() {
  local dir="$1"
  shift
  mkdir -p "$dir"
  exec 9<"$dir"
  if ! flock -n 9; then
    echo "Another ./start.sh or ./test.sh is building in $(cd "$dir" && pwd -P); waiting until it ends." >&2
    flock 9
  fi
  "$@" 9<&-
  exec 9<&-
}

# build_configure DIR CMAKE-OPTION...: configures the Ninja build of the checkout in DIR; its
# output is shown only when it fails.
build_configure() {
  local dir="$1" out
  shift
  if ! out=$(cmake -S "$build_src" -B "$dir" -G Ninja "$@" 2>&1); then
    printf '%s\n' "$out" >&2
    return 1
  fi
}
