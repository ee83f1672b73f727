#!/usr/bin/env bash
# Installs what is missing, builds with sanitizers and runs the tests. Arguments go to CTest: ./test.sh -L match
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"

install_packages
build test
cd "$root"
ctest --preset test --parallel "$(nproc)" "$@"
