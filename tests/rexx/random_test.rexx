/* Random inputs for the conversion and the two-operand functions (their
   names from tests/functions.txt), checked against a model of the package
   written in plain REXX arithmetic (NUMERIC DIGITS 30 holds every
   intermediate value exactly).  The model reads numbers the way ZEPOK
   documents it: leading whitespace, one sign, "0x" in base 16, digits up to
   the first character that is none, overflow above 4294967295.

   The seed is fixed, so a failure repeats on every run.
   Exits 0 when every check passes. */
options noext_commands_as_funcs
numeric digits 30
call RxFuncAdd 'numinit', 'ZEPOK', 'numinit'
call numinit
tally = ''

k.max = 4294967295
k.two32 = 4294967296
k.two31 = 2147483648
k.ws = '090A0B0C0D20'x
k.upper = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ'
k.lower = '0123456789abcdefghijklmnopqrstuvwxyz'
k.special = '0 1 2 7 8 9 10 15 16 255 256 65535 65536 2147483647 2147483648',
            '2147483649 4294967294 4294967295 4294967296 4294967297',
            '68719476735 99999999999'
k.junk = 'x X g z 9 8 2 .5 - + 0x' '20'x || 5 'A0'x 'FF'x
k.checking = 'numadd numsub numprod numor numand numxor'

call random , , 20240611

/* The conversion functions: one tagged argument. */
tags = 'b o d h b o d h D H O B x 7'
conversions = 'functions'('conversion')
do i = 1 to 2000
  f = word(conversions, random(1, words(conversions)))
  tag = word(tags, random(1, words(tags)))
  pad = 0
  if random(1, 8) = 1 then pad = random(22, 34)  /* near the 32-character limit */
  argument = tag || number_text(tag_base(tag), pad)
  interpret 'got =' f'(argument)'
  tally = 'check'(tally, f'('show(argument)')', model_conversion(f, argument), got)
end

/* The two-operand functions, on decimal texts. */
operations = 'functions'('two_operand')
do i = 1 to 3000
  f = word(operations, random(1, words(operations)))
  a = number_text(10)
  select
    when wordpos(f, 'numshl numshr') > 0 & random(1, 10) <= 7 then
      b = random(0, 40) * (random(1, 4) > 1)     /* a quarter of them 0 */
    when wordpos(f, 'numdiv nummod') > 0 & random(1, 6) = 1 then
      b = word("0 -0 '' abc 000 +0", random(1, 6))
    otherwise
      b = number_text(10)
  end
  if b == "''" then b = ''
  interpret 'got =' f'(a, b)'
  tally = 'check'(tally, f'('show(a)', 'show(b)')', model_operation(f, a, b), got)
end

call numdrop
exit 'check'(tally)

/* ---- The model ---------------------------------------------------- */

/* Base named by the first character of a conversion argument. */
tag_base: procedure
  parse arg tag
  p = pos(tag, 'bodh')
  if tag == '' | p = 0 then return 10
  return word('2 8 10 16', p)

/* Value of one character as a digit, or -1 for none. */
digit_value: procedure expose k.
  parse arg c
  return max(pos(c, k.upper), pos(c, k.lower)) - 1

/* Reads `text` in `base`: returns the value and 1 when it overflowed. */
read_number: procedure expose k.
  parse arg text, base
  n = length(text)
  i = 1
  do while i <= n
    if pos(substr(text, i, 1), k.ws) = 0 then leave
    i = i + 1
  end
  negative = 0
  c = substr(text, i, 1)
  if i <= n & c == '-' then do; negative = 1; i = i + 1; end
  else if i <= n & c == '+' then i = i + 1
  if base = 16 & i + 2 <= n then
    if substr(text, i, 1) == '0' & pos(substr(text, i + 1, 1), 'xX') > 0 then
      if digit_value(substr(text, i + 2, 1)) >= 0 &,
         digit_value(substr(text, i + 2, 1)) < 16 then i = i + 2
  value = 0
  over = 0
  do while i <= n
    d = digit_value(substr(text, i, 1))
    if d < 0 | d >= base then leave
    if \over then do
      value = value * base + d
      if value > k.max then over = 1
    end
    i = i + 1
  end
  if over then return k.max 1
  if negative & value > 0 then value = k.two32 - value
  return value 0

