// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Площадь", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kAreaEnglish[];
const EnglishRow kAreaEnglish[] = {
    {"акр", "acre",
     "English and American land measure: 1 acre = 4840 square yards = 43560 square feet = 160 square "
     "rods = 4 roods ≈ 0.4047 ha."},
    {"акр шотландский", "Scots acre",
     "Scots acre (before 1824): 4 Scots roods = 160 square Scots falls ≈ 1.27 English acres ≈ 0.514 "
     "ha."},
    {"акр ирландский", "Irish acre",
     "Irish acre: 4 Irish roods = 160 square Irish perches (7 yards) ≈ 1.62 English acres ≈ 0.6555 ha."},
    {"арпaнт (площадь)", "arpent",
     "French (Parisian) arpent before the metric system: 100 square perches of 18 Paris feet = 32400 "
     "square feet ≈ 0.3419 ha; also used in Quebec and Louisiana."},
    {"аршин кв. англ.", "square English arshin",
     "Square \"English arshin\", that is, the square yard: 9 square feet ≈ 0.8361 m^2."},
    {"аршин кв. русский", "square arshin",
     "Square Russian arshin: a square of side 1 arshin = 0.7112 m; = 256 square vershoks = 784 square "
     "inches = 1/9 square sazhen ≈ 0.5058 m^2."},
    {"ар", "are", "Metric land measure: 100 m^2 = 1/100 hectare (the sotka)."},
    {"барн", "barn", "Non-SI unit of the cross-sections of nuclear reactions: 10^-28 m^2 = 100 fm^2."},
    {"верста кв. англ.", "square English verst",
     "Square \"English verst\", that is, the square statute mile (1609.344 m): 640 acres ≈ 2.59 km^2."},
    {"верста кв.", "square verst",
     "Square Russian verst: a square of side 1 verst = 500 sazhens = 1066.8 m; = 250000 square "
     "sazhens ≈ 104.17 crown desyatinas ≈ 1.138 km^2."},
    {"верста межевая кв.", "square boundary verst",
     "Square boundary verst: a square of side 1000 sazhens = 2133.6 m; = 4 square versts ≈ 4.552 km^2."},
    {"вершок кв.", "square vershok",
     "Square vershok: a square of side 1 3/4 inches = 4.445 cm; ≈ 19.76 cm^2; 256 square vershoks = 1 "
     "square arshin."},
    {"гектар", "hectare", "Metric land measure: 100 ares = 10000 m^2."},
    {"десятина владельческая", "proprietor's desyatina",
     "Russian proprietor's (farming) desyatina: 80 × 40 sazhens = 3200 square sazhens ≈ 1.4567 ha = 1 "
     "1/3 crown desyatinas."},
    {"десятина казенная ", "desyatina",
     "Russian crown (official) desyatina (from 1753): 2400 square sazhens (80 × 30 or 60 × 40 "
     "sazhens); with the sazhen of 2.1336 m ≈ 1.0925 ha."},
    {"дюйм кв.", "square inch", "A square of side 1 inch = 2.54 cm: 6.4516 cm^2 exactly."},
    {"дюйм кв. русск.", "square Russian inch",
     "Square Russian inch, equal to the English one: 6.4516 cm^2; 784 square inches = 1 square arshin."},
    {"дюйм круговой.", "circular inch",
     "The area of a circle 1 inch in diameter: π/4 square inch ≈ 5.067 cm^2; used for the "
     "cross-sections of wires and pipes."},
    {"иох венгерский", "hold",
     "Hungarian hold (\"small\" hold): 1200 square Vienna fathoms (Klafter) ≈ 0.4316 ha; the cadastral "
     "hold (Joch) of Austria-Hungary was 1600 square fathoms."},
    {"иох германский", "Joch",
     "German (Austrian cadastral) Joch: 1600 square Vienna fathoms (Klafter) of 1.89648 m ≈ 0.5755 ha."},
    {"иох швейцарский", "Juchart", "Swiss Juchart (from 1835): 40000 square Swiss feet (0.3 m) = 36 ares."},
    {"кавальерия кубинская", "caballeria",
     "Cuban caballeria: a square of side 18 cordeles = 432 Cuban varas (of 0.848 m) ≈ 13.42 ha."},
    {"квартал", "quarter section",
     "A quarter of a section in the land surveys of the USA (quarter section): 1/4 square mile = 160 "
     "acres ≈ 64.75 ha."},
    {"куадра", "cuadra",
     "Argentine (Buenos Aires) square cuadra: a square of side 150 varas of 0.8666 m ≈ 1.69 ha. Other "
     "Latin American countries had other values."},
    {"линия англ. большая кв. ", "square large line",
     "Square large line: a square of side 1/10 inch = 2.54 mm; ≈ 6.45 mm^2."},
    {"линия англ. малая кв.", "square small line",
     "Square small line: a square of side 1/12 inch ≈ 2.117 mm; ≈ 4.48 mm^2."},
    {"линия русская кв.", "square liniya",
     "Square Russian liniya: a square of side 1 liniya = 1/10 inch = 2.54 mm; 100 square liniyas = 1 "
     "square inch."},
    {"метр кв.", "square metre", "SI unit of area: a square of side 1 m."},
    {"миля кв. лондонская", "square London mile",
     "Square old London mile: side 5000 feet = 1524 m; ≈ 2.323 km^2."},
    {"миля кв. географ. нем.", "square geographical mile",
     "Square German geographical mile: side 1/15 degree of the equator (7420.44 m on the Bessel "
     "ellipsoid) = 16 square nautical miles; ≈ 55.06 km^2."},
    {"миля кв.", "square mile", "Square statute mile: 640 acres = 1 section ≈ 2.59 km^2."},
    {"миля кв. морская амер.", "square nautical mile (US)",
     "Square nautical mile of the USA (before 1954: 1853.248 m) ≈ 3.4345 km^2."},
    {"миля кв. морская англ.", "square nautical mile (UK)",
     "Square British (Admiralty) nautical mile: 6080 feet = 1853.184 m; ≈ 3.4343 km^2."},
    {"миля кв. русская", "square Russian mile",
     "Square Russian mile: side 7 versts = 7467.6 m; = 49 square versts ≈ 55.77 km^2."},
    {"морг литовский", "Lithuanian morga",
     "Lithuanian morga (margas): 300 square Lithuanian rods ≈ 0.7123 ha; used in the north-western "
     "provinces of the Russian Empire until the metric system was introduced."},
    {"морг польский", "Polish morga",
     "New Polish morga (1818-1918): 300 square rods (pręt) of 4.32 m = 5598.72 m^2 ≈ 0.56 ha."},
    {"морген бельгийский", "Belgian morgen",
     "Morgen in Belgium (Flanders and Limburg) by the Rhineland measure: 600 square Rhineland rods of "
     "3.767 m ≈ 0.8516 ha; local values differed."},
    {"морген голландский", "Dutch morgen",
     "Amsterdam morgen before 1820: 600 square Amsterdam rods of 3.6807 m ≈ 0.8129 ha (the Rhineland "
     "morgen ≈ 0.8516 ha)."},
    {"морген датский", "Danish morgen",
     "Morgen in Denmark: about 2/3 English acre ≈ 0.27 ha (after the Encyclopaedia Britannica of "
     "1911)."},
    {"морген немецкий", "Morgen",
     "Prussian (Magdeburg) Morgen (1816-1869): 180 square Prussian rods of 3.766 m ≈ 0.2553 ha. In "
     "1869 the North German Confederation adopted a Morgen of 0.25 ha."},
    {"морген норвежский", "Norwegian morgen",
     "Morgen in Norway: about 2/3 English acre ≈ 0.27 ha (after the Encyclopaedia Britannica of 1911)."},
    {"морген южноафриканский", "South African morgen",
     "Cape (South African) morgen: 600 square Cape roods ≈ 0.85653 ha ≈ 2.12 acres; used in South "
     "Africa until the 1970s."},
    {"му гонконгская", "mow",
     "Hong Kong mow of the New Territories: 1/6 acre = 7260 square feet ≈ 674.5 m^2."},
    {"му китайская", "mu",
     "Chinese (market) mu: 1/15 hectare ≈ 666.67 m^2 = 60 square zhang; 100 mu = 1 qing."},
    {"плаза", "plaza", "Colombian land measure (plaza, fanegada): 10000 square varas of 0.8 m = 6400 m^2."},
    {"пункт кв.", "square point",
     "Square Anglo-American typographic point: a square of side 1 point = 1/12 pica ≈ 0.35146 mm; ≈ "
     "0.1235 mm^2. Used in computing the area of a type page."},
    {"род кв.", "square rod",
     "Square rod (perch, pole): 30.25 square yards ≈ 25.29 m^2; 160 square rods = 1 acre."},
    {"руд", "rood",
     "English land measure (rood): 1/4 acre = 40 square rods = 1210 square yards ≈ 1011.7 m^2."},
    {"сажень кв.", "square sazhen",
     "Square crown sazhen: a square of side 3 arshins = 7 feet = 2.1336 m; = 9 square arshins = 49 "
     "square feet ≈ 4.552 m^2; 2400 square sazhens = 1 crown desyatina."},
    {"сажень косая кв.", "square oblique sazhen",
     "Square oblique sazhen (from the foot to the tip of the arm stretched upwards, ≈ 2.48 m): ≈ 6.15 "
     "m^2."},
    {"сажень маховая кв.", "square swung sazhen",
     "Square swung sazhen (the span of outstretched arms, ≈ 1.76 m): ≈ 3.10 m^2."},
    {"сотка", "sotka",
     "Colloquial Russian name of the are: one hundredth of a hectare = 100 m^2; the measure of garden "
     "and dacha plots."},
    {"точка русская кв. ", "square tochka",
     "Square Russian tochka: a square of side 1 tochka = 1/10 liniya = 1/100 inch = 0.254 mm; ≈ "
     "0.0645 mm^2."},
    {"сквэр", "square",
     "Builders' measure of roofing and flooring in England and the USA (square): 100 square feet ≈ "
     "9.29 m^2."},
    {"тауншип", "township",
     "Township in the land surveys of the USA: a square of 6 × 6 miles = 36 sections of 1 square mile "
     "≈ 93.24 km^2."},
    {"фатом кв.", "square fathom", "Square fathom: a square of side 6 feet; 36 square feet ≈ 3.345 m^2."},
    {"феддан", "feddan", "Egyptian feddan (modern): 24 kirats of ≈ 175.03 m^2 = 4200.83 m^2 ≈ 1.038 acres."},
    {"феддан обыкновенный", "common feddan",
     "Egyptian feddan of the middle of the 19th century: 333 1/3 square qasabas of 3.64 m ≈ 4416.5 "
     "m^2."},
    {"феддан старый", "old feddan",
     "Old Egyptian feddan (before the 1830s): 400 square qasabas of 3.85 m = 5929 m^2."},
    {"чейн геодезический кв.", "square chain",
     "Square Gunter's chain (66 feet): 484 square yards = 1/10 acre ≈ 404.69 m^2."},
    {"фут кв.", "square foot", "A square of side 1 foot: 144 square inches = 0.09290304 m^2."},
    {"фут геодезический кв.", "square survey foot",
     "Square US survey foot: side 1200/3937 m; ≈ 0.092903412 m^2; used in land surveys."},
    {"хайда", "hide",
     "Old English measure of arable land (hide): the holding of one household, from 60 to 180 acres "
     "in different districts, after the Norman Conquest usually 120 acres ≈ 48.6 ha."},
    {"югер", "jugerum",
     "Ancient Roman land measure (jugerum): 240 × 120 Roman feet = 28800 square feet of 0.296 m ≈ "
     "0.2523 ha; 2 actus."},
    {"ярд кв.", "square yard", "A square of side 1 yard: 9 square feet ≈ 0.8361 m^2."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
