#!/usr/bin/perl
# Takes the REXX out of the plain Markdown that the guide and the README are
# written in, for the tests:
#   perl snippets.pl FOLDER FILE.md...
#
# The Markdown: "#" to "###" headings, paragraphs, "- " lists (an item goes
# on in lines indented by two spaces), pipe tables, fenced blocks, and
# inside text `code`. Anything else stops it, so that no example goes
# untested because it stands in a block of another kind.
#
#   - every ```rexx block becomes FOLDER/<file>.<heading>[.<n>].rexx, and the
#     ```text block that follows it (before the next rexx block) is what the
#     program must print, in <same name>.out (empty when there is none). A
#     block that does not begin with a comment is a part of a program: it
#     runs after the file's first rexx block, which loads the package. The
#     names go to standard output.
#   - every `call` → `result` in the text (`''` for an empty result) is a
#     case of FOLDER/inline-examples.cases, for tests/rexx/run_cases.rexx,
#     under a comment that says where it stands (file:line of the
#     paragraph, list or table). They run under the NUMERIC DIGITS of the
#     file's first rexx block (REXX's 9 where it sets none), as the
#     programs do, and after numdrop() the package is loaded again, so
#     that every example runs as the text shows it.
use strict;
use warnings;

my $arrow = "\x{2192}";

# The file's blocks: [kind, first line number, data...].
sub read_blocks {
    my ($path) = @_;
    open(my $in, '<:encoding(UTF-8)', $path) or die "$path: $!\n";
    my @lines = <$in>;
    close $in;
    chomp @lines;
    my @blocks;
    my $i = 0;
    while ($i < @lines) {
        my $line = $lines[$i];
        my $at = $i + 1;
        if ($line =~ /^\s*$/) {
            $i++;
        } elsif ($line =~ /^```\s*(\w*)\s*$/) {
            my $language = $1;
            my @code;
            $i++;
            while ($i < @lines && $lines[$i] !~ /^```\s*$/) { push @code, $lines[$i++]; }
            die "$path:$at: the fenced block is not closed\n" if $i >= @lines;
            $i++;
            push @blocks, ['code', $at, $language, \@code];
        } elsif ($line =~ /^(#{1,3}) (.+)$/) {
            push @blocks, ['heading', $at, length $1, $2];
            $i++;
        } elsif ($line =~ /^\|/) {
            my @rows;
            while ($i < @lines && $lines[$i] =~ /^\|/) { push @rows, $lines[$i++]; }
            push @blocks, ['table', $at, \@rows];
        } elsif ($line =~ /^- /) {
            my @items;
            while ($i < @lines && $lines[$i] =~ /^(- |  \S)/) {
                if ($lines[$i] =~ /^- (.*)$/) { push @items, $1; }
                else { $items[-1] .= "\n" . ($lines[$i] =~ s/^\s+//r); }
                $i++;
            }
            push @blocks, ['list', $at, \@items];
        } elsif ($line =~ /^(\s|>|[*+] |\d+\. |<)/) {
            die "$path:$at: not in the Markdown this tool reads: $line\n";
        } else {
            my @text;
            while ($i < @lines && $lines[$i] !~ /^\s*$/ && $lines[$i] !~ /^(```|#|\||- )/) {
                push @text, $lines[$i++];
            }
            push @blocks, ['paragraph', $at, join("\n", @text)];
        }
    }
    return @blocks;
}

sub write_file {
    my ($path, @lines) = @_;
    open(my $out, '>:encoding(UTF-8)', $path) or die "$path: $!\n";
    print $out map { "$_\n" } @lines;
    close $out or die "$path: $!\n";
}

sub snippets {
    my ($folder, @files) = @_;
    my @examples;
    for my $file (@files) {
        my $prefix = lc($file =~ s{^.*/}{}r =~ s/\.md$//r);
        my @blocks = read_blocks($file);
        my ($heading, $loader, $current, %used) = ('top');
        my @programs;
        for my $block (@blocks) {
            my ($kind, $at) = @$block;
            if ($kind eq 'heading') {
                $heading = lc($block->[3]) =~ s/[^a-z0-9]+/-/gr =~ s/^-|-$//gr;
            } elsif ($kind eq 'code' && $block->[2] eq 'rexx') {
                my $name = "$prefix.$heading";
                $name .= '.' . $used{$heading} if $used{$heading}++;
                my @code = @{$block->[3]};
                if ($loader) {
                    @code = (@$loader, @code) unless $code[0] =~ m{^\s*/\*};
                } else {
                    $loader = [@code];
                    my ($digits) = map { /^\s*numeric\s+digits\s+(\d+)\s*$/i ? $1 : () } @code;
                    push @examples, "# $file:$at: the digits of its programs", 'numeric digits ' . ($digits // 9);
                }
                $current = {name => $name, code => \@code, output => []};
                push @programs, $current;
            } elsif ($kind eq 'code' && $block->[2] eq 'text') {
                die "$file:$at: an output block with no rexx block before it\n" unless $current;
                die "$file:$at: a second output block for one rexx block\n" if @{$current->{output}};
                $current->{output} = $block->[3];
            } elsif ($kind =~ /^(paragraph|list|table)$/) {
                my $text = join("\n", ref $block->[2] ? @{$block->[2]} : $block->[2]);
                while ($text =~ /`([^`]+)`\s+$arrow\s+`([^`]*)`/g) {
                    my ($call, $result) = ($1, $2 eq "''" ? '' : $2);
                    push @examples, "# $file:$at", "$call => '" . ($result =~ s/'/''/gr) . "'";
                    push @examples, "call RxFuncAdd 'numinit', 'ZEPOK', 'numinit' => 0", "call numinit => ''"
                        if $call =~ /^numdrop\(/;
                }
            }
        }
        for my $program (@programs) {
            write_file("$folder/$program->{name}.rexx", @{$program->{code}});
            write_file("$folder/$program->{name}.out", @{$program->{output}});
            print "$program->{name}\n";
        }
    }
    write_file("$folder/inline-examples.cases", @examples);
}

binmode STDOUT, ':encoding(UTF-8)';
die "usage: $0 FOLDER FILE.md...\n" unless @ARGV >= 2;
snippets(@ARGV);
