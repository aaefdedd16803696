#!/bin/bash
# The include check of src/analysis: a tree whose folders stand in layers
# passes, an include that runs back up fails the check and is named.
set -u
script="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/analysis/check" "$tree/analysis/filter"
for f in RecordLayout WindowProfile WindowTexts ContainerRegistry AnalysisWindow WindowFrame Operations; do
  echo '#pragma once' > "$tree/analysis/$f.h"
done
echo '#include "analysis/AnalysisWindow.h"' > "$tree/analysis/check/Check.h"
echo '#include "analysis/check/Check.h"' > "$tree/analysis/filter/FilterCheck.h"

if ! out=$(cmake -DSRC="$tree" -P "$script" 2>&1); then
  echo "a layered tree fails the check:"; echo "$out"; exit 1
fi
grep -q "check -> AnalysisWindow" <<<"$out" || { echo "graph not printed:"; echo "$out"; exit 1; }

echo '#include "analysis/filter/FilterCheck.h"' >> "$tree/analysis/check/Check.h"
if out=$(cmake -DSRC="$tree" -P "$script" 2>&1); then
  echo "an include back up passes the check:"; echo "$out"; exit 1
fi
grep -q 'check/Check.h: #include "analysis/filter/FilterCheck.h"' <<<"$out" \
  || { echo "the include back up is not named:"; echo "$out"; exit 1; }

# A folder that stands in no layer fails too.
mkdir -p "$tree/analysis/stray"
echo '#pragma once' > "$tree/analysis/stray/Stray.h"
sed -i '$d' "$tree/analysis/check/Check.h"
if out=$(cmake -DSRC="$tree" -P "$script" 2>&1); then
  echo "a folder in no layer passes the check:"; echo "$out"; exit 1
fi
echo "ok"
