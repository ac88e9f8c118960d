#!/usr/bin/perl
# Reads the plain Markdown that the guide and the README are written in, and
#   - renders a guide as a manual page:
#       perl markdown.pl man SECTION VERSION DATE GUIDE.md PAGE
#   - takes the REXX in them out for the tests:
#       perl markdown.pl snippets FOLDER FILE.md...
#
# The Markdown: "# name — summary" as the first line (a guide), "##" and
# "###" headings, paragraphs, "- " lists (an item goes on in lines indented
# by two spaces), pipe tables, fenced blocks, and inside text `code`,
# **bold**, *italic* and [text](link). Anything else stops the rendering, so
# that the page never shows what the Markdown did not mean.
#
# The REXX it takes out:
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

# A table row's cells; a | inside `code` does not end a cell.
sub cells {
    my ($row) = @_;
    $row =~ s/^\|//;
    $row =~ s/\|\s*$//;
    my @cells = ('');
    my $in_code = 0;
    for my $c (split //, $row) {
        $in_code = !$in_code if $c eq '`';
        if ($c eq '|' && !$in_code) { push @cells, ''; } else { $cells[-1] .= $c; }
    }
    s/^\s+|\s+$//g for @cells;
    return @cells;
}

# ---- The manual page ----------------------------------------------------

# Characters beyond ASCII, as groff names them on every output device.
my %glyphs = ("\x{2014}" => '\(em', "\x{2013}" => '\(en', $arrow => '\(->', "\x{00D7}" => '\(mu',
              "\x{00F7}" => '\(di', "\x{00B9}" => '\(S1', "\x{2212}" => '\(mi', "\x{00B2}" => '\(S2', "\x{00B3}" => '\(S3',
              "\x{2264}" => '\(<=', "\x{2265}" => '\(>=', "\x{2026}" => '.\|.\|.');

sub glyphs {
    my ($text) = @_;
    return $text =~ s{([^\x00-\x7F])}{$glyphs{$1} // die sprintf("no glyph for U+%04X\n", ord $1)}ger;
}

# Text that is shown as it is: code. Quotes, minus signs, ^ and ~ stay the
# ASCII characters that a reader can copy into a program.
sub literal {
    my ($text) = @_;
    $text =~ s/\\/\\e/g;
    $text =~ s/-/\\-/g;
    $text =~ s/'/\\(aq/g;
    $text =~ s/\^/\\(ha/g;
    $text =~ s/~/\\(ti/g;
    return glyphs($text);
}

sub inline {
    my ($text) = @_;
    my $out = '';
    for my $part (split /(`[^`]*`)/, $text) {
        if ($part =~ /^`(.*)`$/s) {
            $out .= '\fB' . literal($1) . '\fR';
            next;
        }
        $part =~ s/\\/\\e/g;
        $part =~ s/\[([^\]]+)\]\(([^)]+)\)/$2 =~ m{^https?:} ? "$1 <$2>" : $1/ge;
        $part =~ s/\*\*([^*]+)\*\*/\\fB$1\\fR/g;
        $part =~ s/\*([^*\s][^*]*)\*/\\fI$1\\fR/g;
        die "a * that is no emphasis: $text\n" if $part =~ /\*/;
        $out .= glyphs($part);
    }
    # A line that starts with . or ' would be read as a request.
    return $out =~ s/^([.'])/\\&$1/gmr;
}

sub man_page {
    my ($section, $version, $date, $guide, $page) = @_;
    my @blocks = read_blocks($guide);
    my $title = shift @blocks;
    die "$guide: the first line is no \"# name \x{2014} summary\"\n"
        unless $title->[0] eq 'heading' && $title->[2] == 1 && $title->[3] =~ /^(\S+) \x{2014} (.+)$/;
    my ($name, $summary) = ($1, $2);
    # No hyphens are added and lines are not stretched: much of the text
    # is code.
    my @out = ("'\\\" t", ".TH \U$name\E $section $date \"$name $version\" \"ZEPOK user's guide\"",
               '.nh', '.ad l', '.SH NAME', "$name \\- " . inline($summary));
    my $fresh = 1;    # right after a heading, a paragraph needs no .PP
    for my $block (@blocks) {
        my ($kind, $at) = @$block;
        if ($kind eq 'heading') {
            my ($level, $text) = @$block[2, 3];
            die "$guide:$at: only one title\n" if $level == 1;
            $text = inline($text);
            push @out, $level == 2 ? ".SH \"\U$text\E\"" : ".SS \"$text\"";
            $fresh = 1;
            next;
        }
        if ($kind eq 'paragraph') {
            push @out, '.PP' unless $fresh;
            push @out, inline($block->[2]);
        } elsif ($kind eq 'list') {
            # The items follow one another without a blank line.
            my ($first, @rest) = @{$block->[2]};
            push @out, '.IP \(bu 2', inline($first);
            push @out, '.PD 0', (map { ('.IP \(bu 2', inline($_)) } @rest), '.PD' if @rest;
        } elsif ($kind eq 'code') {
            push @out, '.PP' unless $fresh;
            push @out, '.RS 4', '.nf', (map { literal($_) =~ s/^([.'])/\\&$1/r } @{$block->[3]}), '.fi', '.RE';
        } elsif ($kind eq 'table') {
            my ($header, $rule, @rows) = @{$block->[2]};
            die "$guide:$at: a table needs a header and a |---| line\n" unless $rule && $rule =~ /^[|\s:-]+$/;
            my @head = cells($header);
            my $columns = @head;
            # The column with the longest text takes the width that is left,
            # the others as much as their text needs.
            my @longest = (0) x $columns;
            for my $row (@rows) {
                my @cells = cells($row);
                for my $c (0 .. $#cells) { $longest[$c] = length $cells[$c] if length $cells[$c] > $longest[$c]; }
            }
            my ($wide) = sort { $longest[$b] <=> $longest[$a] } 0 .. $columns - 1;
            push @out, '.TS', join(' ', ('lB') x $columns), join(' ', map { $_ == $wide ? 'lx' : 'l' } 0 .. $columns - 1) . '.';
            for my $row ($header, @rows) {
                my @cells = cells($row);
                die "$guide:$at: a row of another width: $row\n" unless @cells == $columns;
                # Only the wide column's text is filled; the others keep their lines.
                push @out, join("\t", map { $_ == $wide ? "T{\n" . inline($cells[$_]) . "\nT}" : inline($cells[$_]) }
                                       0 .. $columns - 1);
            }
            push @out, '.TE';
        }
        $fresh = 0;
    }
    open(my $out, '>', $page) or die "$page: $!\n";
    print $out map { "$_\n" } @out;
    close $out or die "$page: $!\n";
}

# ---- The REXX for the tests ---------------------------------------------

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
my $mode = shift @ARGV // '';
if ($mode eq 'man' && @ARGV == 5) {
    man_page(@ARGV);
} elsif ($mode eq 'snippets' && @ARGV >= 2) {
    snippets(@ARGV);
} else {
    die "usage: $0 man SECTION VERSION DATE GUIDE.md PAGE | snippets FOLDER FILE.md...\n";
}
