// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "catalogue/catalogue.h"
#include "catalogue/english.h"
#include "catalogue/name_lookup.h"
#include "catalogue/name_tables.h"
#include "cli/line_reader.h"
#include "cli/listing.h"
#include "cli/messages.h"
#include "cli/report.h"
#include "convert/convert.h"
#include "convert/strict_number.h"
#include "reader/reader.h"
#include "text/matching.h"

#ifndef MEASURE_CLI_VERSION
// The value must be a string literal, because --version joins it to its neighbours at compile
// time.
#define MEASURE_CLI_VERSION "0"
#endif

namespace measure::cli {

namespace {

// A built-in measure's or quantity's name in the session's language; the
// Russian name, the key, where there is no English one (a user's own).
std::string ShownName(Language lang, const QuantityEntry& q, const MeasureEntry& m) {
  const std::string_view english = lang == Language::English ? EnglishMeasureName(q.name, m.name) : "";
  return std::string(english.empty() ? std::string_view(m.name) : english);
}
std::string ShownName(Language lang, const QuantityEntry& q) {
  const std::string_view english = lang == Language::English ? EnglishQuantityName(q.name) : "";
  return std::string(english.empty() ? std::string_view(q.name) : english);
}

// A prefix's label in the session's language: "кило", "kilo".
std::string_view PrefixLabel(Language lang, int prefix) {
  return lang == Language::English ? InternationalPrefixLabel(prefix)
                                   : Prefixes()[static_cast<std::size_t>(prefix)].label;
}

// --all and --batch are no actions of their own: they are flags of Options, looked at once the
// action turns out to be Convert.
enum class Action { Convert, Help, Version, List, Systems };

struct Options {
  Action action = Action::Convert;
  int digits = 10;
  bool autoPrefix = false;
  std::optional<int> fromPrefix;
  std::optional<int> toPrefix;
  double nullLevel1 = 1.0;
  double nullLevel2 = 1.0;
  std::optional<std::string> quantity;
  bool json = false;
  bool all = false;
  bool batch = false;
  std::size_t batchLine = 0;  // the line of a batch being converted; 0 outside a batch
  // Views of the arguments or of the batch line's words, which outlive the conversion.
  std::vector<std::string_view> positional;
};

enum class OptionId {
  Digits,
  AutoPrefix,
  NoAutoPrefix,
  FromPrefix,
  ToPrefix,
  NullLevels,
  Quantity,
  Json,
  All,
  Batch,
  List,
  Systems,
  Help,
  Version
};

// ParseArguments takes the number of values and the batch rule from this table, so a new option
// needs a row here and a case in its switch.
struct OptionDef {
  std::string_view name;
  OptionId id;
  int values;         // how many values follow
  bool onBatchLines;  // allowed on a line of a batch
};

constexpr OptionDef kOptions[] = {
    {"--digits", OptionId::Digits, 1, true},
    {"--auto-prefix", OptionId::AutoPrefix, 0, true},
    {"--no-auto-prefix", OptionId::NoAutoPrefix, 0, true},
    {"--from-prefix", OptionId::FromPrefix, 1, true},
    {"--to-prefix", OptionId::ToPrefix, 1, true},
    {"--null-levels", OptionId::NullLevels, 2, true},
    {"--quantity", OptionId::Quantity, 1, true},
    {"--json", OptionId::Json, 0, true},
    {"--all", OptionId::All, 0, false},
    {"--batch", OptionId::Batch, 0, false},
    {"--list", OptionId::List, 0, false},
    {"--systems", OptionId::Systems, 0, false},
    {"--help", OptionId::Help, 0, false},
    {"-h", OptionId::Help, 0, false},
    {"--version", OptionId::Version, 0, false},
};

// A word that starts with "-" and then a digit or a separator is a negative
// value, not an option.
bool LooksLikeNegativeNumber(std::string_view s) {
  // "-5", "-.5" and "-,5" are values; "-" alone and "-h" are not.
  return s.size() >= 2 && s[0] == '-' && ((s[1] >= '0' && s[1] <= '9') || s[1] == '.' || s[1] == ',');
}

// Reads the options and positional arguments into `o` (which may hold the
// defaults of a batch). False with `error` set for a bad one.
bool ParseArguments(const std::vector<std::string>& args, Options& o, bool batchLine, Language lang,
                    std::string& error) {
  bool onlyPositional = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (onlyPositional || a.size() < 2 || a[0] != '-' || LooksLikeNegativeNumber(a)) {
      o.positional.push_back(a);
      continue;
    }
    if (a == "--") {
      onlyPositional = true;
      continue;
    }
    const std::size_t eq = a.rfind("--", 0) == 0 ? a.find('=') : std::string::npos;
    const std::string_view name = std::string_view(a).substr(0, eq);
    const OptionDef* def = nullptr;
    for (const OptionDef& s : kOptions) {
      if (s.name == name) def = &s;
    }
    if (def == nullptr) {
      error = Say(lang, Text::UnknownOption, {Quote(lang, a)});
      return false;
    }
    if (batchLine && !def->onBatchLines) {
      error = Say(lang, Text::NotInBatch, {name});
      return false;
    }
    std::vector<std::string> values;
    if (def->id == OptionId::Batch && eq != std::string::npos) {
      // --batch=FILE: the file --batch otherwise finds among the positional arguments.
      o.batch = true;
      o.positional.push_back(std::string_view(a).substr(eq + 1));
      continue;
    }
    if (eq != std::string::npos) {
      if (def->values == 0) {
        error = Say(lang, Text::TakesNoValue, {name});
        return false;
      }
      const std::string inline_ = a.substr(eq + 1);
      if (def->values == 1) {
        values.push_back(inline_);
      } else {
        // Two values after "=" are written as one word with a blank between.
        std::istringstream words(inline_);
        for (std::string w; words >> w;) values.push_back(w);
        if (values.size() != 2) {
          error = Say(lang, Text::MissingValue, {name});
          return false;
        }
      }
    } else {
      if (def->values > 0 && i + static_cast<std::size_t>(def->values) >= args.size()) {
        error = Say(lang, Text::MissingValue, {name});
        return false;
      }
      for (int k = 0; k < def->values; ++k) values.push_back(args[++i]);
    }
    switch (def->id) {
      case OptionId::Digits: {
        const std::string& v = values[0];
        int n = 0;
        const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
        if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 1 || n > 10) {
          error = Say(lang, Text::Digits, {Quote(lang, v)});
          return false;
        }
        o.digits = n;
        break;
      }
      case OptionId::AutoPrefix:
        o.autoPrefix = true;
        break;
      case OptionId::NoAutoPrefix:
        o.autoPrefix = false;
        break;
      case OptionId::FromPrefix:
      case OptionId::ToPrefix: {
        const std::optional<int> p = reader::ReadPrefix(values[0]);
        if (!p) {
          error = Say(lang, Text::UnknownPrefix, {Quote(lang, values[0])});
          return false;
        }
        (def->id == OptionId::FromPrefix ? o.fromPrefix : o.toPrefix) = *p;
        break;
      }
      case OptionId::NullLevels: {
        double levels[2] = {1.0, 1.0};
        for (int k = 0; k < 2; ++k) {
          const StrictNumber n = ReadStrictNumber(values[static_cast<std::size_t>(k)]);
          if (!n.Ok()) {
            error = Say(lang, Text::BadNullLevel, {Quote(lang, values[static_cast<std::size_t>(k)])});
            return false;
          }
          levels[k] = n.value;
        }
        o.nullLevel1 = levels[0];
        o.nullLevel2 = levels[1];
        break;
      }
      case OptionId::Quantity:
        o.quantity = values[0];
        break;
      case OptionId::Json:
        o.json = true;
        break;
      case OptionId::All:
        o.all = true;
        break;
      case OptionId::Batch:
        o.batch = true;
        break;
      case OptionId::List:
        o.action = Action::List;
        break;
      case OptionId::Systems:
        o.action = Action::Systems;
        break;
      case OptionId::Help:
        o.action = Action::Help;
        return true;
      case OptionId::Version:
        o.action = Action::Version;
        return true;
    }
  }
  return true;
}

