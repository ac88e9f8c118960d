#!/usr/bin/env python3
"""A stand-in for ooRexx's rxapi daemon, for the tests of
cmake/private-rxapi.sh, which finds such daemons by their lock.

    rxapi_standin.py KIND [--stays]

As an ooRexx program starts rxapi when it finds none, this starts a daemon
that is not its child (it outlives it, in a session of its own) and holds
a lock on a file named like rxapi's, .ooRexx-5.3.0-64.lock, in the folder
of XDG_RUNTIME_DIR, where ooRexx keeps the daemon's socket and lock, for
as long as it runs. KIND is the kind of lock, as /proc/locks names it:
posix (fcntl, as lockf takes it) or flock. It prints the daemon's process
id once the lock is held. The daemon ends on SIGTERM, or with --stays only
on SIGKILL; never later than 60 s, so that a failed test leaves nothing
for long.
"""
import fcntl
import os
import signal
import sys
import time

kind = sys.argv[1]
stays = "--stays" in sys.argv[2:]
if kind not in ("posix", "flock"):
    sys.exit("usage: rxapi_standin.py posix|flock [--stays]")
lock = os.path.join(os.environ["XDG_RUNTIME_DIR"], ".ooRexx-5.3.0-64.lock")

ready_read, ready_write = os.pipe()
if os.fork() > 0:
    os.close(ready_write)
    pid = os.read(ready_read, 32).decode()
    if not pid:
        sys.exit("the stand-in daemon did not start")
    print(pid)
    sys.exit(0)
os.close(ready_read)
os.setsid()
if os.fork() > 0:
    os._exit(0)
# The daemon: no streams of the command that started it.
null = os.open(os.devnull, os.O_RDWR)
for stream in (0, 1, 2):
    os.dup2(null, stream)
signal.signal(signal.SIGTERM, signal.SIG_IGN if stays else signal.SIG_DFL)
held = os.open(lock, os.O_CREAT | os.O_RDWR, 0o600)
if kind == "posix":
    fcntl.lockf(held, fcntl.LOCK_EX | fcntl.LOCK_NB)
else:
    fcntl.flock(held, fcntl.LOCK_EX | fcntl.LOCK_NB)
os.write(ready_write, str(os.getpid()).encode())
os.close(ready_write)
time.sleep(60)
