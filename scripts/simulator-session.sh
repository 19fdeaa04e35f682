# Sourced by scripts/run and scripts/screenshots: a session of the program
# against the device simulator, with settings of its own.
#
# simulator_session <build dir> starts mv-sim with a Kelvo Comfort II 2.1.13 (every block), a
# Kelvo Compact 19900 (and their plausible installations) and a Kelvo Solar on a pseudo-terminal, and makes a temporary
# settings folder that points the program at it and holds the session's
# access codes. Sets SIM_CONFIG (for XDG_CONFIG_HOME) and SIM_PTY. When the
# calling script ends, however it ends, the simulator is stopped and the
# folder removed.

# The session's access codes, one a role in the setup tool's order.
SIM_CODE_INSTALLER=1111
SIM_CODE_LEVEL2=2222
SIM_CODE_FACTORY1=3333
SIM_CODE_FACTORY2=4444
SIM_CODE_DIAGNOSTICS=5555

simulator_session() {
  local build="$1" sim
  SIM_CONFIG="$(mktemp -d)"
  mkfifo "$SIM_CONFIG/sim.out"
  "$build/tests/sim/mv-sim" --pty --comfort 2:2.1.13 --compact 1:1.99.0 >"$SIM_CONFIG/sim.out" &
  sim=$!
  # shellcheck disable=SC2064 # the values of now
  trap "kill $sim 2>/dev/null || true; rm -rf '$SIM_CONFIG'" EXIT
  SIM_PTY=""
  read -r SIM_PTY <"$SIM_CONFIG/sim.out" || true
  if [ -z "$SIM_PTY" ]; then
    echo "The device simulator did not start." >&2
    exit 1
  fi
  mkdir -p "$SIM_CONFIG/Morvantek"
  cat >"$SIM_CONFIG/Morvantek/Service.conf" <<CONF
[General]
ComPort=1
PortName=$SIM_PTY
Auto=0
CONF
  # The program's own setup tool stores them, in the program's format.
  printf '%s\n' "$SIM_CODE_INSTALLER" "$SIM_CODE_LEVEL2" "$SIM_CODE_FACTORY1" "$SIM_CODE_FACTORY2" \
    "$SIM_CODE_DIAGNOSTICS" | XDG_CONFIG_HOME="$SIM_CONFIG" "$build/morvantek-access-codes" 2>/dev/null
}
