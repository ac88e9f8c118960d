/* The control of cmake/with-requires.rex: under the row oorexx-requires,
   which runs every program through it, this program is given the
   arguments "one two" and prints them as it received them, between
   brackets, as its one argument string:

     arguments: [one two]

   A with-requires.rex that dropped them, or cut them short, prints
   something else. */
say 'arguments: ['arg(1)']'
exit 0
