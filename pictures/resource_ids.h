/* Resource ids shared by the C++ code and the Win32 resource script. */
#ifndef ZANTOR_RESOURCE_IDS_H
#define ZANTOR_RESOURCE_IDS_H

#define IDS_TITLE 103       /* "PC Zantor" */
#define IDS_CANT_CREATE 106 /* "Can't create calculator!" */
#define IDS_CLASS 109       /* "PCZantor" */

#define IDI_ZANTOR 107
/* The application's icon at every size Windows asks for; the lowest group id, so the exe's
   first icon group, which Explorer and the taskbar show. */
#define IDI_APPLICATION_ICON 1
#define IDM_ZANTOR 109
#define IDA_ZANTOR 109
#define IDD_ABOUT 103
#define IDD_LICENCE 104

#define IDB_FACE 129
#define IDB_AMORT 133
#define IDB_SHIFT 134
#define IDB_STATS 135
#define IDB_BEGIN 136
#define IDB_PEND 137
#define IDB_INPUT 138
#define IDB_BATTERY 139
#define IDB_ERROR 144
#define IDB_CASHFLOW 145
#define IDB_GLYPHS 146
#define IDR_LICENCE 150

#define IDC_BUILD 1003
#define IDC_LICENCE_TEXT 1001
#define IDC_LICENCE_OK 1002

#define IDM_ABOUT 104
#define IDM_EXIT 105
#define IDM_LICENCE 32771
#define IDM_HELP 65535
#define IDM_KEY_FIRST 200 /* 200 + KeyCode presses that key */
#define IDM_KEY_LAST 239

#endif
