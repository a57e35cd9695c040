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

// The framework's standard ids (commands, indicators, idle message) come from its resource header.
#include "mfc/afxres.h"

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

#endif
