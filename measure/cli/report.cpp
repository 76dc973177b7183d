// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report.h"

#include <nlohmann/json.hpp>

namespace measure::cli {

namespace {

// Turns messages into tagged lines for standard error and failures into JSON or plain text. Both
// forms of Complain collect their lines through AppendLines before WriteAtOnce sends them;
// ErrorText only joins texts, without tags.
std::string_view Tag(Severity severity) {
  switch (severity) {
    case Severity::Note:
      return "note: ";
    case Severity::Warning:
      return "warning: ";
    case Severity::Error:
      break;
  }
  return "error: ";
}

void AppendLines(std::string& out, std::string_view where, Severity severity, std::string_view text) {
  std::size_t start = 0;
  // With `<=` an empty text still gives one tagged line, and so does the empty rest after a final
  // line break.
  while (start <= text.size()) {
    // Without a further line break, find returns npos, which min turns into the end of the text.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    out.append(where).append(Tag(severity)).append(text.substr(start, end - start)) += '\n';
    start = end + 1;
  }
}

// The standard error is unbuffered: what is said at once goes out in one
// write, whole, not piece by piece among another program's lines.
void WriteAtOnce(std::ostream& err, const std::string& lines) {
  err.write(lines.data(), static_cast<std::streamsize>(lines.size()));
}

}  // namespace

void Complain(std::ostream& err, std::string_view where, Severity severity, std::string_view text) {
  std::string lines;
  AppendLines(lines, where, severity, text);
  WriteAtOnce(err, lines);
}

void Complain(std::ostream& err, std::string_view where, const std::vector<Message>& messages) {
  std::string lines;
  for (const Message& m : messages) AppendLines(lines, where, m.severity, m.text);
  WriteAtOnce(err, lines);
}

std::string ErrorObject(std::size_t line, std::string_view text) {
  nlohmann::ordered_json object;
  if (line != 0) object["line"] = line;
  object["error"] = text;
  // Bytes that are not UTF-8 are replaced; the default handler would throw. The indent of -1 keeps
  // the object on one line.
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ErrorText(const std::vector<Message>& messages) {
  std::string text;
  for (const Message& m : messages) {
    if (m.severity != Severity::Error) continue;
    if (!text.empty()) text += '\n';
    text += m.text;
  }
  return text;
}

}  // namespace measure::cli
