#!/usr/bin/env bash
# A printer that stops answering after a first print: the second "Print return" shows the
# not-responding box, writes no prt.tmp and leaves the command menu open; once the printer answers
# again the next print comes out whole. A printer that fails in the middle of a run (a spool that
# takes no byte) is reported when the run ends. A spool that is a FIFO without a reader is a printer
# that is not ready, never a wait.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_taxdesk
e2e_taxpayer Enter "PAT Q"

e2e_print
e2e_wait_pages 2 || e2e_fail "first print: no two pages"
e2e_wait "Print return"
e2e_wait_gone "PRINT WORKING"

# The printer fails: its spool can no longer be written.
mv lpt1.prn first.prn
mkdir lpt1.prn
e2e_keys p
e2e_wait "Printer not responding. Press any key,"
[ ! -e prt.tmp ] || e2e_fail "prt.tmp written for a printer that is not ready"
e2e_keys x
e2e_wait_gone "Printer not responding"
e2e_expect_screen "Print return"

# It answers again.
rmdir lpt1.prn
e2e_keys p
e2e_wait_pages 2 || e2e_fail "third print: no two pages"
e2e_wait "Print return"
e2e_wait_gone "PRINT WORKING"
[ "$(e2e_pages)" = 2 ] || e2e_fail "third print: not two pages"
cmp -s first.prn lpt1.prn || e2e_fail "third print differs from the first"
[ ! -e prt.tmp ] || e2e_fail "prt.tmp left behind"

mv lpt1.prn third.prn
ln -s /dev/full lpt1.prn
e2e_keys p
e2e_wait "Printer not responding. Press any key,"
e2e_expect_screen "Print return"
e2e_keys x
e2e_wait_gone "Printer not responding"
e2e_expect_screen "Print return"

rm lpt1.prn prt.tmp   # the failed print above left its prt.tmp
mkfifo lpt1.prn
e2e_keys p
e2e_wait "Printer not responding. Press any key,"
[ ! -e prt.tmp ] || e2e_fail "prt.tmp written for a FIFO without a reader"
e2e_keys x
e2e_wait_gone "Printer not responding"
e2e_expect_screen "Print return"
e2e_pass
