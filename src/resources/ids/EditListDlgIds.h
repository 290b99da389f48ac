// Ids of the edit list (dialog 137) and its selection by symbol popup (dialog 152): their
// controls and the strings only they show.
#pragma once

#include "resources/ids/FrameIds.h"

namespace tb::EditListDlg {

inline constexpr int kDialog = 137;

inline constexpr int kMonthTitle = kControlTitleBar; // "January 2004"
inline constexpr int kCurrencyList = 1000;
inline constexpr int kAccountList = 1001; // the accounts, then "All"
inline constexpr int kRemainedLabel = 1332;
inline constexpr int kRemainedBox = 1060; // text: the remained figure; box: count it in the sum
inline constexpr int kLockClosed = 1059;
inline constexpr int kLockOpen = 1077;
inline constexpr int kDateList = 1050;
inline constexpr int kTypeList = 1051;
inline constexpr int kModeList = 1052;
inline constexpr int kAmountList = 1053;
inline constexpr int kScrollBar = 1469;
inline constexpr int kDetailText = 1330; // the detail popup; a tap opens the operation
inline constexpr int kEmptyText = 1331;
inline constexpr int kSumText = 1061;       // the running sum of the ticked rows
inline constexpr int kSymbolPicture = 1062; // opens the selection by symbol

// The column headers: each has one picture per sort state, in the order descending active,
// descending idle, ascending idle, ascending active.
inline constexpr int kColumnCount = 4;
inline constexpr int kHeaderPictures[kColumnCount][4] = {
    {1055, 1063, 1065, 1066}, // date
    {1069, 1056, 1068, 1070}, // type
    {1071, 1073, 1057, 1072}, // mode
    {1074, 1075, 1076, 1058}, // amount
};

// The rows over the lines of the four lists; index k is row k.
inline constexpr int kRowCount = 10;
inline constexpr int kRowChecks[kRowCount] = {1176, 1177, 1178, 1188, 1189,
                                              1190, 1191, 1192, 1193, 1194};
inline constexpr int kRowOpeners[kRowCount] = {1282, 1283, 1284, 1285, 1286,
                                               1287, 1288, 1289, 1290, 1291};
inline constexpr int kRowReceived[kRowCount] = {1455, 1456, 1457, 1458, 1459,
                                                1460, 1461, 1462, 1463, 1464};
inline constexpr int kRowEffective[kRowCount] = {1175, 1179, 1180, 1181, 1182,
                                                 1183, 1184, 1185, 1186, 1187};
inline constexpr int kRowToCome[kRowCount] = {1205, 1207, 1208, 1209, 1210,
                                              1211, 1212, 1213, 1214, 1215};
inline constexpr int kRowReconciled[kRowCount] = {1195, 1196, 1197, 1198, 1199,
                                                  1200, 1201, 1202, 1203, 1204};
inline constexpr int kRowRepetitive[kRowCount] = {1216, 1217, 1218, 1219, 1220,
                                                  1221, 1222, 1223, 1224, 1225};

inline constexpr int kDetailTimer = 1;
inline constexpr int kDetailMilliseconds = 2000;

// Strings.
inline constexpr int kRemainedText = 32992;
inline constexpr int kReconcileLockedText = 32991;
inline constexpr int kNotEffectiveText = 33005;
inline constexpr int kNoOperationText = 33040;
inline constexpr int kNoMatchText = 33041;

} // namespace tb::EditListDlg

namespace tb::SymbolSelectDlg {

inline constexpr int kDialog = 152;

// The eight choices top to bottom; index i is the choice with value i.
inline constexpr int kChoiceCount = 8;
inline constexpr int kChoiceButtons[kChoiceCount] = {1179, 1180, 1181, 1182,
                                                     1183, 1184, 1185, 1186};
inline constexpr int kChoiceTexts[kChoiceCount] = {32796, 32798, 32799, 32800,
                                                   32801, 32802, 32803, 32797};

// Strings.
inline constexpr int kTitleText = 32795;

} // namespace tb::SymbolSelectDlg