enum class Status { Ok, Warning, Failed };

// The catalogue, its name index and the names already resolved: a batch of a
// million lines of one pair looks the pair up once.
class Session {
 public:
  explicit Session(Language lang) : lang_(lang) {}
  // A copy would keep an index and cached candidates that point into the catalogue of the first
  // session.
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // One conversion VALUE FROM TO: the output line (without its line break)
  // into `line`, what it has to say into `messages`.
  Status Convert(const Options& o, std::string& line, std::vector<Message>& messages);
  // --all VALUE FROM: every line into `out`, what it has to say into `messages`.
  Status All(const Options& o, std::string& out, std::vector<Message>& messages);

 private:
  struct Resolved {
    std::string error;  // empty: resolved
    std::string note;   // the everyday reading taken of an ambiguous name, and the others
    const QuantityEntry* quantity = nullptr;
    NameCandidate from;
    NameCandidate to;
  };
  // VALUE FROM TO, or a VALUE that carries its measure ("5km", "5'11\"") and TO.
  // The texts are the arguments' own where they stand alone (a batch line
  // then copies no name), the pieces of a VALUE that carries its measure
  // otherwise.
  struct Typed {
    std::string_view value;
    std::string_view from;
    std::string_view to;
    std::vector<reader::Part> parts;  // two or more: a sum of parts
    std::string glued[2];             // VALUE and FROM cut from a VALUE with its measure
  };

