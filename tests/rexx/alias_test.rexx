/* Regina only: RxFuncAdd registers a function of the package under a name
   of the program's own, its first argument, for the function that its
   third names; that name alone, which RxFuncDrop forgets again. (ooRexx
   takes a function of a package by the first argument alone, and answers
   1: the guide's snippets show it.) Under every Regina row, Windows' too.

   Exits 0 when every check passes. */
options noext_commands_as_funcs
tally = ''
tally = 'check'(tally, "RxFuncAdd('add32', 'ZEPOK', 'numadd')", 0)
tally = 'check'(tally, "add32(4294967295, 2)", 1)
tally = 'check'(tally, "RxFuncQuery('add32') RxFuncQuery('numadd')", '0 1')
tally = 'check'(tally, "RxFuncDrop('add32')", 0)
tally = 'check'(tally, "add32(4294967295, 2)", 'SYNTAX 43')
exit 'check'(tally)
