/*
 * Splits fault text into lines and folds those past a limit into a count.
 */
#include "live/FaultNotice.h"

#include <string>

namespace classlib {

void ShowFaults(TCustomForm& form, std::string_view faultLines) {
  constexpr int kShown = 3;
  std::string notice;
  int lines = 0, more = 0;
  while (!faultLines.empty()) {
    const size_t end = faultLines.find('\n');
    const std::string_view line = faultLines.substr(0, end);
    // A last line without a newline takes all that is left, so the loop ends.
    faultLines.remove_prefix(end == std::string_view::npos ? faultLines.size() : end + 1);
    if (line.empty()) continue;
    // Empty lines never count: five faults give three lines, then "2 more faults on standard
    // error".
    if (lines++ >= kShown) {
      ++more;
      continue;
    }
    if (!notice.empty()) notice += '\n';
    notice += line;
  }
  if (more > 0)
    notice.append("\n")
        .append(std::to_string(more))
        .append(more == 1 ? " more fault" : " more faults")
        .append(" on standard error");
  form.SetNotice(notice);
}

}  // namespace classlib
