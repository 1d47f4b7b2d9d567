#!/usr/bin/env bash
# Printing from taxdesk's command menu: "Print return" hands the return to hardcpy through
# prt.tmp, and the Form 1040 transfer copy with the typed name comes out in lpt1.prn.
source "$(dirname "$0")/lib.sh"
e2e_setup
e2e_start_taxdesk

# Form 1040 page 0: past the three tax-year fields, the first name.
e2e_taxpayer Enter "PAT Q"

e2e_print

# Two pages of Form 1040 (two form feeds), nothing more for a return without schedules.
e2e_wait_pages 2
[ -f lpt1.prn ] || e2e_fail "nothing printed"
sleep 0.5
[ "$(e2e_pages)" = 2 ] || e2e_fail "want 2 pages, got $(e2e_pages)"
[ "$(head -c 2 lpt1.prn | od -An -c | tr -d ' ')" = '033O' ] || e2e_fail "spool does not start with ESC O"
grep -aq $'\x1b''EForm 1040  Transfer Copy  Tax Year 1992'$'\x1b''F' lpt1.prn || e2e_fail "no Form 1040 title"
grep -aq 'First Name & Initial '$'\x1b''-1PAT Q             '$'\x1b''-0 Last ' lpt1.prn ||
  e2e_fail "the first name is not on the transfer copy"
grep -aq 'NOT APPROVED for use as 1992 IRS 1040 Return' lpt1.prn || e2e_fail "no notice line"
[ -e prt.tmp ] && e2e_fail "prt.tmp left behind"

# The main program goes on: the command menu is still open over the form.
e2e_wait "Print return"
e2e_pass
