// SPDX-License-Identifier: GPL-3.0-or-later
// English histories and unit chains of the six systems of measures that carry
// one. Unlike the Russian SI text, which gets its prefix list at start-up,
// the English one holds the list already: these texts are constants.
#include "catalogue/english_data.h"

namespace measure::data {

// Supplies the long English texts that systems.cpp declares again by name and places in its rows
// as descriptions. The prefix list is a macro because adjacent string literals are joined at
// compile time, which a const char array cannot take part in; it is expanded once as a text of its
// own and once at the end of the SI text, so an edit here changes both. Each entry carries its own
// newline, the last one included. A backslash has to be the last character on its line, or the
// macro ends early. The texts are constants and need no set-up call before use.
#define ENGLISH_PREFIX_LIST    \
  "exa [E] = 10^18\n"          \
  "peta [P] = 10^15\n"         \
  "tera [T] = 10^12\n"         \
  "giga [G] = 10^9\n"          \
  "mega [M] = 1000000\n"       \
  "kilo [k] = 1000\n"          \
  "hecto [h] = 100\n"          \
  "deca, deka [da, dk] = 10\n" \
  "deci [d] = 0.1\n"           \
  "centi [c] = 0.01\n"         \
  "milli [m] = 0.001\n"        \
  "micro [µ] = 0.000001\n"    \
  "nano [n] = 0.000000001\n"   \
  "pico [p] = 10^-12\n"        \
  "femto [f] = 10^-15\n"       \
  "atto [a] = 10^-18\n"

// Declared extern first so that the const array defined next has external linkage; without this
// line the name would be private to this file. The declaration leaves the bound open, so code that
// sees only such a declaration cannot apply sizeof and has to rely on the terminating null.
extern const char kEnglishPrefixList[];
// A separate array with its own copy of the list, not a pointer into the SI text. The compiler
// takes the length from the joined literals and adds the terminating null, so prefixes can be
// added or removed in the macro without touching a size. The micro sign is not ASCII and takes
// more than one byte in UTF-8, so the byte length is greater than the number of characters.
const char kEnglishPrefixList[] = ENGLISH_PREFIX_LIST;

// The name and type must agree with the declaration in systems.cpp, where the row "США" uses this
// array. Renaming it on one side only leaves that row with an unresolved symbol at link time.
extern const char kEnglishDescriptionA[];
// In the unit chains each line restates the whole top unit in the next smaller one, so the factors
// multiply from left to right. One mile is 8 x 220 = 1760 yards, then x 3 = 5280 feet, then x 12 =
// 63360 inches. One liquid gallon is 4 x 2 x 4 x 4 = 128 fluid ounces, and one short ton is 20 x
// 100 = 2000 pounds. A line ending in "=" is continued by the next one, and a full stop closes the
// chain, so a unit added in the middle needs its factor in all the lines below it. Lines after the
// full stop are separate relations.
const char kEnglishDescriptionA[] =
    "The American system of measures was practically identical with the English one, but some "
    "steps towards standardization were taken in 1836. The Treasury sent the states uniform "
    "standards of length and weight, the wine gallon (231 cubic inches) and the Winchester bushel "
    "(2150.42 cubic inches). From 1893 the yard was defined through the metre (1 m = 39.37 "
    "inches), and the American inch was slightly longer than the imperial one. In 1959 the USA "
    "and the countries of the British Commonwealth adopted a common yard (0.9144 m) and pound "
    "(0.45359237 kg), and the inch became exactly 25.4 mm. The former foot (1200/3937 m) is kept "
    "for land surveys as the survey foot. The American gallon and bushel are smaller than the "
    "imperial ones.\n"
    "\n"
    "Measures of length:\n"
    "1 mile =\n"
    "8 furlongs =\n"
    "8 x 220 yards =\n"
    "8 x 220 x 3 feet =\n"
    "8 x 220 x 3 x 12 inches.\n"
    "1 nautical mile = 1852 m.\n"
    "1 rod = 5.5 yards = 16.5 feet.\n"
    "\n"
    "Measures of volume:\n"
    "1 cubic yard =\n"
    "27 cubic feet =\n"
    "27 x 1728 cubic inches.\n"
    "\n"
    "Measures of volume (liquids):\n"
    "1 gallon (231 cubic inches) =\n"
    "4 quarts =\n"
    "4 x 2 pints =\n"
    "4 x 2 x 4 gills =\n"
    "4 x 2 x 4 x 4 fluid ounces.\n"
    "1 oil barrel = 42 gallons.\n"
    "\n"
    "Measures of volume (dry goods):\n"
    "1 bushel (2150.42 cubic inches) =\n"
    "4 pecks =\n"
    "4 x 8 quarts =\n"
    "4 x 8 x 2 pints.\n"
    "\n"
    "Measures of area:\n"
    "1 square mile =\n"
    "640 acres =\n"
    "640 x 4840 square yards =\n"
    "640 x 4840 x 9 square feet.\n"
    "1 acre = 160 square rods.\n"
    "\n"
    "Measures of weight:\n"
    "1 short ton =\n"
    "20 short hundredweights =\n"
    "20 x 100 pounds =\n"
    "20 x 100 x 16 ounces =\n"
    "20 x 100 x 16 x 16 drams.\n"
    "1 long ton = 2240 pounds.\n"
    "1 pound = 7000 grains; 1 troy ounce = 480 grains.";

// Gives external linkage to the text that the row "Франция" in systems.cpp points at. The row
// refers to the array itself, so the text has static storage and nothing has to free it.
extern const char kEnglishDescriptionF[];
// History only, with no unit chain, so code that handles these texts cannot count on finding a
// "Measures of" heading in them. The source is split into several literals just to keep the lines
// short: they join with nothing between them, which is why each piece that breaks inside a
// sentence ends with a space. The single newline after "Barcelona." starts a new line without a
// blank one.
const char kEnglishDescriptionF[] =
    "France introduced the metric system in 1799. The unit of length was taken as "
    "1/40000000 of the meridian of Paris, computed from precise measurements of the arc of "
    "the meridian between Dunkirk and Barcelona.\n"
    "The precise measurement of that distance took several years of intensive work.";

// Makes the apothecaries' text visible to systems.cpp, where it belongs to the row "Аптекарская
// система". The troy system has a row of its own there with a short text written in place.
extern const char kEnglishDescriptionM[];
// One chain serves the three countries named because only the size of the pound differs, not its
// division: 12 x 8 x 3 x 20 = 5760 grains. The grain therefore differs as well: 373.242 g / 5760
// is about 0.0648 g for the English pound, and 358.328 g / 5760 is about 0.0622 g for the Russian
// one. The ounce comes to 8 x 3 x 20 = 480 grains. The words in brackets are the Latin names, and
// they are part of the displayed text.
const char kEnglishDescriptionM[] =
    "The apothecaries' system of weights, used for weighing medicines. Its unit of weight is the "
    "apothecaries' pound (libra). In Russia it was 358.328 g, in England 373.242 g, in Germany "
    "350.783 g.\n"
    "\n"
    "The main relations of the system:\n"
    "1 pound (libra) =\n"
    "12 ounces (uncia) =\n"
    "12 x 8 drachms (drachma) =\n"
    "12 x 8 x 3 scruples (scrupulum) =\n"
    "12 x 8 x 3 x 20 grains (granum).";

// External linkage for the text used by the row "Россия" in systems.cpp. Declaration and
// definition have to keep the same element type, const char, or the definition below will not
// compile.
extern const char kEnglishDescriptionR[];
// The weight chain branches at the pound. Its lots line and its zolotniks line both count from the
// pound, 32 lots or 96 zolotniks, so 96 replaces 32 and is not multiplied by it; one lot is thus 3
// zolotniks. The dolyas line goes on from the zolotniks: 10 x 40 x 96 x 96 = 3686400 to the
// berkovets. The length relations agree with each other: a sazhen is 3 arshins of 28 inches, or 84
// inches, the same as 7 x 12. Areas use squared factors: 9 square arshins to the square sazhen is
// 3 x 3, and 500 x 500 = 250000 square sazhens, divided by 2400, gives about 104.17 desyatinas.
const char kEnglishDescriptionR[] =
    "Used in Russia before the metric system was introduced. The Russian measures were put in "
    "order by the decree of 1835: the sazhen was made equal to 7 English feet (2.1336 m), the "
    "pound (funt) was defined by a platinum standard (409.51241 g), and the vedro (bucket) as the "
    "volume of 30 pounds of water (12.3 l). The metric system was permitted by the law of 1899 "
    "and became compulsory after 1918.\n"
    "\n"
    "Measures of length:\n"
    "1 verst =\n"
    "500 sazhens =\n"
    "500 x 3 arshins =\n"
    "500 x 3 x 16 vershoks.\n"
    "1 arshin = 16 vershoks = 28 inches.\n"
    "1 boundary verst = 1000 sazhens.\n"
    "1 sazhen = 7 feet = 7 x 12 inches.\n"
    "\n"
    "Measures of area:\n"
    "1 desyatina =\n"
    "2400 square sazhens =\n"
    "2400 x 9 square arshins.\n"
    "1 square verst = 250000 square sazhens (about 104.17 desyatinas).\n"
    "\n"
    "Measures of liquids:\n"
    "1 bochka (barrel) =\n"
    "40 vedros =\n"
    "40 x 10 shtofs =\n"
    "40 x 10 x 10 charkas =\n"
    "40 x 10 x 10 x 2 shkaliks.\n"
    "1 vedro = approx. 12.3 l = 20 vodka bottles.\n"
    "\n"
    "Measures of dry goods:\n"
    "1 chetvert =\n"
    "2 osminas =\n"
    "2 x 4 chetveriks =\n"
    "2 x 4 x 8 garnets.\n"
    "\n"
    "Measures of weight:\n"
    "1 berkovets =\n"
    "10 poods =\n"
    "10 x 40 pounds (funts) =\n"
    "10 x 40 x 32 lots =\n"
    "10 x 40 x 96 zolotniks =\n"
    "10 x 40 x 96 x 96 dolyas.\n"
    "\n"
    "The factors 12, 16, 32, 96 and 40 are handy in practice: they divide without remainder by 2, "
    "4 and 8 (and 12 and 96 also by 3), so a measure is easily halved, quartered or divided into "
    "eighths without fractions and without special weights.";

// Gives external linkage to the SI text, which the row "СИ" in systems.cpp uses. Of the texts
// declared for that table, this is the one that takes in the prefix macro, so the macro has to be
// defined above it.
extern const char kEnglishDescriptionS[];
// The last line joins a literal holding one newline to ENGLISH_PREFIX_LIST, which has to stay
// outside the quotes or its name would be shown instead of the list. That newline follows the one
// after "prefixes:" and so leaves a blank line before "exa". Since the last prefix entry ends in a
// newline, this text does too, unlike the other descriptions in this file; code that appends to a
// description has to allow for both endings. Base units are numbered by hand inside the text, so
// inserting one means renumbering those that follow.
const char kEnglishDescriptionS[] =
    "The system was introduced in October 1960 and is now the official system almost throughout "
    "the world. It was adopted by the 11th General Conference on Weights and Measures; in the USSR "
    "it was introduced in 1961 as the preferred system. Since 2019 all the base units are defined "
    "through fixed values of physical constants.\n"
    "\n"
    "Base units:\n"
    "1. Metre (length)\n"
    "- the length of the path travelled by light in vacuum in 1/299792458 of a second.\n"
    "2. Kilogram (mass)\n"
    "- fixed by the value of the Planck constant h = 6.62607015e-34 J*s (until 2019 the mass of "
    "the international prototype of the kilogram).\n"
    "3. Second (time)\n"
    "- 9192631770 periods of the radiation of the transition between the two hyperfine levels of "
    "the ground state of the caesium-133 atom.\n"
    "4. Ampere (electric current)\n"
    "- the current at which a charge of 1/1.602176634e-19 elementary charges passes through a "
    "cross-section of the conductor in 1 s.\n"
    "5. Kelvin (thermodynamic temperature)\n"
    "- fixed by the value of the Boltzmann constant k = 1.380649e-23 J/K (until 2019 1/273.16 of "
    "the temperature of the triple point of water).\n"
    "6. Mole (amount of substance)\n"
    "- the amount of substance that contains 6.02214076e23 elementary entities (the Avogadro "
    "number).\n"
    "7. Candela (luminous intensity)\n"
    "- the luminous intensity, in a given direction, of a source that emits monochromatic radiation "
    "of frequency 540e12 Hz and whose radiant intensity in that direction is 1/683 W/sr.\n"
    "\n"
    "Derived units are formed from the base units: the newton (kg*m/s^2), the joule (N*m), the "
    "watt (J/s), the pascal (N/m^2) and others.\n"
    "\n"
    "A distinctive feature of the SI is its use of prefixes (multipliers). The full list of "
    "prefixes:\n"
    "\n" ENGLISH_PREFIX_LIST;

// External linkage for the text of the row "Великобритания" in systems.cpp. It is kept apart from
// the American text because units with the same name differ in size, the gallon, the bushel and
// the usual ton among them.
extern const char kEnglishDescriptionU[];
// The chains look like the American ones but their factors must not be copied across. A gallon
// here is 4 x 2 x 4 x 5 = 160 fluid ounces, against 128 in the American text, because the gill
// holds 5 ounces and not 4. A long ton is 20 x 8 x 14 = 2240 pounds, against 2000 for the short
// ton. The mile is the same 63360 inches, only with chains as an extra step: 10 x 22 = 220 yards
// to the furlong. In the area chain 30.25 is 5.5 yards squared, and 4 x 40 x 30.25 = 4840 confirms
// the square yards given for the acre.
const char kEnglishDescriptionU[] =
    "The old Imperial system of measures rested on three standard measures, the yard, the pound "
    "and the gallon, whose standards were kept in London. It was established by the Weights and "
    "Measures Act of 1824; the gallon was defined as the volume of 10 pounds of water at 62 "
    "degrees Fahrenheit. The standards of the yard and the pound were lost in the fire of the "
    "Houses of Parliament in 1834 and were restored by 1855.\n"
    "The Act of 1963 defined the yard (0.9144 m) and the pound (0.45359237 kg) through the metre "
    "and the kilogram and abolished many old measures (the apothecaries' drachm and scruple, the "
    "minim, the chaldron, the quarter, the rod). The Acts of 1976 and 1985 withdrew further "
    "measures from trade, and the Act of 1985 defined the gallon as 4.54609 l (formerly 4.546092 "
    "l). Since 1995 metric units are compulsory in trade and administration. Permitted without "
    "time limit: miles, yards, feet and inches on road signs, the pint for draught beer and cider "
    "and for milk in returnable containers, and the troy ounce for precious metals.\n"
    "\n"
    "Measures of length:\n"
    "1 mile =\n"
    "8 furlongs =\n"
    "8 x 10 chains =\n"
    "8 x 10 x 22 yards =\n"
    "8 x 10 x 22 x 3 feet =\n"
    "8 x 10 x 22 x 3 x 12 inches.\n"
    "1 fathom = 2 yards = 6 feet.\n"
    "1 nautical mile (Admiralty) = 6080 feet.\n"
    "\n"
    "Measures of volume:\n"
    "1 bushel =\n"
    "4 pecks =\n"
    "4 x 2 gallons =\n"
    "4 x 2 x 4 quarts =\n"
    "4 x 2 x 4 x 2 pints =\n"
    "4 x 2 x 4 x 2 x 4 gills =\n"
    "4 x 2 x 4 x 2 x 4 x 5 fluid ounces.\n"
    "1 gallon = 4.54609 l = 160 fluid ounces.\n"
    "\n"
    "Measures of area:\n"
    "1 square mile =\n"
    "640 acres =\n"
    "640 x 4 roods =\n"
    "640 x 4 x 40 square rods =\n"
    "640 x 4 x 40 x 30.25 square yards.\n"
    "1 acre = 4840 square yards.\n"
    "\n"
    "Measures of weight:\n"
    "1 long ton =\n"
    "20 hundredweight =\n"
    "20 x 8 stones =\n"
    "20 x 8 x 14 pounds =\n"
    "20 x 8 x 14 x 16 ounces =\n"
    "20 x 8 x 14 x 16 x 16 drams.\n"
    "1 troy ounce = 480 grains;\n"
    "also 1 pound = 7000 grains.";

}  // namespace measure::data
