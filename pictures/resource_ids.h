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
/* The keys the accelerator table presses, by their labels (200 + the key's code). */
#define IDM_KEY_0 201
#define IDM_KEY_POINT 202
#define IDM_KEY_EQUALS 203
#define IDM_KEY_ADD 204
#define IDM_KEY_C 205
#define IDM_KEY_1 206
#define IDM_KEY_2 207
#define IDM_KEY_3 208
#define IDM_KEY_SUBTRACT 209
#define IDM_KEY_ORANGE 210
#define IDM_KEY_4 211
#define IDM_KEY_5 212
#define IDM_KEY_6 213
#define IDM_KEY_MULTIPLY 214
#define IDM_KEY_PURPLE 215
#define IDM_KEY_7 216
#define IDM_KEY_8 217
#define IDM_KEY_9 218
#define IDM_KEY_DIVIDE 219
#define IDM_KEY_CHANGE_SIGN 220
#define IDM_KEY_BACKSPACE 229
#define IDM_KEY_INPUT 230

/* The context menu's items added at run time (the resource menu has none of them): ids no
   resource uses. */
#define IDM_KEEP_MACHINE 32772 /* "Keep the machine when closed", a check item */
#define IDM_COPY 32773         /* Copy the displayed number */
#define IDM_PASTE 32774        /* Paste a number */
#define IDM_TAPE 32775         /* show or hide the tape window */
#define IDM_CLEAR_TAPE 32776   /* empty the tape */

#endif
