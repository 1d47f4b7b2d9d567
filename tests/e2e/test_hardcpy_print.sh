#!/bin/bash
# hardcpy end to end: a prt.tmp built here from named slots is printed into lpt1.prn, prt.tmp is
# deleted and the exit status tells the outcome. hardcpy has no screen, so no terminal is needed.
set -u
source "$(dirname "$0")/lib.sh"
HARDCPY="${TAXDESK_RUN:?TAXDESK_RUN not set}/hardcpy.chd"
SCRATCH=$(mktemp -d)
trap 'chattr -i "$SCRATCH"/undeletable/prt.tmp 2>/dev/null; rm -rf "$SCRATCH"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

# A return file of header and ReturnBlock, every other record absent.
new_return() {
    head -c 4728 /dev/zero > "$1"
    put_pos "$1" block_pos 429
    for slot in sch_c_pos sch_d_pos sch_e_pos f2106_pos f2441_pos f3903_pos f4684_pos; do
        put_pos "$1" "$slot" 90000
    done
}
# {header slot: position} as decimal text ended by NUL.
put_pos() { printf '%s\000' "$3" | dd of="$1" bs=1 seek="$(e2e_slot ReturnFileHeader "$2")" conv=notrunc status=none; }
# {slot: text} of the ReturnBlock (behind the 429-byte header).
put_slot() { e2e_put_bytes "$1" $((429 + $(e2e_slot ReturnBlock "$2"))) "$3"; }

run_hardcpy() { (cd "$1" && "$HARDCPY" </dev/null >/dev/null 2>&1; echo $?); }

# 1. A return with a name and an amount: Form 1040, two pages, prt.tmp gone, status 0.
d="$SCRATCH/plain"; mkdir "$d"
new_return "$d/prt.tmp"
put_slot "$d/prt.tmp" first_name "PAT Q"
put_slot "$d/prt.tmp" last_name "SAMPLE"
put_slot "$d/prt.tmp" f1040_l7_printed "     31200"
status=$(run_hardcpy "$d")
[ "$status" = 0 ] || fail "plain return: exit status $status"
[ -e "$d/prt.tmp" ] && fail "plain return: prt.tmp left behind"
[ -f "$d/lpt1.prn" ] || fail "plain return: no spool"
if [ -f "$d/lpt1.prn" ]; then
    [ "$(head -c 2 "$d/lpt1.prn" | od -An -c | tr -d ' ')" = '033O' ] || fail "spool does not start with ESC O"
    grep -aq $'\x1b''EForm 1040  Transfer Copy  Tax Year 1992'$'\x1b''F' "$d/lpt1.prn" || fail "no bold Form 1040 title"
    grep -aq 'First Name & Initial '$'\x1b''-1PAT Q' "$d/lpt1.prn" || fail "first name not printed"
    grep -aq ' 7. '$'\x1b''-1     31200'$'\x1b''-0' "$d/lpt1.prn" || fail "line 7 not printed"
    [ "$(e2e_pages "$d/lpt1.prn")" = 2 ] || fail "plain return: $(e2e_pages "$d/lpt1.prn") pages, want 2"
fi

# 2. A flagged Form 3903 whose section is in the file prints as a third page.
d="$SCRATCH/f3903"; mkdir "$d"
new_return "$d/prt.tmp"
put_pos "$d/prt.tmp" f3903_pos 4728
head -c 269 /dev/zero >> "$d/prt.tmp"
e2e_put_bytes "$d/prt.tmp" $((4728 + $(e2e_slot FormSection3903 f3903_name))) "PAT Q SAMPLE"
put_slot "$d/prt.tmp" f3903_print_flag 1
status=$(run_hardcpy "$d")
[ "$status" = 0 ] || fail "Form 3903: exit status $status"
grep -aq 'MOVING EXPENSES' "$d/lpt1.prn" || fail "Form 3903 not printed"
grep -aq 'Name as on 1040 '$'\x1b''-1PAT Q SAMPLE' "$d/lpt1.prn" || fail "Form 3903 name not printed"
[ "$(e2e_pages "$d/lpt1.prn")" = 3 ] || fail "Form 3903: $(e2e_pages "$d/lpt1.prn") pages, want 3"

# 3. The same flag with the section absent prints no blank form.
d="$SCRATCH/stale"; mkdir "$d"
new_return "$d/prt.tmp"
put_slot "$d/prt.tmp" f3903_print_flag 1
status=$(run_hardcpy "$d")
[ "$status" = 0 ] || fail "stale flag: exit status $status"
[ "$(e2e_pages "$d/lpt1.prn")" = 2 ] || fail "stale flag printed a blank form"

# 4. No prt.tmp: nothing printed, status 255.
d="$SCRATCH/none"; mkdir "$d"
status=$(run_hardcpy "$d")
[ "$status" = 255 ] || fail "no prt.tmp: exit status $status"
[ -s "$d/lpt1.prn" ] && fail "no prt.tmp: something was printed"

# 5. A spool that cannot be written: status 1, prt.tmp kept for another try.
d="$SCRATCH/spool"; mkdir "$d"
new_return "$d/prt.tmp"
mkdir "$d/lpt1.prn"
status=$(run_hardcpy "$d")
[ "$status" = 1 ] || fail "unwritable spool: exit status $status"
[ -f "$d/prt.tmp" ] || fail "unwritable spool: prt.tmp deleted"

# 6. prt.tmp that cannot be deleted: the return is printed, the status is 255. Needs a file the
#    owner cannot delete (immutable), which not every file system or user can make: else skipped.
d="$SCRATCH/undeletable"; mkdir "$d"
new_return "$d/prt.tmp"
if chattr +i "$d/prt.tmp" 2>/dev/null && ! rm -f "$d/prt.tmp" 2>/dev/null && [ -e "$d/prt.tmp" ]; then
    status=$(run_hardcpy "$d")
    chattr -i "$d/prt.tmp"
    [ "$status" = 255 ] || fail "undeletable prt.tmp: exit status $status"
    [ "$(e2e_pages "$d/lpt1.prn" 2>/dev/null)" = 2 ] || fail "undeletable prt.tmp: Form 1040 not printed"
else
    echo "skipped: no undeletable file can be made here"
fi

[ "$fails" = 0 ] && echo "PASS" && exit 0
exit 1