  const Resolved& ResolvePair(const Options& o, std::string_view from, std::string_view to);
  Resolved ResolveOne(const Options& o, std::string_view from);
  const QuantityEntry* Within(const Options& o, std::string& error) const;
  std::string Unknown(std::string_view name, const QuantityEntry* within) const;
  std::string Candidate(const NameCandidate& c) const;
  std::string Named(const NameCandidate& c) const;
  std::string Ambiguous(std::string_view name, const NameCandidates& candidates) const;
  // Takes the reading of a name by the ambiguity rule: false with `error` set
  // when none can be taken; a note when the everyday one was.
  bool Take(std::string_view name, const reader::NameReading& reading, const QuantityEntry* within,
            NameCandidate& taken, std::string& error, std::string& note) const;
  // A sum of parts and TO: their one reading.
  Resolved ResolveParts(const Options& o, const Typed& typed, reader::ValueReading& value);
  // The prefix a side converts with: glued to its name or given as an option.
  bool SidePrefix(const NameCandidate& side, const std::optional<int>& option, std::string_view name,
                  int& prefix, std::string& error) const;
  Status Finish(const Options& o, const ConversionContext& context, const MeasureEntry& target, double x,
                bool autoPrefix, std::string& line, WarningCode& warning) const;

  Language lang_;
  Catalogue catalogue_ = Catalogue::BuiltIn();
  reader::NameReader names_{catalogue_};
  const MeasureNameIndex& index_ = names_.Index();
  // The pairs read last: a batch of many distinct pairs keeps those it
  // repeats instead of starting again from nothing, and the pair used
  // longest ago makes room. Its records are kept and written over, so that
  // a batch of pairs it has not seen allocates no more once it is full.
  static constexpr std::size_t kCachedPairs = 4096;
  static constexpr std::uint32_t kNoPair = UINT32_MAX;
  struct Cached {
    std::string key;
    std::uint32_t hash = 0;
    Resolved resolved;
  };
  // The order of use, apart from the records: a batch of new pairs moves
  // three records a line in it, and these stay in the fastest cache.
  struct Link {
    std::uint32_t newer = kNoPair;
    std::uint32_t older = kNoPair;
  };
  // A slot holds the key's hash beside its record, so that a lookup only
  // reads the records whose hash is the key's.
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t record = 0;  // the record's index plus one, 0 free
  };
  void Unlink(std::uint32_t i);
  void MakeNewest(std::uint32_t i);
  // The slot of the record of `key`, or the free slot where it would go.
  std::size_t Find(std::string_view key, std::uint32_t hash) const;
  // The free slot where a key of `hash` not in the table would go.
  std::size_t FreeSlot(std::uint32_t hash) const;
  // The slot that holds record `i` of `hash`.
  std::size_t SlotOf(std::uint32_t i, std::uint32_t hash) const;
  void EraseSlot(std::size_t slot);
  // A record may move as others are added: what ResolvePair returns is read
  // before the next pair is.
  std::vector<Cached> cached_;
  std::vector<Link> links_;
  // Open addressing by the key's hash. At least twice as many slots as
  // records keeps the runs short.
  std::vector<Slot> slots_;
  std::uint32_t newest_ = kNoPair;
  std::uint32_t oldest_ = kNoPair;
  std::string key_;  // the key being looked up
  Resolved named_;   // two catalogue names read at once, never in the table
};

std::size_t Session::Find(std::string_view key, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  for (; slots_[slot].record != 0; slot = (slot + 1) & mask) {
    if (slots_[slot].hash == hash && cached_[slots_[slot].record - 1].key == key) break;
  }
  return slot;
}

std::size_t Session::FreeSlot(std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  while (slots_[slot].record != 0) slot = (slot + 1) & mask;
  return slot;
}

std::size_t Session::SlotOf(std::uint32_t i, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  while (slots_[slot].record != i + 1) slot = (slot + 1) & mask;
  return slot;
}

void Session::EraseSlot(std::size_t slot) {
  // Linear probing without tombstones: the records after the freed slot in
  // its run move back where a lookup from their own slot still finds them.
  const std::size_t mask = slots_.size() - 1;
  std::size_t hole = slot;
  slots_[hole] = {};
  for (std::size_t next = (hole + 1) & mask; slots_[next].record != 0; next = (next + 1) & mask) {
    const std::size_t home = slots_[next].hash & mask;
    // Whether `home` lies cyclically in (hole, next]: then the record stays.
    const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (stays) continue;
    slots_[hole] = slots_[next];
    slots_[next] = {};
    hole = next;
  }
}

void Session::Unlink(std::uint32_t i) {
  Link& c = links_[i];
  (c.newer == kNoPair ? newest_ : links_[c.newer].older) = c.older;
  (c.older == kNoPair ? oldest_ : links_[c.older].newer) = c.newer;
  c.newer = c.older = kNoPair;
}

void Session::MakeNewest(std::uint32_t i) {
  Link& c = links_[i];
  c.newer = kNoPair;
  c.older = newest_;
  (newest_ == kNoPair ? oldest_ : links_[newest_].newer) = i;
  newest_ = i;
}

