/* Starts ooRexx's rxapi daemon, if none runs, by asking it something:
   scripts/bench.sh runs this before a measured command, so that the daemon
   is neither traced nor counted nor pinned with it. */
exit RxFuncQuery('ZEPOK') * 0
