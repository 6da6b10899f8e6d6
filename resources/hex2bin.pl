#!/usr/bin/perl
# Turns an annotated hex file (two-digit hex bytes; '#' starts a comment) into its bytes.
# Usage: hex2bin.pl IN OUT. Rewrites OUT only when its content changes.
use strict;
use warnings;
my ($in, $out) = @ARGV;
open(my $fh, '<', $in) or die "$in: $!\n";
my $bytes = '';
while (my $line = <$fh>) {
  $line =~ s/#.*//;
  for my $token (split ' ', $line) {
    die "$in:$.: not a hex byte: $token\n" unless $token =~ /^[0-9A-Fa-f]{2}$/;
    $bytes .= chr(hex($token));
  }
}
close($fh);
if (open(my $old, '<:raw', $out)) {
  local $/;
  my $current = <$old>;
  close($old);
  exit 0 if defined $current && $current eq $bytes;
}
open(my $o, '>:raw', $out) or die "$out: $!\n";
print $o $bytes;
close($o);
