// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/name_lookup.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/english.h"
#include "catalogue/everyday.h"
#include "text/matching.h"

namespace measure {
namespace {

class NameLookupTest : public ::testing::Test {
 protected:
  Catalogue catalogue_ = Catalogue::BuiltIn();
  MeasureNameIndex index_{catalogue_};

  const QuantityEntry& Quantity(const char* name) { return *catalogue_.FindQuantity(name); }
};

struct Resolved {
  const char* text;
  const char* quantity;
  const char* measure;
  int prefix;
  NameStage stage;
};

TEST_F(NameLookupTest, ResolvesEveryNameForm) {
  const Resolved cases[] = {
      {"метр", "Длина", "метр", kNoPrefix, NameStage::ExactName},
      {"килограмм", "Вес", "килограмм", kNoPrefix, NameStage::ExactName},  // a name, not кило + грамм
      // a name (stored with a trailing blank) before the abbreviation of "дюйм русск."
      {"дюйм", "Длина", "дюйм ", kNoPrefix, NameStage::SameCase},
      {"ДЮЙМ", "Длина", "дюйм ", kNoPrefix, NameStage::AnyCase},
      {"  калория   международная ", "Энергия", "калория  международная", kNoPrefix, NameStage::SameCase},
      {"кг", "Вес", "килограмм", kNoPrefix, NameStage::SameCase},
      {"kilogram", "Вес", "килограмм", kNoPrefix, NameStage::SameCase},
      {"ft", "Длина", "фут", kNoPrefix, NameStage::SameCase},
      {"МЕТР", "Длина", "метр", kNoPrefix, NameStage::AnyCase},
      {"Kilogram", "Вес", "килограмм", kNoPrefix, NameStage::AnyCase},
      {"ПАСКАЛЬ", "Давление", "паскаль", kNoPrefix, NameStage::AnyCase},
      // prefixes glued to a prefixable measure
      {"км", "Длина", "метр", 5, NameStage::PrefixSameCase},
      {"мм", "Длина", "метр", 11, NameStage::PrefixSameCase},
      {"Мм", "Длина", "метр", 4, NameStage::PrefixSameCase},
      {"мкм", "Длина", "метр", 12, NameStage::PrefixSameCase},
      {"кПа", "Давление", "паскаль", 5, NameStage::PrefixSameCase},
      {"километр", "Длина", "метр", 5, NameStage::PrefixSameCase},
      {"km", "Длина", "метр", 5, NameStage::PrefixSameCase},
      {"kPa", "Давление", "паскаль", 5, NameStage::PrefixSameCase},
      {"µm", "Длина", "метр", 12, NameStage::PrefixSameCase},
      {"kilometre", "Длина", "метр", 5, NameStage::PrefixSameCase},
      {"км2", "Площадь", "метр кв.", 5, NameStage::PrefixSameCase},
      {"КИЛОМЕТР", "Длина", "метр", 5, NameStage::PrefixAnyCase},
      {"КВТ", "Мощность", "Ватт", 5, NameStage::PrefixAnyCase},
  };
  for (const Resolved& c : cases) {
    const NameResolution r = index_.Resolve(c.text);
    ASSERT_TRUE(r.Unique()) << c.text << ": " << r.candidates.size() << " candidates";
    EXPECT_EQ(r.candidates[0].quantity->name, c.quantity) << c.text;
    EXPECT_EQ(r.candidates[0].measure->name, c.measure) << c.text;
    EXPECT_EQ(r.candidates[0].prefix, c.prefix) << c.text;
    EXPECT_EQ(r.stage, c.stage) << c.text;
  }
}

TEST(NameLookupYoTest, YoIsFoldedForMatchingOnly) {
  // The built-in names hold no Ё; a small catalogue of its own shows the rule.
  Catalogue catalogue;
  QuantityEntry q;
  q.name = "Объём";
  MeasureEntry m;
  m.name = "ведёрко";
  m.abbreviation = "вёд.";
  m.systems = "R";
  q.measures.push_back(m);
  catalogue.quantities.push_back(q);
  const MeasureNameIndex index(catalogue);
  for (const char* typed : {"ведерко", "ВЕДЁРКО", "ВЕДЕРКО", "вед.", "ВЁД."}) {
    const NameResolution r = index.Resolve(typed);
    ASSERT_TRUE(r.Unique()) << typed;
    EXPECT_EQ(r.candidates[0].measure->name, "ведёрко") << typed;  // the stored name keeps its ё
  }
  EXPECT_EQ(index.Resolve("ведёрко").stage, NameStage::ExactName);
  EXPECT_EQ(index.Resolve("ведерко").stage, NameStage::AnyCase);
  EXPECT_EQ(index.FindQuantity("объем"), &catalogue.quantities[0]);
}

TEST(NameLookupStoredTextsTest, StoredBlanksAndCapitalsAreMatchedAsTyped) {
  // Stored names whose blanks or letters the index must normalize or fold,
  // and names it can match as they are stored.
  Catalogue catalogue;
  QuantityEntry q;
  q.name = "Длина";
  auto add = [&](const char* name, const char* abbreviation, const char* intlName,
                 const char* intlAbbreviation, int prefixable) {
    MeasureEntry m;
    m.name = name;
    m.abbreviation = abbreviation;
    m.intlName = intlName;
    m.intlAbbreviation = intlAbbreviation;
    m.prefixable = prefixable;
    m.systems = "S";
    q.measures.push_back(m);
  };
  add("карат  метрический", " ", "Metric\tCarat", " ", 0);
  add(" пядь ", "ПДЬ", "span ", "SP", 0);
  add("Ёрш Рыбий", "ёрш.", "  ruff  fish  ", "rf", 1);
  add("метр", "м", "metre", "m", 1);
  catalogue.quantities.push_back(q);
  // a copy finds what the original finds, the original gone
  const MeasureNameIndex index = [&] {
    const MeasureNameIndex source(catalogue);
    return MeasureNameIndex(source);
  }();
  struct Case {
    const char* typed;
    const char* measure;
    NameStage stage;
    int prefix = kNoPrefix;
  };
  const Case cases[] = {
      {"карат метрический", "карат  метрический", NameStage::SameCase},
      {"КАРАТ   МЕТРИЧЕСКИЙ", "карат  метрический", NameStage::AnyCase},
      {"Metric Carat", "карат  метрический", NameStage::SameCase},
      {"metric carat", "карат  метрический", NameStage::AnyCase},
      {"пядь", " пядь ", NameStage::SameCase},
      {" ПЯДЬ", " пядь ", NameStage::AnyCase},
      {"пдь", " пядь ", NameStage::AnyCase},
      {"Span", " пядь ", NameStage::AnyCase},
      {"sp", " пядь ", NameStage::AnyCase},
      {"ерш рыбий", "Ёрш Рыбий", NameStage::AnyCase},
      {"ЁРШ.", "Ёрш Рыбий", NameStage::AnyCase},
      {"ruff fish", "Ёрш Рыбий", NameStage::SameCase},
      {"RUFF FISH", "Ёрш Рыбий", NameStage::AnyCase},
      {"кёрш.", "Ёрш Рыбий", NameStage::PrefixSameCase, 5},
      {"КИЛОЕРШ РЫБИЙ", "Ёрш Рыбий", NameStage::PrefixAnyCase, 5},
      {"kilometre", "метр", NameStage::PrefixSameCase, 5},
      {"KM", "метр", NameStage::PrefixAnyCase, 5},
  };
  for (const Case& c : cases) {
    const NameResolution r = index.Resolve(c.typed);
    ASSERT_TRUE(r.Unique()) << c.typed << ": " << r.candidates.size() << " candidates";
    EXPECT_EQ(r.candidates[0].measure->name, c.measure) << c.typed;
    EXPECT_EQ(r.stage, c.stage) << c.typed;
    EXPECT_EQ(r.candidates[0].prefix, c.prefix) << c.typed;
  }
  // a blank abbreviation is no name; suggestions come with their blanks normalized
  EXPECT_FALSE(index.Resolve(" ").Found());
  EXPECT_FALSE(index.Resolve("карат метрически").Found());
  const std::vector<NameSuggestion> near = index.Suggest("карат метрически");
  ASSERT_FALSE(near.empty());
  EXPECT_EQ(near[0].text, "карат метрический");
  const NameResolution ruff = index.Resolve("руф фиш");
  EXPECT_FALSE(ruff.Found());
  EXPECT_EQ(index.Suggest("ruf fish").at(0).text, "ruff fish");
}

TEST_F(NameLookupTest, AmbiguityListsEveryCandidateWithItsQuantity) {
  // "сотка" is a measure of area and of volume; "мин" the symbol of two measures of time
  const NameResolution sotka = index_.Resolve("сотка");
  ASSERT_EQ(sotka.candidates.size(), 2u);
  EXPECT_EQ(sotka.candidates[0].quantity->name, "Объем");  // catalogue order
  EXPECT_EQ(sotka.candidates[1].quantity->name, "Площадь");
  const NameResolution area = index_.Resolve("сотка", &Quantity("Площадь"));
  ASSERT_TRUE(area.Unique());
  const NameResolution minute = index_.Resolve("мин", &Quantity("Время"));
  EXPECT_GE(minute.candidates.size(), 2u);
  EXPECT_EQ(minute.stage, NameStage::SameCase);
  // "in" is the international abbreviation of two inches of length
  const NameResolution inch = index_.Resolve("in");
  ASSERT_EQ(inch.candidates.size(), 2u);
  EXPECT_EQ(inch.candidates[0].measure->name, "дюйм русск.");
  EXPECT_EQ(inch.candidates[1].measure->name, "дюйм ");
}

TEST_F(NameLookupTest, UnknownNamesSuggestTheNearest) {
  struct Case {
    const char* text;
    const char* first;  // nullptr: no suggestion at all
  };
  const Case cases[] = {{"фунтт", "фунт"}, {"kilogramm", "kilogram"}, {"Метор", "метр"}, {"ПУДД", "пуд"},
                        {"мерт", "метр"},  {"попугай", nullptr},      {"", nullptr}};
  for (const Case& c : cases) {
    EXPECT_FALSE(index_.Resolve(c.text).Found()) << c.text;
    const std::vector<NameSuggestion> near = index_.Suggest(c.text);
    if (c.first == nullptr) {
      EXPECT_TRUE(near.empty()) << c.text << ": " << near.front().text;
      continue;
    }
    ASSERT_FALSE(near.empty()) << c.text;
    EXPECT_LE(near.size(), 3u);
    EXPECT_EQ(near[0].text, c.first) << c.text;
    for (std::size_t i = 1; i < near.size(); ++i) {
      EXPECT_LE(near[i - 1].distance, near[i].distance);
      EXPECT_NE(near[i - 1].measure, near[i].measure);
    }
  }
}

TEST_F(NameLookupTest, FindsQuantitiesLoosely) {
  EXPECT_EQ(index_.FindQuantity("Длина"), &Quantity("Длина"));
  EXPECT_EQ(index_.FindQuantity(" длина "), &Quantity("Длина"));
  // the Latin c inside the stored name must be typed as it is
  EXPECT_EQ(index_.FindQuantity("вязкоcть динам."), &Quantity("Вязкоcть динам."));
  EXPECT_EQ(index_.FindQuantity("Длинна"), nullptr);
}

TEST_F(NameLookupTest, EveryCatalogueNameFindsItself) {
  for (const QuantityEntry& q : catalogue_.quantities) {
    for (const MeasureEntry& m : q.measures) {
      const NameResolution r = index_.Resolve(m.name);
      ASSERT_EQ(r.stage, NameStage::ExactName) << m.name;
      bool itself = false;
      for (const NameCandidate& c : r.candidates)
        itself = itself || (c.measure == &m && c.prefix == kNoPrefix);
      EXPECT_TRUE(itself) << m.name;
    }
  }
}

// The built-in tables are placed by the hash as the compiler computes it, and
// looked up by the hash the program computes: the two agree at every length,
// on every byte value.
TEST(NameTablesTest, TheHashIsTheSameAtBuildTimeAndAtRunTime) {
  static constexpr char kBytes[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEF\xd0\xbc\xff\x80\x01";
  constexpr std::size_t kCount = sizeof kBytes;  // the final zero byte too
  constexpr auto built = [] {
    std::array<std::uint32_t, kCount + 1> hashes{};
    for (std::size_t n = 0; n <= kCount; ++n) hashes[n] = names::HashText(std::string_view(kBytes, n));
    return hashes;
  }();
  for (std::size_t n = 0; n <= kCount; ++n) {
    const std::string text(kBytes, n);  // a copy on the heap, read at run time
    EXPECT_EQ(names::HashText(text), built[n]) << n;
  }
}

// UniqueName answers for what Resolve finds first, in one look: the measure
// of a catalogue name only its measure has, nothing for a name two measures
// share or for any other text. The same through the tables and by scanning.
TEST_F(NameLookupTest, UniqueNameIsTheOnlyExactCandidate) {
  const MeasureNameIndex scan(catalogue_, MeasureNameIndex::Lookups::Scan);
  std::vector<std::string> texts = {"m", "ft", "метра", "метр ", "Метр", "килограмм", "км", "", " "};
  int shared = 0;
  for (const QuantityEntry& q : catalogue_.quantities) {
    for (const MeasureEntry& m : q.measures) texts.emplace_back(m.name);
  }
  for (const std::string& text : texts) {
    const NameResolution r = index_.Resolve(text);
    const bool unique = r.stage == NameStage::ExactName && r.candidates.size() == 1;
    shared += r.stage == NameStage::ExactName && r.candidates.size() > 1;
    for (const MeasureNameIndex* index : {static_cast<const MeasureNameIndex*>(&index_), &scan}) {
      const NameCandidate c = index->UniqueName(text);
      ASSERT_EQ(c.measure != nullptr, unique) << text;
      if (!unique) continue;
      EXPECT_EQ(c.quantity, r.candidates.front().quantity) << text;
      EXPECT_EQ(c.measure, r.candidates.front().measure) << text;
      EXPECT_EQ(c.prefix, kNoPrefix) << text;
    }
  }
  EXPECT_GT(shared, 0) << "no catalogue name is shared: the case of several is not tried";
}

// A catalogue of its own is read through tables built for it; a name too
// long to be placed among their texts by offset and length is still found.
TEST(NameLookupOwnTablesTest, ExactNamesOfAnyLengthFindTheirMeasure) {
  Catalogue catalogue;
  QuantityEntry q;
  q.name = "Длина";
  const std::string names[] = {"пядь", "пядь ", std::string(5000, 'x')};
  const std::string& longName = names[2];
  for (const std::string& name : names) {
    MeasureEntry m;
    m.name = name;
    m.systems = "R";
    q.measures.push_back(m);
  }
  catalogue.quantities.push_back(q);
  const MeasureNameIndex index(catalogue, MeasureNameIndex::Lookups::Indexed);
  for (std::size_t i = 0; i < 3; ++i) {
    const MeasureEntry& m = catalogue.quantities[0].measures[i];
    EXPECT_EQ(index.UniqueName(m.name).measure, &m) << i;
    const NameResolution r = index.Resolve(m.name);
    ASSERT_EQ(r.stage, NameStage::ExactName) << i;
    ASSERT_TRUE(r.Unique()) << i;
    EXPECT_EQ(r.candidates[0].measure, &m) << i;
  }
  EXPECT_EQ(index.UniqueName(longName.substr(1)).measure, nullptr);
}

// A one-shot reader compares texts with every name instead of building the
// tables; both ways must find the same measures in the same order, for the
// catalogue's own names, the extra names and their case forms, in other
// cases and with glued prefixes.
TEST_F(NameLookupTest, ScanningFindsWhatTheTablesFind) {
  const MeasureNameIndex scan(catalogue_, MeasureNameIndex::Lookups::Scan);
  const MeasureNameIndex tables(catalogue_, MeasureNameIndex::Lookups::Indexed);
  std::vector<std::string> texts = {"дюйма", "ДЖОУЛЕЙ", "километров", "kilometers", "km²",      "кВт·ч", "дм",
                                    "ly",    "pint",    "g",          "gal",        "  miles ", "Ё",     "x"};
  int n = 0;
  for (const QuantityEntry& q : catalogue_.quantities) {
    for (const MeasureEntry& m : q.measures) {
      if (n++ % 3 != 0) continue;  // a third of the catalogue keeps the test quick
      for (const RowText* view : {&m.name, &m.abbreviation, &m.intlName, &m.intlAbbreviation}) {
        const std::string form(*view);
        texts.push_back(form + " ");
        texts.push_back(FoldForMatching(form) == form ? "к" + form : "К" + form);
      }
    }
  }
  for (const ExtraName& x : ExtraNames()) {
    texts.emplace_back(x.text);
    texts.push_back("k" + std::string(x.text));
  }
  // The English display names, in their case and folded.
  n = 0;
  for (const QuantityEntry& q : catalogue_.quantities) {
    for (const MeasureEntry& m : q.measures) {
      if (n++ % 3 != 1) continue;
      texts.emplace_back(EnglishMeasureName(q.name, m.name));
      texts.push_back(FoldForMatching(EnglishMeasureName(q.name, m.name)));
    }
  }
  auto show = [](const NameResolution& r) {
    std::string out = std::to_string(static_cast<int>(r.stage));
    for (const NameCandidate& c : r.candidates)
      out += " | " + c.quantity->name + ":" + std::string(c.measure->name) + ":" + std::to_string(c.prefix);
    return out;
  };
  const QuantityEntry* length = catalogue_.FindQuantity("Длина");
  for (const std::string& text : texts) {
    EXPECT_EQ(show(scan.Resolve(text)), show(tables.Resolve(text))) << text;
    EXPECT_EQ(show(scan.Resolve(text, length)), show(tables.Resolve(text, length))) << text;
  }
}

// The built-in catalogue is read through tables made at build time; a
// catalogue whose names differ from the built-in ones in any way must not be,
// or it would find names it does not have.
TEST_F(NameLookupTest, OnlyTheBuiltInNamesUseTheBuiltInTables) {
  EXPECT_TRUE(index_.UsesBuiltInTables());
  struct Change {
    const char* what;
    void (*apply)(Catalogue&);
    const char* lost;   // a text the changed catalogue no longer finds
    const char* found;  // nullptr, or one it finds instead
  };
  const Change changes[] = {
      {"a name", [](Catalogue& c) { c.quantities[1].measures.Edit(0).name = "мерка"; }, nullptr, "мерка"},
      {"an abbreviation", [](Catalogue& c) { c.FindQuantity("Длина")->measures.Edit(1).abbreviation = "zz"; },
       nullptr, "zz"},
      {"a measure fewer", [](Catalogue& c) { c.quantities.back().measures.pop_back(); }, nullptr, nullptr},
      {"a quantity renamed", [](Catalogue& c) { c.FindQuantity("Длина")->name = "Протяжённость"; }, "feet",
       nullptr},
      {"a quantity fewer", [](Catalogue& c) { c.quantities.pop_back(); }, nullptr, nullptr},
  };
  for (const Change& change : changes) {
    Catalogue changed = Catalogue::BuiltIn();
    change.apply(changed);
    for (const auto lookups : {MeasureNameIndex::Lookups::Adaptive, MeasureNameIndex::Lookups::Indexed}) {
      const MeasureNameIndex index(changed, lookups);
      EXPECT_FALSE(index.UsesBuiltInTables()) << change.what;
      if (change.lost != nullptr) {
        EXPECT_FALSE(index.Resolve(change.lost).Found()) << change.what;
      }
      if (change.found != nullptr) {
        EXPECT_TRUE(index.Resolve(change.found).Found()) << change.what;
      }
      // Every candidate is a measure of the changed catalogue itself.
      for (const char* text : {"метр", "m", "km", "pint", "сотка"}) {
        for (const NameCandidate& c : index.Resolve(text).candidates) {
          EXPECT_TRUE(changed.IdOf(*c.measure).Valid()) << change.what << ": " << text;
        }
      }
    }
  }
}

// Every name an English session shows is read back as its own measure: the
// reader finds it, and among what it finds is the measure shown.
TEST_F(NameLookupTest, EnglishDisplayNamesAreReadBack) {
  const MeasureNameIndex index(catalogue_);
  int unreadable = 0;
  for (const QuantityEntry& q : catalogue_.quantities) {
    for (const MeasureEntry& m : q.measures) {
      const std::string_view english = EnglishMeasureName(q.name, m.name);
      ASSERT_FALSE(english.empty()) << m.name;
      const NameResolution r = index.Resolve(english, &q);
      bool itself = false;
      for (const NameCandidate& c : r.candidates)
        itself = itself || (c.measure == &m && c.prefix == kNoPrefix);
      if (!itself) ++unreadable;
      EXPECT_TRUE(itself) << q.name << ": " << m.name << " shown as " << english;
    }
  }
  EXPECT_EQ(unreadable, 0);
  EXPECT_EQ(index.FindQuantity("Length"), catalogue_.FindQuantity("Длина"));
  EXPECT_EQ(index.FindQuantity("dynamic viscosity"), catalogue_.FindQuantity("Вязкоcть динам."));
}

}  // namespace
}  // namespace measure
