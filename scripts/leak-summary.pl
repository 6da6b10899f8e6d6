#!/usr/bin/perl
# leak-summary.pl LOG PROGRAM SOURCE...: sums the blocks a valgrind memcheck LOG reports as
# definitely and indirectly lost, in all and in the project's own frames: a block counts as the
# project's when the first frame above the allocator lies in PROGRAM's own code or in one of
# the SOURCE files. Prints both sums and fails when the project lost any byte.
use strict;
use warnings;
my ($log, $program, @files) = @ARGV;
my %sources = map { (m{([^/]+)$})[0] => 1 } @files;
open(my $fh, "<", $log) or die "$log: $!\n";
my (%project, %total, $kind, $bytes, $ours, $site);
my $allocator = qr/\b(?:malloc|calloc|realloc|memalign|posix_memalign|operator new(?:\[\])?(?:\(.*\))?|g_malloc0?|g_malloc_n|g_malloc0_n|g_realloc|g_try_malloc|strdup|strndup|g_slice_alloc0?|g_strdup|g_strndup|g_memdup2?)\b/;
my $flush = sub { if (defined $kind) { $total{$kind} += $bytes; $project{$kind} += $bytes if $ours; } undef $kind; };
while (<$fh>) {
  if (/([\d,]+) (?:\([\d,]+ direct, [\d,]+ indirect\) )?bytes in [\d,]+ blocks are (definitely|indirectly) lost/) {
    $flush->();
    ($bytes, $kind) = ($1, $2); $bytes =~ s/,//g; $ours = 0; $site = 0;
  } elsif (defined $kind && !$site && /^==\d+==\s+(?:at|by) 0x[0-9A-F]+: (.*)/) {
    my $frame = $1;
    next if $frame =~ /^$allocator/ || $frame =~ /vgpreload|libstdc\+\+/;
    $site = 1;
    $ours = 1 if $frame =~ /\(in \Q$program\E\)/ || ($frame =~ /\(([\w.+-]+):\d+\)$/ && $sources{$1});
  } elsif (defined $kind && /^==\d+==\s*$/) {
    $flush->();
  }
}
$flush->();
for my $k ("definitely", "indirectly") {
  printf "%s lost: %d bytes in the project's own frames, %d bytes in all\n", $k, $project{$k} // 0, $total{$k} // 0;
}
exit(($project{definitely} // 0) + ($project{indirectly} // 0) ? 1 : 0);
