#include "scan/categories/DuplicateScript.h"

#include <QList>

#include <cerrno>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

namespace dupscript {

namespace {

// The start of both programs: interpreter and pragmas, then (after each
// program's modules) the arguments. The first argument is the root the macOS
// paths lie under ("" for "/"): the skip tests read each path as macOS names it.
const char *const kInterpreter = "#!/usr/bin/perl\n";
const char *const kStrictComment = "\n# Find and list duplicted files from one or more paths\n\n";
const char *const kPragmas = "use 5.005;\nuse strict;\nuse warnings;\n\n";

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

const char *const kAttributeWalk = R"PERL(sub find_duplicated_files (&@) {
    my ($code, @dirs) = @_;
    my %files;
    find({ no_chdir => 1, wanted => sub {
        lstat;
)PERL";

// The strict program needs no module outside Perl's own core and loads only
// POSIX, for plain descriptors: start-up counts on small trees. The open
// flags and numbers it needs are this system's own, written in by Script().
const char *const kStrictModules = "use POSIX ();\n";

// The walk and the content grouping. The walk reads each folder once, follows
// no link, and does not enter a folder whose own path is skipped: nothing
// below it could take part. Within a size class each group is the first file
// in walk order and every later file equal to it, sorted. Files are compared
// byte by byte; check sums of their ends, then digests of their whole content,
// only decide which files are worth comparing.
const char *const kStrictBody = R"PERL(
sub find_duplicated_files (&@) {
    my ($code, @dirs) = @_;
    my %files;
    walk(\%files, @dirs);
    my @sizes = grep { @{$files{$_}} > 1 } keys %files;
    for my $size (sort { $a <=> $b } groups_in_workers(\%files, $code, @sizes)) {
        $code->(@$_) for content_groups($size, @{$files{$size}});
    }
}

# The entries of one folder: its files that take part as pairs of size and
# path, and its folders, each in the order the folder lists them.
sub list_folder {
    my ($dir, $folders, $found) = @_;
    my $dh;
    unless (opendir($dh, $dir)) {
        warn "Can't opendir($dir): $!\n";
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
# first until the walk is done or has become large; then the trees of the
# folders not yet listed are walked by workers that take them from a queue,
# a few at a time, and send back each tree's files grouped by size. A tree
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
    my ($listed, $open) = (0, scalar @queue);
    my $enough = 8 * $WORKERS;
    while ($WORKERS > 1 && @queue && ($listed < $WALK_ALONE || $open < $enough)) {
        my $part = shift @queue;
        my (@folders, @found);
        list_folder(delete $part->{dir}, \@folders, \@found);
        $part->{found} = \@found;
        $part->{subs} = [map { { dir => $_ } } reverse @folders];
        push @queue, @{$part->{subs}};
        $listed += @found / 2 + @folders;
        $open += @folders - 1;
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

# Walks the trees of the parts in workers; a reported part holds its files
# grouped by size (size, count, paths; sizes in the order they first come)
# and no folder any more.
sub trees_in_workers {
    my @parts = @_;
    my $per = int(@parts / 4096) + 1;
    my $chunks = int((@parts + $per - 1) / $per);
    my ($take, $give);
    return unless pipe($take, $give);
    # Every chunk's number is in the queue before a worker starts; a read of
    # four bytes from a pipe is whole.
    syswrite($give, pack('N*', 0 .. $chunks - 1)) == 4 * $chunks or return;
    close $give;
    my $workers = $WORKERS < $chunks ? $WORKERS : $chunks;
    in_workers(sub { take_tree_answer(\@parts, $_[0]) }, map {
        sub {
            my ($say) = @_;
            my $chunk;
            while ((sysread($take, $chunk, 4) || 0) == 4) {
                my $c = unpack('N', $chunk);
                for my $i ($c * $per .. ($c + 1) * $per - 1) {
                    last if $i > $#parts;
                    my @found;
                    walk_tree($parts[$i]{dir}, \@found);
                    my (%by, @sizes);
                    for (my $k = 0; $k < @found; $k += 2) {
                        push @sizes, $found[$k] unless $by{$found[$k]};
                        push @{$by{$found[$k]}}, $found[$k + 1];
                    }
                    $say->(join "\0", $i, map { ($_, scalar @{$by{$_}}, @{$by{$_}}) } @sizes);
                }
            }
        }
    } 1 .. $workers);
    close $take;
}

# One answer of a tree: the part's number, then its files grouped by size.
sub take_tree_answer {
    my ($parts, $answer) = @_;
    my ($i, @f) = split /\0/, $answer, -1;
    return unless defined $i && $i =~ /\A\d+\z/ && $i < @$parts && defined $parts->[$i]{dir};
    my $at = 0;
    while ($at < @f) {
        return unless $at + 1 < @f && $f[$at] =~ /\A\d+\z/ && $f[$at + 1] =~ /\A[1-9]\d*\z/;
        $at += 2 + $f[$at + 1];
    }
    return unless $at == @f;
    delete $parts->[$i]{dir};
    $parts->[$i]{found} = \@f;
    $parts->[$i]{grouped} = 1;
}

# No read goes more than one byte past the size the walk saw: that byte
# tells a file that has grown since.
my $BLOCK = 4096;
my $PIECE = 1 << 20;
my $TAIL_FROM = 1 << 16;

# A file descriptor, or undef.
sub open_fd {
    my ($path) = @_;
    my $fd = POSIX::open($path, $flags | $noatime);
    $fd = POSIX::open($path, $flags) if !defined $fd && $noatime && $! == $EPERM;
    return $fd;
}

# Up to $want bytes, undef on an error. A read of a regular file gives less
# than it was asked for only at its end.
sub read_fd {
    my ($fd, $want) = @_;
    my $buf = '';
    return defined POSIX::read($fd, $buf, $want) ? $buf : undef;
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
    my $first = $flags | $noatime;
    my $none = "\0" x 17;
    my @keys;
    my $at = $from;
    for my $p (@$paths) {
        my $fd = POSIX::open($p, $first);
        $fd = POSIX::open($p, $flags) if !defined $fd && $noatime && $! == $EPERM;
        my ($ends, $last) = ('', '');
        my $ok = defined $fd && defined POSIX::read($fd, $ends, $head)
            && (!$tail || (defined POSIX::lseek($fd, $tail, $SEEK_SET) && defined POSIX::read($fd, $last, $BLOCK)));
        POSIX::close($fd) if defined $fd;
        $ends .= $last;
        push @keys, $ok ? pack('CQQN', 1, unpack('%64Q*', $ends), unpack('%64Q*', substr($ends, 3)), $at)
                        : $none . pack('N', $at);
        ++$at;
    }
    return join '', sort @keys;
}

# The places of the files that share their sums with another readable file,
# as runs of equal sums in the order the sums first come, places rising.
# Sorted records need no hash of every file: the runs of equal sums are
# found side by side.
sub key_runs {
    my $all = join '', sort unpack('(a21)*', $_[0]);
    my @runs;
    while ($all =~ /\G(?:.{21})*?((.{17}).{4}(?:\2.{4})+)/gs) {
        push @runs, [unpack('(x17N)*', $1)] if ord($2);
    }
    return sort { $a->[0] <=> $b->[0] } @runs;
}

# The paths that share the sums of their ends with another path, in runs.
sub ends_buckets {
    my ($size, @paths) = @_;
    return map { [@paths[@$_]] } key_runs(ends_keys($size, \@paths, 0));
}

sub full_digest {
    my ($path, $size) = @_;
    require Digest::MD5;
    my $fd = open_fd($path);
    return unless defined $fd;
    my $md5 = Digest::MD5->new;
    my $left = $size + 1;
    while ($left > 0) {
        my $buf = read_fd($fd, $left < $PIECE ? $left : $PIECE);
        unless (defined $buf) {
            POSIX::close($fd);
            return;
        }
        last unless length $buf;
        $md5->add($buf);
        $left -= length $buf;
    }
    POSIX::close($fd);
    return $md5->digest;
}

# Whether both files still hold the same $size bytes, read piece by piece.
sub same_file {
    my ($a, $b, $size) = @_;
    my $fa = open_fd($a);
    return 0 unless defined $fa;
    my $fb = open_fd($b);
    unless (defined $fb) {
        POSIX::close($fa);
        return 0;
    }
    my ($read, $same, $end) = (0, 1, 0);
    until ($end || !$same) {
        # A first block alone: most files that differ differ there.
        my $want = $size + 1 - $read;
        my $most = $read ? $PIECE : $BLOCK;
        $want = $most if $want > $most;
        my $x = read_fd($fa, $want);
        my $y = read_fd($fb, $want);
        $same = defined $x && defined $y && $x eq $y;
        last unless $same;
        $read += length $x;
        $end = length $x < $want;
        $same = 0 if $read > $size;
    }
    POSIX::close($fa);
    POSIX::close($fb);
    return $same && $read == $size;
}

# Each path and every later path equal to it, sorted, as long as two are left.
sub confirmed {
    my ($equal, @rest) = @_;
    my @groups;
    while (@rest > 1) {
        my $first = shift @rest;
        my (@same, @other);
        for my $p (@rest) {
            if ($equal->($first, $p)) { push @same, $p } else { push @other, $p }
        }
        push @groups, [sort ($first, @same)] if @same;
        @rest = @other;
    }
    return @groups;
}

# The paths that share a key with another path, in runs of equal keys.
sub buckets {
    my ($key, @paths) = @_;
    my (%by, @order);
    for my $p (@paths) {
        my $k = $key->($p);
        next unless defined $k;
        push @order, $k unless $by{$k};
        push @{$by{$k}}, $p;
    }
    return grep { @$_ > 1 } map { $by{$_} } @order;
}

# Two files are compared at once. More are sorted by the sums of their ends,
# then, where more than two share those, by a digest of their whole content,
# so that a comparison is only made between files that are very likely equal.
sub content_groups {
    my ($size, @paths) = @_;
    return confirmed(sub { same_file(@_, $size) }, @paths) if @paths == 2;
    return map { run_groups($size, @$_) } ends_buckets($size, @paths);
}

# The groups of one run of paths with equal sums of their ends.
sub run_groups {
    my ($size, @run) = @_;
    my $same = sub { same_file(@_, $size) };
    my @whole = @run > 2 ? buckets(sub { full_digest($_[0], $size) }, @run) : (\@run);
    return map { confirmed($same, @$_) } @whole;
}

# Copies of paths in memory of this process's own. A worker that copied the
# finder's strings one by one would write to the pages it shares with the
# finder (a copy of a string marks the original), and each such page would be
# copied for it; one joined string is only read.
sub private_copies {
    return split /\0/, join "\0", @_;
}

# Runs each job in a worker process of its own. A job sends its answers
# through the function it is given, each framed by its length (answers may
# hold any byte); $take gets each whole answer here, as it comes. A job no worker could be started for runs in this process.
# Returns when every worker has ended.
sub in_workers {
    my ($take, @jobs) = @_;
    my $parent = $$;
    my %running;
    for my $job (@jobs) {
        my ($from, $to, $pid);
        $pid = fork if pipe($from, $to);
        unless (defined $pid) {
            close $_ for grep { defined } $from, $to;
            $job->($take);
            next;
        }
        if ($pid == 0) {
            close $from;
            $job->(sub {
                my $line = pack('N', length $_[0]) . $_[0];
                POSIX::_exit(1) if getppid() != $parent;
                while (length $line) {
                    my $n = syswrite($to, $line);
                    POSIX::_exit(1) unless $n;
                    substr($line, 0, $n, '');
                }
            });
            POSIX::_exit(0);
        }
        close $to;
        $running{fileno $from} = { pid => $pid, from => $from, buf => '' };
    }
    while (%running) {
        my $wanted = '';
        vec($wanted, $_, 1) = 1 for keys %running;
        my $ready = $wanted;
        if (select($ready, undef, undef, undef) < 0) {
            next if $! == $EINTR;
            $ready = $wanted;
        }
        for my $fd (keys %running) {
            next unless vec($ready, $fd, 1);
            my $w = $running{$fd};
            if (sysread($w->{from}, $w->{buf}, 1 << 20, length $w->{buf})) {
                while (length $w->{buf} >= 4) {
                    my $n = unpack('N', $w->{buf});
                    last if length $w->{buf} < 4 + $n;
                    substr($w->{buf}, 0, 4, '');
                    $take->(substr($w->{buf}, 0, $n, ''));
                }
                next;
            }
            close $w->{from};
            waitpid($w->{pid}, 0);
            delete $running{$fd};
        }
    }
}

# Where there is much to read, the work is shared out to worker processes
# (one for every so many files: starting one costs as much as reading a few
# thousand files alone). A size class larger than half a worker's share would
# leave the others idle: its files are first sorted by the sums of their ends,
# read in slices side by side, and each run of equal sums becomes a piece of
# work of its own. The pieces go out largest first, each to the worker with
# the fewest files so far.
# A worker sends the groups of each piece back as one answer of their positions
# in the class; only this process prints, a class as soon as all its pieces
# are in, the runs of a split class in the order one process finds them. What
# a worker has not reported when it ends, or reported in a form that does not
# fit, is left to this process: the runs here, the sizes to group are
# returned.
sub groups_in_workers {
    my ($files, $code, @sizes) = @_;
    my $count = 0;
    $count += @{$files->{$_}} for @sizes;
    my $workers = int($count / $FILES_PER_WORKER);
    $workers = $WORKERS if $workers > $WORKERS;
    return @sizes if $workers < 2;
    my %runs = ends_in_workers($files, $workers, grep { @{$files->{$_}} * 2 * $workers > $count } @sizes);
    my (@pieces, %split);
    for my $size (@sizes) {
        unless ($runs{$size}) {
            push @pieces, [$size, scalar @{$files->{$size}}];
            next;
        }
        my $list = $runs{$size};
        $split{$size} = { runs => $list, found => [], left => scalar @$list };
        push @pieces, map { [$size, scalar @{$list->[$_]}, $_] } 0 .. $#$list;
    }
    my @load = (0) x $workers;
    my @share = map { [] } @load;
    for my $piece (sort { $b->[1] <=> $a->[1] || $a->[0] <=> $b->[0] || ($a->[2] || 0) <=> ($b->[2] || 0) } @pieces) {
        my $least = 0;
        for my $i (1 .. $#load) {
            $least = $i if $load[$i] < $load[$least];
        }
        push @{$share[$least]}, $piece;
        $load[$least] += $piece->[1];
    }
    my %left = map { (defined $_->[2] ? "$_->[0]/$_->[2]" : $_->[0]) => 1 } @pieces;
    my $done = sub {
        my ($size) = @_;
        my $s = delete $split{$size};
        $code->(@$_) for map { @{$_ || []} } @{$s->{found}};
    };
    my @jobs = map {
        my $mine = $_;
        sub {
            my ($say) = @_;
            for my $piece (@$mine) {
                my ($size, undef, $run) = @$piece;
                unless (defined $run) {
                    my @list = private_copies(@{$files->{$size}});
                    my %at;
                    @at{@list} = 0 .. $#list;
                    $say->("$size:" . join(';', map { join ',', @at{@$_} } content_groups($size, @list)));
                    next;
                }
                my $places = $split{$size}{runs}[$run];
                my @list = private_copies(@{$files->{$size}}[@$places]);
                my %at;
                @at{@list} = @$places;
                $say->("$size/$run:" . join(';', map { join ',', @at{@$_} } run_groups($size, @list)));
            }
        }
    } grep { @$_ } @share;
    in_workers(sub { take_worker_line($files, $code, \%left, \%split, $done, $_[0]) }, @jobs);
    for my $size (sort { $a <=> $b } keys %split) {
        my $s = $split{$size};
        my $list = $files->{$size};
        for my $run (0 .. $#{$s->{runs}}) {
            next unless $left{"$size/$run"};
            $s->{found}[$run] = [run_groups($size, @$list[@{$s->{runs}[$run]}])];
        }
        $done->($size);
    }
    return grep { $left{$_} } @sizes;
}

# One answer of a worker: a class or a run of a class it was given and that is
# not yet reported, then groups of at least two distinct positions in that
# class.
sub take_worker_line {
    my ($files, $code, $left, $split, $done, $line) = @_;
    my ($size, $run, $groups) = $line =~ /\A(\d+)(?:\/(\d+))?:((?:\d+(?:,\d+)+)(?:;\d+(?:,\d+)+)*|)\z/ or return;
    my $piece = defined $run ? "$size/$run" : $size;
    return unless $left->{$piece};
    my $list = $files->{$size};
    my @found;
    for my $group (split /;/, $groups) {
        my @at = split /,/, $group;
        my %seen;
        return if grep { $_ > $#$list || $seen{$_}++ } @at;
        push @found, [@$list[@at]];
    }
    delete $left->{$piece};
    unless (defined $run) {
        $code->(@$_) for @found;
        return;
    }
    my $s = $split->{$size};
    $s->{found}[$run] = \@found;
    $done->($size) unless --$s->{left};
}

# The runs of equal end sums of each large class, as lists of positions in
# the class: every worker reads one slice of each class, this process joins
# the slices' records in the order of the class. A slice no worker reported
# is read here.
sub ends_in_workers {
    my ($files, $workers, @large) = @_;
    return () unless @large;
    my (%slices, @jobs);
    for my $w (0 .. $workers - 1) {
        my @mine;
        for my $size (@large) {
            my $n = @{$files->{$size}};
            my ($from, $to) = (int($n * $w / $workers), int($n * ($w + 1) / $workers));
            next if $from == $to;
            push @mine, [$size, $from, $to];
            $slices{$size}{$from} = { to => $to };
        }
        push @jobs, sub {
            my ($say) = @_;
            for (@mine) {
                my ($size, $from, $to) = @$_;
                $say->("$size:$from:" . ends_keys($size, [private_copies(@{$files->{$size}}[$from .. $to - 1])], $from));
            }
        } if @mine;
    }
    in_workers(sub { take_ends_line(\%slices, $_[0]) }, @jobs);
    my %runs;
    for my $size (@large) {
        my $list = $files->{$size};
        my $keys = '';
        my $mine = $slices{$size};
        for my $from (sort { $a <=> $b } keys %$mine) {
            my $slice = $mine->{$from};
            $keys .= defined $slice->{keys} ? $slice->{keys} : ends_keys($size, [@$list[$from .. $slice->{to} - 1]], $from);
        }
        $runs{$size} = [key_runs($keys)];
    }
    return %runs;
}

# One answer of the end sums of a slice: one record for each of its files,
# each place of the slice once.
sub take_ends_line {
    my ($slices, $line) = @_;
    my ($size, $from) = $line =~ /\A(\d+):(\d+):/ or return;
    my $slice = $slices->{$size} && $slices->{$size}{$from};
    return if !$slice || defined $slice->{keys};
    my $keys = substr($line, length("$size:$from:"));
    return unless length $keys == 21 * ($slice->{to} - $from);
    return unless pack('N*', sort { $a <=> $b } unpack('(x17N)*', $keys)) eq pack('N*', $from .. $slice->{to} - 1);
    $slice->{keys} = $keys;
}
)PERL";

const char *const kAttributeBody = R"PERL((-f _) && (not -l _) && push @{$files{join $;, map { defined $_ ? $_ : '' }
            -r _, -w _, -x _, -o _, -R _, -W _, -X _, -O _, -s _, -u _, -g _, -k _,
            scalar localtime((stat(_))[9])}}, $_;
    } }, @dirs);
    for my $key (sort keys %files) {
        my $list = $files{$key};
        $code->(@$list) if @$list > 1;
    }
}
)PERL";

