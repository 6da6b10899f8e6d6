#!/usr/bin/perl
# Every excerpt in a page of the docs is a piece of the file it names, word for word: a fenced
# block after a line "<!-- excerpt: PATH -->" must stand in PATH (from the source folder) as
# consecutive lines. Usage: docs-match-example.pl SOURCE-DIR PAGE...
use strict;
use warnings;

my $source = shift @ARGV;
my $failed = 0;
for my $page (@ARGV) {
  open my $in, '<', $page or die "$page: $!\n";
  my @lines = <$in>;
  close $in;
  my $excerpts = 0;
  for (my $i = 0; $i < @lines; ++$i) {
    next unless $lines[$i] =~ /^<!-- excerpt: (\S+) -->$/;
    my ($path, $at) = ($1, $i + 1);
    ++$i;
    die "$page:$at: no fenced block after the excerpt mark\n" unless $lines[$i] =~ /^```/;
    my @block;
    push @block, $lines[$i] while ++$i < @lines && $lines[$i] !~ /^```/;
    open my $file, '<', "$source/$path" or die "$page:$at: $path: $!\n";
    my $text = do { local $/; <$file> };
    close $file;
    my $excerpt = join '', @block;
    if ($excerpt eq '' || index($text, $excerpt) < 0 ||
        (index($text, $excerpt) > 0 && substr($text, index($text, $excerpt) - 1, 1) ne "\n")) {
      print "$page:$at: the excerpt is not a piece of $path as it stands\n";
      $failed = 1;
    }
    ++$excerpts;
  }
  print "$page: $excerpts excerpts checked\n";
  $failed = 1 if $excerpts == 0;
}
exit $failed;