const QuantityEntry* Session::Within(const Options& o, std::string& error) const {
  if (!o.quantity) return nullptr;
  const QuantityEntry* q = index_.FindQuantity(*o.quantity);
  if (q == nullptr) {
    std::string names;
    for (const QuantityEntry& entry : catalogue_.quantities) {
      if (!names.empty()) names += ' ';
      names += Quote(lang_, ShownName(lang_, entry));
    }
    error = Say(lang_, Text::UnknownQuantity, {Quote(lang_, *o.quantity), names});
  }
  return q;
}

std::string Session::Unknown(std::string_view name, const QuantityEntry* within) const {
  std::string message = Say(lang_, Text::UnknownMeasure, {Quote(lang_, name)});
  if (within != nullptr) message += Say(lang_, Text::InQuantity, {Quote(lang_, ShownName(lang_, *within))});
  // A name typed in Latin letters in an English session is offered no Russian names.
  const bool latinOnly = lang_ == Language::English && !reader::HasCyrillic(name);
  std::string list;
  for (const NameSuggestion& s : index_.Suggest(name, within)) {
    if (latinOnly && reader::HasCyrillic(s.text)) continue;
    if (!list.empty()) list += ", ";
    list += Quote(lang_, s.text);
  }
  if (!list.empty()) message += Say(lang_, Text::Suggestions, {list});
  message += Say(lang_, Text::SeeList);
  return message;
}

std::string Session::Candidate(const NameCandidate& c) const {
  // The names as this session shows them, which it also reads back.
  std::string text = Quote(lang_, ShownName(lang_, *c.quantity, *c.measure));
  if (c.prefix != kNoPrefix) text += Say(lang_, Text::WithPrefix, {PrefixLabel(lang_, c.prefix)});
  return text + " (" + ShownName(lang_, *c.quantity) + ")";
}

std::string Session::Ambiguous(std::string_view name, const NameCandidates& candidates) const {
  std::string list;
  for (const NameCandidate& c : candidates) {
    if (!list.empty()) list += ", ";
    list += Candidate(c);
  }
  return Say(lang_, Text::Ambiguous, {Quote(lang_, name), list});
}

std::string Session::Named(const NameCandidate& c) const {
  std::string text = Quote(lang_, c.measure->name);
  // The key to type is the Russian name; an English reader also gets its English one.
  if (const std::string_view english = EnglishMeasureName(c.quantity->name, c.measure->name);
      lang_ == Language::English && !english.empty()) {
    text += " (" + std::string(english) + ")";
  }
  if (c.prefix != kNoPrefix) text += Say(lang_, Text::WithPrefix, {PrefixLabel(lang_, c.prefix)});
  return text;
}

bool Session::Take(std::string_view name, const reader::NameReading& reading, const QuantityEntry* within,
                   NameCandidate& taken, std::string& error, std::string& note) const {
  switch (reading.pick) {
    case reader::Pick::Unknown:
      error = Unknown(name, within);
      return false;
    case reader::Pick::Ambiguous:
      error = Ambiguous(name, reading.candidates);
      return false;
    case reader::Pick::Everyday: {
      std::string others;
      for (std::size_t i = 1; i < reading.candidates.size(); ++i) {
        if (!others.empty()) others += ", ";
        others += Named(reading.candidates[i]);
      }
      if (!note.empty()) note += '\n';
      note += Say(lang_, Text::ReadAs, {Quote(lang_, name), Named(reading.candidates.front()), others});
      break;
    }
    case reader::Pick::Unique:
      break;
  }
  taken = reading.candidates.front();
  return true;
}

