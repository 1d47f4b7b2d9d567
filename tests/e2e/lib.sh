# End-to-end test helpers: run a real program in tmux at 80 x 25 in a scratch folder.
#
#   #!/usr/bin/env bash
#   source "$(dirname "$0")/lib.sh"
#   e2e_setup                    # scratch folder (the current directory, $E2E_DIR) holding a copy
#                                # of the run folder $TAXDESK_RUN, and a private tmux server
#   e2e_start ./taxdesk          # start it in tmux at 80 x 25 (any command line; runs in $E2E_DIR)
#   e2e_wait "Form 1040"         # wait until the screen shows the text (default 10 s; fails the test)
#   e2e_keys Enter Down F10      # tmux key names (Enter Escape Up Down Left Right Home End PPage
#                                # NPage F1..F10 M-f for Alt+F, C-c); a pause follows each Escape
#   e2e_type "SMITH"             # literal text
#   e2e_screen                   # print the screen (25 lines)
#   e2e_expect_screen "text"     # fail unless the screen shows the text now
#   e2e_wait_exit                # wait for the program to end; its exit status is in $E2E_STATUS
#                                # (128 + the signal when a signal ended it); e2e_ended tests it
#   e2e_files                    # list the files of the scratch folder
#   e2e_start_taxdesk [TEXT]     # start ./taxdesk, wait for its first page (TEXT, or the tax year)
#   e2e_taxpayer KEY TEXT...     # on page 0, KEY three times past the tax year, each TEXT and Enter
#   e2e_income_page [WAGES]      # from page 0 to the income page (line 7), WAGES typed there
#   e2e_sch_d_short_term P B     # on Schedule D, the first short-term row: sales price P, basis B
#   e2e_print                    # "Print return" from the command menu (Alt-M, then p)
#   e2e_wait_pages N             # wait for N page ends in lpt1.prn; e2e_pages counts them
#   e2e_leave [STATUS]           # Esc and y at the exit box, then e2e_wait_exit (status checked)
#   e2e_sch_tmp CODE             # a sch.tmp that asks the schedules program for request CODE
#   e2e_start_annex CODE TEXT    # end what runs, start ./annex.chd on such a sch.tmp, wait for TEXT
#   e2e_put_bytes F OFFSET TEXT  # write a text at a byte position of file F, in place
#   e2e_fail "message"           # print the screen and the message, end the test with status 1
#   e2e_pass                     # end the test with status 0
# The tmux server is killed and the scratch folder removed when the test ends (E2E_KEEP=1 keeps
# the folder), and so is the folder of the test's own files beside it (the tmux socket, the
# programs' exit statuses): a test leaves no file behind. In the sanitizer build
# ($TAXDESK_SANITIZER_LOGS set) the programs' sanitizer reports go to a folder of the test's own,
# and any report fails the test. Each test has its own tmux server (its socket in that folder),
# so tests can run in parallel.
# $TAXDESK_TOOLS is the folder of the test tools (pcprobe, ...). E2E_COLS and E2E_ROWS change the
# terminal size (80 x 25), E2E_TERM its TERM (screen); the locale is C.UTF-8. e2e_tmux runs any
# tmux command on the test's server, e.g.
#   e2e_tmux display-message -p -t "$E2E_TARGET" '#{alternate_on}'.

set -u

# The tests read UTF-8 frames off the screen: the programs and tmux get a UTF-8 locale that every
# machine has, whatever the caller's (a test of another locale sets it on the program's command).
export LC_ALL=C.UTF-8

E2E_DIR=""
# The tmux socket and the status files, in a folder of their own outside the scratch folder (whose
# files the tests list).
E2E_OWN_DIR=""
E2E_TARGET="e2e:0.0"
E2E_ESC_PAUSE=${E2E_ESC_PAUSE:-0.15}

e2e_tmux() { env -u TMUX tmux -S "$E2E_OWN_DIR/tmux" -f /dev/null "$@"; }

E2E_SANITIZER_DIR=""

