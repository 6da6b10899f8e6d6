#!/usr/bin/perl
# icon-matches.pl XPROP-OUTPUT BITMAP...: the window's _NET_WM_ICON (from
# `xprop -notype 32c _NET_WM_ICON`) holds exactly the given 32-bit icon bitmaps, in order,
# pixel for pixel. Prints what differs and exits 1 when anything does.
use strict;
use warnings;
my ($xprop, @bitmaps) = @ARGV;
open(my $fh, '<', $xprop) or die "$xprop: $!\n";
my $text = do { local $/; <$fh> };
$text =~ s/^[^=]*=//;
my @values = map { $_ + 0 } ($text =~ /(\d+)/g);
my $failures = 0;
for my $file (@bitmaps) {
  open(my $b, '<:raw', $file) or die "$file: $!\n";
  my $data = do { local $/; <$b> };
  my ($w, $h2) = unpack('x4 l< l<', $data);
  my $h = $h2 / 2;
  my ($iw, $ih) = splice(@values, 0, 2);
  if (!defined $iw || $iw != $w || $ih != $h) {
    printf "expected a %dx%d image, found %s\n", $w, $h, defined $iw ? "${iw}x$ih" : 'none';
    exit 1;
  }
  my @pixels = splice(@values, 0, $w * $h);
  for my $y (0 .. $h - 1) {
    for my $x (0 .. $w - 1) {
      my ($bl, $g, $r, $a) = unpack('C4', substr($data, 40 + (($h - 1 - $y) * $w + $x) * 4, 4));
      my $expected = ($a << 24) | ($r << 16) | ($g << 8) | $bl;
      if ($pixels[$y * $w + $x] != $expected) {
        printf "%s: pixel %d,%d is %08x, not %08x\n", $file, $x, $y, $pixels[$y * $w + $x], $expected
          if $failures++ < 5;
      }
    }
  }
}
if (@values) { print "more images than expected\n"; exit 1; }
exit($failures ? 1 : 0);
