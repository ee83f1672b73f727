#!/usr/bin/env bash
set -euo pipefail
source "$(dirname "$0")/tools/common.sh"
source "$root/tools/dev-server.sh"

dev_data=${XDG_DATA_HOME:-$HOME/.local/share}/tessaron/dev
bin=$root/build/release/bin

usage() {
    cat <<END
Installs what is missing, builds Tessaron and opens it against a dev server on this machine.

  --profile NAME    open another player, on the same server
  --skip-tutorial   go straight to the main menu
  --settings FILE   open the game alone, against the deployment that FILE describes (docs/settings.md)

The dev server's world and its players are kept in $dev_data.
END
}

profile=default
settings=
skip_tutorial=
while (($#)); do
    case $1 in
    --profile | --settings)
        [[ -n ${2:-} ]] || fail "$1 needs a value."
        if [[ $1 == --profile ]]; then profile=$2; else settings=$2; fi
        shift
        ;;
    --skip-tutorial) skip_tutorial=yes ;;
    -h | --help) usage && exit ;;
    *) fail "Unknown option: $1" "" "$(usage)" ;;
    esac
    shift
done

[[ -z $settings || -r $settings ]] || fail "Cannot read the settings file $settings."
[[ -z $settings || -z $skip_tutorial ]] || fail "With --settings, set \"showTutorial\" in that file instead."

install_packages
build release tessaron tessaron-devserver

[[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]] ||
    fail "Tessaron is built, but there is no display to open it on." \
        "Run this from a desktop session or over 'ssh -X'. Without a screen: xvfb-run -a ./run.sh"

[[ -z $settings ]] || exec "$bin/tessaron" --settings "$settings" --profile "$profile"

started=()
finish() {
    trap '' INT TERM HUP
    for pid in "${started[@]}"; do
        if kill "$pid" 2>/dev/null; then wait "$pid" || true; fi
    done
    leave_server
}
trap finish EXIT
trap 'exit 130' INT TERM HUP

join_server "$bin/tessaron-devserver" "$dev_data/server"
settings=$server_state/settings.json
if [[ -n $skip_tutorial ]]; then
    # A copy, because the other players of this server may want the tutorial.
    copy=$(mktemp -p "$server_state")
    sed -E 's/("showTutorial": *)true/\1false/' "$settings" >"$copy"
    settings=$server_state/settings-without-tutorial.json
    mv "$copy" "$settings"
fi

# The server's console shows the one-time codes that a phone would get by text message.
tail --lines=0 --follow --pid=$$ "$server_state/console.log" 8>&- 9>&- &
started+=($!)

# The game offers its tutorial and its shop only in Iran, which it tells by the time zone.
TZ=${TZ:-Asia/Tehran} "$bin/tessaron" --settings "$settings" --data "$dev_data" --profile "$profile" 8>&- 9>&- &
started+=($!)
wait $!
