// Resource ids of the demonstration program, shared by Tavolin.rc and the program's sources.
#ifndef DEMO_RES_RESOURCE_H
#define DEMO_RES_RESOURCE_H

// The program's own resources.
#define IDD_ABOUTBOX 100
#define IDR_MAINFRAME 128     // menu, accelerators, application icon, document template string
#define IDR_TAVOLINTYPE 129   // document icon
#define IDB_BACKGROUND 133    // 800 x 640 background picture behind the grid's rows
#define IDB_PRICE_ANIMATION 134 // six 16 x 16 frames on white
#define IDR_TOOLBAR 135       // toolbar resource and its 16-colour bitmap
#define IDB_TOOLBAR_TRUECOLOR 138 // the toolbar's images on magenta

// Settings commands of the menu and the toolbar.
#define ID_SETTINGS_COLLAPSE 32771
#define ID_SETTINGS_EXPAND 32772
#define ID_SETTINGS_SHOW_LINES 32773  // has a prompt, but no menu item or button carries it
#define ID_SETTINGS_ICONS 32775
#define ID_SETTINGS_SHOW_COLORS 32776 // has a prompt, but no menu item or button carries it
#define ID_SETTINGS_COLORS 32777
#define ID_SETTINGS_LINES 32778
#define ID_SETTINGS_FIXED_MENU 32779 // the menu's "Fixed content"; nothing handles it
#define ID_SETTINGS_FIXED 32780      // the toolbar's "Fixed content"

// Standard framework ids the resources use. Each is defined only when no framework header did so first, so the
// framework's resource header can take over by being included before this one.
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
#ifndef ID_FILE_NEW
#define ID_FILE_NEW 57600
#endif
#ifndef ID_FILE_OPEN
#define ID_FILE_OPEN 57601
#endif
#ifndef ID_FILE_SAVE
#define ID_FILE_SAVE 57603
#endif
#ifndef ID_FILE_PRINT
#define ID_FILE_PRINT 57607
#endif
#ifndef ID_EDIT_COPY
#define ID_EDIT_COPY 57634
#endif
#ifndef ID_EDIT_CUT
#define ID_EDIT_CUT 57635
#endif
#ifndef ID_EDIT_PASTE
#define ID_EDIT_PASTE 57637
#endif
#ifndef ID_EDIT_UNDO
#define ID_EDIT_UNDO 57643
#endif
#ifndef ID_APP_ABOUT
#define ID_APP_ABOUT 57664
#endif
#ifndef ID_APP_EXIT
#define ID_APP_EXIT 57665
#endif
#ifndef ID_NEXT_PANE
#define ID_NEXT_PANE 57680
#endif
#ifndef ID_PREV_PANE
#define ID_PREV_PANE 57681
#endif
#ifndef ID_VIEW_TOOLBAR
#define ID_VIEW_TOOLBAR 59392
#endif
#ifndef ID_VIEW_STATUS_BAR
#define ID_VIEW_STATUS_BAR 59393
#endif
// Strings the framework loads by these ids: the application's title, the idle text of the message pane and the
// status-bar indicators.
#ifndef AFX_IDS_APP_TITLE
#define AFX_IDS_APP_TITLE 57344
#endif
#ifndef AFX_IDS_IDLEMESSAGE
#define AFX_IDS_IDLEMESSAGE 57345
#endif
#ifndef ID_INDICATOR_EXT
#define ID_INDICATOR_EXT 59136
#endif
#ifndef ID_INDICATOR_CAPS
#define ID_INDICATOR_CAPS 59137
#endif
#ifndef ID_INDICATOR_NUM
#define ID_INDICATOR_NUM 59138
#endif
#ifndef ID_INDICATOR_SCRL
#define ID_INDICATOR_SCRL 59139
#endif
#ifndef ID_INDICATOR_OVR
#define ID_INDICATOR_OVR 59140
#endif
#ifndef ID_INDICATOR_REC
#define ID_INDICATOR_REC 59141
#endif

#endif
