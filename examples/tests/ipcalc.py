"""What examples/ipcalc.rexx must print for ADDRESS/PREFIX, from Python's
ipaddress module:  python3 ipcalc.py 192.168.10.77/20"""
import ipaddress
import sys

interface = ipaddress.ip_interface(sys.argv[1])
network = interface.network
if network.prefixlen <= 30:
    # hosts() leaves out the network and the broadcast address; it is a
    # generator, too slow to run to its end for a large network.
    first, last, count = network[1], network[-2], network.num_addresses - 2
else:
    hosts = list(network.hosts())
    first, last, count = hosts[0], hosts[-1], len(hosts)
print("Address:  ", interface.ip)
print("Netmask:  ", network.netmask, "=", network.prefixlen)
print("Wildcard: ", network.hostmask)
print("Network:  ", network)
print("Broadcast:", network.broadcast_address)
print("HostMin:  ", first)
print("HostMax:  ", last)
print("Hosts:    ", count)