/* Digits of a value in base 2 to 16, upper case, at least one digit. */
in_base: procedure
  parse arg value, base
  digits = ''
  do until value = 0
    digits = substr('0123456789ABCDEF', value // base + 1, 1) || digits
    value = value % base
  end
  return digits

model_conversion: procedure expose k.
  parse arg f, argument
  tag = left(argument, min(1, length(argument)))
  text = substr(argument, 2, min(32, max(0, length(argument) - 1)))
  parse value read_number(text, tag_base(tag)) with value .
  marker = ''
  if value = k.max then do
    marker = '>'
    value = k.max - 1
  end
  base = word('10 16 8 2', wordpos(substr(f, 5), 'dec hex oct bin'))  /* num2... */
  return marker || in_base(value, base)

model_operation: procedure expose k.
  parse arg f, a, b
  parse value read_number(a, 10) with x over_a
  parse value read_number(b, 10) with y over_b
  select
    when f = 'numadd'  then r = (x + y) // k.two32
    when f = 'numsub'  then r = absolute((x - y + k.two32) // k.two32)
    when f = 'numprod' then r = (x * y) // k.two32
    when f = 'numdiv'  then if y = 0 then r = k.max; else r = x % y
    when f = 'nummod'  then if y = 0 then r = k.max; else r = x // y
    when f = 'numor'   then r = c2d(bitor(word4(x), word4(y)))
    when f = 'numand'  then r = c2d(bitand(word4(x), word4(y)))
    when f = 'numxor'  then r = c2d(bitxor(word4(x), word4(y)))
    when f = 'numshl'  then r = (x * 2 ** min(y, 32)) // k.two32
    when f = 'numshr'  then r = absolute(x % 2 ** min(y, 32))
    otherwise r = '(no model of' f')'
  end
  if (over_a | over_b) & wordpos(f, k.checking) > 0 then r = k.max
  return r

/* A 32-bit value read as two's complement, without its sign. */
absolute: procedure expose k.
  parse arg v
  if v >= k.two31 then return k.two32 - v
  return v

/* The four bytes of a value, for REXX's bit functions. */
word4: procedure
  return x2c(right(d2x(arg(1)), 8, 0))

/* ---- Random inputs ------------------------------------------------ */

/* A number as a user might write it in `base`, sometimes mangled;
   `pad` zeros (if given) go before the digits. */
number_text: procedure expose k.
  parse arg base, pad
  if pad == '' then pad = 0
  text = ''
  if random(1, 4) = 1 then
    do random(1, 2)
      text = text || substr(k.ws, random(1, 6), 1)
    end
  sign = random(1, 20)
  select
    when sign <= 12 then nop
    when sign <= 16 then text = text'-'
    when sign <= 18 then text = text'+'
    otherwise text = text || word('-- +- -+' '-' || '20'x, random(1, 4))
  end
  if base = 16 & random(1, 3) = 1 then text = text || word('0x 0X', random(1, 2))
  text = text || copies(0, pad)
  if random(1, 5) = 1 then                /* any digits of the base */
    do random(0, 12)
      text = text || substr(k.lower, random(1, base), 1)
    end
  else do
    select
      when random(1, 3) = 1 then value = word(k.special, random(1, words(k.special)))
      when random(1, 4) = 1 then value = random(0, 1000)
      when random(1, 6) = 1 then value = k.two32 * random(1, 99999) + random(0, 99999)
      otherwise value = random(0, 65535) * 65536 + random(0, 65535)
    end
    digits = in_base(value, base)
    if random(1, 4) = 1 then digits = copies(0, random(1, 3)) || digits
    if random(1, 2) = 1 then digits = translate(digits, 'abcdef', 'ABCDEF')
    text = text || digits
  end
  if random(1, 3) = 1 then text = text || word(k.junk, random(1, words(k.junk)))
  return text

/* A REXX expression for a text, with unprintable characters in hex. */
show: procedure
  parse arg text
  out = ''
  plain = ''
  do i = 1 to length(text)
    c = substr(text, i, 1)
    n = c2d(c)
    if n >= 32 & n <= 126 then do
      if c == "'" then c = "''"
      plain = plain || c
      iterate
    end
    if plain \== '' then out = out || "'"plain"' || "
    out = out || "'"c2x(c)"'x || "
    plain = ''
  end
  if plain \== '' | out == '' then out = out || "'"plain"'"
  else out = left(out, length(out) - 4)
  return out
