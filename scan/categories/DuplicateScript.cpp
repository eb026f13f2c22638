/*
 * Writes the Perl program that searches folders for duplicate files, and reads parts of its output
 * back. Script() joins constant pieces of Perl with values fixed for one run: the minimum size,
 * the skip patterns and, for the content program, worker limits and system call numbers. The
 * attribute program groups files by status fields alone, while the content program compares bytes
 * and may share the work among forked processes. Both print their groups through the same closing
 * piece as NUL-ended records; GroupSize() parses the opening one and GroupEnd() repeats the
 * closing one. The pieces share variables and open braces, so their order matters.
 */
#include "scan/categories/DuplicateScript.h"

#include <QList>

#include <cerrno>
#include <thread>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace dupscript {

namespace {

// The start of both programs: interpreter and pragmas, then (after each
// program's modules) the arguments. The first argument is the root the macOS
// paths lie under ("" for "/"): the skip tests read each path as macOS names it.
const char *const kInterpreter = "#!/usr/bin/perl\n";
const char *const kStrictComment = "\n# Find and list duplicted files from one or more paths\n\n";
// Under strict a variable has to be declared above its first use or the program does not compile.
// That is why Script() writes $minimum, $skip, the worker limits and the system numbers before
// kStrictBody, whose subs name them directly.
const char *const kPragmas = "use 5.005;\nuse strict;\nuse warnings;\n\n";

// The first argument is taken off as the root even where it is empty, so a caller has to pass it
// before the folders. Arguments that are not folders drop out silently, and the program dies with
// the usage text only when none remain. mac_path() cuts the root from the front of a path: with
// the root /mnt/disk, /mnt/disk/Users/ann becomes /Users/ann, so the folders that lead to the root
// take no part in a skip test. With an empty root, paths stay as they are.
const char *const kArguments = R"PERL(
my $root = @ARGV ? shift @ARGV : '';
my @dirs = grep { -d } @ARGV;
die <<"USAGE" unless @dirs;
usage: $0 ROOT DIR...
  Lists the files that are duplicated below the folders DIR.
  ROOT is the folder the paths are read below for the skip tests.
USAGE

sub mac_path {
    my ($path) = @_;
    return length $root && index($path, $root) == 0 ? substr($path, length $root) : $path;
}

)PERL";

// The attribute program's modules, and its walk up to the size test.
const char *const kAttributeModules = R"PERL(use File::Find qw(find);
use File::Compare qw(compare);
use Getopt::Std qw(getopts);
use List::Util qw(first);
use File::Spec::Functions qw(splitdir);
)PERL";

