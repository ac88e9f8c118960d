say "the demo ran, in" directory()