const char *const kMain = R"PERL(
{
    local $, = "\0";
    local $\ = "\0";
    find_duplicated_files { print @_, "-" x 80 if @_ } @dirs;
}
)PERL";

// The skip tests of a variant in their order: a path is left out when one of
// its components matches a pattern. The Trash tests and, on the boot volume,
// the Volumes test come last.
QList<const char *> SkipPatterns(const Variant &variant)
{
    QList<const char *> p;
    if (!variant.withApps)
        p << "\\.app\\z" << "System" << "Applications" << "bin" << "usr";
    else if (variant.grouping == Grouping::Content)
        p << "System" << "Library" << "bin" << "usr";
    else
        p << "System" << "bin" << "usr";
    p << ".Trashes" << ".Trash";
    if (variant.bootVolume)
        p << "Volumes";
    return p;
}

/// The open flags, the error numbers and the seek mode the strict program
/// needs, as this system defines them: written in, they spare it loading
/// Fcntl and Errno at every start.
QByteArray OpenNumbers()
{
#ifdef O_NOATIME
    const int noatime = O_NOATIME;
#else
    const int noatime = 0;
#endif
    QByteArray s = "\n# Files are opened without following a link, without blocking on anything\n"
                   "# that is not a file, and without touching their access time where allowed.\n";
    s += "my $flags = " + QByteArray::number(O_RDONLY | O_NOFOLLOW | O_NONBLOCK) + ";\n";
    s += "my $noatime = " + QByteArray::number(noatime) + ";\n";
    s += "my $EPERM = " + QByteArray::number(EPERM) + ";\n";
    s += "my $EINTR = " + QByteArray::number(EINTR) + ";\n";
    s += "my $SEEK_SET = " + QByteArray::number(SEEK_SET) + ";\n";
    return s;
}

} // namespace

