// SPDX-License-Identifier: GPL-3.0-or-later
// English names and descriptions of the measures of the quantity "Время", in
// display order, each keyed by the measure's Russian name.
#include "catalogue/english_data.h"

namespace measure::data {

// Russian name (the key), English name, English description
extern const EnglishRow kTimeEnglish[];
const EnglishRow kTimeEnglish[] = {
    {"секунда", "second",
     "Second: the SI unit of time, equal to 9192631770 periods of the radiation of the transition "
     "between the two hyperfine levels of the ground state of the caesium-133 atom."},
    {"минута", "minute", "1 minute = 60 seconds."},
    {"минута звездная", "sidereal minute",
     "Sidereal minute: 1/1440 of a sidereal day (86164 s), about 59.836 solar seconds."},
    {"неделя", "week", "1 week = 7 days = 168 hours."},
    {"час", "hour", "1 hour = 60 minutes = 3600 seconds."},
    {"час, минута, секунда. (шкала)", "hours, minutes, seconds (scale)",
     "Format: (hours).(minutes)(seconds)(fractions of a second). For example, 1.03021 means 1 hour, 3 "
     "minutes and 2.1 seconds"},
    {"сутки", "day", "Mean solar day: 24 hours = 1440 minutes = 86400 seconds."},
    {"сутки звездные", "sidereal day",
     "Sidereal day: the period of the Earth's rotation relative to the stars (the vernal equinox), "
     "about 23 h 56 min 4 s; 86164 s is taken here."},
    {"год", "year", "Calendar (common) year: 365 days."},
    {"год високосный", "leap year", "Leap year: 366 days."},
    {"год звездный", "sidereal year",
     "Sidereal year: the time of one full revolution of the Earth around the Sun relative to the "
     "stars, 365.25636 days."},
    {"год григорианский", "Gregorian year",
     "Mean year of the Gregorian calendar: 365.2425 days (97 leap years in 400)."},
    {"год тропический", "tropical year",
     "Tropical year: the interval between two vernal equinoxes, about 365.24219 days."},
    {"год юлианский", "Julian year",
     "Mean year of the Julian calendar: 365.25 days (every fourth year a leap year). Used in "
     "astronomy."},
    ENGLISH_END_ROW,
};

}  // namespace measure::data
