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
    for my $top (@dirs) {
        my $dir = $top;
        $dir =~ s{/\z}{} unless $dir eq '/';
        next unless lstat($dir) && -d _;
        next if grep { /$skip/ } split m{/}, mac_path($dir);
        my @stack = ($dir);
        while (defined($dir = pop @stack)) {
            my $dh;
            unless (opendir($dh, $dir)) {
                warn "Can't opendir($dir): $!\n";
                next;
            }
            my @names = readdir $dh;
            closedir $dh;
            my $prefix = $dir eq '/' ? '/' : "$dir/";
            for my $name (@names) {
                next if $name eq '.' || $name eq '..' || $name =~ $skip;
                my $path = $prefix . $name;
                lstat $path or next;
                if (-d _) {
                    push @stack, $path;
                } elsif (-f _) {
                    my $size = -s _ || 0;
                    push @{$files{$size}}, $path if $size >= $minimum;
                }
            }
        }
    }
    my @sizes = grep { @{$files{$_}} > 1 } keys %files;
    for my $size (sort { $a <=> $b } groups_in_workers(\%files, $code, @sizes)) {
        $code->(@$_) for content_groups($size, @{$files{$size}});
    }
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

# The paths whose first block, and last one where the files are large, have
# the same check sum as another path's, in runs of equal sums. The sums are
# of the 64-bit words at two offsets, so that moved words count: equal bytes
# give equal sums, equal sums prove nothing. The loop is written out: it
# runs once for nearly every file of a scan.
sub ends_buckets {
    my ($size, @paths) = @_;
    my $head = $size < $BLOCK ? $size : $BLOCK;
    my $tail = $size >= $TAIL_FROM ? $size - $BLOCK : 0;
    my $first = $flags | $noatime;
    my (%by, @order);
    for my $p (@paths) {
        my $fd = POSIX::open($p, $first);
        $fd = POSIX::open($p, $flags) if !defined $fd && $noatime && $! == $EPERM;
        next unless defined $fd;
        my ($ends, $last) = ('', '');
        my $ok = defined POSIX::read($fd, $ends, $head)
            && (!$tail || (defined POSIX::lseek($fd, $tail, $SEEK_SET) && defined POSIX::read($fd, $last, $BLOCK)));
        POSIX::close($fd);
        next unless $ok;
        $ends .= $last;
        my $k = unpack('%64Q*', $ends) . ',' . unpack('%64Q*', substr($ends, 3));
        push @order, $k unless $by{$k};
        push @{$by{$k}}, $p;
    }
    return grep { @$_ > 1 } map { $by{$_} } @order;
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
        my $want = $size + 1 - $read;
        $want = $PIECE if $want > $PIECE;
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
    my $same = sub { same_file(@_, $size) };
    return confirmed($same, @paths) if @paths == 2;
    my @groups;
    for my $ends (ends_buckets($size, @paths)) {
        my @whole = @$ends > 2 ? buckets(sub { full_digest($_[0], $size) }, @$ends) : ($ends);
        push @groups, confirmed($same, @$_) for @whole;
    }
    return @groups;
}

# Where there is much to read, the size classes are shared out to worker
# processes (one for every so many files: starting one costs as much as
# reading a few thousand files alone), the largest class first, each to the
# one with the fewest files so far.
# A worker sends the groups of each of its classes back as one line of their
# positions in the class; only this process prints, as the lines come. What
# a worker has not reported when it ends, or reported in a form that does
# not fit its class, is left to this process: the sizes to group here are
# returned.
sub groups_in_workers {
    my ($files, $code, @sizes) = @_;
    my $count = 0;
    $count += @{$files->{$_}} for @sizes;
    my $workers = int($count / $FILES_PER_WORKER);
    $workers = $WORKERS if $workers > $WORKERS;
    return @sizes if $workers < 2;
    my @load = (0) x $workers;
    my @share = map { [] } @load;
    for my $size (sort { @{$files->{$b}} <=> @{$files->{$a}} || $a <=> $b } @sizes) {
        my $least = 0;
        for my $i (1 .. $#load) {
            $least = $i if $load[$i] < $load[$least];
        }
        push @{$share[$least]}, $size;
        $load[$least] += @{$files->{$size}};
    }
    my $parent = $$;
    my (%running, @here);
    for my $mine (@share) {
        next unless @$mine;
        my ($from, $to, $pid);
        $pid = fork if pipe($from, $to);
        unless (defined $pid) {
            close $_ for grep { defined } $from, $to;
            push @here, @$mine;
            next;
        }
        if ($pid == 0) {
            close $from;
            for my $size (@$mine) {
                POSIX::_exit(1) if getppid() != $parent;
                my $list = $files->{$size};
                my %at;
                @at{@$list} = 0 .. $#$list;
                my $line = "$size:" . join(';', map { join ',', @at{@$_} } content_groups($size, @$list)) . "\n";
                while (length $line) {
                    my $n = syswrite($to, $line);
                    POSIX::_exit(1) unless $n;
                    substr($line, 0, $n, '');
                }
            }
            POSIX::_exit(0);
        }
        close $to;
        $running{fileno $from} = { pid => $pid, from => $from, buf => '', left => { map { $_ => 1 } @$mine } };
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
            if (sysread($w->{from}, $w->{buf}, 65536, length $w->{buf})) {
                while ((my $end = index($w->{buf}, "\n")) >= 0) {
                    my $line = substr($w->{buf}, 0, $end + 1, '');
                    chop $line;
                    take_worker_line($files, $code, $w->{left}, $line);
                }
                next;
            }
            close $w->{from};
            waitpid($w->{pid}, 0);
            push @here, keys %{$w->{left}};
            delete $running{$fd};
        }
    }
    return @here;
}

# One line of a worker: a size it was given and not yet reported, then
# groups of at least two distinct positions in that class.
sub take_worker_line {
    my ($files, $code, $left, $line) = @_;
    my ($size, $groups) = $line =~ /\A(\d+):((?:\d+(?:,\d+)+)(?:;\d+(?:,\d+)+)*|)\z/ or return;
    return unless $left->{$size};
    my $list = $files->{$size};
    my @found;
    for my $group (split /;/, $groups) {
        my @at = split /,/, $group;
        my %seen;
        return if grep { $_ > $#$list || $seen{$_}++ } @at;
        push @found, [@$list[@at]];
    }
    delete $left->{$size};
    $code->(@$_) for @found;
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
    return int(qBound(1u, std::thread::hardware_concurrency(), 4u));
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