// This piece ends inside the wanted block of find(); Script() puts the size and skip tests there
// before kAttributeBody closes it. no_chdir keeps $_ the full path, which mac_path() and the
// stored lists need. The bare lstat reads the status of $_ without following a link and leaves it
// in _, so the later tests such as -s _ and -f _ all use that one call.
const char *const kAttributeWalk = R"PERL(sub find_duplicated_files (&@) {
    my ($code, @dirs) = @_;
    my %files;
    find({ no_chdir => 1, wanted => sub {
        lstat;
)PERL";

// The strict program loads no module at its start: on a small tree loading
// POSIX would cost more than the search. It reads through plain descriptors
// with the system's own calls, whose numbers, like the open flags, are this
// system's own, written in by Script().
const char *const kStrictModules = "";

// The walk and the content grouping. The walk reads each folder once, follows
// no link, and does not enter a folder whose own path is skipped: nothing
// below it could take part. Within a size class each group is the first file
// in walk order and every later file equal to it, sorted. Files are compared
// byte by byte, the files of a run of equal check sums of their ends all
// together, however many; those sums, and digests of pieces or blocks, only
// decide which files are worth comparing. A file that changes while it is
// compared joins no set.
const char *const kStrictBody = R"PERL(
# The worker processes, once started (see start_pool).
my @pool;

# Calls the block with each group's size and then its paths.
sub find_duplicated_files (&@) {
    my ($code, @dirs) = @_;
    my %files;
    walk(\%files, @dirs);
    my @sizes = grep { @{$files{$_}} > 1 } keys %files;
    my @alone = groups_in_workers(\%files, $code, @sizes);
    stop_pool();
    for my $size (sort { $a <=> $b } @alone) {
        $code->($size, @$_) for content_groups($size, @{$files{$size}});
    }
}

# A path as one line of the log, whatever its name holds.
sub shown {
    return $_[0] =~ s/([\x00-\x1f\x7f])/sprintf('\\x%02x', ord $1)/ger;
}

# The entries of one folder: its files that take part as pairs of size and
# path, and its folders, each in the order the folder lists them.
sub list_folder {
    my ($dir, $folders, $found) = @_;
    my $dh;
    unless (opendir($dh, $dir)) {
        warn "Can't opendir(" . shown($dir) . "): $!\n";
        return;
    }
    my @names = readdir $dh;
    closedir $dh;
    my $prefix = $dir eq '/' ? '/' : "$dir/";
    for my $name (@names) {
        next if $name eq '.' || $name eq '..' || $name =~ $skip;
        my $path = $prefix . $name;
        lstat $path or next;
        if (-d _) {
            push @$folders, $path;
        } elsif (-f _) {
            my $size = -s _ || 0;
            push @$found, $size, $path if $size >= $minimum;
        }
    }
}

# The walk of one folder's tree: the folder's own files, then the trees of
# its folders, the last one listed first.
sub walk_tree {
    my ($dir, $found) = @_;
    my @stack = ($dir);
    while (defined($dir = pop @stack)) {
        list_folder($dir, \@stack, $found);
    }
}

# The folders of a walk as a tree of parts: a part listed here holds its
# files and its folders' parts, in walk order; a part not yet listed holds
# its folder. Each part's files come before its folders' parts.
sub in_walk_order {
    my @stack = reverse @_;
    my @order;
    while (defined(my $part = pop @stack)) {
        push @order, $part;
        push @stack, reverse @{$part->{subs}} if $part->{subs};
    }
    return @order;
}

# Fills the size classes in walk order. This process lists folders breadth
# first until the walk is done or the tree looks large; then the trees of the
# folders not yet listed are walked by workers, one tree to a request, that
# send back each tree's files grouped by size. A tree
# no worker reported is walked here. The classes come out as one walk of
# the whole would fill them.
sub walk {
    my ($files, @dirs) = @_;
    my @tops;
    for my $top (@dirs) {
        my $dir = $top;
        $dir =~ s{/\z}{} unless $dir eq '/';
        next unless lstat($dir) && -d _;
        next if grep { /$skip/ } split m{/}, mac_path($dir);
        push @tops, { dir => $dir };
    }
    my @queue = @tops;
    my ($listed, $open, $tried) = (0, scalar @queue, 0);
    my $enough = 8 * $WORKERS;
    # The entries of the last folders listed: their middle value is what a
    # folder still to list likely holds, whatever a few large ones hold.
    my @recent;
    while ($WORKERS > 1 && @queue && !(@pool && $open >= $enough)) {
        my $part = shift @queue;
        my (@folders, @found);
        list_folder(delete $part->{dir}, \@folders, \@found);
        $part->{found} = \@found;
        $part->{subs} = [map { { dir => $_ } } reverse @folders];
        push @queue, @{$part->{subs}};
        my $entries = @found / 2 + @folders;
        $listed += $entries;
        $open += @folders - 1;
        push @recent, $entries;
        shift @recent if @recent > 16;
        # A tree that looks large enough for the workers to pay is likely to
        # share its grouping out too: they start while this process holds
        # little.
        if (!$tried && $listed >= $LIST_FIRST
            && $listed + $open * (sort { $a <=> $b } @recent)[@recent / 2] >= $POOL_FROM) {
            $tried = 1;
            start_pool();
        }
    }
    my @order = in_walk_order(@tops);
    my @left = grep { defined $_->{dir} } @order;
    trees_in_workers(@left) if @left && $WORKERS > 1;
    for my $part (@order) {
        if (defined $part->{dir}) {
            my @found;
            walk_tree($part->{dir}, \@found);
            $part->{found} = \@found;
        }
        my $f = $part->{found};
        if ($part->{grouped}) {
            for (my $i = 0; $i < @$f; $i += 2 + $f->[$i + 1]) {
                push @{$files->{$f->[$i]}}, @$f[$i + 2 .. $i + 1 + $f->[$i + 1]];
            }
        } else {
            for (my $i = 0; $i < @$f; $i += 2) {
                push @{$files->{$f->[$i]}}, $f->[$i + 1];
            }
        }
    }
}

# Walks the trees of the parts in workers, one request each; a reported part
# holds its files grouped by size (size, count, paths; sizes in the order
# they first come) and no folder any more.
sub trees_in_workers {
    my @parts = @_;
    in_pool(sub { take_tree_answer($parts[$_[0]], $_[1]) }, map { "walk\0$_->{dir}" } @parts);
}

# A worker's walk of one tree, its files grouped by size.
sub tree_answer {
    my ($dir) = @_;
    my @found;
    walk_tree($dir, \@found);
    my (%by, @sizes);
    for (my $k = 0; $k < @found; $k += 2) {
        push @sizes, $found[$k] unless $by{$found[$k]};
        push @{$by{$found[$k]}}, $found[$k + 1];
    }
    return join "\0", map { ($_, scalar @{$by{$_}}, @{$by{$_}}) } @sizes;
}

# The answer of a part's tree: its files grouped by size.
sub take_tree_answer {
    my ($part, $answer) = @_;
    return unless defined $part->{dir};
    my @f = split /\0/, $answer, -1;
    my $at = 0;
    while ($at < @f) {
        return unless $at + 1 < @f && $f[$at] =~ /\A\d+\z/ && $f[$at + 1] =~ /\A[1-9]\d*\z/;
        $at += 2 + $f[$at + 1];
    }
    return unless $at == @f;
    delete $part->{dir};
    $part->{found} = \@f;
    $part->{grouped} = 1;
}

# No read goes more than one byte past the size the walk saw: that byte
# tells a file that has grown since.
my $BLOCK = 4096;
my $TAIL_FROM = 1 << 16;
# A comparison reads pieces of up to $PIECE_MOST bytes into one buffer and
# compares each with the pieces of the first files of the sets it forms,
# holding no more than $FIRSTS_HELD bytes of those: what it compares stays
# in the processor's cache, and the number of reads stays small.
my $PIECE_MOST = 256 << 10;
my $FIRSTS_HELD = 4 << 20;
# The files one comparison holds open: a share of what this process may
# open. The files of a larger run are opened again for each piece, at the
# place the comparison has reached.
my $OPEN_MOST = do {
    my $limit = 256;
    if (open my $limits, '<', '/proc/self/limits') {
        while (my $line = <$limits>) {
            next unless $line =~ /\AMax open files\s+(\d+|unlimited)\s/;
            $limit = $1 eq 'unlimited' ? 1 << 20 : $1;
            last;
        }
        close $limits;
    }
    my $n = int(($limit - 32) / 2);
    $n > 128 ? 128 : $n < 2 ? 2 : $n;
};
# The first block of a file that a split of a run too large for one
# worker's share reads.
my $SPLIT_FIRST = 1 << 16;
# The fewest bytes of each file a worker compares where a large set is
# shared out by its bytes: each file it opens costs as much as reading
# about as many.
my $RANGE_LEAST = 1 << 17;

# The plain calls on descriptors. A path goes as a copy, which is text
# however it was used: a value that was also used as a number would go as
# that number. A buffer is made as long as the most the call may write into
# it, then cut to what was read.

# A file descriptor, or undef.
sub open_fd {
    my ($path) = @_;
    my $fd = syscall($SYS_openat, $AT_FDCWD, "$path", $flags | $noatime, 0);
    $fd = syscall($SYS_openat, $AT_FDCWD, "$path", $flags, 0) if $fd < 0 && $noatime && $! == $EPERM;
    return $fd < 0 ? undef : $fd;
}

# Up to $len bytes into the string $$buf refers to: their number, or undef.
sub read_fd {
    my ($fd, $buf, $len) = @_;
    $$buf = '' unless defined $$buf;
    $$buf .= "\0" x ($len - length $$buf) if length $$buf < $len;
    my $n;
    do {
        $n = syscall($SYS_read, $fd, $$buf, $len);
    } while ($n < 0 && $! == $EINTR);
    return undef if $n < 0;
    substr($$buf, $n) = '' if $n < length $$buf;
    return $n;
}

# True when the descriptor now stands at $at.
sub seek_fd {
    return syscall($SYS_lseek, $_[0], $_[1], $SEEK_SET) == $_[1];
}

sub close_fd {
    syscall($SYS_close, $_[0]);
}

# What tells a file changed: its number, size, times of birth, change and
# modification and its device, of the file open at descriptor $fd, or, with
# $fd undefined, of the file at $path itself (a link not followed), as bytes
# to compare; '' when it cannot be read. Times come to the nanosecond where
# the system gives them, in seconds otherwise. It is taken twice for nearly
# every file compared: the fields are cut from the system's record as they
# stand, into one buffer kept for it.
my $statx = $SYS_statx;
my $statx_buf = "\0" x 256;
sub file_state {
    my ($fd, $path) = @_;
    if ($statx) {
        # A path given as a copy, as the calls take no constant.
        my $r = defined $fd ? syscall($statx, $fd, my $empty = '', $AT_EMPTY_PATH, $STATX_WANTED, $statx_buf)
                            : syscall($statx, $AT_FDCWD, "$path", $AT_SYMLINK_NOFOLLOW, $STATX_WANTED, $statx_buf);
        return substr($statx_buf, 32, 16) . substr($statx_buf, 80, 48) . substr($statx_buf, 136, 8) if $r == 0;
        # Refused by the system as a whole: its plain calls from now on.
        $statx = 0 if $! == $ENOSYS || $! == $EPERM;
        return '' if $statx;
    }
    my @st = defined $fd ? stat("/proc/self/fd/$fd") : lstat("$path");
    if (!@st && defined $fd && open(my $fh, '<&', $fd)) {
        @st = stat $fh;
        close $fh;
    }
    return @st ? join(':', @st[0, 1, 7, 9, 10]) : '';
}

# The sums of the first block of each file of a list, and of its last one
# where the files are large, as one record of 21 bytes for each file: "\1"
# and the two sums, or 17 NUL bytes for a file that could not be read, then
# the file's place, $from for the first of the list. The sums are of the
# 64-bit words at two offsets, so that moved words count: equal bytes give
# equal sums, equal sums prove nothing. The records come sorted, so that files with equal sums
# lie side by side. The loop is written out: it runs once for nearly every
# file of a scan.
sub ends_keys {
    my ($size, $paths, $from) = @_;
    my $head = $size < $BLOCK ? $size : $BLOCK;
    my $tail = $size >= $TAIL_FROM ? $size - $BLOCK : 0;
    my $none = "\0" x 17;
    my @keys;
    my $at = $from;
    my ($ends, $last) = ('', '');
    for my $p (@$paths) {
        my $fd = open_fd($p);
        $last = '' unless $tail;
        my $ok = defined $fd && defined read_fd($fd, \$ends, $head)
            && (!$tail || (seek_fd($fd, $tail) && defined read_fd($fd, \$last, $BLOCK)));
        close_fd($fd) if defined $fd;
        $ends .= $last;
        # A file of fewer than four bytes has no words at the second offset.
        push @keys, $ok ? pack('CQQN', 1, unpack('%64Q*', $ends), unpack('%64Q*', length $ends > 3 ? substr($ends, 3) : ''), $at)
                        : $none . pack('N', $at);
        ++$at;
    }
    return join '', sort @keys;
}

# The digests of one block of each file of a list, the bytes from $from on,
# $len of them, as records like those of ends_keys: "\1" and the digest, or
# 17 NUL bytes for a file that could not be read or no longer holds $size
# bytes as far as the block reaches, then the file's place.
sub block_keys {
    my ($size, $from, $len, $paths, $at) = @_;
    require Digest::MD5;
    my $want = $from + $len > $size ? $size - $from : $len;
    my $none = "\0" x 17;
    my $buf = '';
    my @keys;
    for my $p (@$paths) {
        my $fd = open_fd($p);
        my $ok = defined $fd && (!$from || seek_fd($fd, $from)) && defined read_fd($fd, \$buf, $len);
        # Its ends were read: a file that no longer opens is named.
        warn "Can't read(" . shown($p) . "): $!\n" unless $ok;
        $ok &&= length $buf == $want;
        close_fd($fd) if defined $fd;
        push @keys, $ok ? pack('Ca16N', 1, Digest::MD5::md5($buf), $at) : $none . pack('N', $at);
        ++$at;
    }
    return join '', sort @keys;
}

# The records of a list of files: the sums of their ends, or, with $from
# defined, the digests of one block.
sub keys_of {
    my ($size, $from, $len, $paths, $at) = @_;
    return defined $from ? block_keys($size, $from, $len, $paths, $at) : ends_keys($size, $paths, $at);
}

# The places of the files that share their key with another readable file,
# as runs of equal keys in the order the keys first come, places rising.
# Sorted records need no hash of every file: the runs of equal keys are
# found side by side, each whole however long it is.
sub key_runs {
    my @keys = sort unpack('(a21)*', $_[0]);
    my @runs;
    my $i = 0;
    while ($i < @keys) {
        my $key = substr($keys[$i], 0, 17);
        my $j = $i + 1;
        ++$j while $j < @keys && substr($keys[$j], 0, 17) eq $key;
        push @runs, [map { unpack('x17N', $_) } @keys[$i .. $j - 1]] if $j - $i > 1 && ord($key);
        $i = $j;
    }
    return sort { $a->[0] <=> $b->[0] } @runs;
}

# The paths that share the sums of their ends with another path, in runs.
sub ends_buckets {
    my ($size, @paths) = @_;
    return map { [@paths[@$_]] } key_runs(ends_keys($size, \@paths, 0));
}

# The pieces a comparison reads: a step keeps the piece of the first file of
# each of its sets in the first places, and reads each further file's piece
# into the place after them. Some are kept from one comparison to the next:
# memory given back to the system and taken again costs more than the
# reading.
my @buf;

# The sets of equal files among paths of files of $size bytes, each set as
# the places of its files, rising, the sets in the order of their first
# places. The files are read together, each once, piece by piece: a set
# splits as their pieces differ, a file left alone is read no further, and
# only bytes compared decide. A file that cannot be read or no longer holds
# $size bytes is in no set. The first piece is $first bytes at the most.
# A file's state is taken when it is first opened here; it must be the same
# at every later opening and once the file's set is complete, looked up
# again by its path: a file written, replaced or moved meanwhile joins no
# set, whatever its bytes, and the log names it.
# %$how may give the bytes compared, from => $from up to => $to (the whole
# file by default; the byte past the end is read only where they reach the
# end), the states the files must have when first opened here (states =>
# [...], '' for a file left out), and, with seen => 1, that the files were
# read before in this search: one that can no longer be opened is named in
# the log with the reason.
# Up to $OPEN_MOST files stay open from piece to piece; the others are opened
# again for each piece, at the place reached. Where a step finds more kinds
# of piece than the first files it may hold, the files of the others are
# sorted by a digest of the piece, and the files of each digest read that
# piece again, as a set of their own: a digest only decides which files are
# worth comparing. Where digests do not part them either, smaller pieces let
# a step hold more first files, so that each step parts many sets at once.
sub equal_sets {
    my ($size, $first, $how, @paths) = @_;
    my $start = $how->{from} || 0;
    my $end = defined $how->{to} ? $how->{to} : $size;
    my $stop = $end == $size ? $size + 1 : $end;
    my $expect = $how->{states};
    my $seen = $how->{seen} || $expect;
    my (@fd, @state, @pos, @sets);
    my $held = 0;
    my $drop = sub {
        for my $i (@_) {
            next unless defined $fd[$i];
            close_fd($fd[$i]);
            undef $fd[$i];
            --$held;
        }
    };
    my $changed = sub { left_changed($paths[$_[0]]) };
    # The place reached, the places of the files, and how often the set
    # has been left to digests at this place.
    my @todo = ([$start, [0 .. $#paths], 0]);
    while (my $next = pop @todo) {
        my ($read, $set, $again) = @$next;
        # As far as the files end and one byte past, or as far as $end.
        my $want = $stop - $read;
        my $most = $again > 1 ? $BLOCK : $read != $start ? $PIECE_MOST : $first;
        $want = $most if $want > $most;
        my $firsts = int($FIRSTS_HELD / $most);
        # The sets of this step, and where each kind of piece went: a file
        # is compared with the set the file before it joined first, then
        # looked up by its piece.
        my (@class, %kind, %other);
        my $last = 0;
        for my $i (@$set) {
            my $fd = $fd[$i];
            my $kept = defined $fd;
            unless ($kept) {
                $fd = open_fd($paths[$i]);
                unless (defined $fd) {
                    warn "Can't read(" . shown($paths[$i]) . "): $!\n" if $seen || defined $state[$i];
                    next;
                }
                $pos[$i] = 0;
                my $now = file_state($fd);
                my $was = defined $state[$i] ? $state[$i] : $expect ? $expect->[$i] : undef;
                if (!length $now || (defined $was && $now ne $was)) {
                    close_fd($fd);
                    $changed->($i) if !defined $was || length $was;
                    next;
                }
                $state[$i] = $now;
                if ($held < $OPEN_MOST) {
                    $fd[$i] = $fd;
                    $kept = 1;
                    ++$held;
                }
            }
            my $piece = \$buf[@class];
            my $ok = ($pos[$i] == $read || seek_fd($fd, $read)) && defined read_fd($fd, $piece, $want);
            warn "Can't read(" . shown($paths[$i]) . "): $!\n" unless $ok;
            if (!$kept) {
                close_fd($fd);
            } elsif ($ok) {
                $pos[$i] = $read + length $$piece;
            } else {
                $drop->($i);
            }
            next unless $ok;
            if (@class && $$piece eq $buf[$last]) {
                push @{$class[$last]}, $i;
            } elsif (@class > 1 && defined(my $k = $kind{$$piece})) {
                push @{$class[$k]}, $i;
                $last = $k;
            } elsif (@class < $firsts) {
                $kind{$$piece} = $last = @class;
                push @class, [$i];
            } else {
                require Digest::MD5;
                push @{$other{Digest::MD5::md5($$piece)}}, $i;
            }
        }
        for my $k (0 .. $#class) {
            my $c = $class[$k];
            my $got = length $buf[$k];
            my $at = $read + $got;
            if (@$c > 1 && $got == $want && $at < $stop) {
                push @todo, [$at, $c, 0];
                next;
            }
            # Alone, or at the end: of the bytes compared, or shorter or
            # longer, which tells files changed since the walk. A set holds
            # the files still as they were first opened, still at their paths.
            if ($at > $size || ($at < $end && $got < $want)) {
                $changed->($_) for @$c;
            } elsif (@$c > 1 && $at == $end) {
                # Where the caller gave the states, it looks the paths up
                # again itself once every range is in.
                my @still = $expect ? @$c : grep { unchanged($paths[$_], $state[$_]) } @$c;
                push @sets, \@still if @still > 1;
            }
            $drop->(@$c);
        }
        for my $digest (sort keys %other) {
            my $c = $other{$digest};
            if (@$c > 1) {
                push @todo, [$read, $c, $again + 1];
            } else {
                $drop->(@$c);
            }
        }
    }
    $drop->(0 .. $#paths);
    # Those of the few first files most comparisons hold are kept.
    splice @buf, 8 if @buf > 8;
    return sort { $a->[0] <=> $b->[0] } @sets;
}

# A file that leaves the comparison with a line of the log: it changed, or,
# where its path no longer opens, why.
sub left_changed {
    my ($path) = @_;
    my $fd = open_fd($path);
    if (defined $fd) {
        close_fd($fd);
        warn "Changed while compared: " . shown($path) . "\n";
    } else {
        warn "Can't read(" . shown($path) . "): $!\n";
    }
}

# True when $path still leads to the file whose state was $state; the log
# names a file that changed.
sub unchanged {
    my ($path, $state) = @_;
    my $now = file_state(undef, $path);
    return 1 if length $now && $now eq $state;
    left_changed($path);
    return 0;
}

# The length of the block a split of a run reads from $from on.
sub split_len {
    my ($size, $from) = @_;
    my $len = $from ? $PIECE_MOST : $SPLIT_FIRST;
    return $from + $len > $size + 1 ? $size + 1 - $from : $len;
}

# Splits runs of places that hold more than $most files by the digests of
# their files' first blocks into parts of at most $most files, or parts whose
# files' digests were equal up to their end, each with the number of its run.
# A part larger than that, of files long enough to be shared out by their
# bytes, is marked wide: its files are most likely equal, and digests would
# read them all once before their comparison reads them again. The same
# holds for a part of shorter files still larger after the first block.
# $keys gets jobs of [$from, $len, places] and gives back their records.
sub split_runs {
    my ($size, $most, $keys, @runs) = @_;
    my @parts;
    my @todo = map { [0, $runs[$_], $_] } 0 .. $#runs;
    while (@todo) {
        my @jobs;
        for my $t (@todo) {
            my ($from, $places, $run) = @$t;
            if (@$places <= $most || $from > $size) {
                push @parts, [$places, $run];
            } elsif ($from || byte_ranges($size) > 1) {
                push @parts, [$places, $run, 1];
            } else {
                push @jobs, [$from, split_len($size, $from), $places, $run];
            }
        }
        last unless @jobs;
        my @records = $keys->(@jobs);
        @todo = ();
        for my $j (0 .. $#jobs) {
            my ($from, $len, $places, $run) = @{$jobs[$j]};
            push @todo, map { [$from + $len, [@$places[@$_]], $run] } key_runs($records[$j]);
        }
    }
    return @parts;
}

# The groups of one run of paths with equal sums of their ends: the paths of
# each set, sorted.
sub run_groups {
    my ($size, @run) = @_;
    return map { [sort @run[@$_]] } equal_sets($size, $PIECE_MOST, { seen => 1 }, @run);
}

# Two files are compared at once, a first block alone, as most files that
# differ differ early. More are sorted by the sums of their ends first, and
# each run of equal sums is compared on its own.
sub content_groups {
    my ($size, @paths) = @_;
    return map { [sort @paths[@$_]] } equal_sets($size, $BLOCK, {}, @paths) if @paths == 2;
    return map { run_groups($size, @$_) } ends_buckets($size, @paths);
}

# The worker processes: started once a walk finds the tree large, while this
# process is still small, and kept to the end. A worker shares no more of this
# process's memory than it had then: where the two share a page, a write to it
# costs a copy, and on many machines a pause of every processor. Each worker
# takes one request at a time through a pipe of its own and answers through
# another; requests and answers are framed by their length (they may hold any
# byte) and carry paths, never code.
sub start_pool {
    return if @pool || $WORKERS < 2;
    my $parent = $$;
    for (1 .. $WORKERS) {
        my ($in, $to, $from, $out);
        last unless pipe($in, $to);
        unless (pipe($from, $out)) {
            close $_ for $in, $to;
            last;
        }
        my $pid = fork;
        unless (defined $pid) {
            close $_ for $in, $to, $from, $out;
            last;
        }
        if ($pid == 0) {
            # The other workers' pipes: a worker that kept them would hold
            # their requests open.
            close $_ for $to, $from, map { ($_->{to}, $_->{from}) } @pool;
            serve($in, $out, $parent);
            # Gone at once: what this process would do on its way out (its
            # buffers, its END blocks) is the finder's to do.
            syscall($SYS_exit_group, 0);
        }
        close $_ for $in, $out;
        push @pool, { pid => $pid, to => $to, from => $from, buf => '' };
    }
}

sub stop_pool {
    close $_->{to} for @pool;
    for (@pool) {
        close $_->{from};
        waitpid($_->{pid}, 0);
    }
    @pool = ();
}

# Exactly $n bytes, or undef at the end or on an error.
sub read_exactly {
    my ($fh, $n) = @_;
    my $buf = '';
    while (length $buf < $n) {
        my $got = sysread($fh, $buf, $n - length $buf, length $buf);
        next if !defined $got && $! == $EINTR;
        return undef unless $got;
    }
    return $buf;
}

sub write_frame {
    my ($fh, $data) = @_;
    my $frame = pack('N', length $data) . $data;
    my $at = 0;
    while ($at < length $frame) {
        my $n = syswrite($fh, $frame, length($frame) - $at, $at);
        next if !defined $n && $! == $EINTR;
        return 0 unless $n;
        $at += $n;
    }
    return 1;
}

# A worker's life: answers requests until this process closes their pipe or
# is gone.
sub serve {
    my ($in, $out, $parent) = @_;
    while (defined(my $head = read_exactly($in, 4))) {
        my $request = read_exactly($in, unpack('N', $head));
        last unless defined $request;
        my ($kind, $data) = split /\0/, $request, 2;
        $data = '' unless defined $data;
        my $answer = $kind eq 'walk' ? tree_answer($data)
                   : $kind eq 'keys' ? keys_answer($data)
                   : $kind eq 'groups' ? groups_answer($data)
                   : '';
        last if getppid() != $parent || !write_frame($out, $answer);
    }
}

# Gives the requests out, each to a free worker; $take gets the number of a
# request and its answer. A request whose worker ended before answering, or
# that no worker was left for, is not answered: the caller sees what is
# missing.
sub in_pool {
    my ($take, @requests) = @_;
    start_pool();
    local $SIG{PIPE} = 'IGNORE';
    my $next = 0;
    while (1) {
        for my $w (@pool) {
            last if $next >= @requests;
            next if $w->{dead} || defined $w->{busy};
            if (write_frame($w->{to}, $requests[$next])) {
                $w->{busy} = $next;
            } else {
                $w->{dead} = 1;
            }
            ++$next;
        }
        my @busy = grep { defined $_->{busy} } @pool;
        last unless @busy;
        my $wanted = '';
        vec($wanted, fileno $_->{from}, 1) = 1 for @busy;
        my $ready = $wanted;
        if (select($ready, undef, undef, undef) < 0) {
            next if $! == $EINTR;
            $ready = $wanted;
        }
        for my $w (@busy) {
            next unless vec($ready, fileno $w->{from}, 1);
            my $got = sysread($w->{from}, $w->{buf}, 1 << 20, length $w->{buf});
            next if !defined $got && $! == $EINTR;
            unless ($got) {
                @$w{qw(dead busy buf)} = (1, undef, '');
                next;
            }
            next if length $w->{buf} < 4 || length $w->{buf} < 4 + unpack('N', $w->{buf});
            my $answer = substr($w->{buf}, 4, unpack('N', $w->{buf}));
            my $i = $w->{busy};
            @$w{qw(busy buf)} = (undef, '');
            $take->($i, $answer);
        }
    }
}

# Where there is much to read, the work is shared out to worker processes
# (one for every so many files: starting one costs as much as reading a few
# thousand files alone). A size class larger than half a worker's share would
# leave the others idle: its files are first sorted by the sums of their ends,
# read in slices side by side, and each run of equal sums becomes work of its
# own; a run still larger than half a share is split, the same way, by the
# digests of its files' first blocks, or, where that would not part it, is
# compared by ranges of its bytes, one range to a worker. The parts go out
# largest first, a few to a request, each request to the next free worker.
# A worker sends the groups of each part back as their positions in the list
# it was sent; only this process prints, a class as soon as all its parts
# are in, the groups of a split class in the order one process finds them.
# What a worker has not reported when it ends, or reported in a form that
# does not fit, is left to this process: the parts here, the sizes to group
# are returned.
sub groups_in_workers {
    my ($files, $code, @sizes) = @_;
    my $count = 0;
    $count += @{$files->{$_}} for @sizes;
    my $workers = int($count / $FILES_PER_WORKER);
    $workers = $WORKERS if $workers > $WORKERS;
    # Workers started now would share this process's memory, grown by the
    # walk: only those a large walk started are used.
    return @sizes if $workers < 2 || !@pool;
    my $half_share = int($count / (2 * $workers));
    my @large = grep { @{$files->{$_}} > $half_share } @sizes;
    my @ends = keys_in_workers($workers, map { [$_, undef, undef, $files->{$_}] } @large);
    my (@pieces, %split);
    for my $i (0 .. $#large) {
        my $size = $large[$i];
        my $list = $files->{$size};
        my @runs = key_runs($ends[$i]);
        my $keys = sub { keys_in_workers($workers, map { [$size, $_->[0], $_->[1], [@$list[@{$_->[2]}]]] } @_) };
        my @parts = split_runs($size, $half_share, $keys, @runs);
        $split{$size} = { parts => \@parts, found => [map { [] } @runs], left => scalar @parts };
        for my $part (0 .. $#parts) {
            my $n = @{$parts[$part][0]};
            if ($parts[$part][2]) {
                wide_part($size, $list, $parts[$part]);
                push @pieces, map { [$size, $n, $part, $_] } 0 .. $#{$parts[$part][3]};
            } else {
                push @pieces, [$size, $n, $part];
            }
        }
        delete $split{$size} unless @parts;
    }
    my %large = map { ($_ => 1) } @large;
    push @pieces, map { [$_, scalar @{$files->{$_}}] } grep { !$large{$_} } @sizes;
    # Requests of a few pieces each, largest first: the workers stay busy to
    # the end without a request for every small class.
    my $most = int($count / ($workers * 16)) + 1;
    my @batches = ([]);
    my $files_in = 0;
    for my $piece (sort { $b->[1] <=> $a->[1] || $a->[0] <=> $b->[0] || ($a->[2] || 0) <=> ($b->[2] || 0)
                          || ($a->[3] || 0) <=> ($b->[3] || 0) } @pieces) {
        if (@{$batches[-1]} && $files_in + $piece->[1] > $most) {
            push @batches, [];
            $files_in = 0;
        }
        push @{$batches[-1]}, $piece;
        $files_in += $piece->[1];
    }
    # Each piece not yet reported, and each part whose byte ranges are not
    # all in.
    my %left;
    for (@pieces) {
        $left{defined $_->[2] ? "$_->[0]/$_->[2]" : $_->[0]} = 1;
        $left{"$_->[0]/$_->[2]/$_->[3]"} = 1 if defined $_->[3];
    }
    my $done = sub {
        my ($size) = @_;
        my $s = delete $split{$size};
        for my $run (@{$s->{found}}) {
            $code->($size, @{$_->[1]}) for sort { $a->[0] <=> $b->[0] } @$run;
        }
    };
    my @requests = map {
        join "\0", 'groups', map {
            my ($size, $n, $part, $range) = @$_;
            my $list = $files->{$size};
            my $p = defined $part ? $split{$size}{parts}[$part] : undef;
            # States go in hexadecimal, as the requests are framed by NUL bytes.
            defined $range ? ($size, "w$p->[3][$range][0]-$p->[3][$range][1]", $n, @$list[@{$p->[0]}], map { unpack('H*', $_) } @{$p->[4]})
                : ($size, $p ? 'r' : 'c', $n, $p ? @$list[@{$p->[0]}] : @$list);
        } @$_
    } @batches;
    in_pool(sub {
        my ($i, $answer) = @_;
        my $batch = $batches[$i];
        my @lines = split /\n/, $answer, -1;
        return unless @lines == @$batch;
        take_piece($files, $code, \%left, \%split, $done, $batch->[$_], $lines[$_]) for 0 .. $#lines;
    }, @requests);
    for my $size (sort { $a <=> $b } keys %split) {
        my $s = $split{$size};
        my $list = $files->{$size};
        for my $part (0 .. $#{$s->{parts}}) {
            next unless $left{"$size/$part"};
            my ($places, $run) = @{$s->{parts}[$part]};
            push @{$s->{found}[$run]}, map { [$places->[$_->[0]], [sort @$list[@$places[@$_]]]] } equal_sets($size, $PIECE_MOST, { seen => 1 }, @$list[@$places]);
        }
        $done->($size);
    }
    return grep { $left{$_} } @sizes;
}

# The number of byte ranges the files of $size bytes are shared out in.
sub byte_ranges {
    my $ranges = int(($_[0] + 1) / $RANGE_LEAST);
    $ranges = @pool if $ranges > @pool;
    return $ranges < 1 ? 1 : $ranges;
}

# The byte ranges of a wide part, one for each worker, each of $RANGE_LEAST
# bytes at the least, and the states its files must have when a
# worker first opens them: whichever worker reads a range reads the file
# every other one reads. A file whose state cannot be read takes part in no
# range.
sub wide_part {
    my ($size, $list, $part) = @_;
    my $ranges = byte_ranges($size);
    my @at = map { $BLOCK * int($size * $_ / ($ranges * $BLOCK)) } 0 .. $ranges - 1;
    $part->[3] = [map { [$at[$_], $_ < $#at ? $at[$_ + 1] : $size] } 0 .. $#at];
    $part->[4] = [map {
        my $state = file_state(undef, $_);
        warn "Can't read(" . shown($_) . "): $!\n" unless length $state;
        $state;
    } @$list[@{$part->[0]}]];
}

# The sets of a wide part's files: those in one set in every byte range.
# $ranges holds each range's sets as places in the part.
sub joined_ranges {
    my ($n, @ranges) = @_;
    my @key = ('') x $n;
    my @in = (0) x $n;
    for my $sets (@ranges) {
        for my $s (0 .. $#$sets) {
            for my $i (@{$sets->[$s]}) {
                $key[$i] .= "$s,";
                ++$in[$i];
            }
        }
    }
    my (%by, @order);
    for my $i (0 .. $n - 1) {
        next unless $in[$i] == @ranges;
        push @order, $key[$i] unless $by{$key[$i]};
        push @{$by{$key[$i]}}, $i;
    }
    return grep { @$_ > 1 } map { $by{$_} } @order;
}

# A worker's groups of the pieces of one request: a line for each piece, ":"
# and its groups as positions in the list it was sent. A byte range of a wide
# part comes with the states of its files after them.
sub groups_answer {
    my @f = split /\0/, $_[0], -1;
    my @lines;
    my $i = 0;
    while ($i + 2 < @f) {
        my ($size, $kind, $n) = @f[$i .. $i + 2];
        my @list = @f[$i + 3 .. $i + 2 + $n];
        $i += 3 + $n;
        if ($kind =~ /\Aw(\d+)-(\d+)\z/) {
            my @states = map { pack('H*', $_) } @f[$i .. $i + $n - 1];
            $i += $n;
            my @sets = equal_sets($size, $PIECE_MOST, { from => $1, to => $2, states => \@states }, @list);
            push @lines, ':' . join(';', map { join ',', @$_ } @sets);
            next;
        }
        my %at;
        @at{@list} = 0 .. $#list;
        my @groups = $kind eq 'r' ? run_groups($size, @list) : content_groups($size, @list);
        push @lines, ':' . join(';', map { join ',', @at{@$_} } @groups);
    }
    return join "\n", @lines;
}

# The answer of one piece that is not yet reported: groups of at least two
# distinct positions in the list the piece was sent as.
sub take_piece {
    my ($files, $code, $left, $split, $done, $piece, $line) = @_;
    my ($size, undef, $part, $range) = @$piece;
    my $key = defined $part ? "$size/$part" : $size;
    return unless $left->{$key};
    return take_range($files, $code, $left, $split, $done, $piece, $line) if defined $range;
    # Checked group by group: a pattern for the whole line would stop at
    # the regular expressions' limit of repetitions, for a long set.
    my ($groups) = $line =~ /\A:([\d,;]*)\z/ or return;
    my $list = $files->{$size};
    my $places = defined $part ? $split->{$size}{parts}[$part][0] : undef;
    my $n = $places ? @$places : @$list;
    my @found;
    for my $group (split /;/, $groups, -1) {
        my @at = split /,/, $group, -1;
        my %seen;
        return if @at < 2 || grep { !/\A\d+\z/ || $_ >= $n || $seen{$_}++ } @at;
        my @in = $places ? @$places[@at] : @at;
        my ($first) = sort { $a <=> $b } @in;
        push @found, [$first, [@$list[@in]]];
    }
    delete $left->{$key};
    unless (defined $part) {
        $code->($size, @{$_->[1]}) for @found;
        return;
    }
    my $s = $split->{$size};
    push @{$s->{found}[$s->{parts}[$part][1]]}, @found;
    $done->($size) unless --$s->{left};
}

# The answer of one byte range of a wide part: its sets, each of at least
# two places, no place twice. Once every range is in, the part's sets are
# those its files share in all of them.
sub take_range {
    my ($files, $code, $left, $split, $done, $piece, $line) = @_;
    my ($size, undef, $part, $range) = @$piece;
    return unless delete $left->{"$size/$part/$range"};
    my ($groups) = $line =~ /\A:([\d,;]*)\z/ or return $left->{"$size/$part/$range"} = 1;
    my $s = $split->{$size};
    my $p = $s->{parts}[$part];
    my $n = @{$p->[0]};
    my (@sets, %seen);
    for my $group (split /;/, $groups, -1) {
        my @at = split /,/, $group, -1;
        return $left->{"$size/$part/$range"} = 1 if @at < 2 || grep { !/\A\d+\z/ || $_ >= $n || $seen{$_}++ } @at;
        push @sets, \@at;
    }
    $p->[5][$range] = \@sets;
    return if grep { !defined $p->[5][$_] } 0 .. $#{$p->[3]};
    delete $left->{"$size/$part"};
    my $list = $files->{$size};
    for my $set (joined_ranges($n, @{$p->[5]})) {
        my @still = grep { unchanged($list->[$p->[0][$_]], $p->[4][$_]) } @$set;
        push @{$s->{found}[$p->[1]]}, [$p->[0][$still[0]], [sort @$list[@{$p->[0]}[@still]]]] if @still > 1;
    }
    $done->($size) unless --$s->{left};
}

# The records of each job ([$size, $from, $len, paths], $from undef for the
# sums of the ends), every worker keying one slice of each; the records of a
# job come joined in the order of its slices. A slice no worker reported is
# keyed here.
sub keys_in_workers {
    my ($workers, @jobs) = @_;
    return () unless @jobs;
    my (@slices, @which, @requests);
    for my $j (0 .. $#jobs) {
        my ($size, $from, $len, $paths) = @{$jobs[$j]};
        my $n = @$paths;
        for my $w (0 .. $workers - 1) {
            my ($at, $to) = (int($n * $w / $workers), int($n * ($w + 1) / $workers));
            next if $at == $to;
            my $slice = { at => $at, to => $to };
            push @{$slices[$j]}, $slice;
            push @which, $slice;
            push @requests, join "\0", 'keys', $size, defined $from ? ($from, $len) : ('', ''), $at, @$paths[$at .. $to - 1];
        }
    }
    in_pool(sub { take_keys_answer($which[$_[0]], $_[1]) }, @requests);
    return map {
        my ($size, $from, $len, $paths) = @{$jobs[$_]};
        join '', map {
            defined $_->{keys} ? $_->{keys} : keys_of($size, $from, $len, [@$paths[$_->{at} .. $_->{to} - 1]], $_->{at})
        } @{$slices[$_] || []};
    } 0 .. $#jobs;
}

# A worker's records of a slice of a job.
sub keys_answer {
    my ($size, $from, $len, $at, @paths) = split /\0/, $_[0], -1;
    return keys_of($size, length $from ? $from : undef, $len, \@paths, $at);
}

# The records of a slice: one for each of its files, each place of the
# slice once.
sub take_keys_answer {
    my ($slice, $keys) = @_;
    return if defined $slice->{keys};
    return unless length $keys == 21 * ($slice->{to} - $slice->{at});
    return unless pack('N*', sort { $a <=> $b } unpack('(x17N)*', $keys)) eq pack('N*', $slice->{at} .. $slice->{to} - 1);
    $slice->{keys} = $keys;
}
)PERL";

// Files fall into one group when twelve file tests and the modification time, as text to the
// second, agree; their contents are not read. False or undefined tests join as empty text, so the
// key keeps its thirteen parts and the size stays at index 8, and the limit of -1 makes split keep
// empty parts at the end. An empty file has an empty size part, which || 0 turns into 0. Since _
// holds an lstat, a link fails the -f test. Groups come out sorted by their key as text.
const char *const kAttributeBody = R"PERL((-f _) && (not -l _) && push @{$files{join $;, map { defined $_ ? $_ : '' }
            -r _, -w _, -x _, -o _, -R _, -W _, -X _, -O _, -s _, -u _, -g _, -k _,
            scalar localtime((stat(_))[9])}}, $_;
    } }, @dirs);
    for my $key (sort keys %files) {
        my $list = $files{$key};
        # The size is the ninth part of the key.
        $code->((split /\Q$;\E/, $key, -1)[8] || 0, @$list) if @$list > 1;
    }
}
)PERL";

// Goes last, as Perl accepts the bare block after find_duplicated_files only once the sub with its
// (&@) prototype is defined above. The two local separators put a NUL between the printed items
// and after the last, so two files of 12 bytes give =12, the first path, the second path and
// eighty dashes, each ended by NUL. A path may hold a line break but no NUL, so records cannot run
// together. The condition is tested after shift has taken the size, so a call without paths prints
// nothing.
const char *const kMain = R"PERL(
{
    local $, = "\0";
    local $\ = "\0";
    # Each group opens with the size its files had when they were grouped.
    find_duplicated_files { my $size = shift; print "=$size", @_, "-" x 80 if @_ } @dirs;
}
)PERL";