const Session::Resolved& Session::ResolvePair(const Options& o, std::string_view from, std::string_view to) {
  // Two names of the catalogue, each its one measure's, in one quantity: a
  // look into the constant name tables each says all there is to say, and
  // there is nothing to keep. A batch over the catalogue's own names needs
  // no table of pairs, however seldom its pairs repeat.
  if (!o.quantity) {
    if (const NameCandidate f = index_.UniqueName(from); f.measure != nullptr) {
      if (const NameCandidate t = index_.UniqueName(to); t.measure != nullptr && t.quantity == f.quantity) {
        named_.quantity = f.quantity;
        named_.from = f;
        named_.to = t;
        return named_;
      }
    }
  }
  std::string& key = key_;
  key.clear();
  key += o.quantity ? *o.quantity : std::string();
  key += '\x1f';
  key += o.quantity ? "q" : "";
  key += '\x1f';
  key += from;
  key += '\x1f';
  key += to;
  if (slots_.empty()) slots_.assign(16, {});
  const std::uint32_t hash = names::HashText(key);
  if (const std::size_t slot = Find(key, hash); slots_[slot].record != 0) {
    const std::uint32_t hit = slots_[slot].record - 1;
    if (hit != newest_) {
      Unlink(hit);
      MakeNewest(hit);
    }
    return cached_[hit].resolved;
  }

  Resolved out;
  const QuantityEntry* within = Within(o, out.error);
  if (out.error.empty()) {
    const reader::PairReadings pairs = names_.ReadPair(from, to, within);
    if (pairs.empty()) {
      const reader::NameReading rf = names_.Read(from, within);
      const reader::NameReading rt = names_.Read(to, within);
      if (rf.pick == reader::Pick::Unknown) {
        out.error = Unknown(from, within);
      } else if (rt.pick == reader::Pick::Unknown) {
        out.error = Unknown(to, within);
      } else {
        out.error = Say(lang_, Text::DifferentQuantities,
                        {Quote(lang_, from), Quote(lang_, to),
                         Quote(lang_, ShownName(lang_, *rf.candidates.front().quantity)),
                         Quote(lang_, ShownName(lang_, *rt.candidates.front().quantity))});
      }
    } else if (pairs.size() > 1) {
      std::string list;
      for (const reader::PairReading& p : pairs) {
        if (!list.empty()) list += ' ';
        list += Quote(lang_, ShownName(lang_, *p.quantity));
      }
      out.error = Say(lang_, Text::SeveralQuantities, {Quote(lang_, from), Quote(lang_, to), list});
    } else {
      out.quantity = pairs.front().quantity;
      if (!Take(from, pairs.front().from, within, out.from, out.error, out.note) ||
          !Take(to, pairs.front().to, within, out.to, out.error, out.note)) {
        out.note.clear();
      }
    }
  }
  // A batch of distinct names must not grow without bound: the pair used
  // longest ago goes.
  std::uint32_t i = oldest_;
  if (cached_.size() < kCachedPairs) {
    i = static_cast<std::uint32_t>(cached_.size());
    cached_.emplace_back();
    links_.emplace_back();
  } else {
    EraseSlot(SlotOf(i, cached_[i].hash));
    Unlink(i);
  }
  // The table grows with the records (a one-shot run keeps one), to twice
  // their most.
  if (cached_.size() * 2 > slots_.size()) {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& k : old) {
      if (k.record != 0) slots_[FreeSlot(k.hash)] = k;
    }
  }
  Cached& c = cached_[i];
  c.key.assign(key);
  c.hash = hash;
  c.resolved = std::move(out);
  MakeNewest(i);
  slots_[FreeSlot(hash)] = {hash, i + 1};
  return c.resolved;
}

Session::Resolved Session::ResolveOne(const Options& o, std::string_view from) {
  Resolved out;
  const QuantityEntry* within = Within(o, out.error);
  if (!out.error.empty()) return out;
  if (Take(from, names_.Read(from, within), within, out.from, out.error, out.note))
    out.quantity = out.from.quantity;
  return out;
}

Session::Resolved Session::ResolveParts(const Options& o, const Typed& typed, reader::ValueReading& value) {
  Resolved out;
  const QuantityEntry* within = Within(o, out.error);
  if (!out.error.empty()) return out;
  // The parts' quantities in which TO reads as well.
  for (const reader::PartsReading& r :
       reader::ReadParts(names_, typed.parts, reader::CommaRule::Decimal, false, within)) {
    Resolved here;
    if (!Take(typed.to, names_.Read(typed.to, r.quantity), r.quantity, here.to, here.error, here.note))
      continue;
    if (out.quantity != nullptr) {
      out.error = Say(lang_, Text::SeveralQuantities,
                      {Quote(lang_, typed.value), Quote(lang_, typed.to),
                       Quote(lang_, ShownName(lang_, *out.quantity)) + ' ' +
                           Quote(lang_, ShownName(lang_, *r.quantity))});
      return out;
    }
    out = std::move(here);
    out.quantity = r.quantity;
    out.from = r.measure;
    value = r.value;
  }
  if (out.quantity == nullptr) out.error = Say(lang_, Text::ValueMalformed, {Quote(lang_, typed.value)});
  return out;
}

bool Session::SidePrefix(const NameCandidate& side, const std::optional<int>& option, std::string_view name,
                         int& prefix, std::string& error) const {
  prefix = kNoPrefix;
  if (side.prefix != kNoPrefix) {
    if (option) {
      error = Say(lang_, Text::PrefixTwice, {Quote(lang_, name)});
      return false;
    }
    prefix = side.prefix;
  } else if (option) {
    if (side.measure->prefixable == 0 && *option != kNoPrefix) {
      error = Say(lang_, Text::NoPrefixes, {Quote(lang_, ShownName(lang_, *side.quantity, *side.measure))});
      return false;
    }
    prefix = *option;
  }
  return true;
}

// Reads VALUE strictly; false with `error` set.
bool ReadValue(Language lang, std::string_view text, double& x, std::string& error) {
  // "," stays the decimal separator: "1,000" is 1.
  if (const std::vector<reader::ValueReading> v = reader::ReadValue(text); !v.empty()) {
    x = v.front().value;
    return true;
  }
  const StrictNumber n = ReadStrictNumber(text);
  switch (n.error) {
    case StrictNumberError::None:
      x = n.value;
      return true;
    case StrictNumberError::Empty:
      error = Say(lang, Text::ValueEmpty);
      break;
    case StrictNumberError::Malformed:
      error = Say(lang, Text::ValueMalformed, {Quote(lang, text)});
      break;
    case StrictNumberError::OutOfRange:
      error = Say(lang, Text::ValueOutOfRange, {Quote(lang, text)});
      break;
  }
  return false;
}

