// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Объем", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kVolumeEnglish[];
// Used by the row "Объем" in quantities.cpp; ENGLISH_END_ROW has to stay last. Keys must be kept
// character for character: several end in a space, as "драхма жидкая амер. ", and the "джилл" keys
// have two spaces inside. Equal volumes do not make rows duplicates: "сотка" and "чарка" are both
// 1/100 vedro but have separate keys. Check a timber row by bringing its sides to feet: 120 x 12 x
// 11/12 x 1.5/12 = 165 cubic feet. Names and texts hold characters outside ASCII, such as ß, é and
// ≈, so the file's encoding has to be preserved.
const EnglishRow kVolumeEnglish[] = {
    {"акр-фут", "acre-foot",
     "The volume of a layer of water 1 foot deep over an area of 1 acre; used in the USA for "
     "reservoirs and irrigation. 1 acre-foot = 43560 cubic feet = 12 acre-inches ≈ 1233.48 m^3."},
    {"акр-дюйм", "acre-inch",
     "The volume of a layer of water 1 inch deep over an area of 1 acre (a measure of irrigation and "
     "rainfall in the USA). 1 acre-inch = 3630 cubic feet = 1/12 acre-foot ≈ 102.79 m^3."},
    {"анкер англ.", "English anker",
     "Old English measure of wine and spirits: 10 old wine gallons (of 231 cubic inches) = 2310 cubic "
     "inches ≈ 8 1/3 imperial gallons ≈ 37.85 l."},
    {"анкер нем.", "German anker",
     "Prussian anker (from 1816): a measure of wine and spirits, 30 quarts of 1.145 l ≈ 34.35 l. In "
     "other German lands from 34 to 39 l (the Hamburg anker ≈ 36.2 l)."},
    {"ардеб", "ardeb",
     "Egyptian measure of grain; the modern legal ardeb = 198 l = 96 qadahs (1 qadah ≈ 2.06 l). In "
     "the past and in neighbouring countries from 180 to 300 l."},
    {"аршин куб. русск.", "cubic arshin",
     "Cubic Russian arshin: a cube of side 1 arshin = 28 inches = 0.7112 m. 1 cubic arshin = 4096 "
     "cubic vershoks = 21952 cubic inches = 1/27 cubic sazhen ≈ 0.3597 m^3."},
    {"баррель аргентинский", "barril",
     "Argentine (Buenos Aires) measure of liquids before 1887: 1 barril = 32 frascos (\"gallons\") of "
     "2.375 l = 76 l."},
    {"баррель амер. для нефти и пр. жидкостей", "barrel (petroleum)",
     "US petroleum barrel: 42 US gallons = 9702 cubic inches ≈ 158.987 l. The main measure of the "
     "trade in crude oil and oil products."},
    {"баррель амер. для спирта", "barrel (proof spirits)",
     "US barrel of spirits (for the taxation of spirits): 40 US gallons ≈ 151.42 l."},
    {"баррель амер. для сыпучих тел", "barrel (dry)",
     "US barrel for dry commodities (fruit, vegetables and others, cranberries excepted): 7056 cubic "
     "inches ≈ 3.28 bushels ≈ 115.63 l."},
    {"баррель англ. для жидкостей", "barrel (imperial)",
     "English (imperial) barrel, above all the beer barrel: 36 imperial gallons = 2 kilderkins = 4 "
     "firkins ≈ 163.66 l."},
    {"баррель англ. для сыпучих тел", "barrel (imperial, dry)",
     "English barrel for dry goods, equal to the liquid one in imperial measure: 36 imperial gallons "
     "= 4.5 bushels ≈ 163.66 l."},
    {"борт фут", "board foot",
     "Measure of sawn timber in the USA and Canada: a board 1 foot × 1 foot × 1 inch = 144 cubic "
     "inches = 1/12 cubic foot ≈ 2.36 dm^3."},
    {"бочка", "bochka",
     "Russian measure of liquids: 1 bochka (barrel) = 40 vedros = 400 shtofs ≈ 491.98 l (with the "
     "vedro of 12.29941 l)."},
    {"бутылка водочная", "vodka bottle",
     "Russian measure of liquids (the beer or vodka bottle): 1/20 vedro = 1/2 shtof (polushtof) ≈ "
     "0.615 l."},
    {"бутылка винная", "wine bottle",
     "Russian measure of liquids: 1/16 vedro ≈ 0.769 l; 1 wine bottle = 1.25 vodka bottles."},
    {"бушель англ.", "bushel (imperial)",
     "English (imperial) bushel for dry goods: 8 imperial gallons = 4 pecks ≈ 36.369 l; 8 bushels = 1 "
     "quarter."},
    {"бушель амер.", "bushel (US)",
     "US (Winchester) bushel: 2150.42 cubic inches = 4 pecks = 8 dry gallons ≈ 35.239 l."},
    {"ведро", "vedro",
     "The main Russian measure of liquids: the volume of 30 pounds of water at 13 1/3 °R, ≈ 12.29941 "
     "l. 1 vedro = 10 shtofs (kruzhkas) = 16 wine bottles = 20 vodka bottles = 100 charkas = 200 "
     "shkaliks; 40 vedros = 1 bochka."},
    {"вершок куб.", "cubic vershok",
     "Cubic vershok: a cube of side 1 vershok = 1 3/4 inches = 4.445 cm; ≈ 87.82 cm^3; 4096 cubic "
     "vershoks = 1 cubic arshin."},
    {"галлон амер. для жидкостей", "gallon (US liquid)",
     "US liquid gallon: 231 cubic inches ≈ 3.7854 l = 4 quarts = 8 pints = 128 fluid ounces."},
    {"галлон амер. для сыпучих тел", "gallon (US dry)",
     "US dry gallon: 1/8 bushel = 268.8025 cubic inches ≈ 4.405 l = 4 dry quarts."},
    {"галлон англ. имперский", "gallon (imperial)",
     "British imperial gallon (from 1824): the volume of 10 pounds of water; since 1985 exactly "
     "4.54609 l (from 1963 until then 4.546092 l). 1 gallon = 4 quarts = 8 pints = 160 fluid ounces."},
    {"галлон англ. старый (для жидкостей)", "wine gallon",
     "Old English wine gallon (Queen Anne's, 1707): 231 cubic inches ≈ 3.785 l; until 1824 the "
     "measure of wine and spirits, kept as the US gallon."},
    {"галлон англ. старый (для сыпучих тел)", "corn gallon",
     "Old English corn (Winchester) gallon: 1/8 Winchester bushel = 268.8 cubic inches ≈ 4.405 l; "
     "until 1824."},
    {"галлон аргентинский", "frasco",
     "Argentine measure of liquids (frasco, \"gallon\") before 1887: 2.375 l; 32 frascos = 1 barril."},
    {"галлон кубинск.", "galon", "Cuban gallon (galón), in trade equal to the US liquid gallon ≈ 3.785 l."},
    {"гарнец", "garnets",
     "Russian measure of dry goods: 1/8 chetverik = 1/64 chetvert ≈ 3.2798 l (from 1835; 8 pounds of "
     "water)."},
    {"джилл  амер. (жидкости)", "gill (US)", "US liquid gill: 1/4 pint = 4 fluid ounces ≈ 118.29 ml."},
    {"джилл  амер. (сыпуч.)", "gill (US dry)", "US dry gill: 1/4 dry pint = 1/32 dry gallon ≈ 137.65 ml."},
    {"джилл  англ.", "gill (imperial)", "Imperial gill: 1/4 pint = 5 fluid ounces ≈ 142.07 ml."},
    {"драхма жидкая амер. ", "fluid dram (US)",
     "US apothecaries' measure: 1/8 fluid ounce = 60 minims ≈ 3.6967 ml."},
    {"драхма жидкая англ. ", "fluid drachm (imperial)",
     "British apothecaries' measure: 1/8 fluid ounce = 3 fluid scruples = 60 minims ≈ 3.5516 ml."},
    {"дюйм куб.", "cubic inch",
     "A cube of side 1 inch = 2.54 cm: 16.387064 cm^3 exactly; 1728 cubic inches = 1 cubic foot."},
    {"кварта амер. (жидкости)", "quart (US liquid)",
     "US liquid quart: 1/4 gallon = 2 pints = 57.75 cubic inches ≈ 0.9464 l."},
    {"кварта амер. (сыпучие тела)", "quart (US dry)",
     "US dry quart: 1/4 dry gallon = 1/32 bushel = 67.2 cubic inches ≈ 1.1012 l."},
    {"кварта англ. имперская", "quart (imperial)",
     "Imperial quart: 1/4 gallon = 2 pints = 40 fluid ounces ≈ 1.1365 l."},
    {"кварта англ. старая большая", "ale quart",
     "Old English ale quart: 1/4 of the ale gallon of 282 cubic inches = 70.5 cubic inches ≈ 1.1553 "
     "l; until 1824."},
    {"кварта англ. старая малая", "wine quart",
     "Old English wine quart: 1/4 of the wine gallon of 231 cubic inches = 57.75 cubic inches ≈ "
     "0.9464 l; until 1824."},
    {"кварта нем.", "Quart",
     "Prussian Quart (1816-1872): 64 cubic Prussian inches ≈ 1.145 l; 30 quarts = 1 anker, 100 quarts "
     "= 1 Tonne (barrel)."},
    {"кварта нем. (пиво)", "Maß",
     "Bavarian beer measure (Maß, mug) before 1872: ≈ 1.069 l; 60 Maß = 1 Bavarian Eimer. Today's "
     "beer mug of 1 l goes back to it."},
    {"квартер амер. (для жидкостей)", "quarter (US liquid)",
     "Quarter by the US liquid measures: 8 bushels of 8 gallons, that is, 64 US gallons ≈ 242.27 l."},
    {"квартер амер. (для сыпучих тел)", "quarter (US dry)",
     "US quarter for grain: 8 Winchester bushels ≈ 281.91 l."},
    {"квартер англ.", "quarter (imperial)",
     "English (imperial) quarter for grain: 8 bushels = 64 gallons ≈ 290.95 l; 10 quarters = 1 last."},
    {"квартер англ. старый большой ", "quarter (Winchester)",
     "Old English quarter for grain (before 1824): 8 Winchester bushels of 2150.42 cubic inches ≈ "
     "281.91 l."},
    {"квартер англ. старый малый", "quarter (Henry VII)",
     "Old English quarter for grain by the Exchequer bushel of Henry VII (≈ 2124 cubic inches): 8 "
     "bushels ≈ 278.45 l. The value of the old bushel varies with the standard it follows."},
    {"килдеркин", "kilderkin",
     "English measure of beer and ale: 18 imperial gallons = 2 firkins = 1/2 barrel ≈ 81.83 l."},
    {"коку", "koku",
     "Japanese measure of grain (rice): 1 koku = 10 to = 100 sho = 1000 go = 240100/1331 l ≈ 180.39 l "
     "(law of 1891)."},
    {"коум англ.", "coomb", "English measure of grain: 4 bushels = 1/2 quarter ≈ 145.47 l."},
    {"корд большой (стандартный)", "cord",
     "Measure of firewood (the standard cord) in the USA, Canada and Great Britain: a stack 8 × 4 × 4 "
     "feet = 128 cubic feet ≈ 3.6246 m^3."},
    {"корд малый (стандартный)", "face cord",
     "Face cord: a stack 8 × 4 feet of 2-foot logs = 64 cubic feet = 1/2 full cord ≈ 1.8123 m^3. The "
     "name is often given as well to a stack of 16-inch logs (1/3 cord)."},
    {"корд (твердая древесина)", "cord (hardwood, solid)",
     "The solid volume of wood in a standard cord (128 cubic feet) of broadleaved (hard) woods, as "
     "taken in the USA: ≈ 80 cubic feet ≈ 2.265 m^3."},
    {"корд (мягкая древесина)", "cord (softwood, solid)",
     "The solid volume of wood in a standard cord (128 cubic feet) of coniferous (soft) woods, as "
     "taken in the USA: ≈ 90 cubic feet ≈ 2.549 m^3."},
    {"косушка", "kosushka",
     "Russian measure of drink (sorokovka): 1/40 vedro = 1/4 shtof = 1/2 vodka bottle = 2.5 charkas ≈ "
     "0.3075 l."},
    {"кружка", "kruzhka",
     "Russian measure of liquids: 1/10 vedro = 1 shtof = 10 charkas ≈ 1.2299 l (in the 16th-17th "
     "centuries the parts of the vedro were sometimes other)."},
    {"ласт (объем)", "last (ship)",
     "English ship last, a measure of a ship's lading: 200 cubic feet = 2 register tons ≈ 5.663 m^3."},
    {"ласт (зерно) амер.", "last (US)",
     "Last of grain by the US measure: 80 bushels = 10 quarters ≈ 2.8191 m^3."},
    {"ласт (зерно) англ.", "last (imperial)",
     "English last of grain: 10 quarters = 80 bushels ≈ 2.9095 m^3."},
    {"ласт (зерно) датский", "laest",
     "Danish last of grain: 12 grain barrels (tønde) of ≈ 139.12 l ≈ 16.69 hl."},
    {"ласт (зерно) русск.", "last",
     "Russian measure of grain in sea-borne and wholesale trade: 1 last = 12 chetverts = 96 "
     "chetveriks ≈ 2.519 m^3 (about 111 poods of rye)."},
    {"литр", "litre", "Litre = 1 dm^3 (since 1964) = 1000 ml."},
    {"литр (до 1964 г.)", "litre (1901)",
     "The litre as defined in 1901-1964: the volume of 1 kg of pure water at its maximum density and "
     "standard pressure ≈ 1.000028 dm^3."},
    {"ложка десертная", "dessertspoon", "Dessertspoon in cookery and pharmacy: 10 ml = 2 teaspoons."},
    {"ложка десертная (амер.)", "dessertspoon (US)",
     "US dessertspoon: 2 teaspoons = 1/3 fluid ounce ≈ 9.86 ml."},
    {"ложка десертная (англ.)", "dessertspoon (imperial)",
     "British dessertspoon: 2 fluid drachms = 1/4 fluid ounce ≈ 7.10 ml (10 ml in metric cookery)."},
    {"ложка столовая", "tablespoon", "Tablespoon in cookery and pharmacy: 15 ml = 3 teaspoons."},
    {"ложка столовая (амер.)", "tablespoon (US)", "US tablespoon: 1/2 fluid ounce = 3 teaspoons ≈ 14.79 ml."},
    {"ложка столовая (англ.)", "tablespoon (imperial)",
     "British tablespoon: 1/2 fluid ounce = 4 fluid drachms ≈ 14.21 ml (15 ml in metric cookery)."},
    {"ложка чайная", "teaspoon", "Teaspoon in cookery and pharmacy: 5 ml."},
    {"ложка чайная (амер.)", "teaspoon (US)", "US teaspoon: 1/6 fluid ounce = 1/3 tablespoon ≈ 4.93 ml."},
    {"ложка чайная (англ.)", "teaspoon (imperial)",
     "British teaspoon: 1/3 tablespoon = 1 1/3 fluid drachms ≈ 4.74 ml (5 ml in metric cookery)."},
    {"лоуд", "load", "English measure of timber (load): 50 cubic feet of hewn timber ≈ 1.416 m^3."},
    {"мера", "mera",
     "Russian measure of dry goods, the same as the chetverik: 8 garnets = 1/8 chetvert ≈ 26.24 l."},
    {"метр куб.", "cubic metre", "SI unit of volume: a cube of side 1 m = 1000 l."},
    {"мешок англ.", "sack (imperial)", "English sack for dry goods: 3 imperial bushels ≈ 109.11 l."},
    {"мешок русск.", "kul",
     "Russian grain sack (the bast kul), holding one chetvert of grain: 8 chetveriks ≈ 209.9 l."},
    {"миллилитр", "millilitre", "1/1000 litre = 1 cm^3."},
    {"миним амер.", "minim (US)",
     "US apothecaries' measure: 1/60 fluid dram = 1/480 fluid ounce ≈ 0.0616 ml (about one drop)."},
    {"миним англ.", "minim (imperial)",
     "British apothecaries' measure: 1/60 fluid drachm = 1/20 fluid scruple ≈ 0.0592 ml."},
    {"мюй (для жидкостей)", "muid (liquids)",
     "Paris muid for wine before the metric system: 288 Paris pintes ≈ 268.24 l; 1 muid = 2 "
     "feuillettes."},
    {"мюй (для сухих вещ-в)", "muid (dry goods)",
     "Paris muid for oats and other dry goods measured by the double setier: 12 setiers of ≈ 312 l ≈ "
     "3744 l. The values for coal, lime and salt differed."},
    {"мюй (для зерна)", "muid (grain)",
     "Paris muid for grain before the metric system: 12 setiers of ≈ 156 l = 144 boisseaux ≈ 1872 l."},
    {"осьмина", "osmina",
     "Russian measure of dry goods: 1/2 chetvert = 4 chetveriks = 32 garnets ≈ 104.95 l."},
    {"пайп", "pipe",
     "English and American measure of wine (pipe, butt): 2 hogsheads = 126 old wine gallons ≈ 105 "
     "imperial gallons ≈ 476.96 l."},
    {"пек англ.", "peck (imperial)", "Imperial peck for dry goods: 2 gallons = 1/4 bushel ≈ 9.092 l."},
    {"пек амер.", "peck (US)", "US peck: 1/4 bushel = 2 dry gallons ≈ 8.810 l."},
    {"пикуль индонезийск. (объем)", "pikul",
     "The pikul as a measure of dry goods in the Netherlands Indies (Indonesia): 1/30 koyan (2011.3 "
     "l) = 8 gantangs ≈ 67.04 l."},
    {"пинта амер. (для жидкостей)", "pint (US liquid)",
     "US liquid pint: 1/8 gallon = 16 fluid ounces ≈ 473.18 ml."},
    {"пинта амер. (для сыпучих тел)", "pint (US dry)",
     "US dry pint: 1/2 dry quart = 33.6 cubic inches ≈ 550.61 ml."},
    {"пинта англ. имперская", "pint (imperial)",
     "Imperial pint: 1/8 gallon = 20 fluid ounces = 4 gills ≈ 568.26 ml."},
    {"пинта англ. старая большая", "ale pint",
     "Old English ale pint: 1/8 of the ale gallon of 282 cubic inches = 35.25 cubic inches ≈ 577.6 "
     "ml; until 1824."},
    {"пинта англ. старая малая", "wine pint",
     "Old English wine pint: 1/8 of the wine gallon of 231 cubic inches = 28.875 cubic inches ≈ 473.2 "
     "ml; until 1824."},
    {"пинта голландск.", "pint", "Amsterdam wine pint before 1820: 1/2 mingel ≈ 0.606 l."},
    {"пинта франц.", "pinte",
     "Paris pinte before the metric system: ≈ 0.9314 l = 2 chopines; 288 pintes = 1 muid of wine."},
    {"потл", "pottle", "Old English measure: 1/2 gallon = 2 quarts ≈ 2.273 l (by the imperial gallon)."},
    {"пруф-галлон англ.", "proof gallon (UK)",
     "British proof gallon: the amount of spirit in an imperial gallon of proof spirit of 57.15 % by "
     "volume; reckoned as anhydrous alcohol ≈ 2.598 l."},
    {"пруф-галлон амер.", "proof gallon (US)",
     "US proof gallon: a gallon of spirit of 50 % by volume (100 proof); reckoned as anhydrous "
     "alcohol 1/2 gallon ≈ 1.893 l."},
    {"пруф-кварта англ.", "proof quart (UK)",
     "British proof quart: 1/4 proof gallon, the spirit in a quart of proof spirit of 57.15 % by "
     "volume; ≈ 0.6495 l of anhydrous alcohol."},
    {"род", "rod (brickwork)",
     "English measure of brickwork (rod): 272 square feet of wall 1.5 bricks thick, rounded to 306 "
     "cubic feet ≈ 8.665 m^3."},
    {"рюмка", "ryumka",
     "Russian measure of drink: a ryumka held a shkalik (half a charka), 1/200 vedro ≈ 61.5 ml."},
    {"сак", "sack (US)", "Sack in US trade: 3 US bushels ≈ 105.72 l."},
    {"сажень куб.", "cubic sazhen",
     "Cubic Russian sazhen: a cube of side 1 sazhen = 3 arshins = 7 feet = 2.1336 m; = 27 cubic "
     "arshins = 343 cubic feet ≈ 9.713 m^3. A measure of firewood, stone and earthworks."},
    {"сир (объем)", "seer",
     "The Indian seer as a measure of volume: the volume of a seer (80 tolas ≈ 0.9331 kg) of water ≈ "
     "0.933 l."},
    {"скурпул жидкий англ. ", "fluid scruple",
     "British apothecaries' measure: 1/3 fluid drachm = 20 minims ≈ 1.184 ml."},
    {"сотка", "sotka",
     "Russian measure of drink (sotka, \"hundredth\"): 1/100 vedro, the same as the charka ≈ 0.123 l."},
    {"стандарт англ.", "standard (Petrograd)",
     "The standard adopted in the British trade in sawn timber (the Petersburg standard): 120 boards "
     "12 feet × 11 inches × 1.5 inches = 165 cubic feet ≈ 4.672 m^3."},
    {"стандарт лондонский", "standard (London)",
     "London standard of sawn timber: 120 boards 12 feet × 9 inches × 3 inches = 270 cubic feet ≈ "
     "7.646 m^3."},
    {"стандарт санкт-петербургский", "standard (St Petersburg)",
     "St Petersburg (Petrograd) standard of sawn timber, the main measure of Russia's timber exports: "
     "120 boards 12 feet × 11 inches × 1.5 inches = 165 cubic feet ≈ 4.672 m^3."},
    {"стек", "stack",
     "English measure of firewood and coal (stack): 4 cubic yards = 108 cubic feet ≈ 3.058 m^3."},
    {"страйк", "strike",
     "Old English measure of grain (strike): usually 2 Winchester bushels ≈ 70.5 l; in different "
     "districts from 1/2 to 4 bushels."},
    {"тола (объем)", "tola",
     "The Indian tola as a measure of volume: the volume of a tola (180 grains ≈ 11.66 g) of water ≈ "
     "11.66 ml."},
    {"тонна амер. (тесаный лес) ", "ton (hewn timber)",
     "Ton of hewn (squared) timber in the USA and England: 50 cubic feet ≈ 1.416 m^3."},
    {"тонна амер. (прессованное сено) ", "ton (baled hay)",
     "The volume of a short ton (2000 pounds) of baled hay at the usual density of 11 pounds per "
     "cubic foot: ≈ 182 cubic feet ≈ 5.15 m^3 (after US Army handbooks)."},
    {"тонна амер. (строительный лес) ", "ton (timber)",
     "Ton of round (unhewn) building timber in the USA and England: 40 cubic feet ≈ 1.133 m^3."},
    {"тонна голландск.", "ton (freight)", "Dutch freight ton: 40 cubic feet ≈ 1.133 m^3."},
    {"тонна голландск. (вместимость сельди)", "herring ton",
     "Dutch herring barrel (ton, kantje): 1/14 of the herring last in the towns on the Maas, for "
     "800-1000 herrings, about 117 l; its size differed from port to port and century to century."},
    {"тонна датск. (зерно) ", "tonde korn",
     "Danish grain barrel (korntønde, 1683-1907): 144 potter ≈ 139.12 l; 12 barrels = 1 last."},
    {"тонна датск. (растительное масло) ", "Danish tonde (oil)",
     "Danish barrel for oil, tar and pitch: 120 potter of ≈ 0.966 l ≈ 115.9 l."},
    {"тонна корабельная", "shipping ton (British)",
     "British shipping (freight) ton: 42 cubic feet ≈ 1.189 m^3. Russian dictionaries of the 19th "
     "century give the shipping ton as 40 cubic feet as well."},
    {"тонна немецк. ", "Tonne",
     "Prussian barrel (Tonne) for liquids, oil, tallow and flour: 100 quarts ≈ 114.5 l."},
    {"тонна немецк. (пиво, каменный уголь)", "Tonne (beer, coal)",
     "Prussian Tonne for coal and dry goods (from 1827) = 4 Scheffel = 12288 cubic Prussian inches ≈ "
     "219.85 l; the Prussian beer barrel (Fass) had the same volume."},
    {"тонна норвежск. большая", "Norwegian large tonde",
     "Norwegian barrel (tønde) for grain: 144 potter ≈ 139 l (by the Dano-Norwegian measure)."},
    {"тонна норвежск. малая", "Norwegian small tonde",
     "Norwegian barrel (tønde) for liquids, oil and tar: 120 potter ≈ 116 l."},
    {"тонна регистровая", "register ton",
     "Register ton, a measure of the capacity of ships: 100 cubic feet ≈ 2.832 m^3."},
    {"тонна фрахтовая", "freight ton",
     "Freight (measurement) ton, a measure of the volume of cargo: 40 cubic feet ≈ 1.133 m^3."},
    {"тонно", "tonelada",
     "Argentine (Buenos Aires) measure of dry goods before 1887 (tonelada): 7 fanegas of 137.1977 l ≈ "
     "960.4 l."},
    {"унция жидкая амер.", "fluid ounce (US)", "US fluid ounce: 1/16 pint = 8 fluid drams ≈ 29.574 ml."},
    {"унция жидкая англ.", "fluid ounce (imperial)",
     "British fluid ounce: 1/20 pint = 8 fluid drachms, the volume of 1 ounce of water ≈ 28.413 ml."},
    {"фиркин", "firkin", "English measure of beer and ale: 9 imperial gallons = 1/4 barrel ≈ 40.91 l."},
    {"фут куб.", "cubic foot",
     "A cube of side 1 foot: 1728 cubic inches ≈ 28.317 l; 27 cubic feet = 1 cubic yard."},
    {"хогсхед", "hogshead",
     "English and American measure of wine (hogshead): 63 old wine gallons = 1/2 pipe ≈ 238.48 l; the "
     "beer hogshead is 54 imperial gallons."},
    {"чарка", "charka",
     "Russian measure of drink (from 1819): 1/100 vedro = 1/10 shtof = 2 shkaliks ≈ 0.123 l."},
    {"чашка", "cup", "US measuring cup: 1/2 pint = 8 fluid ounces ≈ 236.6 ml."},
    {"челдрон", "chaldron", "English measure of coal (chaldron): 36 bushels ≈ 1.309 m^3."},
    {"четверик", "chetverik",
     "Russian measure of dry goods (from 1835): the volume of 64 pounds of water ≈ 26.239 l; 1 "
     "chetverik = 8 garnets = 1/8 chetvert."},
    {"четверть (жидк.)", "chetvert (liquid)",
     "Russian measure of liquids: 1/4 vedro = 2.5 shtofs ≈ 3.075 l (the chetvert bottle)."},
    {"четверть (сыпуч.)", "chetvert (dry)",
     "The main Russian measure of dry goods: 1 chetvert = 2 osminas = 8 chetveriks = 64 garnets ≈ "
     "209.9 l; 12 chetverts = 1 last."},
    {"шкалик", "shkalik", "Russian measure of drink (merzavchik): 1/200 vedro = 1/2 charka ≈ 61.5 ml."},
    {"штоф", "shtof",
     "Russian measure of liquids (from the 18th century): 1/10 vedro = 1 kruzhka = 2 vodka bottles = "
     "10 charkas ≈ 1.23 l."},
    {"ярд куб.", "cubic yard", "A cube of side 1 yard: 27 cubic feet ≈ 0.7646 m^3."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
