# shellcheck shell=bash
# One dev server for all the games that are open on one state folder: the first starts it and the last stops it.
# Three file locks say who is there, because the kernel drops a lock however its holder ends:
#   turn.lock     held while a script joins or leaves
#   players.lock  shared by the scripts that use the server
#   running.lock  held by the server

server_is_running() {
    ! flock --nonblock "$server_state/running.lock" true
}

start_server() {
    local program=$1 pid
    rm -f "$server_state/settings.json"
    : >"$server_state/console.log"
    # In a session of its own, so that Ctrl+C in one terminal does not end the other terminal's game.
    (
        exec 7>"$server_state/running.lock" 8>&- 9>&-
        flock 7
        exec setsid "$program" --state "$server_state" </dev/null >>"$server_state/console.log" 2>&1
    ) &
    pid=$!
    echo "$pid" >"$server_state/pid"

    local deadline=$((SECONDS + 60))
    until [[ -s $server_state/settings.json ]]; do
        if ! kill -0 "$pid" 2>/dev/null || ((SECONDS > deadline)); then
            fail "The dev server did not start:" "$(cat "$server_state/console.log")"
        fi
        sleep 0.1
    done
}

# join_server PROGRAM FOLDER. Afterwards FOLDER/settings.json leads to a running server.
join_server() {
    server_state=$2
    mkdir -p "$server_state"
    chmod 700 "$server_state"
    exec 8>"$server_state/turn.lock" 9>"$server_state/players.lock"
    flock 8
    flock --shared 9
    server_is_running || start_server "$1"
    flock --unlock 8
}

leave_server() {
    [[ -n ${server_state:-} ]] || return 0
    flock 8
    flock --unlock 9
    if flock --nonblock "$server_state/players.lock" true && server_is_running; then
        kill "$(<"$server_state/pid")"
        flock --wait 10 "$server_state/running.lock" true
    fi
    flock --unlock 8
}
