#include "app/batch_outcome.h"

#include "platform/core/code_pages.h"

namespace kv {

std::string ReasonOf(const std::vector<std::string>& messages, const std::string& fallback) {
  if (messages.empty()) return fallback;
  std::string reason;
  for (const std::string& message : messages) {
    if (!reason.empty()) reason += "; ";
    reason += Cp1252ToUtf8(message);
  }
  return reason;
}

std::vector<std::string> DescribeShortfall(const BatchOutcome& outcome) {
  if (outcome.PrintedEverything()) return {};
  std::vector<std::string> lines;
  if (outcome.refused) {
    lines.push_back("Nothing printed: the run did not start.");
    return lines;
  }
  if (outcome.Total() == 0) {
    lines.push_back("Nothing printed: the project holds nothing to print.");
    return lines;
  }
  for (const BatchOutcome::Miss& miss : outcome.unprinted) lines.push_back("Not printed: " + miss.path + ": " + miss.reason);
  for (const BatchOutcome::Miss& miss : outcome.incomplete) {
    lines.push_back("Printed incompletely: " + miss.path + ": " + miss.reason);
  }
  for (const std::string& path : outcome.unreached) lines.push_back("Not reached: " + path);
  if (!outcome.pdfOutcome.printed) lines.push_back("Not written: " + outcome.pdfOutcome.reason);
  lines.push_back(std::to_string(outcome.printed.size()) + " of " + std::to_string(outcome.Total()) +
                  " printed whole.");
  return lines;
}

}  // namespace kv
