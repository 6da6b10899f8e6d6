#!/usr/bin/perl
# No C++ exception reaches the C frames of GTK, GLib or Xlib:
# - every signal is connected through GuardedSignal.h, whose trampoline runs the handler's
#   whole body inside Guarded: no other file of the widget set may name G_CALLBACK or connect a
#   signal itself;
# - every other function handed to the C libraries as a callback (the display-loss and log
#   handlers, a timer's source function) is declared noexcept, or runs its body inside Guarded.
# Usage: callbacks-guarded.pl FILE...   Prints one line per finding and "N passed, N failed".
use strict;
use warnings;
my ($passed, $failed) = (0, 0);
for my $file (@ARGV) {
  open(my $fh, '<', $file) or die "$file: $!\n";
  my $code = do { local $/; <$fh> };
  close($fh);
  my $uncommented = $code =~ s{//[^\n]*}{}gr;
  if ($file !~ m{/GuardedSignal\.h$}) {
    while ($uncommented =~ /\b(G_CALLBACK|g_signal_connect\w*)\s*\(/g) {
      print "FAILED: $file: $1 outside GuardedSignal.h: a handler that could escape the barrier\n";
      $failed++;
    }
  }
  my %callbacks;
  $callbacks{$1} = 1 while $uncommented =~ /XSetIOErrorHandler\((\w+)\)/g;
  $callbacks{$1} = 1 while $uncommented =~ /g_log_set_handler\([^;]*?,\s*(\w+),\s*\w+\)\s*;/gs;
  $callbacks{$1} = 1 while $uncommented =~ /g_timeout_add\w*\([^;]*?,\s*&?(?:\w+::)?(\w+),\s*this/gs;
  for my $name (sort keys %callbacks) {
    # The definition: the name, its parameters, anything up to the body, the body to the first
    # closing brace at the start of a line.
    if ($code !~ /^[^\n;]*\b\Q$name\E\(([^)]*)\)([^{;]*)\{(.*?)\n\}/ms) {
      print "FAILED: $file: no definition of $name\n";
      $failed++;
      next;
    }
    my ($after, $body) = ($2, $3);
    if ($after =~ /\bnoexcept\b/ || $body =~ /^\s*Guarded\(/) {
      print "ok: $name\n";
      $passed++;
    } else {
      print "FAILED: $file: $name lets exceptions through\n";
      $failed++;
    }
  }
  if ($file =~ m{/GuardedSignal\.h$}) {
    # The trampoline itself: noexcept, and the member called inside Guarded.
    my $ok = $code =~ /Trampoline\([^)]*\)\s*noexcept\s*\{[^}]*Guarded\([^;]*\(handle\.\*Member\)/s;
    print $ok ? "ok: the trampoline runs the handler inside Guarded\n"
              : "FAILED: $file: the trampoline does not run the handler inside Guarded\n";
    $ok ? $passed++ : $failed++;
  }
}
print "$passed passed, $failed failed\n";
exit($failed || !$passed ? 1 : 0);
