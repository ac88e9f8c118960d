#!/usr/bin/perl
# Runs a command and tells apart what it writes to standard output and to
# standard error, and how it ends:
#   perl run-streams-apart.pl SECONDS COMMAND...
# prints each line of standard output as "stdout: LINE", then each line of
# standard error as "stderr: LINE", then "exit status N", or "still running
# after SECONDS s: stopped" when the command had not ended by then (it is
# stopped, with all the processes it started in its process group).
#
# Standard error is a socket, not a pipe or a file: a program that writes
# to the file /dev/stderr cannot open it there (as it cannot for a user
# whose terminal belongs to another), while one that writes to its stream
# 'stderr' is heard. Standard input is /dev/null.
use strict;
use warnings;
use IO::Select;
use POSIX ();
use Socket;

# A sanitizer's runtime, preloaded for the library under test, is for the
# command alone: this script is no program under test, and runs again
# without it.
if (defined $ENV{LD_PRELOAD} && !exists $ENV{ZEPOK_COMMAND_PRELOAD}) {
    $ENV{ZEPOK_COMMAND_PRELOAD} = delete $ENV{LD_PRELOAD};
    exec { $^X } $^X, $0, @ARGV or die "$^X: $!\n";
}
my $preload = delete $ENV{ZEPOK_COMMAND_PRELOAD};

my ($seconds, @command) = @ARGV;
die "usage: $0 SECONDS COMMAND...\n" unless @command && $seconds =~ /^\d+$/;

pipe(my $out_read, my $out_write) or die "pipe: $!\n";
socketpair(my $err_read, my $err_write, AF_UNIX, SOCK_STREAM, PF_UNSPEC) or die "socketpair: $!\n";
my $pid = fork() // die "fork: $!\n";
if ($pid == 0) {
    POSIX::setpgid(0, 0);
    close $out_read;
    close $err_read;
    open(STDIN, '<', '/dev/null') or die "/dev/null: $!\n";
    open(STDOUT, '>&', $out_write) or die "stdout: $!\n";
    open(STDERR, '>&', $err_write) or die "stderr: $!\n";
    $ENV{LD_PRELOAD} = $preload if defined $preload;
    exec { $command[0] } @command or die "$command[0]: $!\n";
}
close $out_write;
close $err_write;

my %text = ($out_read => '', $err_read => '');
my $streams = IO::Select->new($out_read, $err_read);
my $deadline = time + $seconds;
my $stopped = 0;
while ($streams->count) {
    my $left = $deadline - time;
    my @ready = $left > 0 ? $streams->can_read($left) : ();
    if (!@ready) {
        kill 'KILL', -$pid;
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
