#!/usr/bin/env bash
# A test made with lib.sh leaves no file behind it outside its scratch folder, however it ends
# and however often it starts a program (each start has a status file and the tmux server a
# socket); the temporary folder of a test that keeps its scratch folder (E2E_KEEP=1) holds that
# folder only.
source "$(dirname "$0")/lib.sh"
lib="$(cd "$(dirname "$0")" && pwd)/lib.sh"
e2e_setup

# A test that starts three programs, one after another, and ends as ENDING says, its tmux server
# still running (the pane of the last one waits).
cat > inner.sh <<INNER
source $(printf '%q' "$lib")
e2e_setup
for status in 3 4 5; do
  e2e_tmux kill-session -t e2e >/dev/null 2>&1
  e2e_start sh -c "exit \$status"
  e2e_wait_exit
  [ "\$E2E_STATUS" = "\$status" ] || e2e_fail "status \$E2E_STATUS, want \$status"
done
case "\$ENDING" in
  pass) e2e_pass ;;
  fail) e2e_fail "an ending by a failure" ;;
esac
INNER

for ending in pass fail; do
  for keep in 0 1; do
    tmp="$E2E_DIR/tmp-$ending-$keep"
    mkdir "$tmp"
    want=0
    [ "$ending" = fail ] && want=1
    status=0
    ENDING=$ending E2E_KEEP=$keep TMPDIR="$tmp" TMUX_TMPDIR="$tmp" bash inner.sh >/dev/null 2>&1 || status=$?
    [ "$status" = "$want" ] || e2e_fail "the test that ends by '$ending' ended with $status"
    left=$(cd "$tmp" && find . -mindepth 1 | sort)
    if [ "$keep" = 1 ]; then
      [ "$(cd "$tmp" && find . -mindepth 1 -maxdepth 1)" = "$(cd "$tmp" && echo ./taxdesk-e2e.*)" ] ||
        e2e_fail "ending by '$ending', E2E_KEEP=1 left: $left"
    else
      [ -z "$left" ] || e2e_fail "ending by '$ending' left: $left"
    fi
  done
done
e2e_pass