QByteArray GroupEnd()
{
    return QByteArray(80, '-');
}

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
    return int(qBound(1u, std::thread::hardware_concurrency(), 8u));
}

QByteArray Script(const Variant &variant, qint64 minimumSize, int workers)
{
    const QByteArray minimum = QByteArray::number(qMax<qint64>(0, minimumSize));
    const QList<const char *> skips = SkipPatterns(variant);
    if (variant.grouping == Grouping::Content) {
        // The skip tests as one pattern that a path component matches.
        QByteArray skip;
        for (const char *pattern : skips)
            skip += (skip.isEmpty() ? "(?:" : "|(?:") + QByteArray(pattern) + ")";
        QByteArray s = QByteArray(kInterpreter) + kStrictComment + kPragmas + kStrictModules + kArguments;
        s += "# The smallest size that takes part, and a path component that leaves\n"
             "# its path out.\n";
        s += "my $minimum = " + minimum + ";\n";
        s += "my $skip = qr/" + skip + "/;\n";
        s += OpenNumbers();
        s += "\n# Worker processes that share out the reading at the most, and the files\n"
             "# that make one worth starting.\n";
        s += "my $WORKERS = " + QByteArray::number(workers > 0 ? workers : DefaultWorkers()) + ";\n";
        s += "my $FILES_PER_WORKER = 5000;\n";
        s += "# Entries this process lists before the walk is shared out.\n";
        s += "my $WALK_ALONE = 2000;\n";
        s += kStrictBody;
        s += kMain;
        return s;
    }
    // Pieces 1 to 3: the size test with the minimum, then the skip block.
    QByteArray s = QByteArray(kInterpreter) + kPragmas + kAttributeModules + kArguments + kAttributeWalk;
    s += "        return if ((-s _) < " + minimum + ");\n";
    s += "        my @c = splitdir(mac_path($_));\n";
    const int trash = skips.size() - (variant.bootVolume ? 3 : 2);
    for (int i = 0; i < trash; ++i)
        s += QByteArray("             return if first {/") + skips[i] + "/} @c;\n";
    s += "\n            ";
    // Pieces 4 to 6, then the body.
    for (int i = trash; i < skips.size(); ++i)
        s += QByteArray("return if first {/") + skips[i] + "/} @c;";
    s += kAttributeBody;
    s += kMain;
    return s;
}

} // namespace dupscript
