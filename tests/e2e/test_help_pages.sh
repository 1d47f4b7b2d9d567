#!/usr/bin/env bash
# The installed help files: every page fits the help window and no row of text runs into its
# frame (a row that fills the page's whole width was cut there); and the keys and features help,
# as the user pages through it, says what the keys do, no line cut short.
source "$(dirname "$0")/lib.sh"
e2e_setup

# Header (width, height) as little-endian 16-bit numbers, then whole pages of width x height.
u16() { od -An -tu2 -j "$2" -N2 "$1" | tr -d ' '; }
found=0
for f in *.hlp; do
  [ -e "$f" ] || continue
  found=1
  w=$(u16 "$f" 0)
  h=$(u16 "$f" 2)
  size=$(stat -c %s "$f")
  { [ "$w" -ge 1 ] && [ "$w" -le 78 ] && [ "$h" -ge 1 ] && [ "$h" -le 23 ]; } ||
    e2e_fail "$f: a page of $w x $h does not fit the help window"
  { [ "$size" -gt 4 ] && [ $(((size - 4) % (w * h))) = 0 ]; } ||
    e2e_fail "$f: $size bytes are no whole pages of $w x $h"
  # Each row on a line of its own; a row whose last column is not blank reaches the frame.
  cut=$(tail -c +5 "$f" | fold -b -w "$w" | awk -v w="$w" -v h="$h" '
    { if (substr($0, w, 1) != " ") { printf "page %d row %d: %s\n", int((NR - 1) / h) + 1, (NR - 1) % h + 1, $0; exit } }')
  [ -z "$cut" ] || e2e_fail "$f: a row runs into the frame, $cut"
done
[ "$found" = 1 ] || e2e_fail "no help files in the run folder"

# The help menu (Alt-H on a line without help of its own), a topic, its pages: each text below
# stands whole on one row of the page.
e2e_start_taxdesk
topic() {
  e2e_keys M-h
  e2e_wait "Active keys"
  e2e_type "$1"
  e2e_wait "$2"
}
topic a "Active Keys Help     <ESC> to Exit"
# The Alt P entry, its rows joined as they are read.
e2e_wait "KEYS ON EVERY FORM PAGE"
alt_p=$(e2e_screen | grep -A1 " Alt P " | sed 's/│//g' | tr -s ' \n' '  ')
case "$alt_p" in
  *"Alt P paste the calculator's last result into an amount field "*) ;;
  *) e2e_fail "the Alt P entry reads: $alt_p" ;;
esac
while IFS='|' read -r key text; do
  [ -n "$key" ] && e2e_keys "$key"
  e2e_wait "$text" 2
done <<'EOF'
NPage|KEYS WHILE TYPING IN A FIELD
|In an amount field that holds a figure, the first character you type
|starts a new figure in place of the old one. To change the old figure
|instead, press Left, Right, Home, End, Backspace, Del or Ins first.
|recomputed as soon as you leave a field you changed, so every page
|shows current figures.
EOF
e2e_keys Escape
e2e_wait_gone "Active Keys Help"
topic p "Automatic Features     <ESC> to Exit"
e2e_wait "recomputed as soon as you leave a field you changed" 2
e2e_wait "every page shows current figures" 2
e2e_keys Escape
e2e_wait_gone "Automatic Features"
e2e_pass
