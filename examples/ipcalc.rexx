/* ipcalc.rexx ADDRESS[/PREFIX]: the IPv4 network that an address belongs
   to, given the length of the network's prefix (32 when it is left out).
     regina ./ipcalc.rexx 192.168.10.77/20
   prints the address, the netmask with the prefix length, the wildcard
   mask, the network and broadcast addresses, the first and the last host
   address and the number of hosts. A /31 network has two hosts and no
   broadcast address of its own, a /32 network one host (RFC 3021; Python's
   ipaddress counts them alike).

   An address is a 32-bit number: numshl and numor put the four bytes
   together, numand and numshr take them apart, and the netmask is all
   ones shifted left by the number of host bits. */
options noext_commands_as_funcs
numeric digits 10                  /* the number of hosts goes up to 2**32 - 2 */
argument = strip(arg(1))
if argument = '' then call fail 'usage: regina ./ipcalc.rexx ADDRESS[/PREFIX]'
code = RxFuncAdd('numinit', 'ZEPOK', 'numinit')
/* 10: registered already (Regina); any other code but 0: not found */
if code \= 0 & code \= 10 then
  call fail 'cannot load the ZEPOK library: is rexx-zepok installed?'
call numinit

parse var argument dotted '/' prefix
if pos('/', argument) = 0 then prefix = 32
address = address_value(dotted)
if address == '' | \is_digits(prefix) then call fail 'not an IPv4 address/prefix:' argument
prefix = prefix + 0
if prefix > 32 then call fail 'not an IPv4 address/prefix:' argument

all_ones = 4294967295
mask = numshl(all_ones, 32 - prefix)           /* a shift by 32 gives 0: prefix 0 */
wildcard = numxor(mask, all_ones)
network = numand(address, mask)
broadcast = numor(network, wildcard)
addresses = numadd(broadcast, '-' || network) + 1
if prefix >= 31 then do
  first = network
  last = broadcast
  hosts = addresses
end
else do
  first = numadd(network, 1)
  last = numadd(broadcast, '-1')
  hosts = addresses - 2
end

say 'Address:  ' dotted(address)
say 'Netmask:  ' dotted(mask) '=' prefix
say 'Wildcard: ' dotted(wildcard)
say 'Network:  ' dotted(network) || '/' || prefix
say 'Broadcast:' dotted(broadcast)
say 'HostMin:  ' dotted(first)
say 'HostMax:  ' dotted(last)
say 'Hosts:    ' hosts
exit 0

/* The 32-bit number of a dotted address such as 192.168.10.77, or '' when
   the text is none. */
address_value: procedure
  parse arg text
  bytes = translate(text, ' ', '.')
  if verify(text, '0123456789.') \= 0 | countstr('.', text) \= 3 | words(bytes) \= 4 then return ''
  value = 0
  do i = 1 to 4
    byte = word(bytes, i)
    if \is_digits(byte) | byte > 255 then return ''
    value = numor(numshl(value, 8), byte)
  end
  return value

/* 1 for one to three decimal digits. */
is_digits: procedure
  parse arg text
  return text \== '' & verify(text, '0123456789') = 0 & length(text) <= 3

/* The dotted form of a 32-bit number. */
dotted: procedure
  parse arg n
  return numshr(n, 24)'.'numand(numshr(n, 16), 255)'.'numand(numshr(n, 8), 255)'.'numand(n, 255)

fail:
  call lineout '/dev/stderr', 'ipcalc:' arg(1)
  exit 1
