#!/usr/bin/env bash
# The folders are layers: a folder includes headers of its own folder and of the folders it may use
# only, and its libraries link only the libraries of those folders. The tests of a folder
# (tests/<folder>/) may use what the folder may use, and the test support.
#   usage: check_layers.sh [source-root]
set -uo pipefail
cd "${1:-$(dirname "$0")/..}"

# What each folder may use besides itself.
declare -A USES=(
  [platform]=""
  [util]="platform"
  [screen]="util platform"
  [records]="util platform"
  [taxcalc]="records util platform"
  [forms]="taxcalc records screen util platform"
  [popups]="forms taxcalc records screen util platform"
  [shell]="popups forms taxcalc records screen util platform"
  [annex]="popups forms taxcalc records screen util platform"
  [hardcpy]="records util platform"
  [help]=""
)
# The folder of each library.
declare -A LIB_FOLDER=(
  [platform]=platform [util]=util [screen]=screen [records]=records [taxcalc]=taxcalc [forms]=forms
  [popups]=popups [shell]=shell [annex_lib]=annex [hardcpy_lib]=hardcpy
)

faults=0
fault() {
  echo "layers: $*"
  faults=$((faults + 1))
}
may_use() {   # folder used
  [ "$1" = "$2" ] && return 0
  case " ${USES[$1]} " in *" $2 "*) return 0 ;; esac
  return 1
}

# Includes: "folder/..." of every source file and of its folder's tests.
check_includes() {   # dir folder extra-allowed
  local dir=$1 folder=$2 extra=$3 file line used
  [ -d "$dir" ] || return 0
  while IFS= read -r file; do
    while IFS= read -r line; do
      used=${line#*\"}
      used=${used%%/*}
      [ "$used" = "$extra" ] && continue
      if [ -z "${USES[$used]+x}" ]; then
        [ "$used" = tests ] && fault "$file includes tests/"
        continue
      fi
      may_use "$folder" "$used" || fault "$file includes $used/ (above $folder)"
    done < <(grep -hE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$file")
  done < <(find "$dir" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
}
for folder in "${!USES[@]}"; do
  check_includes "$folder" "$folder" ""
  check_includes "tests/$folder" "$folder" tests
done
# The test support serves every test folder: it stands on the records.
USES[support]="records screen util platform"
check_includes tests/support support tests

# Libraries: every target_link_libraries of a folder's CMakeLists.txt.
for folder in "${!USES[@]}"; do
  [ -f "$folder/CMakeLists.txt" ] || continue
  while IFS= read -r line; do
    args=${line#*(}
    args=${args%%)*}
    for lib in $args; do
      used=${LIB_FOLDER[$lib]:-}
      [ -n "$used" ] || continue
      may_use "$folder" "$used" || fault "$folder/CMakeLists.txt links $lib (above $folder)"
    done
  done < <(grep -E 'target_link_libraries\(' "$folder/CMakeLists.txt")
done

if [ "$faults" -ne 0 ]; then
  echo "layers: $faults uses of a layer above"
  exit 1
fi
echo "layers: every folder uses only the folders below it"