// The skip tests of a variant in their order: a path is left out when one of
// its components matches a pattern. The Trash tests and, on the boot volume,
// the Volumes test come last. The system's program folders are left out by
// their whole names: a home named robin or a file cabinet.pdf is searched.
const char *const kBinFolders = "\\As?bin\\z";
const char *const kUsrFolder = "\\Ausr\\z";

// Builds the list both programs test path components against. Patterns without \A and \z match
// anywhere inside a component, in the given case: System also leaves out a folder named
// SystemTools and what lies below it. The patterns are pasted between slashes in Perl code, so a
// new one may hold no bare slash, and a $ or @ in it could be read as the start of a variable.
QList<const char *> SkipPatterns(const Variant &variant)
{
    QList<const char *> p;
    // Without applications both groupings use the same five patterns, and .app at the end of a
    // name covers bundles kept outside Applications. With applications the two groupings differ in
    // one entry: only the content search leaves out Library.
    if (!variant.withApps)
        p << "\\.app\\z" << "System" << "Applications" << kBinFolders << kUsrFolder;
    else if (variant.grouping == Grouping::Content)
        p << "System" << "Library" << kBinFolders << kUsrFolder;
    else
        p << "System" << kBinFolders << kUsrFolder;
    // When it writes the attribute program, Script() finds the start of this tail by counting back
    // from the end of the list, 2 entries or 3 with Volumes. A pattern added here or further down
    // has to change that count too. Both patterns go into each variant, so the list is never
    // empty.
    p << ".Trashes" << ".Trash";
    // On the boot volume macOS mounts other disks below /Volumes, so leaving it out keeps the
    // search from running into them.
    if (variant.bootVolume)
        p << "Volumes";
    return p;
}

