#!/usr/bin/env bash
# Runs scripts/check_sources on the fake tree ROOT and expects it to fail, naming every file of
# REFUSED and none of ALLOWED:  check_sources_refuses.sh CHECK ROOT "REFUSED..." "ALLOWED..."
set -uo pipefail
check=$1 root=$2 refused=$3 allowed=$4
output=$("$check" "$root" 2>&1)
status=$?
echo "$output"
fail=0
if [ $status -eq 0 ]; then
    echo "FAIL: the check passed the fake tree" >&2
    fail=1
fi
for file in $refused; do
    grep -q "^$file:" <<<"$output" || { echo "FAIL: $file not refused" >&2; fail=1; }
done
for file in $allowed; do
    if grep -q "^$file:" <<<"$output"; then
        echo "FAIL: $file refused" >&2
        fail=1
    fi
done
exit $fail
