// SPDX-License-Identifier: GPL-3.0-or-later
// What measure-cli says besides its results: messages on standard error, each
// tagged by its weight, and the error objects of its JSON output.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace measure::cli {

// An error means no result; a warning comes with its result (exit status 3);
// a note tells how the input was read.
enum class Severity { Note, Warning, Error };

struct Message {
  Severity severity;
  std::string text;
};

// Writes each line of each message as WHERE TAG TEXT: "measure-cli: error: …"
// for the command line, "12: warning: …" for line 12 of a batch. The tags stay
// English in every language: scripts look for them.
void Complain(std::ostream& err, std::string_view where, const std::vector<Message>& messages);
void Complain(std::ostream& err, std::string_view where, Severity severity, std::string_view text);

// A failure as one JSON object on one line: {"line":N,"error":"…"} for line N
// of a batch, {"error":"…"} when `line` is 0; several messages' texts are
// joined by line breaks.
std::string ErrorObject(std::size_t line, std::string_view text);

// The errors among the messages, one a line.
std::string ErrorText(const std::vector<Message>& messages);

}  // namespace measure::cli
