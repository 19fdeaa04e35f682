#!/usr/bin/env bash
# Runs the UDP broadcast tests where a broadcast cannot reach any real
# network: three network namespaces of their own, the program side linked
# by one veth pair to each of two peer namespaces (two interfaces, two
# subnets), a responder in each peer. Everything is removed again on exit.
#
#   udp_netns.sh TEST_BINARY
#   udp_netns.sh --lan TEST_BINARY [ARGS...]
#
# With --lan there are no responders: the test makes its simulated network
# devices inside the peer namespaces itself (their names are in
# MV_LAN_NETNS_A and MV_LAN_NETNS_B). The first peer has two more addresses:
# 10.231.0.3 in the program's subnet and 10.232.0.2 outside it.
#
# Exits 77 (skipped) when namespaces cannot be made here, e.g. not as root.
set -u

lan=0
if [ "${1:-}" = --lan ]; then
    lan=1
    shift
fi
prog=${1:?usage: udp_netns.sh [--lan] TEST_BINARY [ARGS...]}
shift
port=48001

skip() {
    echo "udp_netns: SKIPPED: $*" >&2
    exit 77
}

[ "$(id -u)" = 0 ] || skip "creating network namespaces needs root"
command -v ip >/dev/null 2>&1 || skip "ip (iproute2) is not installed"
[ -x "$prog" ] || { echo "udp_netns: $prog is not executable" >&2; exit 1; }

ns_prog=mvudp-prog-$$
ns_a=mvudp-a-$$
ns_b=mvudp-b-$$
made=()
pids=()

cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    for ns in "${made[@]}"; do
        ip netns delete "$ns" 2>/dev/null
    done
}
trap cleanup EXIT
trap 'exit 130' INT TERM

for ns in "$ns_prog" "$ns_a" "$ns_b"; do
    ip netns add "$ns" 2>/dev/null || skip "ip netns add failed (no network namespaces here)"
    made+=("$ns")
done

# The veth pairs are made inside the namespaces, so the machine's own
# namespace never holds one of them, not even for a moment.
setup() {
    ip -n "$ns_prog" link add mvudp0 type veth peer name mvpeer0 netns "$ns_a" &&
    ip -n "$ns_prog" link add mvudp1 type veth peer name mvpeer1 netns "$ns_b" &&
    ip -n "$ns_prog" addr add 10.231.0.1/24 brd + dev mvudp0 &&
    ip -n "$ns_prog" addr add 10.231.1.1/24 brd + dev mvudp1 &&
    ip -n "$ns_a" addr add 10.231.0.2/24 brd + dev mvpeer0 &&
    ip -n "$ns_b" addr add 10.231.1.2/24 brd + dev mvpeer1 &&
    for ns in "$ns_prog" "$ns_a" "$ns_b"; do ip -n "$ns" link set lo up || return 1; done &&
    ip -n "$ns_prog" link set mvudp0 up &&
    ip -n "$ns_prog" link set mvudp1 up &&
    ip -n "$ns_a" link set mvpeer0 up &&
    ip -n "$ns_b" link set mvpeer1 up
}
setup || skip "could not set up the veth links between the namespaces"

# The component only takes interfaces that are running (carrier on both ends).
for _ in $(seq 100); do
    up=$(ip -n "$ns_prog" -o link show up | grep -c 'mvudp[01]@.*LOWER_UP')
    [ "$up" = 2 ] && break
    sleep 0.05
done
[ "$up" = 2 ] || { echo "udp_netns: the veth links did not come up" >&2; exit 1; }

if [ "$lan" = 1 ]; then
    ip -n "$ns_a" addr add 10.231.0.3/24 dev mvpeer0 &&
    ip -n "$ns_a" addr add 10.232.0.2/24 dev mvpeer0 ||
        { echo "udp_netns: could not add the peer's further addresses" >&2; exit 1; }
    ip netns exec "$ns_prog" env MV_LAN_NETNS_A="$ns_a" MV_LAN_NETNS_B="$ns_b" "$prog" "$@"
    exit
fi

ip netns exec "$ns_a" "$prog" --responder "$port" &
pids+=($!)
ip netns exec "$ns_b" "$prog" --responder "$port" &
pids+=($!)

ip netns exec "$ns_prog" env MV_UDP_NETNS_PEERS=10.231.0.2,10.231.1.2 MV_UDP_NETNS_PORT="$port" "$prog"
