#!/usr/bin/perl
# Runs a command and tells apart what it writes to standard output and to
# standard error, and how it ends:
#   perl run-streams-apart.pl [--input HOW FILE] SECONDS COMMAND...
# prints each line of standard output as "stdout: LINE", then each line of
# standard error as "stderr: LINE", then "exit status N", or "still running
# after SECONDS s: stopped" when the command had not ended by then (it is
# stopped, with every process that it started and that is still running,
# in its process group or not: this script is their subreaper, so that
# even one whose parent has ended is still its descendant).
#
# Standard error is a socket, not a pipe or a file: a program that writes
# to the file /dev/stderr cannot open it there (as it cannot for a user
# whose terminal belongs to another), while one that writes to its stream
# 'stderr' is heard. Standard input is /dev/null, unless --input gives the
# command the bytes of FILE through a pipe, in one of three ways (HOW):
#   stdin   the pipe is its standard input, named /dev/stdin
#   pipe    the pipe is open in it as a file descriptor N, named /dev/fd/N
#           (as bash gives the pipe of <(cat FILE))
#   fifo    a FIFO made for the run, in a new folder, named by its path
# Every @INPUT@ in the command's arguments becomes that name. What the
# command leaves unread is not waited for.
use strict;
use warnings;
use IO::Select;
use Fcntl ();
use File::Temp ();
use POSIX ();
use Socket;

# Orphans among the command's descendants become this process's children,
# not init's (PR_SET_CHILD_SUBREAPER, 36).
eval { require 'syscall.ph'; 1 } or die "$0: no syscall.ph (Debian: perl)\n";
syscall(&SYS_prctl, 36, 1, 0, 0, 0) == 0 or die "$0: prctl(PR_SET_CHILD_SUBREAPER): $!\n";

# The processes that descend from this one and still run (not zombies),
# by the parent that /proc names for each.
sub running_descendants {
    my (%children, %running);
    opendir(my $proc, '/proc') or die "/proc: $!\n";
    for my $pid (grep { /^\d+$/ } readdir $proc) {
        open(my $stat, '<', "/proc/$pid/stat") or next;
        my ($state, $parent) = (<$stat> // '') =~ /.*\) (\S) (\d+)/s or next;
        push @{$children{$parent}}, $pid;
        $running{$pid} = $state ne 'Z';
    }
    my @found;
    my @parents = ($$);
    while (defined(my $parent = shift @parents)) {
        for my $child (@{$children{$parent} // []}) {
            push @found, $child if $running{$child};
            push @parents, $child;
        }
    }
    return @found;
}

# Kills the process group GROUP and every descendant, until none runs;
# those started in the meantime, orphaned by their parent's death, are
# found the next round.
sub stop_tree {
    my ($group) = @_;
    my @running = running_descendants();
    kill 'KILL', -$group;
    for (1 .. 100) {
        kill 'KILL', @running;
        1 while waitpid(-1, POSIX::WNOHANG()) > 0;
        select(undef, undef, undef, 0.01);
        @running = running_descendants() or last;
    }
}

my ($how, $input);
(undef, $how, $input) = splice(@ARGV, 0, 3) if @ARGV && $ARGV[0] eq '--input';
my ($seconds, @command) = @ARGV;
die "usage: $0 [--input stdin|pipe|fifo FILE] SECONDS COMMAND...\n"
    unless @command && $seconds =~ /^\d+$/ && (!defined $how || ($how =~ /^(stdin|pipe|fifo)$/ && defined $input));

# The input's pipe, and a child that writes FILE into it, started first so
# that it holds none of the command's output streams.
my ($feed_read, $feed_write, $fifo_folder, $writer);
if (defined $how) {
    open(my $bytes, '<:raw', $input) or die "$input: $!\n";
    my $name;
    if ($how eq 'fifo') {
        $fifo_folder = File::Temp->newdir();
        $name = "$fifo_folder/fifo";
        POSIX::mkfifo($name, 0600) or die "mkfifo $name: $!\n";
    } else {
        pipe($feed_read, $feed_write) or die "pipe: $!\n";
        $name = $how eq 'stdin' ? '/dev/stdin' : '/dev/fd/' . fileno($feed_read);
    }
    s/\@INPUT\@/$name/g for @command;
    $writer = fork() // die "fork: $!\n";
    if ($writer == 0) {
        close $feed_read if $feed_read;
        # A FIFO is opened when the command opens it; if it never does, this
        # child waits until it is stopped.
        if ($how eq 'fifo' && !open($feed_write, '>:raw', $name)) {
            print STDERR "$name: $!\n";
            POSIX::_exit(1);
        }
        $SIG{PIPE} = 'DEFAULT';
        while (sysread($bytes, my $data, 65536)) {
            syswrite($feed_write, $data) // POSIX::_exit(0);
        }
        POSIX::_exit(0);
    }
    close $bytes;
}

pipe(my $out_read, my $out_write) or die "pipe: $!\n";
socketpair(my $err_read, my $err_write, AF_UNIX, SOCK_STREAM, PF_UNSPEC) or die "socketpair: $!\n";
my $pid = fork() // die "fork: $!\n";
if ($pid == 0) {
    POSIX::setpgid(0, 0);
    close $out_read;
    close $err_read;
    if (defined $how && $how eq 'stdin') {
        open(STDIN, '<&', $feed_read) or die "stdin: $!\n";
    } else {
        open(STDIN, '<', '/dev/null') or die "/dev/null: $!\n";
    }
    if ($feed_write) {
        close $feed_write;
        # The pipe stays open, under its number, in the command.
        fcntl($feed_read, Fcntl::F_SETFD, 0) or die "fcntl: $!\n" if $how eq 'pipe';
    }
    open(STDOUT, '>&', $out_write) or die "stdout: $!\n";
    open(STDERR, '>&', $err_write) or die "stderr: $!\n";
    exec { $command[0] } @command or die "$command[0]: $!\n";
}
close $out_write;
close $err_write;
if ($feed_write) {
    close $feed_read;
    close $feed_write;
}

my %text = ($out_read => '', $err_read => '');
my $streams = IO::Select->new($out_read, $err_read);
my $deadline = time + $seconds;
my $stopped = 0;
while ($streams->count) {
    my $left = $deadline - time;
    my @ready = $left > 0 ? $streams->can_read($left) : ();
    if (!@ready) {
        stop_tree($pid);
        $stopped = 1;
        last;
    }
    for my $stream (@ready) {
        my $read = sysread($stream, my $data, 65536);
        if ($read) { $text{$stream} .= $data; } else { $streams->remove($stream); }
    }
}
waitpid($pid, 0);
my $status = $?;
if ($writer) {
    kill 'KILL', $writer;
    waitpid($writer, 0);
}

for my $stream ([stdout => $out_read], [stderr => $err_read]) {
    my ($name, $handle) = @$stream;
    print map { "$name: $_\n" } split /\n/, $text{$handle};
}
if ($stopped) {
    print "still running after $seconds s: stopped\n";
} elsif ($status & 127) {
    print "killed by signal ", $status & 127, "\n";
} else {
    print "exit status ", $status >> 8, "\n";
}
exit 0;
