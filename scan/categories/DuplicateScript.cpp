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
    my @alone = groups_in_workers(\%files, $code, @sizes);
    stop_pool();
    for my $size (sort { $a <=> $b } @alone) {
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
        # A walk this large is likely to share its grouping out too: the
        # workers start while this process holds little.
        start_pool() if $listed >= $WALK_ALONE;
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

# The worker processes: started when work is first shared out, while this
# process is still small, and kept to the end. A worker shares no more of this
# process's memory than it had then: where the two share a page, a write to it
# costs a copy, and on many machines a pause of every processor. Each worker
# takes one request at a time through a pipe of its own and answers through
# another; requests and answers are framed by their length (they may hold any
# byte) and carry paths, never code.
my @pool;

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
            POSIX::_exit(0);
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
                   : $kind eq 'ends' ? ends_answer($data)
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
# read in slices side by side, and each run of equal sums becomes a piece of
# work of its own. The pieces go out largest first, a few to a request, each
# request to the next free worker.
# A worker sends the groups of each piece back as their positions in the list
# it was sent; only this process prints, a class as soon as all its pieces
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
    # Requests of a few pieces each, largest first: the workers stay busy to
    # the end without a request for every small class.
    my $most = int($count / ($workers * 16)) + 1;
    my @batches = ([]);
    my $files_in = 0;
    for my $piece (sort { $b->[1] <=> $a->[1] || $a->[0] <=> $b->[0] || ($a->[2] || 0) <=> ($b->[2] || 0) } @pieces) {
        if (@{$batches[-1]} && $files_in + $piece->[1] > $most) {
            push @batches, [];
            $files_in = 0;
        }
        push @{$batches[-1]}, $piece;
        $files_in += $piece->[1];
    }
    my %left = map { (defined $_->[2] ? "$_->[0]/$_->[2]" : $_->[0]) => 1 } @pieces;
    my $done = sub {
        my ($size) = @_;
        my $s = delete $split{$size};
        $code->(@$_) for map { @{$_ || []} } @{$s->{found}};
    };
    my @requests = map {
        join "\0", 'groups', map {
            my ($size, $n, $run) = @$_;
            my $list = $files->{$size};
            ($size, defined $run ? 'r' : 'c', $n, defined $run ? @$list[@{$split{$size}{runs}[$run]}] : @$list);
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
        for my $run (0 .. $#{$s->{runs}}) {
            next unless $left{"$size/$run"};
            $s->{found}[$run] = [run_groups($size, @$list[@{$s->{runs}[$run]}])];
        }
        $done->($size);
    }
    return grep { $left{$_} } @sizes;
}

# A worker's groups of the pieces of one request: a line for each piece, ":"
# and its groups as positions in the list it was sent.
sub groups_answer {
    my @f = split /\0/, $_[0];
    my @lines;
    my $i = 0;
    while ($i + 2 < @f) {
        my ($size, $kind, $n) = @f[$i .. $i + 2];
        my @list = @f[$i + 3 .. $i + 2 + $n];
        $i += 3 + $n;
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
    my ($size, undef, $run) = @$piece;
    my $key = defined $run ? "$size/$run" : $size;
    return unless $left->{$key};
    my ($groups) = $line =~ /\A:((?:\d+(?:,\d+)+)(?:;\d+(?:,\d+)+)*|)\z/ or return;
    my $list = defined $run ? [@{$files->{$size}}[@{$split->{$size}{runs}[$run]}]] : $files->{$size};
    my @found;
    for my $group (split /;/, $groups) {
        my @at = split /,/, $group;
        my %seen;
        return if grep { $_ > $#$list || $seen{$_}++ } @at;
        push @found, [@$list[@at]];
    }
    delete $left->{$key};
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
    my (%slices, @which, @requests);
    for my $size (@large) {
        my $list = $files->{$size};
        my $n = @$list;
        for my $w (0 .. $workers - 1) {
            my ($from, $to) = (int($n * $w / $workers), int($n * ($w + 1) / $workers));
            next if $from == $to;
            $slices{$size}{$from} = { to => $to };
            push @which, [$size, $from];
            push @requests, join "\0", 'ends', $size, $from, @$list[$from .. $to - 1];
        }
    }
    in_pool(sub {
        my ($size, $from) = @{$which[$_[0]]};
        take_ends_answer($slices{$size}{$from}, $from, $_[1]);
    }, @requests);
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

# A worker's end sums of a slice of a class.
sub ends_answer {
    my ($size, $from, @paths) = split /\0/, $_[0];
    return ends_keys($size, \@paths, $from);
}

# The answer of the end sums of a slice: one record for each of its files,
# each place of the slice once.
sub take_ends_answer {
    my ($slice, $from, $keys) = @_;
    return if defined $slice->{keys};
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
