/* ipcalc.rexx ADDRESS[/PREFIX]: the IPv4 network that an address belongs
   to, given the length of the network's prefix (32 when it is left out).
     regina ./ipcalc.rexx 192.168.10.77/20
   prints the address, the netmask with the prefix length, the wildcard
   mask, the network and broadcast addresses, the first and the last host
   address and the number of hosts. In a /31 network both addresses are
   hosts (RFC 3021), in a /32 network its one address; the Broadcast line
   shows the network's last address for them too, as Python's ipaddress
   does. The numbers of ADDRESS and PREFIX have no leading zero: some
   tools read 010 as octal 8, others as decimal 10, so 010.1.1.1 is
   refused.

   An address is a 32-bit number: numshl and numor put the four bytes
   together, numand and numshr take them apart, and the netmask is all
   ones shifted left by the number of host bits. */
options noext_commands_as_funcs
numeric digits 10                  /* the number of hosts goes up to 2**32 - 2 */
argument = strip(arg(1))
if argument = '' then call fail 'usage:' command('ipcalc.rexx') 'ADDRESS[/PREFIX]'
call load_zepok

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

/* 1 for one to three decimal digits, with no leading zero. */
is_digits: procedure
  parse arg text
  if text == '' | verify(text, '0123456789') \= 0 | length(text) > 3 then return 0
  return text == '0' | left(text, 1) \== '0'

/* The dotted form of a 32-bit number. */
dotted: procedure
  parse arg n
  return numshr(n, 24)'.'numand(numshr(n, 16), 255)'.'numand(numshr(n, 8), 255)'.'numand(n, 255)

/* Loads the package, or ends the program with RxFuncAdd's code and its
   likely cause. */
load_zepok:
  /* ooRexx: first the package into this program's own namespace, as
     ::requires 'ZEPOK' LIBRARY puts it there, so that no call asks rxapi
     on its way (Regina only ever sees a string here). */
  parse version interpreter .
  if pos('ooRexx', interpreter) > 0 then
    interpret "if .context~package~loadLibrary('ZEPOK') then",
      ".context~package~addPackage(.package~new('ZEPOK', ""::requires 'ZEPOK' LIBRARY""))"
  code = RxFuncAdd('numinit', 'ZEPOK', 'numinit')
  if code = 0 | code = 10 then do       /* 10: registered already (Regina) */
    call numinit
    return
  end
  parse source system .
  select
    when code = 60 then cause = 'this rexx cannot load libraries; run the program with regina'
    when code = 40 & abbrev(system, 'WIN') then do
      /* A DLL of the other bitness is refused as a missing one is. */
      bits = substr(system, 4)
      cause = 'ZEPOK.dll not found, or not for a' bits'-bit Regina; put the one of the win'bits 'archive beside regina.exe'
    end
    when code = 40 then cause = 'libZEPOK.so not found; is rexx-zepok installed?'
    when code = 1 then cause = 'libZEPOK.so not found on LD_LIBRARY_PATH or in the lib folder of ooRexx'
    otherwise cause = 'see RxFuncAdd in man rexx-zepok'
  end
  call fail 'cannot load ZEPOK (RxFuncAdd returned' code'):' cause

/* How to run this program, in the words of the interpreter and the system
   that run it: ooRexx's command is rexx, and on Windows Regina finds a
   program in the current folder by its name. */
command: procedure
  parse source system .
  parse version interpreter .
  if pos('ooRexx', interpreter) > 0 then return 'rexx ./'arg(1)
  if abbrev(system, 'WIN') then return 'regina' arg(1)
  return 'regina ./'arg(1)

/* One line on standard error, and exit status 1. */
fail:
  call lineout 'stderr', 'ipcalc:' arg(1)
  exit 1