// The fields of the extended status call: the basic ones and the birth
// time, numbers the kernel fixes.
constexpr unsigned kStatxBasic = 0x7ff;
constexpr unsigned kStatxBirth = 0x800;

/// The open flags, the error numbers, the seek mode and the numbers of the
/// calls the strict program needs, as this system defines them: written in,
/// they spare it loading Fcntl, Errno and POSIX at every start.
QByteArray OpenNumbers()
{
#ifdef O_NOATIME
    // The kernel grants this flag only to the file's owner or a privileged process and otherwise
    // fails with EPERM; open_fd() then opens the file a second time without it. Access times are
    // spared where possible, and no file is missed for lack of that right.
    const int noatime = O_NOATIME;
#else
    // A zero adds nothing to the flags, and it also switches off the second attempt in open_fd(),
    // which is made only while $noatime is set.
    const int noatime = 0;
#endif
    QByteArray s = "\n# Files are opened without following a link, without blocking on anything\n"
                   "# that is not a file, and without touching their access time where allowed.\n";
    // O_NOFOLLOW makes openat fail when the last component is a link, so a file replaced by a link
    // after the walk is not read through it. O_NONBLOCK lets the open return even if a pipe now
    // stands at the path. The walk collects only plain files, but time passes between the listing
    // and this open.
    s += "my $flags = " + QByteArray::number(O_RDONLY | O_NOFOLLOW | O_NONBLOCK) + ";\n";
    s += "my $noatime = " + QByteArray::number(noatime) + ";\n";
    // Two places test for it: open_fd(), to try again without $noatime, and file_state(), which
    // takes it, like ENOSYS, as a sign that statx itself is barred and uses stat and lstat from
    // then on.
    s += "my $EPERM = " + QByteArray::number(EPERM) + ";\n";
    // A signal can break off a read, a write or the select of in_pool(). The loops around these
    // calls repeat them on this number instead of taking the break for an error or the end of the
    // data, which would drop a file or a worker.
    s += "my $EINTR = " + QByteArray::number(EINTR) + ";\n";
    s += "my $SEEK_SET = " + QByteArray::number(SEEK_SET) + ";\n";
    // The number in $SYS_statx comes from the headers of the build, while the running kernel may
    // be older and not know the call. file_state() sees this error once, sets $statx to 0 and does
    // not ask again.
    s += "my $ENOSYS = " + QByteArray::number(ENOSYS) + ";\n";
    s += "my $AT_FDCWD = " + QByteArray::number(AT_FDCWD) + ";\n";
    // Lets statx read an open descriptor when given an empty path. equal_sets() takes a file's
    // state this way, from the very file it is about to read and not from whatever the path names
    // by then.
    s += "my $AT_EMPTY_PATH = " + QByteArray::number(AT_EMPTY_PATH) + ";\n";
    // Serves the later look by path: if the path now names a link, the state is the link's own and
    // differs from the one taken at the descriptor, so unchanged() refuses the file.
    s += "my $AT_SYMLINK_NOFOLLOW = " + QByteArray::number(AT_SYMLINK_NOFOLLOW) + ";\n";
    // The fields a state is made of; the system's plain status calls stand in
    // where it has no extended one (0).
#ifdef SYS_statx
    s += "my $SYS_statx = " + QByteArray::number(SYS_statx) + ";\n";
#else
    // With 0, file_state() goes straight to stat on /proc/self/fd or to lstat. The states then
    // hold device, inode, size, modification and change time, without a birth time and in whole
    // seconds, so two changes within one second that keep the size can look alike.
    s += "my $SYS_statx = 0;\n";
#endif
    // The mask, 0xfff or 4095, says which fields the kernel should fill. file_state() cuts them
    // out by fixed offsets: 16 bytes at 32 for inode and size, 48 at 80 for the birth, change and
    // modification times, and 8 at 136 for the device. The access time at 64 to 79 is passed over,
    // as the comparison's own reads may move it and make an untouched file look changed.
    s += "my $STATX_WANTED = " + QByteArray::number(kStatxBasic | kStatxBirth) + ";\n";
    // The names on the left and the numbers on the right pair up by position, so both lists have
    // to be edited together. $SYS_exit_group ends a worker without Perl's own shutdown, so output
    // buffers copied by fork are not printed a second time.
    s += "my ($SYS_openat, $SYS_read, $SYS_lseek, $SYS_close, $SYS_exit_group) = (" + QByteArray::number(SYS_openat) +
         ", " + QByteArray::number(SYS_read) + ", " + QByteArray::number(SYS_lseek) + ", " +
         QByteArray::number(SYS_close) + ", " + QByteArray::number(SYS_exit_group) + ");\n";
    return s;
}

} // namespace

