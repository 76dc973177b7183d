// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Длина", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kLengthEnglish[];
// Covers length units in English, where one name often has several sizes, so the descriptions
// state the base used. Type sizes use two points: 9 Didot points of 0.376 mm make 3.384 mm, but 9
// Anglo-American points of 0.35146 mm make 3.1631 mm, hence two bourgeois rows. Russian measures
// repeat a shared paragraph after a newline; it is copied text, so edit every copy alike. Adjacent
// literals join without a separator, so each piece needs its trailing space. The feet and inches
// row explains a notation: 1.011 reads as 1 foot, then 01.1 inches. New rows go before
// ENGLISH_END_ROW.
const EnglishRow kLengthEnglish[] = {
    {"агат", "agate",
     "American typographic size agate (ruby in England); newspaper advertisements in the USA are "
     "measured by the agate line (about 1/14 inch). 1 agate = 5.5 points ≈ 1.933 mm. The "
     "Anglo-American point by the standard of the American type founders of 1886 = 0.013837 inch = "
     "0.35146 mm."},
    {"акт римск.", "actus",
     "Ancient Roman measure of length actus, the length of the furrow an ox ploughs without stopping: "
     "1 actus = 120 Roman feet = 24 double paces = 35.52 m (the Roman foot taken as 0.296 m)."},
    {"ангстрем", "ångström",
     "Non-SI unit for wavelengths and interatomic distances: 1 Å = 10^-10 m = 0.1 nm."},
    {"алн", "aln",
     "Swedish ell (aln) of the system of 1739: 1 aln = 2 feet (fot) = 24 inches = 0.5938 m; 1 famn = "
     "3 aln. Used in Sweden until the metric system was introduced (1878-1889)."},
    {"арпaнт (длина)", "arpent",
     "Old French measure of length, the side of the Paris arpent: 1 arpent = 10 perches = 180 Paris "
     "feet = 58.47 m. Also used in Quebec and Louisiana."},
    {"аршин англ.", "English arshin",
     "The name Russian texts of the 18th-19th centuries gave to the English yard: 1 yard = 3 feet = "
     "36 inches = 0.9144 m (about 1 2/7 Russian arshins)."},
    {"аршин болг. портновский", "Bulgarian tailor's arshin",
     "Bulgarian terziyski (tailor's, for cloth) arshin = 0.65 m; like the Turkish endaze, divided "
     "into 8 rups. Used in Bulgaria until the metric system was introduced (1888-1892)."},
    {"аршин болг. строительный", "Bulgarian builder's arshin",
     "Bulgarian dyulgerski (builder's) arshin = 0.758 m, equal to the Turkish architect's arshin "
     "(mimar arşını); divided into 24 fingers."},
    {"аршин русск.", "Russian arshin",
     "The main Russian measure of length for cloth and in daily life; made equal to 28 English inches "
     "by the decree of 1835. 1 arshin = 4 spans (chetverts) = 16 vershoks = 28 inches = 0.7112 m.\n"
     "Russian measures of length (from 1835): 1 mile = 7 versts; 1 verst = 500 sazhens = 1066.8 m; 1 "
     "sazhen = 3 arshins = 7 feet = 2.1336 m; 1 arshin = 4 spans (pyads) = 16 vershoks = 28 inches = "
     "0.7112 m; 1 inch = 10 lines = 100 points (tochkas)."},
    {"астр. единица", "astronomical unit",
     "The mean distance from the Earth to the Sun, a unit of length in astronomy; by the IAU "
     "definition of 2012, 1 AU = 149 597 870 700 m exactly."},
    {"барликон", "barleycorn",
     "Old English measure, the length of a grain of barley: 1 inch = 3 barleycorns, 1 barleycorn = "
     "8.47 mm. Still the step of English shoe sizes."},
    {"боргес", "bourgeois (Borgis)",
     "Typographic size bourgeois (German Borgis). 1 bourgeois = 9 points = 3.384 mm. The Didot point "
     "is taken by the Russian standard: 1 point = 0.376 mm (0.376065 mm by DIN 16507)."},
    {"браса аргентинск.", "braza",
     "Argentine braza = 2 varas = 6 feet; the vara of Buenos Aires = 0.8666 m, so 1 braza = 1.7332 m."},
    {"браса бразильск.", "Brazilian braça",
     "Brazilian braça = 2 varas = 10 spans (palmos) = 2.2 m; vara = 1.1 m, palmo = 0.22 m."},
    {"браса португальск.", "Portuguese braça",
     "Portuguese braça = 2 varas = 10 spans (palmos) = 2.2 m; the same measure passed to Brazil."},
    {"бурже", "bourgeois",
     "English and American typographic size bourgeois, corresponding to the continental Borgis (9 "
     "Didot points = 3.384 mm). 1 bourgeois = 9 points ≈ 3.1631 mm. The Anglo-American point by the "
     "standard of the American type founders of 1886 = 0.013837 inch = 0.35146 mm."},
    {"верста англ.", "English verst",
     "The name Russian texts gave to the English statute mile: 1 mile = 8 furlongs = 1760 yards = "
     "5280 feet = 1609.344 m (about 1.5 Russian versts)."},
    {"верста русск.", "Russian verst",
     "Russian road measure: 1 verst = 500 sazhens = 1500 arshins = 3500 feet = 1066.8 m; 1 Russian "
     "mile = 7 versts.\n"
     "Russian measures of length (from 1835): 1 mile = 7 versts; 1 verst = 500 sazhens = 1066.8 m; 1 "
     "sazhen = 3 arshins = 7 feet = 2.1336 m; 1 arshin = 4 spans (pyads) = 16 vershoks = 28 inches = "
     "0.7112 m; 1 inch = 10 lines = 100 points (tochkas)."},
    {"верста межевая", "boundary verst",
     "Boundary (survey) verst, used for land surveys under the Code of 1649: 1 boundary verst = 2 "
     "versts = 1000 sazhens = 2133.6 m.\n"
     "Russian measures of length (from 1835): 1 mile = 7 versts; 1 verst = 500 sazhens = 1066.8 m; 1 "
     "sazhen = 3 arshins = 7 feet = 2.1336 m; 1 arshin = 4 spans (pyads) = 16 vershoks = 28 inches = "
     "0.7112 m; 1 inch = 10 lines = 100 points (tochkas)."},
    {"вершок", "vershok",
     "Russian measure of length (the breadth of a phalanx of the forefinger): 1 vershok = 1/16 arshin "
     "= 1/4 span = 1.75 inches = 4.445 cm; a man's height was counted in vershoks above 2 arshins.\n"
     "Russian measures of length (from 1835): 1 mile = 7 versts; 1 verst = 500 sazhens = 1066.8 m; 1 "
     "sazhen = 3 arshins = 7 feet = 2.1336 m; 1 arshin = 4 spans (pyads) = 16 vershoks = 28 inches = "
     "0.7112 m; 1 inch = 10 lines = 100 points (tochkas)."},
    {"дюйм русск.", "Russian inch",
     "The English inch, legalized in Russia in 1835: 1 inch = 10 lines = 100 points (tochkas) = 2.54 "
     "cm; 1 arshin = 28 inches, 1 foot = 12 inches.\n"
     "Russian measures of length (from 1835): 1 mile = 7 versts; 1 verst = 500 sazhens = 1066.8 m; 1 "
     "sazhen = 3 arshins = 7 feet = 2.1336 m; 1 arshin = 4 spans (pyads) = 16 vershoks = 28 inches = "
     "0.7112 m; 1 inch = 10 lines = 100 points (tochkas)."},
    {"дюйм ", "inch",
     "The inch of the English and American systems, exactly 2.54 cm since 1959: 1 foot = 12 inches, 1 "
     "inch = 1000 mils. In Russia from 1835, 1 inch = 10 lines = 100 points (tochkas), 1 arshin = 28 "
     "inches."},
    {"дюйм франц.", "pouce",
     "Old French (Paris, royal) inch, the pouce: 1 Paris foot = 12 pouces, 1 pouce = 12 lignes = "
     "27.07 mm (by the law of 1799, metre = 3 feet 11.296 lignes)."},
    {"инглиш", "English",
     "English and American typographic size English, close to the continental Mittel (14 Didot "
     "points). 1 English = 14 points ≈ 4.9204 mm. The Anglo-American point by the standard of the "
     "American type founders of 1886 = 0.013837 inch = 0.35146 mm."},
    {"Икс-единица", "X unit",
     "Unit of the wavelengths of X-rays (Siegbahn, 1925), defined through the lattice spacing of "
     "calcite; here the X unit of the Cu Kα1 line by CODATA 2018: 1 xu = 1.00207697·10^-13 m."},
    {"кабельтов амер. (большой)", "cable length",
     "American cable length = 120 fathoms = 720 feet = 219.456 m."},
    {"кабельтов англ. (малый)", "cable",
     "British cable = 1/10 British (Admiralty) nautical mile = 608 feet = 185.3184 m; close to 100 "
     "fathoms."},
    {"кабельтов нем.", "Kabellänge",
     "German cable (Kabellänge) = 1/10 nautical mile = 185.2 m (as the Russian cable)."},
    {"калибр", "caliber",
     "American measure of the bore diameter of a gun barrel: 1 caliber = 0.01 inch = 0.254 mm (a .45 "
     "cartridge is 45 calibers)."},
    {"канат англ", "old English cable",
     "Old English cable = 100 fathoms = 600 feet = 182.88 m; later replaced by the cable of 1/10 "
     "nautical mile."},
    {"квадрат", "quadrat",
     "Typographic measure quadrat = 4 ciceros; it measures the width of the type area and spacing "
     "material. 1 quadrat = 48 points = 18.048 mm. The Didot point is taken by the Russian standard: "
     "1 point = 0.376 mm (0.376065 mm by DIN 16507)."},
    {"квартер англ. (ткань)", "quarter",
     "English measure for cloth: 1 quarter = 1/4 yard = 4 nails = 9 inches = 0.2286 m."},
    {"кен", "ken",
     "Japanese measure of length ken = 6 shaku = 1.818 m (shaku = 10/33 m by the law of 1891); 1 ri = "
     "2160 ken."},
    {"корпус", "corpus (Korpus)",
     "Typographic size corpus (German Korpus, French garamond). 1 corpus = 10 points = 3.76 mm. The "
     "Didot point is taken by the Russian standard: 1 point = 0.376 mm (0.376065 mm by DIN 16507)."},
    {"косс", "coss",
     "Indian road measure kos (coss), which differed widely by region; here the Bengal kos = 6000 "
     "feet = 2000 yards = 1828.8 m. Akbar's kos (5000 gaz of 33 inches) is about 4.19 km."},
    {"куадра кубинская", "cuadra",
     "Cuban cuadra (block) = 100 varas; the Cuban vara = 33.384 inches = 0.848 m, so 1 cuadra = 84.8 "
     "m."},
    {"кубит", "cubit",
     "Cubit, from the elbow to the tip of the middle finger; in the English system 1 cubit = 18 "
     "inches = 0.4572 m. Ancient cubits: the Egyptian royal cubit about 0.524 m, the Roman 0.444 m."},
    {"ладонь англ.", "palm",
     "English measure, the breadth of the palm = 3 inches = 7.62 cm; 1 span = 3 palms."},
    {"легуа кубинская", "legua", "Cuban legua (league) = 5000 Cuban varas of 0.848 m = 4.24 km."},
    {"ли длиннокатушечное (льняная пряжа)", "lea (linen)",
     "English measure of the length of yarn lea, reeled on a long reel (90 inches): for linen yarn 1 "
     "lea = 120 turns = 300 yards = 274.32 m."},
    {"ли длиннокатушечное (прочая пряжа)", "lea (worsted)",
     "English measure of the length of yarn lea for woollen (worsted) and other yarn = 80 yards = "
     "73.152 m; 7 leas make a hank of 560 yards."},
    {"ли короткокатушечное", "lea (cotton)",
     "English measure of the length of yarn lea on a short reel (54 inches) for cotton and silk yarn: "
     "80 turns = 120 yards = 109.728 m; 7 leas = 1 hank (840 yards)."},
    {"ли", "li",
     "Chinese road measure li (市里) of the system of 1929: 1 li = 150 zhang = 1500 chi = 500 m (1 chi "
     "= 1/3 m). The former Qing li was about 576 m."},
    {"ли таможенное", "customs li",
     "Chinese customs (Haiguan) li = 1800 customs chi; the customs chi = 14.1 inches = 0.35814 m, so "
     "1 li = 644.65 m."},
    {"ли малое", "li (1/1000 chi)",
     "Chinese small measure li (厘) = 1/1000 chi = 1/100 cun = 1/3 mm (1 chi = 1/3 m)."},
    {"ли малое таможенное", "customs li (1/1000 chi)",
     "Small customs li (厘) = 1/1000 customs chi = 0.35814 mm (chi = 14.1 inches)."},
    {"ли монгольское", "Mongolian li",
     "The li (Mongolian gazar) used in Mongolia in Qing times: 1 li = 1800 chi of 0.32 m = 576 m; 1 "
     "gazar = 10 kubei."},
    {"ли вьетнамское", "ly (Vietnamese)",
     "Vietnamese road measure lý (dặm), about 444.4 m; the small measure ly = 1/1000 thước (0.4 m "
     "from 1898) = 0.4 mm."},
    {"лига морская амер.", "US marine league",
     "American marine league = 3 US nautical miles (before 1954 the mile = 1853.248 m) = 5559.744 m."},
    {"лига морская англ.", "British marine league",
     "British marine league = 3 British nautical miles of 6080 feet = 18 240 feet = 5559.552 m."},
    {"лига уставная", "league",
     "English land league = 3 statute miles = 24 furlongs = 4828.032 m; roughly the distance walked "
     "in an hour."},
    {"линия большая", "large line",
     "Large line = 1/10 inch = 2.54 mm (the same as the Russian line); used in England and the USA "
     "along with the small line of 1/12 inch."},
    {"линия малая", "small line",
     "Small (English) line = 1/12 inch = 6 points = 2.117 mm; 1 inch = 12 lines = 72 points."},
    {"линия баварская", "Bavarian line",
     "Bavarian line (Linie) = 1/12 Bavarian inch = 1/144 Bavarian foot (0.291859 m) = 2.027 mm."},
    {"линия вюртембергская", "Württemberg line",
     "Württemberg line = 1/10 inch = 1/100 decimal Württemberg foot (0.28649 m) = 2.865 mm."},
    {"линия франц.", "ligne",
     "Paris line (ligne) = 1/12 French inch = 1/144 Paris foot = 2.2558 mm; 1 ligne = 12 points. "
     "Still used in watchmaking."},
    {"линия польск.", "linia",
     "Polish line (linia) of the New Polish system of 1819 = 1/12 cal = 1/144 stopa (0.288 m) = 2 mm."},
    {"линия прусская", "Prussian line",
     "Prussian (Rhineland) line = 1/12 inch = 1/144 Prussian foot (0.3138535 m, law of 1816) = 2.1795 "
     "mm."},
    {"линия голландск.", "streep",
     "Netherlands line (streep) of the metric system of 1820, in which the old names received metric "
     "values: 1 el = 10 palm = 100 duim = 1000 streep, 1 streep = 1 mm."},
    {"линия русская", "Russian line",
     "Russian line (liniya) = 1/10 inch = 10 points (tochkas) = 2.54 mm; the calibre of firearms was "
     "given in lines (the three-line rifle, 7.62 mm).\n"
     "Russian measures of length (from 1835): 1 mile = 7 versts; 1 verst = 500 sazhens = 1066.8 m; 1 "
     "sazhen = 3 arshins = 7 feet = 2.1336 m; 1 arshin = 4 spans (pyads) = 16 vershoks = 28 inches = "
     "0.7112 m; 1 inch = 10 lines = 100 points (tochkas)."},
    {"линия швейцарская", "Swiss line",
     "Swiss line (Linie) of the concordat of 1838 = 1/10 inch = 1/100 Swiss foot (0.3 m) = 3 mm."},
    {"линк геодезический", "link",
     "A link of Gunter's chain: 1 link = 1/100 chain = 7.92 inches = 0.201168 m."},
    {"линк строительный", "engineer's link",
     "A link of Ramsden's engineer's chain: 1 link = 1/100 engineer's chain = 1 foot = 0.3048 m."},
    {"локоть англ.", "English ell",
     "English ell, a measure for cloth: 1 ell = 5 quarters = 1 1/4 yards = 45 inches = 1.143 m."},
    {"локоть венский", "Viennese ell",
     "Vienna (Austrian) ell (Wiener Elle) = 29.5 Vienna inches = 0.7792 m; 1 Vienna fathom (Klafter) "
     "= 6 feet = 1.8965 m."},
    {"локоть греческ.", "pechys",
     "Ancient Greek cubit (pechys) = 1.5 pous (feet) = 24 fingers; with the Attic foot of 0.3083 m, 1 "
     "cubit = 0.4625 m."},
    {"локоть старый голландский", "Amsterdam ell",
     "Old Amsterdam ell (el) = 0.6878 m, until the metric system of 1820, in which the elle was made "
     "equal to the metre."},
    {"лье морское", "lieue marine",
     "French marine league = 1/20 degree of the meridian = 3 nautical miles = 5556 m."},
    {"лье общинное", "lieue commune",
     "French common league, 25 leagues to the degree: 1 lieue = 2280 toises = 4444 m."},
    {"лье почтовое", "lieue de poste",
     "French post (Paris) league = 2000 toises = 12 000 Paris feet = 3898 m."},
    {"лье сухопутн.", "lieue de terre",
     "French land league = 1/25 degree of the meridian; by the metric meridian (40 000 km), 1 lieue = "
     "4444.44 m."},
    {"метр", "metre",
     "The SI base unit of length; since 1983 the length of the path travelled by light in vacuum in "
     "1/299 792 458 of a second."},
    {"микрон", "micron", "Former name of the micrometre: 1 µ = 10^-6 m = 0.001 mm."},
    {"мил", "mil",
     "One thousandth of an inch (thou): 1 mil = 0.001 inch = 25.4 µm; the thickness of wire and sheet "
     "in the USA and England."},
    {"милллиариум", "milliarium",
     "Roman mile (mille passuum), a thousand double paces: 1 milliarium = 1000 paces = 8 stadia = "
     "5000 Roman feet = 1480 m. Milestones stood along the roads at every mile."},
    {"миля австр.", "Austrian mile",
     "Austrian post mile = 4000 Vienna fathoms (Klafter) of 1.89648 m = 24 000 feet = 7585.94 m "
     "(until 1876)."},
    {"миля венецианск.", "Venetian mile",
     "Venetian mile (miglio) = 1000 paces (passo) of 5 Venetian feet (0.347735 m) = 1738.7 m."},
    {"миля венгерск.", "Hungarian mile",
     "Hungarian mile (mérföld) = 8353.6 m; longer than the Austrian post mile."},
    {"миля гальская", "Gallic league",
     "Gallic league (leuga Gallica), a Roman measure in Gaul: 1 league = 1.5 Roman miles = 1500 "
     "double paces = 2220 m."},
    {"миля географ. нем.", "German geographical mile",
     "German geographical mile = 1/15 degree of the equator = 4 nautical miles; 7420.44 m on the "
     "Bessel ellipsoid."},
    {"миля голланд.", "Dutch mile",
     "Old Dutch mile (uur gaans, an hour's walk), 20 miles to the degree of the meridian = about 5556 "
     "m."},
    {"миля голланд. новая", "mijl", "Netherlands mile (mijl) of the metric system of 1820 = 1 km."},
    {"миля датск.", "Danish mile",
     "Danish mile (mil) = 2000 rods (rode) = 24 000 Danish feet of 0.31385 m = 7532.5 m (1835-1907)."},
    {"миля египет.", "mili",
     "Egyptian mile (mili) by the regulation of 1891 = 500 qasabas = 2500 road dhiras (0.7389 m) = "
     "1847.25 m; 1 farsakh = 3 miles."},
    {"миля испанск.", "milla",
     "Castilian mile (milla) = 5000 Castilian feet (pie = 1/3 vara of 0.835905 m) = 1393.2 m; 1 legua "
     "= 3 miles."},
    {"миля лондонская", "London mile",
     "Old London mile, after the Roman pattern of 1000 paces: 1 mile = 5000 feet = 1524 m; replaced "
     "in 1593 by the statute mile of 5280 feet."},
    {"миля неаполитанск.", "Neapolitan mile",
     "Neapolitan mile (miglio) = 1 minute of arc of the meridian = 7000 spans (palmo) of 0.26455 m = "
     "1851.85 m (law of 1840)."},
    {"миля нем. (прусская)", "Prussian mile",
     "Prussian mile = 2000 Prussian rods (Ruten) = 24 000 Rhineland feet (0.3138535 m) = 7532.48 m "
     "(law of 1816)."},
    {"миля норвежск.", "Norwegian mile",
     "Old Norwegian mile (mil) = 3000 rods = 18 000 ells = 36 000 Norwegian feet (0.31374 m) = 11 "
     "294.6 m; since 1889, 10 km."},
    {"миля польск.", "Polish mile",
     "New Polish mile (mila) by the law of 1818 (in force from 1819) = 8534.31 m; the Old Polish mile "
     "was about 7146 m."},
    {"миля португальск.", "milha",
     "Portuguese geographical mile (milha) = 1/3 league (légua) of 20 leagues to the degree = 1 "
     "minute of arc of the meridian = 1851.85 m; league = 3 miles = 5555.6 m."},
    {"миля римская", "Roman mile",
     "Roman mile (mille passuum) = 1000 double paces = 8 stadia = 5000 Roman feet (0.296 m) = 1480 m."},
    {"миля уставная ", "statute mile",
     "English and American land (statute) mile, legalized in 1593: 1 mile = 8 furlongs = 80 chains = "
     "320 rods = 1760 yards = 5280 feet = 1609.344 m."},
    {"миля морская амер.", "US nautical mile",
     "American nautical mile until 1 July 1954 = 1853.248 m (6080.20 feet); then the international "
     "1852 m was adopted. 1 cable = 1/10 mile."},
    {"миля морская англ.", "Admiralty mile",
     "British (Admiralty) nautical mile = 6080 feet = 10 cables = 1853.184 m; in Great Britain until "
     "1970."},
    {"миля морская международная", "nautical mile",
     "International nautical mile (1929) = 1852 m, about one minute of arc of the meridian; 1 knot = "
     "1 nautical mile per hour."},
    {"миля русcкая", "Russian mile",
     "Russian mile = 7 versts = 3500 sazhens = 7467.6 m.\n"
     "Russian measures of length (from 1835): 1 mile = 7 versts; 1 verst = 500 sazhens = 1066.8 m; 1 "
     "sazhen = 3 arshins = 7 feet = 2.1336 m; 1 arshin = 4 spans (pyads) = 16 vershoks = 28 inches = "
     "0.7112 m; 1 inch = 10 lines = 100 points (tochkas)."},
    {"миля шведск.", "Swedish mile",
     "Old Swedish mile (mil) of 1739 = 6000 fathoms (famn) = 18 000 ells (aln) = 36 000 feet (fot, "
     "0.2969 m) = 10 688.4 m."},
    {"миля шведск. новая", "Swedish mil",
     "Swedish (and Norwegian) metric mile (mil), since 1889 = 10 km; still in everyday use."},
    {"моток (пряжи)", "hank",
     "Hank of cotton yarn = 7 leas of 120 yards = 840 yards = 768.1 m; the count of a yarn is the "
     "number of hanks in a pound."},
    {"миньон", "minion (Kolonel)",
     "Typographic size minion (colonel, German Kolonel, Mignon). 1 minion = 7 points = 2.632 mm. The "
     "Didot point is taken by the Russian standard: 1 point = 0.376 mm (0.376065 mm by DIN 16507)."},
    {"нейл", "nail",
     "English measure for cloth: 1 nail = 1/16 yard = 1/4 quarter = 2 1/4 inches = 5.715 cm."},
    {"нонпарель", "nonpareil (Nonpareille)",
     "Typographic size nonpareil (French nonpareille, \"peerless\"). 1 nonpareil = 6 points = 2.256 mm. "
     "The Didot point is taken by the Russian standard: 1 point = 0.376 mm (0.376065 mm by DIN 16507)."},
    {"палец англ.", "digit",
     "English measure, the breadth of a finger (digit) = 3/4 inch = 19.05 mm; 1 palm = 4 digits = 3 "
     "inches."},
    {"палм", "Dutch palm",
     "Netherlands palm of the metric system of 1820 = 1/10 ell (el) = 10 duim = 0.1 m."},
    {"парагон", "paragon (parangon)",
     "Typographic size paragon (parangon). The English paragon is larger, 20 Anglo-American points. 1 "
     "paragon = 18 points = 6.768 mm. The Didot point is taken by the Russian standard: 1 point = "
     "0.376 mm (0.376065 mm by DIN 16507)."},
    {"пасо бразильское", "passo",
     "Brazilian geometric pace (passo geométrico) = 5 Brazilian feet (pé, 0.33 m) = 1.65 m; 1 braça = "
     "2.2 m."},
    {"пасо испанское", "Spanish paso",
     "Castilian pace (paso) = 5 Castilian feet (pie = 1/3 vara of 0.835905 m) = 1.3932 m; 1 mile = "
     "1000 paces."},
    {"пасо ливийское", "Libyan paso",
     "A pace (paso) of 5 feet; little is reliably known of the Libyan pace, and the value of the "
     "Castilian pace, 1.3932 m, is taken. The main measure of Libya was the pik (dhira) = 0.68 m."},
    {"парсек", "parsec",
     "Astronomical unit of distance: the distance from which 1 AU subtends an angle of 1 second of "
     "arc; by the IAU definition of 2015, 1 pc = 648 000/π AU ≈ 206 264.8 AU = 3.2616 light-years = "
     "3.0856775814913673·10^16 m."},
    {"пейс", "pace", "English pace = 2 1/2 feet = 30 inches = 0.762 m."},
    {"перл", "pearl (Perl)",
     "Typographic size pearl (German Perl). 1 pearl = 5 points = 1.88 mm. The Didot point is taken by "
     "the Russian standard: 1 point = 0.376 mm (0.376065 mm by DIN 16507)."},
    {"перч", "perch",
     "English measure of length perch, the same as the rod and the pole: 1 perch = 5 1/2 yards = 16 "
     "1/2 feet = 5.0292 m; 1 chain = 4 perches."},
    {"петит", "petit (brevier)",
     "Typographic size petit (French petit, \"small\"); English brevier. 1 petit = 8 points = 3.008 mm. "
     "The Didot point is taken by the Russian standard: 1 point = 0.376 mm (0.376065 mm by DIN 16507)."},
    {"пика", "pica",
     "Anglo-American typographic measure and size pica, the basis of the American system as the "
     "cicero is of the continental one. 1 pica = 12 points ≈ 4.2175 mm. The Anglo-American point by "
     "the standard of the American type founders of 1886 = 0.013837 inch = 0.35146 mm."},
    {"пик арабский", "Arabic pic (dhira)",
     "Arabic pic (dhira, cubit); in Egypt by the regulation of 1891 the common dhira (dhira baladi) = "
     "0.58 m."},
    {"пик сирийский", "Syrian pic",
     "Syrian pic (cubit) = 0.582 m, until the metric system was introduced in 1935."},
    {"пик турецкий", "Turkish pic (arşın)",
     "Turkish pic, the trade (bazaar) arshin, çarşı arşını = 0.68 m; the builder's arshin (mimar "
     "arşını) is 0.758 m, the endaze for cloth 0.65 m."},
    {"половина (дюйма)", "half inch", "Half an inch = 1/2 inch = 12.7 mm."},
    {"полуквадрат", "half quadrat",
     "Typographic measure half quadrat = 1/2 quadrat = 2 ciceros. 1 half quadrat = 24 points = 9.024 "
     "mm. The Didot point is taken by the Russian standard: 1 point = 0.376 mm (0.376065 mm by DIN "
     "16507)."},
    {"поль, шест", "pole",
     "English measure of length pole, the same as the rod and the perch: 1 pole = 5 1/2 yards = 16 "
     "1/2 feet = 5.0292 m; 4 poles = 1 chain."},
    {"пульгада испанская", "Spanish pulgada",
     "Castilian inch (pulgada) = 1/12 foot (pie) = 1/36 vara (0.835905 m) = 23.22 mm; 1 pulgada = 12 "
     "lines."},
    {"пульгада филиппинская", "Philippine pulgada",
     "Philippine inch (pulgada), by the Castilian measure: 1/36 vara = 23.22 mm."},
    {"пульгада колумбийская", "Colombian pulgada",
     "Colombian inch (pulgada) = 1/36 Colombian vara (0.8 m from 1853) = 22.22 mm."},
    {"пункт", "point",
     "Anglo-American typographic point = 1/12 pica = 0.013837 inch = 0.35146 mm (standard of the "
     "American type founders of 1886). The desktop publishing point is exactly 1/72 inch = 0.3528 mm."},
    {"пункт типографский", "Didot point",
     "Typographic Didot point, the basis of the Russian typographic system: 1 point = 0.376 mm "
     "(0.376065 mm exactly by DIN 16507); 1 cicero = 12 points, 1 quadrat = 48 points."},
    {"пус", "pous",
     "Ancient Greek foot (pous); the Attic pous = 16 fingers = 0.3083 m; 1 cubit = 1.5 pous, 1 "
     "stadion = 600 pous."},
    {"пье бельгийский", "Brussels foot",
     "Brussels foot (pied) = 0.27575 m; in Belgium before the metric system."},
    {"пье гондурасский", "Honduran pie",
     "Honduran foot (pie), by the Castilian measure: 1/3 vara (0.835905 m) = 0.2786 m."},
    {"пядь", "English span",
     "English span, from the thumb to the little finger of the outspread hand: 1 span = 3 palms = 9 "
     "inches = 0.2286 m."},
    {"пядь русск.", "Russian span",
     "Russian span, pyad (chetvert, chet) = 1/4 arshin = 4 vershoks = 7 inches = 17.78 cm.\n"
     "Russian measures of length (from 1835): 1 mile = 7 versts; 1 verst = 500 sazhens = 1066.8 m; 1 "
     "sazhen = 3 arshins = 7 feet = 2.1336 m; 1 arshin = 4 spans (pyads) = 16 vershoks = 28 inches = "
     "0.7112 m; 1 inch = 10 lines = 100 points (tochkas)."},
    {"ри морской", "kairi", "Japanese nautical ri (kairi) = 1 nautical mile = 1852 m."},
    {"ри сухопутный", "ri",
     "Japanese road ri = 36 cho = 2160 ken = 12 960 shaku = 3927.3 m (shaku = 10/33 m)."},
    {"род (длина)", "rod",
     "English measure of length rod, the same as the pole and the perch: 1 rod = 5 1/2 yards = 16 1/2 "
     "feet = 5.0292 m; 40 rods = 1 furlong."},
    {"роп", "rope", "Old English measure rope = 20 feet = 6.096 m."},
    {"сажень (казенная, орленая, печатная)", "sazhen",
     "The crown (official) sazhen, exactly 7 English feet from 1835: 1 sazhen = 3 arshins = 48 "
     "vershoks = 7 feet = 84 inches = 2.1336 m; 1 verst = 500 sazhens.\n"
     "Russian measures of length (from 1835): 1 mile = 7 versts; 1 verst = 500 sazhens = 1066.8 m; 1 "
     "sazhen = 3 arshins = 7 feet = 2.1336 m; 1 arshin = 4 spans (pyads) = 16 vershoks = 28 inches = "
     "0.7112 m; 1 inch = 10 lines = 100 points (tochkas)."},
    {"сажень косая", "oblique sazhen",
     "Oblique sazhen, from the toes to the fingertips of the arm raised diagonally, about 2.48 m "
     "(about 3 1/2 arshins).\n"
     "Russian measures of length (from 1835): 1 mile = 7 versts; 1 verst = 500 sazhens = 1066.8 m; 1 "
     "sazhen = 3 arshins = 7 feet = 2.1336 m; 1 arshin = 4 spans (pyads) = 16 vershoks = 28 inches = "
     "0.7112 m; 1 inch = 10 lines = 100 points (tochkas)."},
    {"сажень маховая", "fly sazhen",
     "Fly (swung) sazhen, the span of the outstretched arms from the tip of one middle finger to the "
     "other, about 1.76 m (about 2 1/2 arshins).\n"
     "Russian measures of length (from 1835): 1 mile = 7 versts; 1 verst = 500 sazhens = 1066.8 m; 1 "
     "sazhen = 3 arshins = 7 feet = 2.1336 m; 1 arshin = 4 spans (pyads) = 16 vershoks = 28 inches = "
     "0.7112 m; 1 inch = 10 lines = 100 points (tochkas)."},
    {"сажень морская", "Russian sea sazhen",
     "Sea sazhen of the Russian navy, equal to the English fathom: 1 sea sazhen = 6 feet = 1.8288 m; "
     "the old cable = 100 sea sazhens = 182.88 m.\n"
     "Russian measures of length (from 1835): 1 mile = 7 versts; 1 verst = 500 sazhens = 1066.8 m; 1 "
     "sazhen = 3 arshins = 7 feet = 2.1336 m; 1 arshin = 4 spans (pyads) = 16 vershoks = 28 inches = "
     "0.7112 m; 1 inch = 10 lines = 100 points (tochkas)."},
    {"сажень морская нем.", "Faden", "German sea fathom (Faden) = 6 Rhineland (Prussian) feet = 1.8831 m."},
    {"световой год", "light-year",
     "The distance travelled by light in vacuum (299 792 458 m/s) in a Julian year (365.25 days); by "
     "the IAU definition 9 460 730 472 580 800 m exactly ≈ 9.4607·10^15 m = 63 241 AU = 0.3066 pc."},
    {"спен", "span",
     "English measure span, the same as the Russian pyad: 1 span = 9 inches = 1/4 yard = 0.2286 m."},
    {"стадий аттический, римский", "stadion",
     "Stadion = 600 Greek feet; the Roman stadium = 1/8 Roman mile = 625 Roman feet = 185 m, and the "
     "Attic stadion gives as much with the Parthenon foot of 0.3083 m (after Lehmann-Haupt the Attic "
     "stadion is 177.6 m). 185 m is taken here."},
    {"стадий вавилонский", "Babylonian stadion",
     "Babylonian stadion, about 194 m: the distance covered at a calm pace while the sun rises, from "
     "its first ray until the whole disc appears; from here the measure passed to the Greeks."},
    {"стадий египетский", "Egyptian stadion",
     "Egyptian stadion (Hellenistic Egypt), about 172.5 m; the stadion of the time of the pharaohs is "
     "about 209.4 m, and it is believed that Eratosthenes reckoned the circumference of the Earth in "
     "a stadion of 157.5 m."},
    {"текст", "text",
     "Typographic size text (German Text). 1 text = 20 points = 7.52 mm. The Didot point is taken by "
     "the Russian standard: 1 point = 0.376 mm (0.376065 mm by DIN 16507)."},
    {"терция", "tertia",
     "Typographic size tertia (German Tertia). 1 tertia = 16 points = 6.016 mm. The Didot point is "
     "taken by the Russian standard: 1 point = 0.376 mm (0.376065 mm by DIN 16507)."},
    {"толщина пальца", "fingerbreadth",
     "English measure, the breadth of a finger (fingerbreadth) = 7/8 inch = 22.2 mm."},
    {"точка русская", "Russian tochka",
     "Russian point (tochka) = 1/10 line = 1/100 inch = 0.254 mm.\n"
     "Russian measures of length (from 1835): 1 mile = 7 versts; 1 verst = 500 sazhens = 1066.8 m; 1 "
     "sazhen = 3 arshins = 7 feet = 2.1336 m; 1 arshin = 4 spans (pyads) = 16 vershoks = 28 inches = "
     "0.7112 m; 1 inch = 10 lines = 100 points (tochkas)."},
    {"туаз франц.", "toise",
     "Paris toise = 6 Paris feet = 72 inches = 1.949 m; the metre was determined with the toise of "
     "Peru."},
    {"туаз швейцарск.", "Swiss toise",
     "Swiss toise (fathom, Klafter) of the concordat of 1838 = 6 Swiss feet of 0.3 m = 1.8 m."},
    {"туаз (Гаити)", "Haitian toise",
     "The toise adopted in Haiti from the old French measure: 6 Paris feet = 1.949 m."},
    {"фамн", "famn", "Swedish fathom (famn) = 3 ells (aln) = 6 feet (fot) = 1.7814 m (system of 1739)."},
    {"фатом", "fathom",
     "Fathom, the measure of depth at sea: 1 fathom = 2 yards = 6 feet = 1.8288 m; 1 cable = 100 (in "
     "the USA 120) fathoms."},
    {"фингер", "finger",
     "English measure for cloth, the length of a finger = 4 1/2 inches = 1/8 yard = 11.43 cm."},
    {"фоурт", "fourth",
     "A quarter of a yard (fourth) in measuring cloth = 9 inches = 0.2286 m; the same as the quarter."},
    {"фурлонг", "furlong",
     "English furlong (the length of a furrow) = 1/8 mile = 10 chains = 40 rods = 220 yards = 201.168 "
     "m; still a measure in horse racing."},
    {"фут", "foot",
     "The foot of the English and American systems, exactly 0.3048 m since 1959: 1 foot = 12 inches, "
     "1 yard = 3 feet. In Russia from 1835, 1 sazhen = 7 feet."},
    {"фут геодезический амер.", "US survey foot",
     "US survey foot by the Mendenhall Order of 1893: 1 metre = 39.37 inches, that is, 1 foot = "
     "1200/3937 m = 0.3048006 m; used in US geodesy until 2022."},
    {"фут аргентинск.", "Argentine pie",
     "Argentine foot (pie) = 1/3 vara of Buenos Aires (0.8666 m) = 0.2889 m."},
    {"фут баварск.", "Bavarian foot",
     "Bavarian foot (Fuß) = 12 inches = 0.291859 m; 1 Bavarian fathom (Klafter) = 6 feet."},
    {"фут баденск., швецарск.", "Baden (Swiss) foot",
     "Metric foot of Baden (1810) and Switzerland (1838) = 10 inches = 100 lines = 0.3 m."},
    {"фут бельгийск.", "Belgian foot",
     "Belgian (Antwerp) foot (voet) = 0.2869 m; the Brussels foot is 0.27575 m."},
    {"фут датский.", "Danish foot",
     "Danish foot (fod), from 1835 equal to the Rhineland foot: 0.31385 m; 1 mile = 24 000 feet."},
    {"фут венецианск.", "Venetian foot",
     "Venetian foot (piede veneto) = 0.347735 m; 1 pace (passo) = 5 feet."},
    {"фут итальянск.", "Italian foot",
     "Italian (new Roman) foot (piede) = 0.294611 m; in the Italian states the feet ranged from 0.29 "
     "to 0.51 m."},
    {"фут польск.", "Polish foot",
     "Polish foot (stopa) of the New Polish system of 1819 = 12 cal = 0.288 m; the Old Polish foot "
     "0.2978 m."},
    {"фут римский.", "Roman foot",
     "Ancient Roman foot (pes) = 16 fingers = 12 unciae = 0.296 m; 1 double pace = 5 feet, 1 mile = "
     "5000 feet."},
    {"фут саксонск.", "Saxon foot", "Saxon (Dresden) foot (Fuß) = 0.28326 m; 1 Saxon ell = 2 feet."},
    {"фут финский.", "Finnish foot",
     "Finnish foot (jalka), by the Swedish measure of 1739: 0.2969 m; 1 fathom (syli) = 6 feet."},
    {"фут, дюйм. (шкала)", "feet, inches (scale)",
     "Format: (feet).(inches). For example, 1.011 means 1 foot and 1.1 inches."},
    {"хаф", "half", "Half a yard (half) in measuring cloth = 2 quarters = 18 inches = 0.4572 m."},
    {"хэнд", "hand",
     "English measure, the breadth of the palm with the thumb (hand) = 4 inches = 10.16 cm; the "
     "height of horses is measured in hands."},
    {"цицеро", "cicero",
     "Typographic size and the main measure of composition cicero (named after the edition of "
     "Cicero's letters of 1467); 1 quadrat = 4 ciceros. 1 cicero = 12 points = 4.512 mm. The Didot "
     "point is taken by the Russian standard: 1 point = 0.376 mm (0.376065 mm by DIN 16507)."},
    {"цял", "cal", "Polish inch (cal) of the New Polish system of 1819 = 1/12 stopa = 12 lines = 24 mm."},
    {"чейн", "chain",
     "Gunter's surveying chain: 1 chain = 100 links = 4 rods = 22 yards = 66 feet = 20.1168 m; 10 "
     "chains = 1 furlong, 10 square chains = 1 acre."},
    {"чейн строительный", "engineer's chain",
     "Ramsden's engineer's (builder's) chain = 100 links = 100 feet = 30.48 m."},
    {"эль", "ell",
     "English ell for cloth = 1 1/4 yards = 5 quarters = 45 inches = 1.143 m; the Flemish ell is 27 "
     "inches."},
    {"эль австрийский", "Austrian ell",
     "Austrian (Vienna) ell (Elle) = 0.7792 m, until the metric system of 1876."},
    {"эль голландский", "Dutch el",
     "Netherlands ell (el) of the metric system of 1820 = 1 m = 10 palm; the old Amsterdam ell is "
     "0.6878 m."},
    {"ярд", "yard",
     "The yard, the main measure of length of the English system, exactly 0.9144 m since 1959: 1 yard "
     "= 3 feet = 36 inches; 1760 yards = 1 mile."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
