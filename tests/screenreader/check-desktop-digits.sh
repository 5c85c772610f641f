#!/usr/bin/env bash
# The real trainer under Xvfb on a desktop whose locale writes digits of its
# own (Egyptian Arabic, Iranian Persian, Bangladeshi Bengali): the
# accessibility bus reports its locale, so that a screen reader can speak the
# language; the exercise comes in the locale's digits, and the answer typed in
# them with xdotool is judged right. The same digits typed on an English
# desktop are no digits, and the answer is wrong.
# Usage: check-desktop-digits.sh QUINDLE_BINARY TS_DIR WORK_DIR LOCALE LANGUAGE ZERO
# (LANGUAGE as the translation file names it, ZERO the code point of the
# locale's zero in hex: ar_EG ar 0660)
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail
quindle=$1 ts_dir=$2 work=$3 locale=$4 language=$5 zero=$((16#$6))
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/session-lib.sh"
python=/usr/bin/python3
for tool in Xvfb xdotool dbus-daemon; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    skip "Python's AT-SPI bindings (gir1.2-atspi-2.0) are not installed"

use_private_home "$work"
start_xvfb "$work"
start_session_bus "$work"
# The locale's digits get keys of their own, as on the language's keyboard.
# Without them xdotool lends a key its character for each press and takes
# it back, and a slow trainer may read the key after the loan has ended.
# The keymap is read back before any key is typed.
command -v xmodmap >/dev/null || skip "xmodmap is not installed"
mappings=()
for digit in 0 1 2 3 4 5 6 7 8 9; do
    mappings+=(-e "keycode $((200 + digit)) = $(printf 'U%04X' $((zero + digit)))")
done
xmodmap "${mappings[@]}"
keymap=$(xmodmap -pk)
for digit in 0 1 2 3 4 5 6 7 8 9; do
    grep -Eq "^ *$((200 + digit))[[:space:]]+$(printf '0x%07x' $((0x1000000 + zero + digit))) " <<<"$keymap" ||
        fail "the display's keymap lacks the key of digit $digit: $(grep -E "^ *$((200 + digit))[[:space:]]" <<<"$keymap")"
done

# The translation of an English text in a translation file.
translated() {
    "$python" - "$1" "$2" <<'PY'
import sys
import xml.etree.ElementTree as tree
for message in tree.parse(sys.argv[1]).iter("message"):
    if message.findtext("source") == sys.argv[2]:
        print(message.findtext("translation"))
PY
}

# The answer to a calculation exercise, whatever its digits: the number
# before the percent sign is the percentage, the other one the number, which
# may be written as the percentage is ("30% of 30").
answer_of() {
    "$python" - "$1" "$zero" <<'PY'
import re
import sys
zero = int(sys.argv[2])
text = sys.argv[1].translate({zero + d: ord("0") + d for d in range(10)})
percent = re.search(r"(\d+)\s*[%\u066a]", text)
number = re.search(r"\d+", text[:percent.start()] + " " + text[percent.end():])
print(int(percent.group(1)) * int(number.group()) // 100)
PY
}

# A number in the locale's digits.
native() { "$python" -c 'import sys; print("".join(chr(int(sys.argv[2]) + int(d)) for d in sys.argv[1]))' "$1" "$zero"; }

# The description of the trainer's focused control once it is a ROLE
# ("text", "button"), with a description where "described" follows; each
# step waits for the trainer to have handled the keys before it, however
# slowly, instead of sleeping for a time a loaded machine may exceed.
focused() { "$python" "$here/desktop_locale.py" focused quindle "$@" || fail "the trainer did not get there"; }

# Starts the trainer with the given language variables and gives its window
# the keyboard, with the focus on Start.
run_trainer() {
    env -u LC_ALL -u LANGUAGE -u LC_MESSAGES "$@" QT_QPA_PLATFORM=xcb \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$quindle" >"$work/quindle.log" 2>&1 &
    trainer=$!
    pids+=("$trainer")
    window=$(timeout 20 xdotool search --sync --pid "$trainer" | tail -1) ||
        fail "the trainer's window did not appear (see $work/quindle.log)"
    xdotool windowfocus --sync "$window"
    focused button >/dev/null
}

# Starts a series and prints its first exercise, as the answer field
# describes it once it has the focus.
first_exercise() {
    xdotool key space
    focused text
}

# Types $1 into the answer field a character at a time, each one shown by
# the field before the next, and has it judged: Tab to Solve, Space. Prints
# the verdict that Next, which then has the focus, describes.
answer() {
    local typed=$1 shown="" i
    for ((i = 0; i < ${#typed}; i++)); do
        shown+=${typed:i:1}
        xdotool type "${typed:i:1}"
        "$python" "$here/desktop_locale.py" shows quindle "$shown" ||
            fail "the answer field does not show '$shown' as it was typed"
    done
    xdotool key Tab
    focused button >/dev/null
    xdotool key space
    focused button described
}

run_trainer LANG="$locale.UTF-8"
reported=$("$python" "$here/desktop_locale.py" locale quindle)
[ "$reported" = "$locale" ] || fail "the accessibility bus reports locale '$reported', not $locale"
echo "ok: the accessibility bus reports $locale"
exercise=$(first_exercise)
"$python" -c 'import sys; zero = int(sys.argv[2]); digits = [c for c in sys.argv[1] if c.isdigit()]; sys.exit(not digits or any(not zero <= ord(c) <= zero + 9 for c in digits))' "$exercise" "$zero" ||
    fail "the exercise '$exercise' is not in the digits of $locale alone"
answer=$(answer_of "$exercise") || fail "no answer found for '$exercise'"
typed=$(native "$answer")
verdict=$(answer "$typed")
right=$(translated "$ts_dir/quindle_$language.ts" "Your answer is correct!")
[ "$verdict" = "$right" ] || fail "'$typed' for '$exercise' was judged '$verdict'"
echo "ok: '$typed' for '$exercise' is judged right"
kill "$trainer"
wait "$trainer" 2>/dev/null || true

run_trainer LANG=en_US.UTF-8
exercise=$(first_exercise)
answer=$(answer_of "$exercise") || fail "no answer found for '$exercise'"
typed=$(native "$answer")
verdict=$(answer "$typed")
[[ $verdict == "False! Correct answer is: "* ]] ||
    fail "'$typed' for '$exercise' on an English desktop was judged '$verdict'"
echo "ok: '$typed' for '$exercise' on an English desktop is wrong"
echo "PASS: the $locale desktop's locale and digits reach the screen reader and the judging"