// The record that closes a group; kMain prints the same eighty dashes. The two lengths have to
// stay equal, or a reader comparing records with this one would never see a group end.
QByteArray GroupEnd()
{
    return QByteArray(80, '-');
}

// Reads a group's opening record and returns the size, or -1 for a record of another form. Zero is
// a valid result, as empty files can form a group when the minimum is 0: =4096 gives 4096, =0
// gives 0, while a lone =, a path or =12a gives -1.
qint64 GroupSize(const QByteArray &record)
{
    // At least one digit has to follow the sign, and at most 18 may: the largest such number,
    // 999999999999999999, lies below the qint64 limit of about 9.22e18, so the conversion further
    // down cannot overflow.
    if (record.size() < 2 || record.size() > 19 || record.at(0) != '=')
        return -1;
    for (int i = 1; i < record.size(); ++i) {
        // toLongLong() alone would also take a sign or surrounding spaces, so a record such as =-5
        // would pass as a size without this test.
        if (record.at(i) < '0' || record.at(i) > '9')
            return -1;
    }
    bool ok = false;
    const qint64 size = record.mid(1).toLongLong(&ok);
    return ok ? size : -1;
}

// Maps the caller's settings to a variant. Only the exact text 1 picks the attribute grouping;
// other texts fall to the content grouping, which compares bytes. The application flag is turned
// round on the way: true for doNotScanApp gives withApps false and with it the skip list that
// names .app and Applications.
Variant ChooseVariant(const QString &scanType, bool doNotScanApp, bool bootVolume)
{
    Variant v;
    v.grouping = scanType == QLatin1String("1") ? Grouping::Attributes : Grouping::Content;
    v.withApps = !doNotScanApp;
    v.bootVolume = bootVolume;
    return v;
}

