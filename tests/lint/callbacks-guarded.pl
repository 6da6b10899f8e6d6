#!/usr/bin/perl
# Every function that the widget set hands to GTK, GLib or Xlib as a callback stops C++
# exceptions before they reach the C frames that call it: its body runs inside Guarded, or it
# is declared noexcept. Usage: callbacks-guarded.pl FILE.cpp...
# Prints one line per callback and "N passed, N failed".
use strict;
use warnings;
my ($passed, $failed) = (0, 0);
for my $file (@ARGV) {
  open(my $fh, '<', $file) or die "$file: $!\n";
  my $code = do { local $/; <$fh> };
  close($fh);
  my %callbacks;
  $callbacks{$1} = 1 while $code =~ /G_CALLBACK\((\w+)\)/g;
  $callbacks{$1} = 1 while $code =~ /XSetIOErrorHandler\((\w+)\)/g;
  $callbacks{$1} = 1 while $code =~ /g_log_set_handler\([^;]*?,\s*(\w+),\s*\w+\)\s*;/gs;
  for my $name (sort keys %callbacks) {
    # The definition: the name, its parameters, anything up to the body, the body to the first
    # closing brace at the start of a line.
    if ($code !~ /^[^\n;]*\b\Q$name\E\(([^)]*)\)([^{;]*)\{(.*?)\n\}/ms) {
      print "FAILED: $file: no definition of $name\n";
      $failed++;
      next;
    }
    my ($after, $body) = ($2, $3);
    if ($after =~ /\bnoexcept\b/ || $body =~ /\bGuarded\(/) {
      print "ok: $name\n";
      $passed++;
    } else {
      print "FAILED: $file: $name lets exceptions through\n";
      $failed++;
    }
  }
}
print "$passed passed, $failed failed\n";
exit($failed || !$passed ? 1 : 0);
