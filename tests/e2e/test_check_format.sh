#!/usr/bin/env bash
# scripts/check-format.sh on a checkout of its own: it names exactly the files git knows that are
# not laid out as .clang-format says, in git's order (more files than one clang-format takes, one
# with a blank in its name, one in a folder; a file git does not know is left alone), and fails;
# with --fix it lays out those files, the others kept byte for byte, and the check then passes.
source "$(dirname "$0")/lib.sh"
repo="$(cd "$(dirname "$0")/../.." && pwd -P)"
e2e_setup
mkdir -p scripts sub
cp "$repo/scripts/check-format.sh" scripts/
cp "$repo/.clang-format" .
format=clang-format-14
command -v "$format" >/dev/null 2>&1 || format=clang-format

printf 'int  f( int a ){return a+1;}\n' > bad.txt
"$format" --style=file --assume-filename=x.cpp < bad.txt > good.txt
cmp -s bad.txt good.txt && e2e_fail "the badly laid out text is laid out"
bad=(a03.cpp a11.cpp a20.cpp "sub/x.h" "with space.cpp")
for i in $(seq -w 1 20); do cp good.txt "a$i.cpp"; done
cp good.txt sub/y.h
for f in "${bad[@]}"; do cp bad.txt "$f"; done
cp bad.txt untracked.cpp
git init -q .
git add scripts .clang-format ./*.cpp sub
git rm -q --cached untracked.cpp

status=0
scripts/check-format.sh >out.txt 2>&1 || status=$?
[ "$status" = 1 ] || e2e_fail "the check ended with $status: $(cat out.txt)"
[ "$(cat out.txt)" = "format: not laid out as .clang-format says (scripts/check-format.sh --fix): ${bad[*]}" ] ||
  e2e_fail "the check said: $(cat out.txt)"

scripts/check-format.sh --fix || e2e_fail "--fix failed"
for f in ./*.cpp sub/*.h; do
  [ "$f" = ./untracked.cpp ] && want=bad.txt || want=good.txt
  cmp -s "$want" "$f" || e2e_fail "$f after --fix: $(cat "$f")"
done
[ "$(scripts/check-format.sh 2>&1)" = "format: every source file is laid out as .clang-format says" ] ||
  e2e_fail "the check after --fix: $(scripts/check-format.sh 2>&1)"
e2e_pass