int DefaultWorkers()
{
    // hardware_concurrency() may return 0 when the number is unknown, and the lower bound turns
    // that into 1. So 0 gives 1, 4 gives 4 and 16 gives 8. With 1 the content program starts no
    // workers and does the walk and the comparisons in one process.
    return int(qBound(1u, std::thread::hardware_concurrency(), 8u));
}

// Returns the whole program text for one variant. Only the content program uses workers and
// poolFrom, where a value of 0 or below picks the default. The root and the folders are not
// written into the text but reach the program as arguments, so what varies is numbers and fixed
// patterns, and no path has to be quoted for Perl.
QByteArray Script(const Variant &variant, qint64 minimumSize, int workers, int poolFrom)
{
    // A negative minimum counts as 0, which lets empty files in. The number is pasted into the
    // Perl text as digits and compared with sizes in bytes; a file of exactly the minimum takes
    // part in both programs.
    const QByteArray minimum = QByteArray::number(qMax<qint64>(0, minimumSize));
    const QList<const char *> skips = SkipPatterns(variant);
    // The content program narrows files down in stages: by size in walk(), then, for three or more
    // files, by 21-byte records of end sums, then by comparing bytes. For a file of 100000 bytes
    // the sums cover bytes 0 to 4095 and 95904 to 99999; below 65536 bytes only the first block is
    // read. A record packs 1 byte, two 8-byte sums and a 4-byte place, high byte first, so a plain
    // sort brings equal sums together with their places rising. Files under eight bytes hold no
    // whole word and all sum to 0; there the byte comparison alone decides.
    if (variant.grouping == Grouping::Content) {
        // The skip tests as one pattern that a path component matches.
        QByteArray skip;
        // Wraps each pattern in a group of its own and joins them, such as
        // (?:\.app\z)|(?:System)|(?:Applications), so that anchors and alternatives stay within
        // their pattern. One match then tests a name against the whole list.
        for (const char *pattern : skips)
            skip += (skip.isEmpty() ? "(?:" : "|(?:") + QByteArray(pattern) + ")";
        // kArguments has to stand above the body, as it defines @dirs and mac_path(), which walk()
        // uses for its start folders. Digest::MD5 is not loaded here: the body requires it where a
        // digest is first wanted, so a search that needs none does not pay for it.
        QByteArray s = QByteArray(kInterpreter) + kStrictComment + kPragmas + kStrictModules + kArguments;
        s += "# The smallest size that takes part, and a path component that leaves\n"
             "# its path out.\n";
        // list_folder() drops smaller files as it meets them, so they take no memory in the size
        // classes and do not count toward the numbers that decide on workers.
        s += "my $minimum = " + minimum + ";\n";
        // Compiled once and tested on names as a folder lists them, so a matching folder is not
        // queued and its tree costs nothing. A start folder is tested by every component of its
        // macOS path instead, so a search started inside a skipped folder finds nothing.
        s += "my $skip = qr/" + skip + "/;\n";
        // The body copies $SYS_statx into $statx as it starts, and may set that copy to 0 later,
        // so these lines have to run before its first statement.
        s += OpenNumbers();
        // A request is a 4-byte length followed by fields parted by NUL: walk and a folder, keys
        // and a slice of paths, or groups and pieces of size classes. The form of an answer is
        // checked before it is used. When it does not fit, or a worker ends early, the request
        // counts as unanswered and the main process does that share itself, so a lost worker costs
        // time but leaves no gap.
        s += "\n# Worker processes that share out the reading at the most, and the files\n"
             "# that make one worth starting.\n";
        // The most processes start_pool() forks. The walk lists folders itself until 8 times this
        // many are open, 32 for 4 workers, so that each worker has several trees to take. A large
        // run of files that are probably equal is cut by bytes, one range to a worker: for files
        // of 1000000 bytes int(1000001 / 131072) is 7, capped at 4 by a pool of four, and the
        // ranges start at 0, 249856, 499712 and 749568. Files form a set only when they lie in one
        // set in every range.
        s += "my $WORKERS = " + QByteArray::number(workers > 0 ? workers : DefaultWorkers()) + ";\n";
        // groups_in_workers() divides the number of files that share their size with another by
        // this. With 9999 such files the result is 1 and one process groups them all. With 12000
        // it is 2, half a share is 12000 / 4 = 3000 files, and a size class of more than 3000 is
        // split before it is handed out. Smaller pieces travel together in requests of up to 12000
        // / 32 + 1 = 376 files; a piece larger than that goes alone.
        s += "my $FILES_PER_WORKER = 5000;\n";
        s += "# The entries of a tree that pay for starting the workers, and those a walk\n"
             "# lists before it judges from them how many the tree holds.\n";
        // Compared with an estimate: the entries listed so far plus the number of open folders
        // times the middle entry count of the last 16 folders. With 2000 listed, 50 open and a
        // middle count of 100 the estimate is 7000, which reaches a poolFrom of 6000 and starts
        // the workers. The test repeats after each folder until it passes once; a tree that never
        // passes is walked and compared by one process.
        s += "my $POOL_FROM = " + QByteArray::number(poolFrom > 0 ? poolFrom : PoolFrom) + ";\n";
        // Below this count no estimate is made, so a tree with fewer entries starts no workers
        // however low poolFrom is set. A test that wants workers has to build a larger tree.
        s += "my $LIST_FIRST = 2000;\n";
        // Take two files of 10000 bytes: content_groups() sends a pair straight to equal_sets(),
        // whose first step reads 4096 bytes of each. Equal pieces put both back on the list at
        // 4096, and the next step asks for 5905 bytes, one more than remain. Getting 5904 shows
        // that the files still end at 10000, and the pair becomes a set once unchanged() finds the
        // same state at both paths. Getting 5905 means a file has grown and fewer than 5904 that
        // it has shrunk; either way it joins no set and the log names it.
        s += kStrictBody;
        // The call in this piece runs the whole search. One process prints the groups by rising
        // size, but with workers a class that was not split is printed as soon as its answer
        // arrives, so sizes can come in any order. A reader has to take the size from each group's
        // opening record.
        s += kMain;
        return s;
    }
    // Pieces 1 to 3: the size test with the minimum, then the skip block.
    QByteArray s = QByteArray(kInterpreter) + kPragmas + kAttributeModules + kArguments + kAttributeWalk;
    // Uses the status the lstat of kAttributeWalk left in _, so it has to follow that piece. It
    // stands before the path is split, which spares small files the pattern tests.
    s += "        return if ((-s _) < " + minimum + ");\n";
    // For /Users/ann/Demo.app/Info the components are an empty one, Users, ann, Demo.app and Info.
    // Every file below Demo.app carries that component, which is how the contents of a skipped
    // folder drop out here although find() still walks into it.
    s += "        my @c = splitdir(mac_path($_));\n";
    // The place of .Trashes in the list. With applications and on the boot volume the attribute
    // list holds 6 entries, System, bin, usr, .Trashes, .Trash and Volumes, and 6 - 3 gives 3. Off
    // the boot volume it holds 5, and 5 - 2 is 3 again.
    const int trash = skips.size() - (variant.bootVolume ? 3 : 2);
    // first, from List::Util, returns the first component that matches. The patterns all ask for
    // letters, so that component counts as true in Perl and the return is taken.
    for (int i = 0; i < trash; ++i)
        s += QByteArray("             return if first {/") + skips[i] + "/} @c;\n";
    // The tail of the list goes on one line. Each return ends with its own semicolon, and the -f
    // test that opens kAttributeBody follows directly behind the last one.
    s += "\n            ";
    // Pieces 4 to 6, then the body.
    for (int i = trash; i < skips.size(); ++i)
        s += QByteArray("return if first {/") + skips[i] + "/} @c;";
    // Closes the wanted block, the find() call and the sub that kAttributeWalk opened, so the two
    // pieces are valid Perl only together.
    s += kAttributeBody;
    s += kMain;
    return s;
}

} // namespace dupscript
