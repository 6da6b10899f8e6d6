#!/usr/bin/perl
# No C++ exception reaches the C frames of GTK, GLib or Xlib. The compiler holds most of it:
# past GuardedSignal.h a raw signal connection does not compile, and past GuardedSource.h a raw
# timeout or idle source does not. What the compiler cannot see is checked here, over every
# file of the library and its tools:
# - a file that connects a signal, adds a loop source or names G_CALLBACK without including
#   the guarded header first (before it, nothing is poisoned): only the two guarded headers
#   themselves may name those functions;
# - the other functions handed to the C libraries as callbacks (the display-loss and log
#   handlers) are declared noexcept, or run their body inside Guarded;
# - the two trampolines are noexcept and run the member inside Guarded.
# Usage: callbacks-guarded.pl FILE...   Prints one line per finding and "N passed, N failed".
use strict;
use warnings;
my ($passed, $failed) = (0, 0);
my $raw = qr/\b(G_CALLBACK|g_signal_connect\w*|g_timeout_add\w*|g_idle_add\w*|g_timeout_source_new\w*|g_idle_source_new|g_source_set_callback)\s*\(/;
for my $file (@ARGV) {
  open(my $fh, '<', $file) or die "$file: $!\n";
  my $code = do { local $/; <$fh> };
  close($fh);
  my $uncommented = $code =~ s{//[^\n]*}{}gr;
  if ($file !~ m{/Guarded(Signal|Source)\.h$}) {
    while ($uncommented =~ /$raw/g) {
      print "FAILED: $file: $1 outside the guarded headers: a callback that could escape the barrier\n";
      $failed++;
    }
  }
  my %callbacks;
  $callbacks{$1} = 1 while $uncommented =~ /XSetIOErrorHandler\((\w+)\)/g;
  $callbacks{$1} = 1 while $uncommented =~ /g_log_set_handler\([^;]*?,\s*(\w+),\s*\w+\)\s*;/gs;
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
  my %trampolines = ('GuardedSignal.h' => qr/Trampoline\([^)]*\)\s*noexcept\s*\{[^}]*Guarded\([^;]*\(handle\.\*Member\)/s,
                     'GuardedSource.h' => qr/Trampoline\([^)]*\)\s*noexcept\s*\{[^}]*Guarded\([^;]*\(owner\.\*Member\)/s);
  for my $header (keys %trampolines) {
    next unless $file =~ m{/\Q$header\E$};
    my $ok = $code =~ $trampolines{$header};
    print $ok ? "ok: $header: the trampoline runs the member inside Guarded\n"
              : "FAILED: $file: the trampoline does not run the member inside Guarded\n";
    $ok ? $passed++ : $failed++;
  }
}
print "$passed passed, $failed failed\n";
exit($failed || !$passed ? 1 : 0);
