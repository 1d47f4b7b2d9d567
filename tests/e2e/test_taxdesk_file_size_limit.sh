#!/usr/bin/env bash
# A save refused by the file-size limit (ulimit -f) is a failed write like any other: the disk box,
# the old file kept, no temporary file left, and the program goes on and ends as usual with the
# terminal given back.
source "$(dirname "$0")/lib.sh"
e2e_setup

# BIG.X92: every form section and schedule part present, 15,749 bytes of empty slots; the header
# gives the position of each part in file order.
dd if=/dev/zero of=BIG.X92 bs=15749 count=1 status=none
for slot in block_pos:429 f2106_pos:4728 f3903_pos:5558 f4684_pos:5827 f2441_pos:6553 sch_c_pos:7327 \
    sch_d_pos:8157 sch_e_pos:10418; do
  e2e_put_bytes BIG.X92 "$(e2e_slot ReturnFileHeader "${slot%%:*}")" "${slot#*:}"
done
cp BIG.X92 big.orig

# 13 KiB: the program's own files fit, the return does not.
e2e_start_shell "ulimit -f 13; ./taxdesk"
e2e_wait "FILE: NEW.X92"
e2e_keys M-m
e2e_wait "Load a file"
e2e_keys l
e2e_wait "BIG.X92"
e2e_keys Enter
e2e_wait "FILE: BIG.X92"

e2e_save BIG
e2e_wait "File Exists. Overwrite?<Y/N>"
e2e_keys y
e2e_wait "Disk error. Error opening file."
e2e_keys Space
e2e_wait_gone "Disk error"
cmp -s BIG.X92 big.orig || e2e_fail "BIG.X92 changed by a refused save"
e2e_save OTHER
e2e_wait "Disk error. Error opening file."
e2e_keys Space
e2e_wait_gone "Disk error"
[ -e OTHER.X92 ] && e2e_fail "OTHER.X92 written"
ls | grep -q '\$' && e2e_fail "temporary files left: $(ls)"
e2e_wait "Save a file"
e2e_keys Escape
e2e_wait_gone "Save a file"
e2e_expect_screen "FILE: BIG.X92"

e2e_leave 121
[ "$(e2e_tmux display-message -p -t "$E2E_TARGET" '#{alternate_on}')" = 0 ] || e2e_fail "the terminal was left on the alternate screen"
for f in sch.tmp prt.tmp schc.x schd.x sche.x; do [ -e "$f" ] && e2e_fail "left behind: $f"; done
e2e_pass
