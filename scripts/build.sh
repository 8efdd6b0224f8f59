#!/usr/bin/env bash
# Installs what is missing, then configures (once) and builds the project in build/.
# BUILD_DIR and BUILD_TYPE (Release or Debug) may be set to build elsewhere or otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build_dir=${BUILD_DIR:-build}
build_type=${BUILD_TYPE:-Release}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type"
fi
cmake --build "$build_dir" --parallel