e2e_cleanup() {
  e2e_tmux kill-server >/dev/null 2>&1 || true
  [ -n "$E2E_OWN_DIR" ] && rm -rf -- "$E2E_OWN_DIR"
  # In the sanitizer build any report of a program fails the test.
  if [ -n "$E2E_SANITIZER_DIR" ] && [ -n "$(ls -A "$E2E_SANITIZER_DIR" 2>/dev/null)" ]; then
    echo "FAIL: sanitizer report:" >&2
    cat "$E2E_SANITIZER_DIR"/* >&2
    rm -rf -- "$E2E_SANITIZER_DIR"
    E2E_SANITIZER_DIR=""
    [ -n "$E2E_DIR" ] && [ "${E2E_KEEP:-0}" != 1 ] && cd / && rm -rf -- "$E2E_DIR"
    exit 1
  fi
  [ -n "$E2E_SANITIZER_DIR" ] && rm -rf -- "$E2E_SANITIZER_DIR"
  if [ -n "$E2E_DIR" ] && [ "${E2E_KEEP:-0}" != 1 ]; then
    cd / && rm -rf -- "$E2E_DIR"
  fi
}

e2e_setup() {
  E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/taxdesk-e2e.XXXXXX") || { echo "e2e: no scratch folder" >&2; exit 1; }
  trap e2e_cleanup EXIT
  E2E_OWN_DIR=$(mktemp -d "${TMPDIR:-/tmp}/taxdesk-e2e-own.XXXXXX") || e2e_fail "no folder for the test's own files"
  if [ -n "${TAXDESK_SANITIZER_LOGS:-}" ]; then
    mkdir -p "$TAXDESK_SANITIZER_LOGS"
    E2E_SANITIZER_DIR=$(mktemp -d "$TAXDESK_SANITIZER_LOGS/$(basename "$0" .sh).XXXXXX")
    export ASAN_OPTIONS="log_path=$E2E_SANITIZER_DIR/asan${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
    export UBSAN_OPTIONS="log_path=$E2E_SANITIZER_DIR/ubsan:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
  fi
  if [ -n "${TAXDESK_RUN:-}" ] && [ -d "$TAXDESK_RUN" ]; then
    cp -a "$TAXDESK_RUN"/. "$E2E_DIR"/
  fi
  cd "$E2E_DIR" || exit 1
}

# e2e_start COMMAND...: starts the command in a new 80 x 25 tmux session in the scratch folder.
# The pane stays after the program ends (a shell waits in it), so the last screen and the exit
# status can be read.
e2e_start() {
  local cmd="" a
  for a in "$@"; do cmd+=" $(printf '%q' "$a")"; done
  e2e_start_shell "${cmd# }"
}

# e2e_start_shell 'SHELL COMMANDS': the same, for a small shell script line; E2E_STATUS will be the
# status of its last command.
e2e_start_shell() {
  E2E_STARTS=$((E2E_STARTS + 1))
  E2E_STATUS_FILE="$E2E_OWN_DIR/status.$E2E_STARTS"
  e2e_tmux start-server \; set-option -g status off \; \
    new-session -d -s e2e -x "${E2E_COLS:-80}" -y "${E2E_ROWS:-25}" -c "$E2E_DIR" \
    "export TERM=${E2E_TERM:-screen}; $1
     echo \$? > $E2E_STATUS_FILE.tmp; mv $E2E_STATUS_FILE.tmp $E2E_STATUS_FILE.done; exec sleep 100000" ||
    e2e_fail "tmux could not start: $1"
}

e2e_screen() { e2e_tmux capture-pane -p -t "$E2E_TARGET"; }

e2e_keys() {
  local k
  for k in "$@"; do
    e2e_tmux send-keys -t "$E2E_TARGET" "$k"
    case "$k" in Escape|Esc|C-\[) sleep "$E2E_ESC_PAUSE" ;; esac
  done
}

e2e_type() { e2e_tmux send-keys -t "$E2E_TARGET" -l -- "$1"; }

# e2e_until SECONDS COMMAND...: runs the command 20 times a second until it succeeds; status 1
# when the seconds pass first.
e2e_until() {
  local limit="$1" i
  shift
  for ((i = 0; i < limit * 20; i++)); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

e2e_shows() { e2e_screen | grep -qF -- "$1"; }
e2e_lacks() { ! e2e_shows "$1"; }

# e2e_wait TEXT [SECONDS]
e2e_wait() { e2e_until "${2:-10}" e2e_shows "$1" || e2e_fail "timed out waiting for: $1"; }

# e2e_wait_gone TEXT [SECONDS]
e2e_wait_gone() {
  e2e_until "${2:-10}" e2e_lacks "$1" || e2e_fail "timed out waiting for the screen to lose: $1"
}

e2e_expect_screen() { e2e_shows "$1" || e2e_fail "screen lacks: $1"; }

# e2e_wait_exit [SECONDS]: waits for the program to end; sets E2E_STATUS (128 + the signal when
# a signal ended it, as a shell reports it).
E2E_STATUS=""
# A status file of its own for each start: the shell of an earlier pane never writes the new one.
E2E_STATUS_FILE=""
E2E_STARTS=0
e2e_ended() { [ -n "$E2E_STATUS_FILE" ] && [ -s "$E2E_STATUS_FILE.done" ]; }
e2e_wait_exit() {
  e2e_until "${1:-10}" e2e_ended || e2e_fail "the program did not end"
  E2E_STATUS=$(cat "$E2E_STATUS_FILE.done")
}

# e2e_wait_file NAME [SECONDS]
e2e_wait_file() {
  e2e_until "${2:-10}" test -e "$E2E_DIR/$1" || e2e_fail "timed out waiting for the file $1"
}

# e2e_pages [FILE]: the number of page ends (form feeds) in a spool, lpt1.prn by default.
e2e_pages() { tr -cd '\f' < "${1:-lpt1.prn}" | wc -c; }
e2e_has_pages() { [ -f "${2:-lpt1.prn}" ] && [ "$(e2e_pages "${2:-lpt1.prn}")" -ge "$1" ]; }

# e2e_wait_pages N [FILE]: waits up to 10 s until the spool (lpt1.prn) holds N page ends or more;
# status 1 when it does not, the caller says what that means.
e2e_wait_pages() { e2e_until 10 e2e_has_pages "$1" "${2:-lpt1.prn}"; }

# e2e_start_taxdesk [TEXT]: starts ./taxdesk and waits for its first page to show TEXT (by
# default the tax year of the page's heading). With E2E_PID=FILE before it, the program's pid is
# written into FILE (a shell writes its own, then runs the program in its place).
e2e_start_taxdesk() {
  if [ -n "${E2E_PID:-}" ]; then
    e2e_start_shell "sh -c 'echo \$\$ > $E2E_PID; exec ./taxdesk'"
  else
    e2e_start ./taxdesk
  fi
  e2e_wait "${1:-For year Jan1-Dec31, 1992}"
}

# e2e_taxpayer KEY TEXT...: the taxpayer typed in on page 0 of a new return: KEY (Enter or Down)
# three times past the tax year's fields, then each text typed into the next field and Enter (the
# first name, the last name, the number, the spouse's ...); waits until the first name shows.
e2e_taxpayer() {
  local key="$1" text
  shift
  e2e_keys "$key" "$key" "$key"
  for text in "$@"; do
    e2e_type "$text"
    e2e_keys Enter
  done
  e2e_wait "$1"
}

# e2e_income_page [WAGES]: from page 0 of Form 1040 two pages on to the income page, whose first
# field is line 7; with WAGES, that text typed into line 7 and Enter.
e2e_income_page() {
  e2e_keys NPage NPage
  e2e_wait "INCOME"
  if [ -n "${1:-}" ]; then
    e2e_type "$1"
    e2e_keys Enter
  fi
}

# e2e_sch_d_short_term PRICE BASIS: from the first page of Schedule D, the next page and its first
# short-term row: Enter past the kind of property, bought 01/05/92, sold 02/10/92, then PRICE and
# BASIS, each typed and Enter.
e2e_sch_d_short_term() {
  e2e_keys NPage
  e2e_wait "SHORT-TERM CAPITAL GAINS AND LOSSES"
  e2e_keys Enter
  e2e_type "01/05/92"
  e2e_keys Enter
  e2e_type "02/10/92"
  e2e_keys Enter
  e2e_type "$1"
  e2e_keys Enter
  e2e_type "$2"
  e2e_keys Enter
}

# e2e_print: "Print return" from the command menu, as the user asks for it (Alt-M, then p).
e2e_print() {
  e2e_keys M-m
  e2e_wait "Print return"
  e2e_keys p
}

# e2e_save NAME: "Save a file" from the command menu with NAME typed at its prompt (Alt-M, s,
# the name, Enter); what the save shows then is the caller's to wait for.
e2e_save() {
  e2e_keys M-m
  e2e_wait "Save a file"
  e2e_keys s
  e2e_wait "Name of file to save:"
  e2e_type "$1"; e2e_keys Enter
}

# e2e_leave [STATUS]: leaves the main program as its user does (Esc, then y in the exit box) and
# waits for it to end; with STATUS, fails unless that is its exit status.
e2e_leave() {
  e2e_keys Escape
  e2e_wait "EXIT TO DOS<Y/N>?"
  e2e_keys y
  e2e_wait_exit
  [ -z "${1:-}" ] || [ "$E2E_STATUS" = "$1" ] || e2e_fail "exit status $E2E_STATUS, want $1"
}

# e2e_sch_tmp CODE: the sch.tmp the main program hands the schedules program: one return record
# (4299 bytes) of zeros asking for request CODE (in its request_code); e2e_put_bytes fills in
# other slots.
e2e_sch_tmp() {
  head -c 4299 /dev/zero > sch.tmp
  e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock request_code)" "$1"
}

# e2e_start_annex CODE TEXT: the schedules program on its own, after whatever ran in tmux before
# has been ended: a sch.tmp asking for request CODE for the return SAMPLE.X92, then ./annex.chd,
# until its first page shows TEXT.
e2e_start_annex() {
  e2e_sch_tmp "$1"
  e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock file_name)" "SAMPLE.X92"
  e2e_tmux kill-server
  e2e_start ./annex.chd
  e2e_wait "$2"
}

# e2e_put_bytes FILE OFFSET TEXT: writes the text at a byte position of a file, in place (to build a
# record file from named slots at their offsets).
e2e_put_bytes() { printf '%s' "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

e2e_files() { (cd "$E2E_DIR" && ls -1A); }

e2e_fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  e2e_screen >&2 2>/dev/null || true
  echo "----------------" >&2
  exit 1
}

e2e_pass() { exit 0; }

# e2e_slot RECORD SLOT: the offset of a slot in its record, by the names of the slot tables (the
# test tool slotat), e.g. e2e_put_bytes sch.tmp "$(e2e_slot ReturnBlock first_name)" "PAT Q".
e2e_slot() {
  local at
  at=$("${TAXDESK_TOOLS:?TAXDESK_TOOLS not set}/slotat" "$1" "$2") || e2e_fail "no slot $2 in $1"
  echo "${at%% *}"
}
