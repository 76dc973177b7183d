// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/listing.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "catalogue/english.h"
#include "text/matching.h"

namespace measure::cli {

namespace {

std::string Shortest(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// A descriptive text of the catalogue: its " " for "none" is an empty field.
std::string_view Field(std::string_view text) {
  return text == " " ? std::string_view() : std::string_view(text);
}

void WriteObject(const nlohmann::ordered_json& object, std::ostream& out) {
  out << object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace

void WriteList(const Catalogue& catalogue, bool json, std::ostream& out) {
  if (!json) {
    out << "quantity\tposition\tname\tabbreviation\tintlName\tintlAbbreviation\tsystems\tfactor\toffset\tpref"
           "ixable\tenglishQuantity\tenglishName\n";
  }
  for (const QuantityEntry& q : catalogue.quantities) {
    int position = 0;
    for (const MeasureEntry& m : q.measures) {
      if (json) {
        // Names as the catalogue holds them, trailing blanks included: they are keys.
        nlohmann::ordered_json object;
        object["quantity"] = q.name;
        object["position"] = position++;
        object["name"] = std::string(m.name);
        object["abbreviation"] = Field(m.abbreviation);
        object["intlName"] = Field(m.intlName);
        object["intlAbbreviation"] = Field(m.intlAbbreviation);
        object["systems"] = m.systems;
        object["factor"] = m.factor;
        object["offset"] = m.offset;
        object["prefixable"] = m.prefixable != 0;
        object["description"] = Field(m.description);
        object["englishQuantity"] = EnglishQuantityName(q.name);
        object["englishName"] = EnglishMeasureName(q.name, m.name);
        object["englishDescription"] = EnglishMeasureDescription(q.name, m.name);
        WriteObject(object, out);
        continue;
      }
      out << q.name << '\t' << position++ << '\t' << m.name << '\t' << Field(m.abbreviation) << '\t'
          << Field(m.intlName) << '\t' << Field(m.intlAbbreviation) << '\t' << m.systems << '\t'
          << Shortest(m.factor) << '\t' << Shortest(m.offset) << '\t' << m.prefixable << '\t'
          << EnglishQuantityName(q.name) << '\t' << EnglishMeasureName(q.name, m.name) << '\n';
    }
  }
}

void WriteSystems(const Catalogue& catalogue, bool json, std::ostream& out) {
  if (!json) out << "row\tletter\tname\tdescriptionLength\tenglishName\n";
  int row = 0;
  for (const SystemEntry& s : catalogue.systems) {
    if (json) {
      nlohmann::ordered_json object;
      object["row"] = row++;
      object["letter"] = std::string(1, s.letter);
      object["name"] = s.name;
      object["description"] = s.description;
      object["englishName"] = EnglishSystemName(s.name);
      object["englishDescription"] = EnglishSystemDescription(s.name);
      WriteObject(object, out);
      continue;
    }
    out << row++ << '\t' << s.letter << '\t' << s.name << '\t' << CountCodePoints(s.description) << '\t'
        << EnglishSystemName(s.name) << '\n';
  }
}

}  // namespace measure::cli