std::string Json(const nlohmann::ordered_json& object) {
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Status Session::Finish(const Options& o, const ConversionContext& context, const MeasureEntry& target,
                       double x, bool autoPrefix, std::string& line, WarningCode& warning) const {
  line.clear();
  const ConversionOutcome result = ConvertNumber(context, x);
  warning = result.warning;
  // The result at full precision, in the measure and prefix of the text: for
  // --json, and for a text without a digit, which can be no finite number.
  std::optional<double> number;
  if (o.json || (!result.text.empty() && result.text.find_first_of("0123456789") == std::string::npos)) {
    ConversionContext exact = context;
    exact.lowerPrefix = result.targetPrefix;
    WarningState ignored;
    number = ConvertValue(exact, x, ignored);
  }
  // A finite value whose result overflows has no number to print: a script
  // must not read the text of infinity as one. --json still says what it
  // is, with no number and the warning of the overflow.
  const bool overflow = !result.text.empty() && number && !std::isfinite(*number);
  if (overflow && !o.json) return Status::Failed;
  const std::string_view symbol = target.prefixable != 0
                                      ? Prefixes()[static_cast<std::size_t>(result.targetPrefix)].symbol
                                      : std::string_view();
  if (o.json) {
    nlohmann::ordered_json object;
    if (o.batchLine != 0) object["line"] = o.batchLine;
    object["text"] = result.text;
    if (!result.text.empty() && number && !overflow) {
      object["number"] = *number;
    } else {
      object["number"] = nullptr;
    }
    // The keys as the catalogue holds them, and the names a reader reads.
    object["measure"] = target.name;
    object["quantity"] = context.quantity->name;
    object["measureName"] = ShownName(lang_, *context.quantity, target);
    object["quantityName"] = ShownName(lang_, *context.quantity);
    object["prefix"] = symbol;
    object["warning"] = static_cast<int>(result.warning);
    object["warningText"] = WarningLine(lang_, result.warning);
    line = Json(object);
  } else {
    line = reader::ReadableNumber(result.text);
    // The JSON "prefix" stays the catalogue's symbol, a key like "measure";
    // the text a reader reads is in the session's language.
    if (autoPrefix && !symbol.empty()) {
      line += ' ';
      line += lang_ == Language::Russian ? symbol : InternationalPrefixSymbol(result.targetPrefix);
    }
  }
  if (overflow) return Status::Failed;
  return result.warning == WarningCode::None ? Status::Ok : Status::Warning;
}

ConversionContext MakeContext(const Options& o, const QuantityEntry& q, const MeasureEntry& from,
                              int fromPrefix, const MeasureEntry& to, int toPrefix, bool autoPrefix) {
  return reader::MakeContext(q, from, fromPrefix, to, toPrefix,
                             {o.digits, autoPrefix, o.nullLevel1, o.nullLevel2});
}

Status Session::Convert(const Options& o, std::string& line, std::vector<Message>& messages) {
  line.clear();
  std::string message;
  auto fail = [&] {
    messages.push_back({Severity::Error, std::move(message)});
    return Status::Failed;
  };
  Typed typed;
  if (o.positional.size() == 3) {
    typed.value = o.positional[0];
    typed.from = o.positional[1];
    typed.to = o.positional[2];
  } else {
    // The value carries its measure: "5km", "5'11\"", "1 h 30 min".
    typed.value = o.positional[0];
    typed.to = o.positional[1];
    const std::vector<reader::Shape> shapes = reader::Shapes(reader::Tokenize(typed.value));
    if (shapes.empty() || !shapes.back().to.empty()) {
      message = Say(lang_, Text::ThreeArguments);
      return fail();
    }
    typed.parts = shapes.back().parts;
    if (typed.parts.size() == 1) {
      typed.glued[0] = typed.parts[0].value;
      typed.glued[1] = typed.parts[0].name;
      typed.value = typed.glued[0];
      typed.parts.clear();
    }
    typed.from = typed.glued[1];
  }
  const std::string_view value = typed.value;
  const std::string_view fromName = typed.from;
  const std::string_view toName = typed.to;
  reader::ValueReading sum;
  Resolved parts;
  if (!typed.parts.empty()) parts = ResolveParts(o, typed, sum);
  const Resolved& pair = typed.parts.empty() ? ResolvePair(o, fromName, toName) : parts;
  if (!pair.error.empty()) {
    message = pair.error;
    return fail();
  }
  int fromPrefix = kNoPrefix;
  int toPrefix = kNoPrefix;
  if (!SidePrefix(pair.from, o.fromPrefix, typed.parts.empty() ? fromName : value, fromPrefix, message) ||
      !SidePrefix(pair.to, o.toPrefix, toName, toPrefix, message)) {
    return fail();
  }
  double x = sum.value;
  if (typed.parts.empty() && !ReadValue(lang_, value, x, message)) return fail();
  // A target prefix given by hand is kept: no automatic choice.
  const bool autoPrefix = o.autoPrefix && !o.toPrefix && pair.to.prefix == kNoPrefix;
  const ConversionContext context =
      MakeContext(o, *pair.quantity, *pair.from.measure, fromPrefix, *pair.to.measure, toPrefix, autoPrefix);
  WarningCode warning = WarningCode::None;
  const Status status = Finish(o, context, *pair.to.measure, x, autoPrefix, line, warning);
  if (status == Status::Failed) {
    message = Say(lang_, Text::ResultOutOfRange, {Quote(lang_, value), Quote(lang_, toName)});
    return fail();
  }
  if (!pair.note.empty()) messages.push_back({Severity::Note, pair.note});
  if (warning != WarningCode::None) messages.push_back({Severity::Warning, WarningLine(lang_, warning)});
  return status;
}

Status Session::All(const Options& o, std::string& out, std::vector<Message>& messages) {
  std::string message;
  auto fail = [&] {
    messages.push_back({Severity::Error, std::move(message)});
    return Status::Failed;
  };
  const std::string_view value = o.positional[0];
  const std::string_view fromName = o.positional[1];
  if (o.toPrefix) {
    message = Say(lang_, Text::AllWithToPrefix);
    return fail();
  }
  const Resolved from = ResolveOne(o, fromName);
  if (!from.error.empty()) {
    message = from.error;
    return fail();
  }
  int fromPrefix = kNoPrefix;
  if (!SidePrefix(from.from, o.fromPrefix, fromName, fromPrefix, message)) return fail();
  double x = 0.0;
  if (!ReadValue(lang_, value, x, message)) return fail();
  std::vector<WarningCode> warnings;  // each once, in the order raised
  std::vector<std::string> overflows;
  if (!from.note.empty()) messages.push_back({Severity::Note, from.note});
  std::string line;
  for (const UsableMeasure& u : catalogue_.UsableMeasures(*from.quantity)) {
    const MeasureEntry& target = *Catalogue::FindMeasure(*from.quantity, u.name);
    const ConversionContext context =
        MakeContext(o, *from.quantity, *from.from.measure, fromPrefix, target, kNoPrefix, o.autoPrefix);
    WarningCode warning = WarningCode::None;
    const Status status = Finish(o, context, target, x, o.autoPrefix, line, warning);
    if (status == Status::Failed) {
      // The measure keeps its line, with no value; in JSON, an error object naming it.
      overflows.push_back(Say(lang_, Text::ResultOutOfRange,
                              {Quote(lang_, value), Quote(lang_, ShownName(lang_, *from.quantity, target))}));
      if (o.json) {
        nlohmann::ordered_json object;
        object["measure"] = target.name;
        object["measureName"] = ShownName(lang_, *from.quantity, target);
        object["error"] = overflows.back();
        line = Json(object);
      }
    } else if (status == Status::Warning &&
               std::find(warnings.begin(), warnings.end(), warning) == warnings.end()) {
      warnings.push_back(warning);
    }
    if (!o.json) (out += ShownName(lang_, *from.quantity, target)) += '\t';
    out += line;
    out += '\n';
  }
  for (WarningCode w : warnings) messages.push_back({Severity::Warning, WarningLine(lang_, w)});
  for (std::string& m : overflows) messages.push_back({Severity::Error, std::move(m)});
  return !overflows.empty() ? Status::Failed : !warnings.empty() ? Status::Warning : Status::Ok;
}

constexpr std::string_view kWhere = "measure-cli: ";

}  // namespace

