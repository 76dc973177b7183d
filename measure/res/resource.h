// SPDX-License-Identifier: GPL-3.0-or-later
// Numeric identifiers shared by the code and the forms. Every control's
// objectName is the name of its constant here, so code and tests find a
// control with findChild<...>("IDC_...").
#pragma once

namespace res {

// Dialogs and the menu.
inline constexpr int IDD_MEASURE = 102;
inline constexpr int IDR_MAINMENU = 130;
inline constexpr int IDD_MESSAGE = 143;
inline constexpr int IDD_ABOUT = 144;
inline constexpr int IDD_SEARCH = 145;
inline constexpr int IDD_DATABASE = 151;
inline constexpr int IDD_CALCULATOR = 152;
inline constexpr int IDD_LOADING = 153;
inline constexpr int IDD_DATABASE_MESSAGE = 154;
inline constexpr int IDD_SYSTEM_INFO = 155;
inline constexpr int IDD_CONFIG_NAME = 159;
inline constexpr int IDD_CONFIG_DELETE = 160;

// Icons and the cursor.
inline constexpr int IDI_APP = 128;
inline constexpr int IDI_WARN_TEMPERATURE = 138;
inline constexpr int IDI_WARN_LIGHT = 140;
inline constexpr int IDI_ERR_LOGARITHM = 141;
inline constexpr int IDI_ERR_MINUTES = 142;
inline constexpr int IDI_ERR_OUNCES = 157;
inline constexpr int IDI_ERR_INCHES = 158;
inline constexpr int IDI_ERR_OVERFLOW = 165;
inline constexpr int IDI_TRAY_ON = 162;
inline constexpr int IDI_TRAY_OFF = 164;
inline constexpr int IDC_HAND = 190;

// Menu commands.
inline constexpr int ID_SHOWHINTS = 32772;
inline constexpr int ID_ABOUT = 32773;
inline constexpr int ID_MANUAL = 32774;
inline constexpr int ID_SAVEONEXIT = 32776;
inline constexpr int ID_HOMEPAGE = 32778;
inline constexpr int ID_SEARCH = 32779;
inline constexpr int ID_CALCULATOR = 32780;
inline constexpr int ID_MINONESC = 32781;
inline constexpr int ID_DATABASE = 32782;
inline constexpr int ID_AUTOPREFIX = 32783;
inline constexpr int ID_CHOOSECALC = 32784;
inline constexpr int ID_AUTODIR = 32785;
inline constexpr int ID_WARNING = 32788;
inline constexpr int ID_TOTRAY = 32790;
inline constexpr int ID_MINONSTART = 32791;
inline constexpr int ID_CONFIG_SAVE = 32792;
inline constexpr int ID_CONFIG_DELETE = 32793;
inline constexpr int ID_MAIL = 32794;
inline constexpr int ID_APP_EXIT = 57665;    // "В&ыход", Ctrl+Q: ends the program as closing does
inline constexpr int ID_CONFIG_FIRST = 555;  // item i of the configuration list is 555 + i
inline constexpr int ID_CONFIG_LAST_LISTED = 604;
inline constexpr int ID_CONFIG_LAST = 655;

// Main window (dialog 102).
inline constexpr int IDC_PRECISION = 1000;
inline constexpr int IDC_PRECISION_VALUE = 1002;
inline constexpr int IDC_PRECISION_LABEL = 1003;
inline constexpr int IDC_VALUE1 = 1004;
inline constexpr int IDC_PREFIX1 = 1005;
inline constexpr int IDC_MEASURE1 = 1006;
inline constexpr int IDC_VALUE2 = 1007;
inline constexpr int IDC_PREFIX2 = 1008;
inline constexpr int IDC_MEASURE2 = 1009;
inline constexpr int IDC_NULLLEVEL1 = 1011;
inline constexpr int IDC_QUANTITY = 1012;
inline constexpr int IDC_DIRECTION = 1013;
inline constexpr int IDC_NULLLEVEL2 = 1014;
inline constexpr int IDC_NULLLEVEL_LABEL = 1015;
inline constexpr int IDC_QUANTITY_LABEL = 1016;
inline constexpr int IDC_CONVERT_CLIPBOARD = 1051;
inline constexpr int IDC_MORE1 = 1053;
inline constexpr int IDC_MORE2 = 1054;
inline constexpr int IDC_SI1 = 1055;
inline constexpr int IDC_SI2 = 1056;
inline constexpr int IDC_CLIPBOARD_CARRIER = 1081;

// Message dialog (143).
inline constexpr int IDC_MESSAGE_TEXT = 1018;
inline constexpr int IDC_MESSAGE_ICON = 1019;

// About box (144).
inline constexpr int IDC_ABOUT_VERSION = 1022;
inline constexpr int IDC_ABOUT_COUNT = 1060;
inline constexpr int IDC_ABOUT_MAIL = 1089;
inline constexpr int IDC_ABOUT_WEB = 1090;

// Search dialog (145) and its loading dialog (153).
inline constexpr int IDC_SEARCH_TABLE = 1038;
inline constexpr int IDC_SEARCH_FILTER = 1040;
inline constexpr int IDC_SEARCH_COUNT = 1052;
inline constexpr int IDC_SEARCH_INFO = 1053;
inline constexpr int IDC_SEARCH_SUMMARY = 1054;
inline constexpr int IDC_SEARCH_DESCRIPTION = 1055;
inline constexpr int IDC_SEARCH_RESULTS_LABEL = 1056;
inline constexpr int IDC_SEARCH_SYSTEMS_LABEL = 1067;
inline constexpr int IDC_SEARCH_SYSTEMS = 1075;
inline constexpr int IDC_SEARCH_FILTER_LABEL = 1080;
inline constexpr int IDC_LOADING_STEP = 1066;
inline constexpr int IDC_LOADING_LABEL = 1067;
inline constexpr int IDC_LOADING_PROGRESS = 1069;

// Database dialog (151) and its message dialog (154).
inline constexpr int IDC_DB_QUANTITIES = 1058;
inline constexpr int IDC_DB_QUANTITIES_ALL = 1053;
inline constexpr int IDC_DB_QUANTITIES_NONE = 1064;
inline constexpr int IDC_DB_SYSTEMS = 1070;
inline constexpr int IDC_DB_SYSTEMS_ALL = 1071;
inline constexpr int IDC_DB_SYSTEMS_NONE = 1072;
inline constexpr int IDC_DBMSG_SYSTEMS = 1058;
inline constexpr int IDC_DBMSG_GLYPH = 1073;
inline constexpr int IDC_DBMSG_QUANTITY = 1074;

// Calculator choice (152).
inline constexpr int IDC_CALC_PATH = 1004;
inline constexpr int IDC_CALC_BROWSE = 1053;
inline constexpr int IDC_CALC_STANDARD = 1054;

// Information window (155).
inline constexpr int IDC_INFO_TEXT = 1080;
inline constexpr int IDC_INFO_SCROLL = 1084;

// Configuration name (159) and removal (160) dialogs.
inline constexpr int IDC_CONFIG_NAME = 1004;
inline constexpr int IDC_CONFIG_LIST = 1083;
inline constexpr int IDC_CONFIG_REMOVE = 1053;

}  // namespace res
