// SPDX-License-Identifier: GPL-3.0-or-later
// The usability rule, the SI index, the selection clamp and the pending switches.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "catalogue/catalogue.h"
#include "test_catalogue.h"

namespace measure {
namespace {

// The tests build a small catalogue by hand, flip its system switches and check what follows for
// usable measures, SI positions and selections; a few repeat this on the built-in tables. Switches
// and selections are kept apart from the records and reached through Of, so a record never shows
// whether it is on. The SI index is a stored result: flipping a switch leaves it as it was until
// RecomputeSiIndexes runs. Pending switches form a second set that takes effect only on commit.
MeasureEntry Row(const char* name, const char* systems) {
  return test::Measure(name, " ", " ", " ", systems, 1);
}

// Two quantities over three systems; small enough to reason about by hand.
Catalogue Small() {
  Catalogue c;
  // The order is relied on: the tests expect SystemIndex to give 2 for 'S'. Each letter in a row's
  // system string refers to one of these entries.
  c.systems = {SystemEntry{"США", 'A', ""}, SystemEntry{"Общепринятые", 'O', ""}, SystemEntry{"СИ", 'S', ""}};
  c.quantities = {
      test::Quantity("Длина", {Row("фут", "A"), Row("ярд", "AO"), Row("метр", "S"), Row("мили", "O")}),
      test::Quantity("Объем", {Row("литр", "O"), Row("галлон", "A")})};
  // Has to follow the filling of the lists, since it reads them; the tests expect 2 for the first
  // quantity and -1 for the second.
  c.RecomputeSiIndexes();
  return c;
}

// The letter must name a system of the catalogue, because the result of FindSystem is dereferenced
// unchecked. SI indexes are not recomputed here.
void Enable(Catalogue& c, char letter, bool on) { c.Of(*c.FindSystem(letter)).enabled = on; }

TEST(UsabilityTest, AMeasureNeedsOneSwitchedOnSystem) {
  Catalogue c = Small();
  const QuantityEntry& length = c.quantities[0];
  const MeasureEntry& yard = length.measures[1];
  EXPECT_TRUE(c.IsUsable(yard));
  Enable(c, 'A', false);
  EXPECT_TRUE(c.IsUsable(yard));  // "AO" holds while O is on
  Enable(c, 'O', false);
  EXPECT_FALSE(c.IsUsable(yard));
  Enable(c, 'A', true);
  EXPECT_TRUE(c.IsUsable(yard));
  // With A and S on and O off, "фут", "ярд" and "метр" count and "мили" does not, which gives 3.
  // CountMeasures ignores the switches and gives 4.
  EXPECT_EQ(c.CountUsable(length), 3);
  EXPECT_EQ(Catalogue::CountMeasures(length), 4);
}

TEST(UsabilityTest, UsableMeasuresKeepCatalogueOrderAndPrefixFlags) {
  Catalogue c = Small();
  // Row 2 of the full list is "метр". Once A is off "фут" drops out, so the flag is expected at
  // position 1 of the usable list.
  c.quantities[0].measures.Edit(2).prefixable = 1;
  Enable(c, 'A', false);
  const auto usable = c.UsableMeasures(c.quantities[0]);
  ASSERT_EQ(usable.size(), 3u);
  EXPECT_EQ(usable[0].name, "ярд");
  EXPECT_EQ(usable[1].name, "метр");
  EXPECT_TRUE(usable[1].prefixable);
  EXPECT_EQ(usable[2].name, "мили");
}

TEST(UsabilityTest, OfferedQuantitiesNeedTheSwitchAndAUsableMeasure) {
  Catalogue c = Small();
  EXPECT_EQ(c.OfferedQuantities().size(), 2u);
  c.switches.quantities[1].useable = false;
  // Stops the test if the list is empty, as the next line reads its first element.
  ASSERT_EQ(c.OfferedQuantities().size(), 1u);
  EXPECT_EQ(c.OfferedQuantities()[0]->name, "Длина");
  // Switched back on, so that the empty result below comes from the systems alone.
  c.switches.quantities[1].useable = true;
  Enable(c, 'A', false);
  Enable(c, 'S', false);
  Enable(c, 'O', false);
  EXPECT_TRUE(c.OfferedQuantities().empty());
}

TEST(SiIndexTest, CountsOnlyUsableMeasuresBeforeTheSiUnit) {
  Catalogue c = Small();
  // "фут" and "ярд" stand before "метр", hence 2. The other quantity has no row marked "S", hence
  // -1.
  EXPECT_EQ(c.switches.quantities[0].siIndex, 2);
  EXPECT_EQ(c.switches.quantities[1].siIndex, -1);
  Enable(c, 'A', false);  // "фут" drops out before "метр"
  c.RecomputeSiIndexes();
  // "ярд" stays usable through O, so one measure is still counted before "метр".
  EXPECT_EQ(c.switches.quantities[0].siIndex, 1);
}

TEST(SiIndexTest, OnlyExactlySCountsAndTheLastOneWins) {
  Catalogue c = Small();
  // Belongs to S and O together, which does not make it the SI unit, so the index stays -1.
  c.quantities[1].measures.push_back(Row("кубометр", "SO"));
  c.RecomputeSiIndexes();
  EXPECT_EQ(c.switches.quantities[1].siIndex, -1);
  c.quantities[1].measures.push_back(Row("a", "S"));
  c.quantities[1].measures.push_back(Row("b", "S"));
  c.RecomputeSiIndexes();
  // The list now has five rows; the two marked exactly "S" are at 3 and 4, and the later one is
  // taken.
  EXPECT_EQ(c.switches.quantities[1].siIndex, 4);
}

TEST(SelectionClampTest, PositionsBeyondTheUsableListTakeTheLast) {
  Catalogue c = Small();
  const QuantityEntry& length = c.quantities[0];
  c.Of(length).sel1 = 57;
  c.Of(length).sel2 = 1;
  Enable(c, 'A', false);
  // Clamping goes by the switches as they are now, so A has to be off first. Three measures remain
  // usable: 57 becomes 2, the last position, and 1 is in range and stays.
  c.ClampSelections(length);
  EXPECT_EQ(c.Of(length).sel1, 2);
  EXPECT_EQ(c.Of(length).sel2, 1);
}

TEST(PendingTest, CommitTakesThePendingSwitchesAndNothingElseDoes) {
  Catalogue c = Small();
  // Starts the pending set from the live switches; the edits below then touch pending values only.
  c.BeginPendingEdit();
  c.Of(*c.FindSystem('A')).pendingEnabled = false;
  c.switches.quantities[1].pendingUseable = false;
  EXPECT_TRUE(c.Of(*c.FindSystem('A')).enabled);
  EXPECT_FALSE(c.IsUsablePending(c.quantities[0].measures[0]));
  EXPECT_TRUE(c.IsUsable(c.quantities[0].measures[0]));
  // With A pending off, "ярд" still counts through O, along with "метр" and "мили".
  EXPECT_EQ(c.CountUsablePending(c.quantities[0]), 3);
  // Systems and quantities are committed separately: after this call the quantity switched off
  // above is still live.
  c.CommitPendingSystems();
  EXPECT_FALSE(c.Of(*c.FindSystem('A')).enabled);
  EXPECT_TRUE(c.switches.quantities[1].useable);
  c.CommitPendingQuantities();
  EXPECT_FALSE(c.switches.quantities[1].useable);
  // A new edit starts from the committed state.
  c.BeginPendingEdit();
  EXPECT_FALSE(c.Of(*c.FindSystem('A')).pendingEnabled);
  EXPECT_FALSE(c.switches.quantities[1].pendingUseable);
}

TEST(SwitchesTest, BelongToTheirCatalogueAndLeaveTheRecordsAlone) {
  Catalogue c = Small();
  // The copy takes switches and selections of its own, so changing them must not show in the
  // source.
  Catalogue copy = c;
  Enable(copy, 'S', false);
  copy.Of(copy.quantities[0]).sel1 = 3;
  EXPECT_TRUE(c.Of(*c.FindSystem('S')).enabled);
  EXPECT_EQ(c.Of(c.quantities[0]).sel1, 0);
  EXPECT_EQ(copy.quantities[0].measures[2].systems, "S");
  // A record that is no row of the catalogue has no switches there.
  const QuantityEntry stray = c.quantities[0];
  // A record is recognised by being the row itself, not by its contents: an equal copy is refused,
  // and so is a row of another catalogue. The second check goes through the const overload.
  EXPECT_THROW(c.Of(stray), std::out_of_range);
  EXPECT_THROW(std::as_const(c).Of(copy.systems[0]), std::out_of_range);
  // A row added later starts with its switches on and its default selections.
  QuantityEntry added = test::Quantity("Площадь", {Row("ар", "O"), Row("акр", "A")});
  added.defaultSel2 = 1;
  // Added straight to the list with no step for its switches. The first read is through const
  // access, so the defaults must be there before any non-const Of is called for the row.
  c.quantities.push_back(added);
  EXPECT_TRUE(std::as_const(c).Of(c.quantities[2]).useable);
  EXPECT_EQ(c.Of(c.quantities[2]).sel2, 1);
}

TEST(LookupTest, ExactNamesOnly) {
  Catalogue c = Small();
  EXPECT_EQ(c.FindQuantity("Длина"), &c.quantities[0]);
  // Neither letter case nor a trailing blank is forgiven here; looser matching belongs to
  // MeasureNameIndex.
  EXPECT_EQ(c.FindQuantity("длина"), nullptr);
  EXPECT_EQ(c.FindQuantity("NULL"), nullptr);
  EXPECT_EQ(Catalogue::FindMeasure(c.quantities[0], "метр")->systems, "S");
  EXPECT_EQ(Catalogue::FindMeasure(c.quantities[0], "метр "), nullptr);
  EXPECT_EQ(c.SystemIndex('S'), 2);
  EXPECT_EQ(c.SystemIndex('Z'), -1);
}

// The built-in rows are shared by every copy of the catalogue until a list
// is changed; then only that list holds its own rows, and the others, like
// the constant rows, stay as they were. A list of its own copies as a whole.
TEST(MeasureListTest, ListsShareTheBuiltInRowsUntilOneIsChanged) {
  const Catalogue a = Catalogue::BuiltIn();
  Catalogue b = a;
  const MeasureList& first = a.quantities[0].measures;
  MeasureList& second = b.quantities[0].measures;
  // Equal data pointers show that the rows are shared and not merely alike.
  EXPECT_EQ(first.data(), second.data());
  EXPECT_FALSE(first.Owned());
  // Copied out before the edit, so the later checks compare with a value that no list can change.
  const std::string name(first[1].name);
  second.Edit(1).name = "мерка";
  EXPECT_NE(first.data(), second.data());
  EXPECT_EQ(second[1].name, "мерка");
  EXPECT_EQ(first[1].name, name);
  // A newly built catalogue would show the change if the edit had reached the constant rows.
  EXPECT_EQ(Catalogue::BuiltIn().quantities[0].measures[1].name, name);
  ASSERT_EQ(second.size(), first.size());
  EXPECT_EQ(second[0].name, first[0].name);
  // Only the edited list took its own rows; the next quantity in the same catalogue still shares.
  EXPECT_EQ(b.quantities[1].measures.data(), a.quantities[1].measures.data());

  MeasureList own{Row("a", "S"), Row("b", "S")};
  MeasureList copy = own;
  // A list that owns its rows is copied with them at once, so this edit cannot reach the source.
  copy.Edit(0).name = "c";
  EXPECT_EQ(own[0].name, "a");
  EXPECT_NE(copy.data(), own.data());
  MeasureList moved = std::move(copy);
  EXPECT_EQ(moved[0].name, "c");
  EXPECT_EQ(moved.size(), 2u);
  // Assignment replaces the moved rows with a copy of the source's two, and the row added next
  // must not appear in the source.
  moved = own;
  moved.push_back(Row("d", "S"));
  EXPECT_EQ(own.size(), 2u);
  EXPECT_EQ(moved.back().name, "d");
}

TEST(LookupTest, AMeasureIdIsItsPlaceAndFindsItBack) {
  const Catalogue c = Small();
  for (std::size_t q = 0; q < c.quantities.size(); ++q) {
    for (std::size_t m = 0; m < c.quantities[q].measures.size(); ++m) {
      const MeasureEntry& entry = c.quantities[q].measures[m];
      const MeasureId id = c.IdOf(entry);
      EXPECT_EQ(id, (MeasureId{static_cast<int>(q), static_cast<int>(m)})) << entry.name;
      // The round trip returns the same address, not just an equal record.
      EXPECT_EQ(c.FindMeasure(id), &entry);
      EXPECT_EQ(c.QuantityOf(id), &c.quantities[q]);
    }
  }
  // A record the catalogue does not hold, even an equal copy, has no place;
  // a place beyond the lists finds nothing.
  const MeasureEntry copy = c.quantities[0].measures[0];
  EXPECT_FALSE(c.IdOf(copy).Valid());
  // The first quantity has rows 0 to 3, so {0, 4} is one past its end, and {2, 0} is one past the
  // two quantities. The default id and negative places must be turned down as well.
  for (const MeasureId id :
       {MeasureId{}, MeasureId{0, 4}, MeasureId{2, 0}, MeasureId{-1, 0}, MeasureId{1, -1}}) {
    EXPECT_EQ(c.FindMeasure(id), nullptr) << id.quantity << "," << id.measure;
  }
  EXPECT_EQ(c.QuantityOf(MeasureId{2, 0}), nullptr);
}

TEST(LookupTest, LettersThatNameNoSystemAreFoundAndNeverMakeAMeasureUsable) {
  Catalogue c = Small();
  // This row is not in the catalogue: usability is decided from its letters alone, so no place in
  // a list is needed.
  const MeasureEntry odd = Row("странная", "AQ?");
  EXPECT_EQ(UnknownSystemLetters(c, odd), (std::vector<char>{'Q', '?'}));
  // With A off only the unknown letters are left, and they count as switched off.
  Enable(c, 'A', false);
  EXPECT_FALSE(c.IsUsable(odd));
}

TEST(BuiltInRulesTest, SwitchingOffSi) {
  Catalogue c = Catalogue::BuiltIn();
  // No recompute follows yet, so the index read further down is still the one from before S went
  // off.
  Enable(c, 'S', false);
  const QuantityEntry& length = *c.FindQuantity("Длина");
  EXPECT_FALSE(c.IsUsable(*Catalogue::FindMeasure(length, "метр")));
  EXPECT_TRUE(c.IsUsable(*Catalogue::FindMeasure(*c.FindQuantity("Объем"), "литр")));
  for (const char* name : {"Уровень", "Количество", "Информация"})
    EXPECT_EQ(c.Of(*c.FindQuantity(name)).siIndex, -1);
  // With everything on, the SI unit's index is its position in the full list.
  EXPECT_EQ(c.Of(length).siIndex, 71);
  Enable(c, 'T', false);  // typographic units come before "метр"
  // S is still off, so "метр" itself is unusable, yet it keeps an index: only the rows before it
  // are counted by usability.
  c.RecomputeSiIndexes();
  int unusableBefore = 0;
  for (size_t i = 0; i < 71; ++i) unusableBefore += c.IsUsable(length.measures[i]) ? 0 : 1;
  // Makes sure some rows did drop out; otherwise the last check would hold even if the switches
  // were ignored.
  EXPECT_GT(unusableBefore, 0);
  EXPECT_EQ(c.Of(length).siIndex, 71 - unusableBefore);
}

TEST(PrefixTableTest, SeventeenRowsAroundNoPrefix) {
  // Rows run from the largest multiplier down to the smallest. Their positions serve as prefix
  // numbers: the name lookup tests expect 5 for "км" and 12 for "мкм", so reordering the rows
  // would change what those numbers mean.
  const auto& p = Prefixes();
  EXPECT_EQ(p[0].label, "Экса");
  EXPECT_EQ(p[0].multiplier, 1e18);
  EXPECT_EQ(p[kNoPrefix].label, "");
  EXPECT_EQ(p[kNoPrefix].multiplier, 1.0);
  EXPECT_EQ(p[kNoPrefix].hint, "Префикс (множитель)");
  EXPECT_EQ(p[5].symbol, "к");
  EXPECT_EQ(p[7].symbol, "да");
  EXPECT_EQ(p[12].symbol, "мк");
  EXPECT_EQ(p[12].hint, "обозначение: мк, множитель: 10^-6");
  EXPECT_EQ(p[16].multiplier, 1e-18);
}

}  // namespace
}  // namespace measure