bool IsBatch(const std::vector<std::string>& args) {
  for (const std::string& a : args) {
    if (a == "--") break;
    if (a == "--batch" || a.rfind("--batch=", 0) == 0) return true;
  }
  return false;
}

namespace {

// Whether the words ask for JSON, read before their options are: a failure
// to read them is then said as JSON too.
bool AsksForJson(const std::vector<std::string>& words) {
  for (const std::string& w : words) {
    if (w == "--") break;
    if (w == "--json") return true;
  }
  return false;
}

int RunBatch(const Options& base, std::istream& in, std::ostream& out, std::ostream& err, Language lang) {
  auto fail = [&](const std::string& message) {
    if (base.json) out << ErrorObject(0, message) << '\n';
    Complain(err, kWhere, Severity::Error, message);
    return kUsageError;
  };
  std::ifstream file;
  std::istream* source = &in;
  std::string sourceName = "-";
  if (base.positional.size() > 1) return fail(Say(lang, Text::BatchArguments));
  if (base.positional.size() == 1 && base.positional[0] != "-") {
    sourceName = std::string(base.positional[0]);
    file.open(sourceName, std::ios::binary);
    if (!file) return fail(Say(lang, Text::CannotOpen, {QuoteWhole(lang, sourceName), std::strerror(errno)}));
    source = &file;
  }
  Options defaults = base;
  defaults.batch = false;
  defaults.positional.clear();

  Session session(lang);
  LineReader reader(*source, kMaxBatchLine, &out);
  bool failed = false;
  bool warned = false;
  std::string_view raw;
  std::vector<std::string> words;
  Options o;
  std::string line;
  std::string message;
  std::vector<Message> messages;
  std::string where;
  for (std::size_t number = 1;; ++number) {
    const LineReader::Result read = reader.Next(raw);
    if (read == LineReader::Result::End) break;
    if (read == LineReader::Result::ReadError) {
      return fail(Say(lang, Text::CannotRead, {QuoteWhole(lang, sourceName)}));
    }
    Status status = Status::Failed;
    bool json = defaults.json;
    line.clear();
    message.clear();
    messages.clear();
    SplitError split = SplitError::None;
    if (read == LineReader::Result::TooLong) {
      message = Say(lang, Text::LineTooLong, {std::to_string(kMaxBatchLine / 1024)});
    } else {
      if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
      if (!SplitWords(raw, words, split)) {
        message = Say(lang, split == SplitError::UnclosedSingleQuote   ? Text::UnclosedSingleQuote
                            : split == SplitError::UnclosedDoubleQuote ? Text::UnclosedDoubleQuote
                                                                       : Text::TrailingBackslash);
      } else if (words.empty()) {
        continue;  // a blank line or a comment
      } else {
        json = json || AsksForJson(words);
        o = defaults;  // keeps the room of the last line's positional arguments
        o.batchLine = number;
        if (!ParseArguments(words, o, true, lang, message)) {
          // message set
        } else if (o.positional.size() != 3 && o.positional.size() != 2) {
          message = Say(lang, Text::ThreeArguments);
        } else {
          status = session.Convert(o, line, messages);
        }
      }
    }
    if (!message.empty()) messages.push_back({Severity::Error, std::move(message)});
    // JSON Lines stay valid: a failed line is an object too, an overflow's
    // the result object that says so.
    if (status == Status::Failed && (!json || line.empty())) {
      line = json ? ErrorObject(number, ErrorText(messages)) : std::string();
    }
    failed = failed || status == Status::Failed;
    warned = warned || status == Status::Warning;
    line += '\n';
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    if (!messages.empty()) {
      where = std::to_string(number) + ": ";
      Complain(err, where, messages);
    }
    if (!out) return kWriteError;
    if (read == LineReader::Result::TooLong) break;
  }
  return failed ? kUsageError : warned ? kWarning : kOk;
}

int RunOnce(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
            Language lang) {
  Options o;
  std::string error;
  const bool json = AsksForJson(args);
  auto fail = [&](const std::string& message) {
    if (json) out << ErrorObject(0, message) << '\n';
    Complain(err, kWhere, Severity::Error, message);
    return kUsageError;
  };
  if (!ParseArguments(args, o, false, lang, error)) return fail(error);
  switch (o.action) {
    case Action::Help:
      out << HelpText(lang);
      return kOk;
    case Action::Version:
      out << "measure-cli " MEASURE_CLI_VERSION "\n";
      return kOk;
    case Action::List:
    case Action::Systems: {
      Catalogue catalogue = Catalogue::BuiltIn();
      catalogue.AppendPrefixList();
      if (o.action == Action::List) {
        WriteList(catalogue, o.json, out);
      } else {
        WriteSystems(catalogue, o.json, out);
      }
      return kOk;
    }
    case Action::Convert:
      break;
  }
  if (o.batch) {
    if (o.all) return fail(Say(lang, Text::NotInBatch, {"--all"}));
    return RunBatch(o, in, out, err, lang);
  }
  Session session(lang);
  std::string text;
  std::vector<Message> messages;
  Status status = Status::Failed;
  if (o.all) {
    if (o.positional.size() != 2) return fail(Say(lang, Text::TwoArguments));
    status = session.All(o, text, messages);
  } else {
    if (o.positional.size() != 3 && o.positional.size() != 2) return fail(Say(lang, Text::ThreeArguments));
    status = session.Convert(o, text, messages);
    // A failed conversion has a line only in --json: the overflow's.
    if (status != Status::Failed || !text.empty()) text += '\n';
  }
  // A failed --all still prints the lines of the measures it could convert.
  if (status == Status::Failed && text.empty() && json) text = ErrorObject(0, ErrorText(messages)) + '\n';
  out << text;
  Complain(err, kWhere, messages);
  return status == Status::Failed ? kUsageError : status == Status::Warning ? kWarning : kOk;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        Language language) {
  int status = RunOnce(args, in, out, err, language);
  out.flush();
  if (!out) {
    Complain(err, kWhere, Severity::Error, Say(language, Text::WriteError));
    status = kWriteError;
  }
  return status;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The input is empty, so --batch without a file ends at once with no lines.
  std::istringstream none;
  return Run(args, none, out, err, Language::Russian);
}

}  // namespace measure::cli
