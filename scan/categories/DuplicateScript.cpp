#include "scan/categories/DuplicateScript.h"

namespace dupscript {

namespace {

// Pieces 1 to 3 of the program: interpreter, modules, arguments and the walk
// up to its size test. The first argument is the root the macOS paths lie
// under ("" for "/"): the skip tests read each path as macOS names it.
const char *const kHead = R"PERL(#!/usr/bin/perl
use 5.005;
use strict;
use warnings;

use File::Find qw(find);
use File::Compare qw(compare);
use Getopt::Std qw(getopts);
use List::Util qw(first);
use File::Spec::Functions qw(splitdir);
use Digest::SHA ();
use Fcntl qw(O_RDONLY O_NOFOLLOW O_NONBLOCK);

my $root = @ARGV ? shift @ARGV : '';
my @dirs = grep { -d } @ARGV;
die <<"USAGE" unless @dirs;
usage: $0 ROOT DIR...
  Lists the files that are duplicated below the folders DIR.
  ROOT is the folder the paths are read below for the skip tests.
USAGE

# Files are opened without following a link, without blocking on anything
# that is not a file, and without touching their access time where allowed.
my $noatime = eval { Fcntl::O_NOATIME() } || 0;

sub open_file {
    my ($path) = @_;
    my $fh;
    sysopen($fh, $path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | $noatime)
        or sysopen($fh, $path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK)
        or return;
    binmode $fh;
    return -f $fh ? $fh : undef;
}

sub mac_path {
    my ($path) = @_;
    return length $root && index($path, $root) == 0 ? substr($path, length $root) : $path;
}

sub find_duplicated_files (&@) {
    my ($code, @dirs) = @_;
    my %files;
    find({ no_chdir => 1, wanted => sub {
        lstat;
)PERL";

const char *const kStrictComment = "\n";

// Content grouping of one size class: files that share the digest of their
// first and last blocks, then of their whole content, are confirmed equal
// with compare(); each group is its first file in walk order and every later
// file equal to it, sorted.
const char *const kStrictBody = R"PERL((-f _) && (not -l _) && push @{$files{-s _}}, $_;
    } }, @dirs);
    for my $size (sort { $a <=> $b } keys %files) {
        my $list = $files{$size};
        next if @$list < 2;
        $code->(@$_) for content_groups($size, @$list);
    }
}

sub head_digest {
    my ($path) = @_;
    my $fh = open_file($path) or return;
    my $head = '';
    sysread($fh, $head, 4096);
    close $fh;
    return Digest::SHA::sha1($head);
}

sub full_digest {
    my ($path) = @_;
    my $fh = open_file($path) or return;
    my $sha = Digest::SHA->new(1);
    my $ok = eval { $sha->addfile($fh); 1 };
    close $fh;
    return $ok ? $sha->digest : undef;
}

sub same_content {
    my ($a, $b) = @_;
    my $fa = open_file($a) or return -1;
    my $fb = open_file($b) or return -1;
    my $r = compare($fa, $fb, 65536);
    close $fa;
    close $fb;
    return $r;
}

# Each path and every later path equal to it, as long as two are left.
sub confirmed {
    my @rest = @_;
    my @groups;
    while (@rest > 1) {
        my $first = shift @rest;
        my (@same, @other);
        for my $p (@rest) {
            if (same_content($first, $p) == 0) { push @same, $p } else { push @other, $p }
        }
        push @groups, [sort ($first, @same)] if @same;
        @rest = @other;
    }
    return @groups;
}

sub buckets {
    my ($digest, @paths) = @_;
    my (%by, @order);
    for my $p (@paths) {
        my $d = $digest->($p);
        next unless defined $d;
        push @order, $d unless $by{$d};
        push @{$by{$d}}, $p;
    }
    return grep { @$_ > 1 } map { $by{$_} } @order;
}

# Two files are compared at once; more are sorted by their first block and,
# where that is not the whole file, by a digest of their content, so that a
# comparison is only made between files that are very likely equal.
sub content_groups {
    my ($size, @paths) = @_;
    return confirmed(@paths) if @paths == 2;
    my @groups;
    for my $head (buckets(\&head_digest, @paths)) {
        my @whole = ($size > 4096 && @$head > 2) ? buckets(\&full_digest, @$head) : ($head);
        push @groups, confirmed(@$_) for @whole;
    }
    return @groups;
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

QByteArray skipLine(const char *pattern, bool tabbed)
{
    return QByteArray(tabbed ? "\t     " : "             ") + "return if first {/" + pattern + "/} @c;\n";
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

QByteArray Script(const Variant &variant, qint64 minimumSize)
{
    const bool strict = variant.grouping == Grouping::Content;
    QByteArray s = kHead;
    if (strict)
        s.replace("#!/usr/bin/perl\n", "#!/usr/bin/perl\n\n# Find and list duplicted files from one or more paths\n\n");
    if (strict)
        s += kStrictComment;
    // Pieces 1 to 3: the size test with the minimum, then the skip block.
    s += "        return if ((-s _) < ";
    s += QByteArray::number(qMax<qint64>(0, minimumSize));
    s += ");\n";
    s += "        my @c = splitdir(mac_path($_));\n";
    if (!variant.withApps) {
        s += skipLine("\\.app\\z", false);
        s += skipLine("System", false);
        s += skipLine("Applications", false);
        s += skipLine("bin", false);
        s += skipLine("usr", false);
    } else if (strict) {
        s += "      \n";
        s += skipLine("System", true);
        s += skipLine("Library", true);
        s += skipLine("bin", true);
        s += skipLine("usr", true);
    } else {
        s += skipLine("System", false);
        s += skipLine("bin", false);
        s += skipLine("usr", false);
    }
    s += "\n            ";
    // Pieces 4 to 6, then the body.
    s += "return if first {/.Trashes/} @c;";
    s += "return if first {/.Trash/} @c;";
    if (variant.bootVolume)
        s += "return if first {/Volumes/} @c;";
    s += strict ? kStrictBody : kAttributeBody;
    s += kMain;
    return s;
}

} // namespace dupscript
