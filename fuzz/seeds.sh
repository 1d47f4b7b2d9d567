#!/usr/bin/env bash
# Writes the small seed inputs of the fuzz targets into DIR/<target>/ (fuzz/seeds.sh DIR).
set -euo pipefail
out=$1
mkdir -p "$out"/{return_load,print_file,exchange,help_file,amount_readers,key_decoder}

put() { printf '%s' "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }   # FILE OFFSET TEXT
zeros() { dd if=/dev/zero of="$1" bs="$2" count=1 status=none; }                   # FILE SIZE

# Saved returns: the header of part positions (slot offset:position, 90000 for an absent part)
# and empty records.
return_file() {   # FILE SIZE SLOT:POSITION...
  local f=$1 size=$2 s
  shift 2
  zeros "$f" "$size"
  for s in "$@"; do put "$f" "${s%%:*}" "${s#*:}"; done
}
absent="11:90000 44:90000 66:90000 143:90000 165:90000 176:90000 242:90000"
r=$out/return_load
return_file "$r/bare" 4728 0:429 $absent
put "$r/bare" $((429 + 161)) "ANN"
return_file "$r/full" 15749 0:429 143:4728 176:5558 242:5827 165:6553 11:7327 44:8157 66:10418
return_file "$r/sch_d" 6989 0:429 11:90000 44:4728 66:90000 143:90000 165:90000 176:90000 242:90000
head -c 5000 "$r/full" > "$r/short"
cp "$r"/* "$out/print_file/"

# sch.tmp (a ReturnBlock with its request code at 13) and the part of the request behind it.
e=$out/exchange
for req in 97:830 98:2261 89:5331 123:2261; do
  zeros "$e/req${req%%:*}" $((4299 + ${req#*:}))
  put "$e/req${req%%:*}" 13 "${req%%:*}"
done

# Help files: width and height as 16-bit little-endian numbers, then whole pages.
printf '\012\000\002\000%s' "page one  ..........page two  ,,,,,,,,,," > "$out/help_file/two_pages"
printf '\120\000\030\000' > "$out/help_file/too_wide"

printf '%s' "1234" > "$out/amount_readers/plain"
printf '%s' "  -12.50  " > "$out/amount_readers/negative"
printf '%s' "1.2.3" > "$out/amount_readers/two_dots"
printf '%s' "999999999999" > "$out/amount_readers/too_large"

printf '\033[A\033OP\033[1;5A' > "$out/key_decoder/sequences"
printf 'a\177\r\303\251\033x' > "$out/key_decoder/typed"
